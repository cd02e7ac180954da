#pragma once
// The house's views on a settled game scene, with the steps their tests share: taking an item
// that lies in a view and listing which of a view's children show.
#include <string>
#include <vector>
#include "RoomFixture.h"

namespace room_test {

struct HouseFixture : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    /// Taps an item lying in the top view and closes the item view that the pick-up opens; true
    /// when the item was got.
    bool take(const std::string& path, int item) {
        tap(path);
        driver.advanceSeconds(0.3);
        bool taken = got(item);
        if (taken) closeItemView();
        return taken;
    }
    /// The children of the view among `names` that show, in the order given, joined by blanks.
    static std::string shownOf(engine::Node* view, const std::vector<std::string>& names) {
        std::string shown;
        for (const std::string& name : names)
            if (shows(view, name)) shown += (shown.empty() ? "" : " ") + name;
        return shown;
    }
};

}  // namespace room_test

#pragma once
// The house's views on a settled game scene, with the steps their tests share: going back to a
// depth of the stack, taking an item that lies in a view, listing which of a view's children
// show, and checking that a timed use holds input exactly as long as it says.
#include <string>
#include <vector>
#include "RoomFixture.h"

namespace room_test {

struct HouseFixture : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    /// Goes back until the stack holds `depth` views.
    void backTo(size_t depth) {
        while (stackSize() > depth) {
            back();
            driver.advanceFrames(2);
        }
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
    /// The back button does nothing just before the end of a use's block and goes back after.
    void expectBlockedUntil(double end, ObjectLayer* view) {
        at(end - 0.05);
        back();
        EXPECT_EQ(top(), view) << "back before " << end;
        at(end + 0.05);
        EXPECT_FALSE(blocked());
    }
};

}  // namespace room_test

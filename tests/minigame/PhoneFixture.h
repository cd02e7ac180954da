#pragma once
// The game scene of a player past the tutorial and the opening, with a plain view pushed over the
// field for the phone's screens to be opened in (nothing in the story opens them). The class-wide
// entries of the phone's lock and the store's dials start from their defaults in every test.
#include "../screen/ScreenFixture.h"
#include "MiniGame/PassCodeDisplay.h"
#include "MiniGame/StoreInput.h"

namespace phone_test {

struct PhoneFixture : screen_test::ScreenFixture {
    GameScene* game = nullptr;
    /// The plain view the screens are added to, as the phone and the store add them.
    screen_test::ProbeView* holder = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        resetEntries();
        game = settledGame();
        ASSERT_NE(game, nullptr);
        holder = screen_test::ProbeView::make();
        ObjectLayer::showNextLayer(holder);
        driver.advanceFrames(1);
        ASSERT_EQ(game->getCurrentObjectLayer(), holder);
        holder->loads = 0;
    }
    void TearDown() override {
        resetEntries();
        ScreenFixture::TearDown();
    }
    static void resetEntries() {
        PassCodeDisplay::currentScale = PassCodeDisplay::DEFAULT_SCALE;
        StoreInput::currentPassword = StoreInput::DEFAULT_PASSWORDS;
    }
    /// Taps the node n times, as a player does (each tap takes two frames).
    void tapTimes(engine::Node* node, int times) {
        for (int i = 0; i < times; ++i) driver.tapNode(node);
    }
    /// Effects of the file played at the volume.
    static size_t effectsAt(const std::string& file, float volume) {
        size_t n = 0;
        for (const engine::AudioCall& call : engine::Audio::getInstance().calls())
            if (call.op == "playEffect" && call.file == file && call.volume == volume) ++n;
        return n;
    }
};

}  // namespace phone_test

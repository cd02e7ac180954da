#pragma once
// The game scene of a player past the tutorial and the opening, with a plain view pushed over the
// field for the phone's screens to be opened in (nothing in the story opens them). The class-wide
// entries of the phone's lock and the store's dials start from their defaults in every test.
#include "../screen/ScreenFixture.h"
#include "MiniGame/GameLayer.h"
#include "MiniGame/PassCodeDisplay.h"
#include "MiniGame/StoreInput.h"
#include "engine/Button.h"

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
        for (engine::Ref* ref : kept) ref->release();
        kept.clear();
        resetEntries();
        ScreenFixture::TearDown();
    }
    static void resetEntries() {
        PassCodeDisplay::currentScale = PassCodeDisplay::DEFAULT_SCALE;
        StoreInput::currentPassword = StoreInput::DEFAULT_PASSWORDS;
    }
    /// Holds the object until the test ends, so that it can be read after the game lets it go.
    template <typename T>
    T* keep(T* object) {
        if (object) {
            object->retain();
            kept.push_back(object);
        }
        return object;
    }
    std::vector<engine::Ref*> kept;
    /// A new view of the class pushed on the stack, one frame on.
    template <typename View>
    View* push() {
        View* view = View::create();
        ObjectLayer::showNextLayer(view);
        driver.advanceFrames(1);
        return view;
    }
    /// A new screen of the class added over the held view, as the phone and the store add their
    /// lock and password screens, kept until the test ends, one frame on.
    template <typename Screen>
    Screen* addOverHolder() {
        Screen* screen = keep(Screen::create());
        holder->addChild(screen);
        driver.advanceFrames(1);
        return screen;
    }
    /// Whether the condition reads complete from the saved tables alone (the services made again).
    static bool savedComplete(int condition) {
        ProgressManager::resetInstance();
        CsvManager::resetInstance();
        return ProgressManager::getInstance()->getCondition(condition)->isComplate();
    }
    /// The game the top view holds (1 or 2) when it is the arcade game frame, else 0.
    int openGame() const {
        auto* frame = dynamic_cast<GameLayer*>(game->getCurrentObjectLayer());
        return frame ? frame->getItemType() : 0;
    }
    /// The password screen lying over the node, or null.
    static StoreInput* passwordOn(engine::Node* parent) {
        auto found = childrenOfType<StoreInput>(parent);
        return found.empty() ? nullptr : found.front();
    }
    /// Taps each dial of the password screen until it shows its letter of the answer; the last tap
    /// is on the last dial that had to turn. Returns the time of that tap's lift.
    double enterPassword(StoreInput* input) {
        for (size_t i = 0; i < input->getDials().size(); ++i) {
            // A dial that does not turn gives up after its whole list.
            for (size_t taps = 0; taps < StoreInput::PATTERN[i].size() &&
                                  StoreInput::currentPassword[i] != StoreInput::CORRECT_PASSWORDS[i];
                 ++taps)
                driver.tapNode(input->getDials()[i]);
        }
        return driver.time() - 1.0 / 60;
    }
    /// Taps each dot of the lock screen until it is in its state of the answer.
    void enterPassCode(PassCodeDisplay* lock) {
        for (size_t i = 0; i < lock->getDots().size(); ++i) {
            for (int taps = 0; taps < 3 && PassCodeDisplay::currentScale[i] != PassCodeDisplay::CORRECT_SCALE[i]; ++taps)
                driver.tapNode(lock->getDots()[i]);
        }
    }
    /// Taps the node n times, as a player does (each tap takes two frames).
    void tapTimes(engine::Node* node, int times) {
        for (int i = 0; i < times; ++i) driver.tapNode(node);
    }
    /// Effects of the file played at the volume.
    static size_t effectsAt(const std::string& file, float volume) {
        return engine::testing::Driver::effects(file, volume);
    }
};

}  // namespace phone_test

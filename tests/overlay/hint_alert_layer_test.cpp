// The hint alert, built directly as nothing in the game opens it: its look, its pictures chosen
// by the kind of message in any language, the scale of a wide text, its buttons, and the memo's
// permission, which it takes while open and gives back when it closes.
#include "OverlayFixture.h"

#include "Common/MessageConstants.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/HintAlertLayer.h"
#include "Screen/SceneLoader.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Text.h"

using namespace overlay_test;

namespace {

namespace Message = MessageConstants::FrameLayer;

// `alert` points at the alert opened last and is not cleared when that alert closes. The two
// readers below go through it, so `open` must come first, and a test that has tapped an alert away
// counts alerts on the screen instead.
struct HintAlert : OverlayFixture {
    HintAlertLayer* alert = nullptr;

    // Nothing here adds the alert to the screen, since `createWithText` has done that by the time
    // it returns. A second call opens another alert without closing the one before and moves
    // `alert` on to the new one.
    HintAlertLayer* open(const std::string& message, const std::string& icon = HintAlertLayer::fileName::HINT) {
        alert = HintAlertLayer::createWithText(message, icon);
        driver->advanceFrames(1);
        return alert;
    }
    // A path that is not in the frame counts as not shown, so a false here does not tell a hidden
    // picture from an absent one.
    bool shown(const std::string& path) const {
        engine::Node* node = SceneLoader::find(alert->getFrame(), path);
        return node && node->isVisible();
    }
    /// The frame's pictures that are shown, in a fixed order.
    std::vector<std::string> pictures() const {
        // The result follows the order of the paths in the loop, and expected lists are compared
        // element by element. They must keep that order: {"Yes/image", "No/image", "item"}
        // matches, the same names in another order do not.
        std::vector<std::string> on;
        for (const char* path : {"Yes/hint", "No/hint", "hint", "Yes/image", "No/image", "restart", "item", "movie", "bonus",
                                 "ad"})
            if (shown(path)) on.push_back(path);
        return on;
    }
};

TEST_F(HintAlert, BuildsFromItsFileAndShowsItselfOverTheScreen) {
    settledGame();
    ASSERT_NE(open("Watch it?"), nullptr);
    EXPECT_EQ(alert->getParent(), screen());
    EXPECT_EQ(alert->getLocalZOrder(), 100);
    EXPECT_EQ(alert->getPositionY(), 124.5f);
    EXPECT_EQ(alert->getOpacity(), 255);
    EXPECT_EQ(alert->getFrame()->getParent(), alert) << "the frame was taken out of its file";
    EXPECT_EQ(alert->getFrame()->getOpacity(), 255);
    EXPECT_FALSE(driver->log().contains("HintAlertLayer.csb has no"));
    auto* icon = dynamic_cast<engine::ImageView*>(SceneLoader::find(alert->getFrame(), "image"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureFile(), HintAlertLayer::fileName::HINT);
    EXPECT_EQ(alert->getMessageText()->getString(), "Watch it?");
    EXPECT_EQ(alert->getYesButton()->getTitleText(), "Yes");
    EXPECT_EQ(alert->getNoButton()->getTitleText(), "No");
    EXPECT_TRUE(alert->getYesButton()->isTouchEnabled());
    EXPECT_TRUE(pictures().empty());
    EXPECT_FALSE(MemoManager::getInstance()->enabled) << "no memo over the alert";
    // It takes every touch: nothing beneath is reached.
    int taps = 0;
    // The button stands at the very point that is tapped, so a count still at 0 means the alert
    // kept the touch from it.
    buttonBelow(engine::Vec2(320, 300), taps);
    driver->tapAt(engine::Vec2(320, 300));
    EXPECT_EQ(taps, 0);

    // The device kind is set before the second alert is made, as its height is read straight after
    // creation: 0 on a tablet against 124.5 on a phone.
    host->tablet = true;
    HintAlertLayer* second = HintAlertLayer::createWithText("again", HintAlertLayer::fileName::WARNING);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPositionY(), 0);
}

// The pictures follow the kind of the message, whether it is written in Japanese, in English or
// as the sentence of the device's language; on a Japanese device the text is empty and the
// answer buttons show their pictured captions unless the hint captions take their place.
TEST_F(HintAlert, PicturesFollowTheKindOfMessageInEveryLanguage) {
    struct Case {
        const char* language;
        // Either the text itself or "@sentence N", which stands for sentence N of the device's
        // language and can be looked up only after the restart in that language.
        std::string message;
        std::vector<std::string> pictures;
        // When false, both the message and the title of Yes are expected to be empty, whatever
        // text was passed in.
        bool textShown;
    };
    const std::vector<std::string> hint = {"Yes/hint", "No/hint", "hint"};
    const std::vector<Case> cases = {
        {"en", Message::EN_HINT_MOVIE, hint, true},
        {"en", Message::EN_NOT_HINT_MOVIE, {"movie"}, true},
        {"en", Message::EN_ITEM_MAX, {"item"}, true},
        {"en", Message::EN_NEW_GAME, {"restart"}, true},
        {"en", Message::EN_GINGER, {"bonus"}, true},
        {"en", "", {}, true},
        {"en", "Something else", {}, true},
        {"fr", "@sentence 3", {"movie"}, true},
        {"ko", "@sentence 4", {"item"}, true},
        {"ko", "@sentence 13", {"restart"}, true},
        {"ja", Message::ITEM_MAX, {"Yes/image", "No/image", "item"}, false},
        {"ja", Message::HINT_MOVIE, hint, false},
        {"ja", Message::NOT_HINT_MOVIE, {"Yes/image", "No/image", "movie"}, false},
        {"ja", Message::GINGER, {"Yes/image", "No/image", "bonus"}, false},
    };
    for (const Case& c : cases) {
        restart(c.language);
        settledGame();
        std::string message = c.message;
        // "@sentence " is ten characters long, so "@sentence 13" leaves "13" and fetches sentence
        // 13.
        if (message.rfind("@sentence ", 0) == 0) message = SentenceManager::getInstance()->getSentence(std::stoi(message.substr(10)));
        SCOPED_TRACE(std::string(c.language) + ": " + message);
        // Stops a lookup that yielded nothing from passing as a message without pictures. The
        // plain "" case is let through because it does not begin with "@".
        ASSERT_FALSE(c.message.rfind("@", 0) == 0 && message.empty());
        ASSERT_NE(open(message), nullptr);
        EXPECT_EQ(pictures(), c.pictures);
        EXPECT_EQ(alert->getMessageText()->getString(), c.textShown ? message : "");
        EXPECT_EQ(alert->getYesButton()->getTitleText(), c.textShown ? "Yes" : "");
        // A later message chooses again.
        alert->setMessage(Message::EN_ITEM_MAX);
        // The new message must also switch off what the first one showed: after EN_GINGER the
        // bonus picture has to go, after EN_HINT_MOVIE the hint picture.
        EXPECT_TRUE(shown("item"));
        EXPECT_FALSE(shown("bonus"));
        EXPECT_FALSE(shown("hint"));
    }
}

TEST_F(HintAlert, TheBonusMessageIsEnlargedAndOnlyTheWordAdShowsTheAdPicture) {
    restart("ja");
    settledGame();
    open(Message::GINGER);
    EXPECT_FLOAT_EQ(alert->getMessageText()->getScaleX(), 1.2f);
    EXPECT_FALSE(shown("ad"));
    // A new alert with its own text, so the scale of 1 below shows that the enlargement belongs to
    // the bonus message and not to the Japanese device.
    open("ad");
    EXPECT_TRUE(shown("ad"));
    EXPECT_FLOAT_EQ(alert->getMessageText()->getScaleX(), 1);
}

// A text wider than the window shrinks to fit it: the scale stays positive however long it is.
TEST_F(HintAlert, AWideTextIsScaledDownToFitTheWindow) {
    settledGame();
    struct Case {
        int characters;  // narrow characters of 13 points at size 26
        float scale;
    };
    // The limit is 640 points. 49 characters make 49 * 13 = 637 and keep scale 1; 74 make 962 and
    // shrink to 640 / 962, about 0.665; 400 make 5200 and shrink to about 0.123.
    for (const Case c : {Case{40, 1}, Case{49, 1}, Case{74, 640.0f / 962}, Case{150, 640.0f / 1950},
                         Case{400, 640.0f / 5200}}) {
        SCOPED_TRACE(c.characters);
        open(std::string(static_cast<size_t>(c.characters), 'a'));
        float scale = alert->getMessageText()->getScaleX();
        EXPECT_NEAR(scale, c.scale, 1e-4);
        EXPECT_GT(scale, 0);
        // The content size is the unscaled width, hence the product; the extra 0.01 absorbs float
        // rounding.
        EXPECT_LE(alert->getMessageText()->getContentSize().width * scale, 640.01f);
    }
}

TEST_F(HintAlert, EachButtonClosesItWithItsSoundAndGivesTheMemoBackItsPermission) {
    struct Case {
        const char* button;
        const char* sound;
        // The case with false shows that closing restores the value found at opening; an alert
        // that simply switched the memo on would pass the other three.
        bool memoBefore;
    };
    for (const Case c : {Case{"Yes", SoundManager::fileName::YES_BTN, true}, Case{"No", SoundManager::fileName::NO_BTN, true},
                         Case{"close", SoundManager::fileName::NO_BTN, true},
                         Case{"Yes", SoundManager::fileName::YES_BTN, false}}) {
        SCOPED_TRACE(std::string(c.button) + (c.memoBefore ? ", memo allowed" : ", memo shut"));
        restart("en");
        settledGame();
        // Set after the game has settled and before the alert opens, because opening is when the
        // alert notes the value and shuts the memo.
        MemoManager::getInstance()->enabled = c.memoBefore;
        open("Go on?");
        EXPECT_FALSE(MemoManager::getInstance()->enabled);
        // Cleared once the alert is up, so the count of exactly one below covers the closing tap
        // alone.
        engine::Audio::getInstance().clearCalls();
        engine::Button* button = std::string(c.button) == "Yes"  ? alert->getYesButton()
                                 : std::string(c.button) == "No" ? alert->getNoButton()
                                                                 : alert->getCloseButton();
        driver->tapNode(button);
        driver->advanceFrames(2);
        EXPECT_EQ(countOnScreen<HintAlertLayer>(), 0);
        EXPECT_EQ(effects(c.sound), 1u);
        EXPECT_EQ(MemoManager::getInstance()->enabled, c.memoBefore);
    }
}

// With an action of its own, No behaves differently from the test above: it plays the sound of
// Yes, leaves the alert open and can be used again after its rest. Yes still closes the alert, so
// its action can run once at most.
TEST_F(HintAlert, YesRunsItsActionOnceAndNoKeepsTheAlertOpen) {
    settledGame();
    open(Message::EN_HINT_MOVIE);
    int yes = 0, no = 0;
    alert->setTouchEvent([&] { ++yes; });
    alert->setTouchEventNo([&] { ++no; });
    engine::Audio::getInstance().clearCalls();
    driver->tapNode(alert->getNoButton());
    driver->tapNode(alert->getNoButton());  // within its 1 s rest
    EXPECT_EQ(no, 1);
    EXPECT_EQ(countOnScreen<HintAlertLayer>(), 1) << "No with an action leaves the alert open";
    EXPECT_EQ(effects(SoundManager::fileName::YES_BTN), 1u);
    // Just longer than the 1 s rest, so this tap counts where the second one did not.
    driver->advanceSeconds(1.1);
    driver->tapNode(alert->getNoButton());
    EXPECT_EQ(no, 2);
    // The position is taken before the first tap because the button goes away with the alert. The
    // second tap then hits the bare point and must not run the action again.
    engine::Vec2 at = engine::testing::Driver::worldCentre(alert->getYesButton());
    driver->tapAt(at);
    driver->tapAt(at);
    driver->advanceFrames(2);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(countOnScreen<HintAlertLayer>(), 0);
}

TEST_F(HintAlert, WithoutNoOnlyACentredOkIsLeftAndWithoutButtonsTheTextSitsInTheMiddle) {
    settledGame();
    open(Message::EN_ITEM_MAX);
    // Hides the close button along with No, and turns Yes into the OK that the next lines find in
    // the middle of the frame.
    alert->hiddenNoButton();
    EXPECT_TRUE(alert->getYesButton()->isVisible());
    EXPECT_FALSE(alert->getNoButton()->isVisible());
    EXPECT_FALSE(alert->getCloseButton()->isVisible());
    EXPECT_EQ(alert->getYesButton()->getTitleText(), HintAlertLayer::EN_OK);
    EXPECT_FLOAT_EQ(alert->getYesButton()->getPositionX(), alert->getFrame()->getContentSize().width / 2);
    // The retitled button still works as Yes: without an action set, it just closes the alert.
    driver->tapNode(alert->getYesButton());
    driver->advanceFrames(2);
    EXPECT_EQ(countOnScreen<HintAlertLayer>(), 0);

    // The first alert has closed, so the variant without buttons is tried on a fresh one.
    open(Message::EN_ITEM_MAX);
    alert->hiddenButtons();
    for (engine::Button* button : {alert->getYesButton(), alert->getNoButton(), alert->getCloseButton()})
        EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(shown("frame"));
    EXPECT_FLOAT_EQ(alert->getMessageText()->getPositionY(), alert->getFrame()->getContentSize().height / 2);
}

}  // namespace

// The message dialog: its three layouts, its buttons and their rest, the close button's place,
// Japanese captions, and attaching and closing.
#include "ScreenFixture.h"
#include "Screen/FrameLayer.h"
#include "Screen/SceneLoader.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using namespace screen_test;

namespace {

// Creates message dialogs on the title scene, taps their buttons through the driver and checks
// what is shown, played and closed. A dialog attaches itself to the current scene when it is
// created, so SetUp has to run that scene before make() is called. The tests cover the three
// layouts, the pause between taps, the different ways "yes" and "no" treat a callback, and the
// captions that replace the text in Japanese. Sounds are counted from the recorded audio calls.
struct Dialog : ScreenFixture {
    Tessel::Scene* screen = nullptr;
    void SetUp() override {
        ScreenFixture::SetUp();
        engine::Scene* scene = SceneManager::getInstance()->scene(SceneManager::TITLE);
        driver.runScene(scene);
        screen = SceneManager::getInstance()->currentScene;
    }
    // The null check here only records a failure and lets the test go on, so a test that loops
    // over several dialogs may assert on the pointer again.
    FrameLayer* make(FrameLayer::FrameType type, const std::string& message = "Hello",
                     const std::string& picture = FrameLayer::fileName::WARNING) {
        FrameLayer* dialog = FrameLayer::createWithText(type, message, picture);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // The named parts hang on the frame sprite, not on the dialog itself. Most callers use the
    // result directly, so the name has to exist in the scene file.
    static engine::Node* part(FrameLayer* dialog, const std::string& name) {
        return dialog->getFrameSprite()->getChildByName(name);
    }
};

struct Layout {
    const char* name;
    FrameLayer::FrameType type;
    // Expected visibility of the three buttons and of the inner "frame" part, in that order.
    bool yes, no, close, inner;
};

TEST_F(Dialog, EachTypeHasItsButtons) {
    const Layout layouts[] = {
        {"message", FrameLayer::MESSAGE, false, false, false, false},
        {"ok", FrameLayer::OK, true, false, false, true},
        {"yes/no", FrameLayer::YES_NO, true, true, true, true},
    };
    for (const Layout& l : layouts) {
        FrameLayer* dialog = make(l.type);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getParent(), screen) << l.name;
        EXPECT_EQ(dialog->getLocalZOrder(), 100) << l.name;
        EXPECT_EQ(dialog->getFrameSprite()->getParent(), dialog) << l.name;
        EXPECT_EQ(dialog->yesButton->isVisible(), l.yes) << l.name;
        EXPECT_EQ(dialog->noButton->isVisible(), l.no) << l.name;
        EXPECT_EQ(dialog->getCloseButton()->isVisible(), l.close) << l.name;
        EXPECT_EQ(part(dialog, "frame")->isVisible(), l.inner) << l.name;
        EXPECT_EQ(dialog->getMessageText()->getString(), "Hello") << l.name;
        EXPECT_EQ(dialog->getFrameSprite()->getOpacity(), 255) << l.name;
        auto* image = dynamic_cast<engine::ImageView*>(part(dialog, "image"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getTextureFile(), FrameLayer::fileName::WARNING);
        float half = dialog->getFrameSprite()->getContentSize().width / 2;
        // With a single button, "yes" moves to the middle of the frame and carries no title.
        if (l.type == FrameLayer::OK) {
            EXPECT_FLOAT_EQ(dialog->yesButton->getPositionX(), half);
            EXPECT_EQ(dialog->yesButton->getTitleText(), "");
        }
        // A plain message has no buttons, so its text takes the vertical middle of the frame.
        if (l.type == FrameLayer::MESSAGE) {
            EXPECT_FLOAT_EQ(dialog->getMessageText()->getPositionY(),
                            dialog->getFrameSprite()->getContentSize().height / 2);
        }
        // Takes this row's dialog off the shared scene before the next row adds its own.
        dialog->close();
    }
}

TEST_F(Dialog, AButtonClosesTheDialogWithItsSound) {
    // The row holds a number instead of a button pointer because each row creates its own dialog:
    // 0 is yes, 1 is no and 2 is close.
    struct Press { const char* name; int which; const char* sound; };
    const Press presses[] = {{"yes", 0, SoundManager::fileName::YES_BTN},
                             {"no", 1, SoundManager::fileName::NO_BTN},
                             {"close", 2, SoundManager::fileName::NO_BTN}};
    for (const Press& p : presses) {
        // "no" and "close" share one sound, so without clearing the last row would count 2 instead
        // of 1.
        engine::Audio::getInstance().clearCalls();
        FrameLayer* dialog = make(FrameLayer::YES_NO);
        // The tap detaches the dialog from the scene. The extra reference keeps it alive for the
        // checks that follow and is given back at the end of the row.
        dialog->retain();
        engine::Button* button = p.which == 0 ? dialog->yesButton
                                 : p.which == 1 ? dialog->noButton : dialog->getCloseButton();
        ASSERT_TRUE(driver.tapNode(button)) << p.name;
        EXPECT_EQ(dialog->getParent(), nullptr) << p.name;
        EXPECT_EQ(dialog->getFrameSprite()->getOpacity(), 0) << p.name;
        EXPECT_FALSE(dialog->yesButton->isTouchEnabled()) << p.name;
        EXPECT_FALSE(dialog->noButton->isTouchEnabled()) << p.name;
        EXPECT_EQ(effects(p.sound), 1u) << p.name;
        dialog->release();
    }
}

TEST_F(Dialog, TwoTapsWithinASecondRunTheCallbackOnce) {
    FrameLayer* dialog = make(FrameLayer::YES_NO);
    int runs = 0;
    dialog->setTouchEventNo([&runs] { ++runs; });
    driver.tapNode(dialog->noButton);
    // The second tap comes 0.5 s after the first and is ignored. The third comes about 1.1 s after
    // the first, past the one-second rest, and runs the callback again. The dialog is still there
    // for it because "no" with a callback does not close.
    driver.advanceSeconds(0.5);
    driver.tapNode(dialog->noButton);
    EXPECT_EQ(runs, 1);
    driver.advanceSeconds(0.6);
    driver.tapNode(dialog->noButton);
    EXPECT_EQ(runs, 2);
}

TEST_F(Dialog, NoWithACallbackPlaysTheYesSoundAndStaysOpen) {
    FrameLayer* dialog = make(FrameLayer::YES_NO);
    int runs = 0;
    dialog->setTouchEventNo([&runs] { ++runs; });
    driver.tapNode(dialog->noButton);
    EXPECT_EQ(runs, 1);
    // Without a callback "no" closes the dialog with its own sound; with one, the dialog stays
    // attached and the callback has to close it if that is wanted.
    EXPECT_EQ(dialog->getParent(), screen);
    EXPECT_EQ(effects(SoundManager::fileName::YES_BTN), 1u);
    EXPECT_EQ(effects(SoundManager::fileName::NO_BTN), 0u);
}

TEST_F(Dialog, YesWithACallbackRunsItThenCloses) {
    FrameLayer* dialog = make(FrameLayer::OK);
    // The dialog closes during the tap, and its parent is read afterwards, so the test holds a
    // reference of its own.
    dialog->retain();
    bool attachedDuringCallback = false;
    // Notes whether the dialog still has a parent while the callback runs, which tells "run, then
    // close" from the opposite order.
    dialog->setTouchEvent([&] { attachedDuringCallback = dialog->getParent() != nullptr; });
    driver.tapNode(dialog->yesButton);
    EXPECT_TRUE(attachedDuringCallback);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(effects(SoundManager::fileName::YES_BTN), 1u);
    dialog->release();
}

TEST_F(Dialog, ADialogSwallowsTouchesBelowIt) {
    engine::Button* under = engine::Button::create();
    under->setContentSize(engine::Size(100, 100));
    under->setPosition(100, 100);
    int taps = 0;
    BaseLayer::setWidgetEvent(under, [&taps] { ++taps; });
    screen->addChild(under);
    FrameLayer* dialog = make(FrameLayer::MESSAGE);
    driver.tapNode(under);
    EXPECT_EQ(taps, 0);
    // The same button at the same place reacts once the dialog is gone, so it was the dialog that
    // held back the first tap.
    dialog->close();
    driver.tapNode(under);
    EXPECT_EQ(taps, 1);
}

TEST_F(Dialog, TheCloseButtonSitsHigherOnAPhone) {
    engine::Node* file = SceneLoader::load(FrameLayer::SCENE_FILE);
    // The height stored in the scene file, read from a separate load, is the base for both checks:
    // a phone adds 124.5 to it and a tablet leaves it alone.
    float fileY = SceneLoader::find(file, "frame/close")->getPositionY();
    FrameLayer* phone = make(FrameLayer::YES_NO);
    EXPECT_FLOAT_EQ(phone->getCloseButton()->getPositionY(), fileY + 124.5f);
    // Set between the two creations, because the place is worked out when a dialog is made; the
    // first dialog keeps its phone position.
    host->tablet = true;
    FrameLayer* tablet = make(FrameLayer::YES_NO);
    EXPECT_FLOAT_EQ(tablet->getCloseButton()->getPositionY(), fileY);
    auto* label = dynamic_cast<engine::Text*>(tablet->getCloseButton()->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "English close");
}

TEST_F(Dialog, ShowAfterCreationKeepsOneDialog) {
    FrameLayer* dialog = make(FrameLayer::OK);
    // Creation has already attached the dialog, so this count includes it, and the two calls to
    // show() must not raise it.
    size_t before = childrenOfType<FrameLayer>(screen).size();
    dialog->show();
    dialog->show();
    EXPECT_EQ(childrenOfType<FrameLayer>(screen).size(), before);
    dialog->close();
    driver.advanceFrames(1);
    EXPECT_TRUE(childrenOfType<FrameLayer>(screen).empty());
    dialog = make(FrameLayer::OK);
    dialog->close();
    dialog->close();  // a second close of a detached dialog does nothing more
    EXPECT_TRUE(childrenOfType<FrameLayer>(screen).empty());
}

TEST_F(Dialog, TheAdCaptionShowsOnlyForTheAdMessage) {
    // The message has to match "ad" as a whole: "add" begins with the same letters and still shows
    // no caption.
    EXPECT_TRUE(part(make(FrameLayer::OK, "ad"), "ad")->isVisible());
    EXPECT_FALSE(part(make(FrameLayer::OK, "add"), "ad")->isVisible());
}

struct CaptionCase {
    const char* message;
    const char* caption;  // the one caption shown in Japanese; null: none
};

TEST_F(Dialog, InJapaneseTheMessageIsACaptionPicture) {
    // The override outlives the dialogs, so the fixture's TearDown sets the language back to "en".
    engine::Device::setLanguageOverride("ja");
    const CaptionCase cases[] = {
        {"Japanese restart", "restart"}, {"Japanese no more room for items", "item"},
        {"Japanese no video", "movie"},  {"Japanese bonus", "bonus"},
        {"Japanese back to the title", "title"}, {"Japanese hint question", "hint"},
        {"something else", nullptr},
    };
    // Each row looks at all six pictures, not just the expected one, so a caption shown by mistake
    // next to the right one fails too. For "something else" all six must be hidden.
    const char* captions[] = {"hint", "restart", "item", "movie", "bonus", "title"};
    for (const CaptionCase& c : cases) {
        FrameLayer* dialog = make(FrameLayer::YES_NO, c.message);
        EXPECT_EQ(dialog->getMessageText()->getString(), "") << c.message;
        EXPECT_EQ(dialog->yesButton->getTitleText(), "") << c.message;
        EXPECT_EQ(dialog->noButton->getTitleText(), "") << c.message;
        for (const char* name : captions)
            EXPECT_EQ(part(dialog, name)->isVisible(), c.caption && std::string(c.caption) == name)
                << c.message << " / " << name;
        // The hint question is the one case where the two buttons also show their own "hint"
        // child.
        bool hint = c.caption && std::string(c.caption) == "hint";
        EXPECT_EQ(dialog->yesButton->getChildByName("hint")->isVisible(), hint) << c.message;
        EXPECT_EQ(dialog->noButton->getChildByName("hint")->isVisible(), hint) << c.message;
        dialog->close();
    }
    // Two texts are always written out.
    FrameLayer* howTo = make(FrameLayer::YES_NO, "あそびかたを見る？");
    // This message is a Japanese literal and appears as text although the language is Japanese,
    // unlike the rows above, whose text is empty.
    EXPECT_EQ(howTo->getMessageText()->getString(), "あそびかたを見る？");
}

TEST_F(Dialog, InEnglishTheSameMessageIsTextWithoutCaption) {
    FrameLayer* dialog = make(FrameLayer::YES_NO, "English restart");
    EXPECT_EQ(dialog->getMessageText()->getString(), "English restart");
    EXPECT_FALSE(part(dialog, "restart")->isVisible());
    EXPECT_EQ(dialog->yesButton->getTitleFontName(), SentenceManager::getInstance()->getFontName());
    // The text of an open dialog can be replaced without creating a new one.
    dialog->setMessage("another");
    EXPECT_EQ(dialog->getMessageText()->getString(), "another");
}

}  // namespace

// Texts and controls fit where they are drawn, in every language the game speaks: the menu's
// labels inside their buttons, the settings card's labels inside the card and beside their
// switches, each switch's on-mark clear of its knob, and every control a player taps on the
// canvas and in sight, and every hint on its card. Headless runs measure with the fixed text model.
#include "OverlayFixture.h"

#include <string>
#include "../CaseName.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/Hint.h"
#include "Manager/SentenceManager.h"
#include "Overlay/HintViewLayer.h"
#include "Overlay/MenuLayer.h"
#include "Overlay/SettingLayer.h"
#include "Sight.h"
#include "engine/Button.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"

using namespace overlay_test;

namespace {

struct Language {
    const char* device;
    const char* script;  // the stored Chinese script, "" for none
};

const Language kLanguages[] = {{"en", ""}, {"ja", ""}, {"ko", ""}, {"zh_CN", "Simplified"}, {"zh_TW", "Traditional"},
                               {"fr", ""}, {"it", ""}, {"de", ""}, {"es", ""}, {"nl", ""},
                               {"ru", ""}, {"hu", ""}, {"pt", ""}, {"ar", ""}, {"no", ""},
                               {"pl", ""}, {"tr", ""}, {"uk", ""}, {"ro", ""}, {"bg", ""}};

class Fits : public OverlayFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        restart(GetParam().device);
        if (*GetParam().script) engine::KeyValueStore::getInstance().setStringForKey("Language", GetParam().script);
        settledGame();
    }
    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
               inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
    }
    /// The box of the text's lines as drawn, centred on its node as its anchor places them.
    static engine::Rect linesBox(const engine::Text* text) {
        engine::Size lines = text->getRenderSize();
        engine::Rect box = text->getWorldBoundingBox();
        float sx = box.size.width / std::max(1.0f, text->getContentSize().width);
        float sy = box.size.height / std::max(1.0f, text->getContentSize().height);
        return engine::Rect(box.getMidX() - lines.width * sx / 2, box.getMidY() - lines.height * sy / 2,
                            lines.width * sx, lines.height * sy);
    }
    static void expectSeen(const engine::Node* node, const std::string& what) {
        engine::testing::Sight sight = engine::testing::sightOf(node);
        EXPECT_TRUE(sight.seen) << what << ": " << sight.why;
    }
};

TEST_P(Fits, TheMenusLabelsLieInsideTheirButtons) {
    MenuLayer* menu = MenuLayer::create();
    screen()->addChild(menu);
    driver->advanceSeconds(0.6);
    for (const char* name : {"hint", "line", "back", "retry", "setting", "close"}) {
        engine::Button* button = menu->getButton(name);
        ASSERT_NE(button, nullptr) << name;
        expectSeen(button, name);
        auto* label = button->getChildByName<engine::Text>("label");
        ASSERT_NE(label, nullptr) << name;
        if (label->getString().empty()) continue;  // Japanese: the button's picture says it
        EXPECT_TRUE(inside(linesBox(label), button->getWorldBoundingBox()))
            << name << ": \"" << label->getString() << "\" at " << label->getFontSize();
    }
}

TEST_P(Fits, TheSettingsLabelsLieInTheCardBesideTheirSwitches) {
    screen()->addChild(MenuLayer::create());
    driver->advanceSeconds(0.6);
    ASSERT_TRUE(tap("MenuLayer/setting"));
    auto* card = onScreen<SettingLayer>();
    ASSERT_NE(card, nullptr);
    engine::Node* panel = driver->find("SettingLayer/panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect cardBox = panel->getWorldBoundingBox();
    for (const char* key : {"bgm", "se", "vib"}) {
        engine::Widget* toggle = card->getSwitch(key);
        ASSERT_NE(toggle, nullptr) << key;
        const engine::Rect switchBox = toggle->getWorldBoundingBox();
        EXPECT_TRUE(inside(switchBox, cardBox)) << key;
        expectSeen(toggle, key);
        auto* label = toggle->getChildByName<engine::Text>("label");
        engine::Node* picture = toggle->getChildByName("image");
        ASSERT_TRUE(label && picture) << key;
        // The label says what the switch is: a text, or in Japanese its picture.
        const engine::Node* shown = label->isVisible() ? static_cast<const engine::Node*>(label) : picture;
        const engine::Rect box = label->isVisible() ? linesBox(label) : picture->getWorldBoundingBox();
        EXPECT_TRUE(inside(box, cardBox)) << key << ": " << label->getString();
        EXPECT_LE(box.getMaxX(), switchBox.getMinX()) << key << ": \"" << label->getString() << "\" runs into its switch";
        expectSeen(shown, std::string(key) + " label");
        // The on-mark of a switch that is on is not under the knob.
        engine::Node* on = toggle->getChildByName("on");
        if (on->isVisible()) expectSeen(on, std::string(key) + " on-mark");
    }
    engine::Node* close = driver->find("SettingLayer/close");
    ASSERT_NE(close, nullptr);
    expectSeen(close, "close");
}

// Every hint of the language's table fits the hint card's text area.
TEST_P(Fits, EveryHintFitsTheHintCard) {
    CsvData* table = CsvManager::getInstance()->getCsvData(SentenceManager::getInstance()->getHintFileName());
    ASSERT_NE(table, nullptr);
    const std::vector<std::string> ids = table->getValues(CsvConstants::Keys::ID);
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        HintViewLayer* view = HintViewLayer::create(Hint::createWithId(id));
        ASSERT_NE(view, nullptr) << id;
        screen()->addChild(view, 120);
        engine::Text* text = view->getHintText();
        const engine::Size lines = text->getRenderSize();
        const engine::Size area = text->getTextAreaSize();
        EXPECT_LE(lines.width, area.width) << "hint " << id;
        EXPECT_LE(lines.height, area.height) << "hint " << id << ": " << text->getRenderLines().size() << " lines";
        // The text's area lies on the card that holds it.
        EXPECT_TRUE(inside(text->getWorldBoundingBox(), text->getParent()->getWorldBoundingBox())) << "hint " << id;
        view->removeFromParent();
    }
    driver->advanceFrames(1);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Fits, ::testing::ValuesIn(kLanguages),
                         testnames::by([](const Language& l) { return testnames::words(l.device); }));

}  // namespace

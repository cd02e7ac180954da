/*
 * Shows the bonus list with a strike line through each entry found, and plays the find of a new
 * one. init() builds the picture from the item states; addGinger() marks the item, saves and hands
 * over to checkList(), which slides the list in and ends in finish(). The number of found pieces
 * is counted anew from the items each time, and it steers both the slide out and the ending. Input
 * is already blocked when a find arrives here, and addGinger() or finish() releases it.
 */
#include "Overlay/BonusListLayer.h"

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace {
constexpr int kFirstName = 54;       // sentence 54 + n names entry n
constexpr float kLinePicture = 10;   // width of a strike line's picture
constexpr float kSlide = 640;

std::string entryLabel(int n) { return "item_" + Tessel::Common::to_string(n); }
std::string strikeLine(int n) { return Tessel::Common::to_string(n); }
}  // namespace

const std::vector<std::string> BonusListLayer::SCENE_NODES = [] {
    std::vector<std::string> paths = {Constants::BonusListLayer::LAYER,
                                      Constants::BonusListLayer::LAYER + "/" + Constants::BonusListLayer::LABEL, "list"};
    for (int n = 1; n <= ENTRY_COUNT; ++n) {
        paths.push_back("list/" + entryLabel(n));
        paths.push_back("list/" + strikeLine(n));
    }
    return paths;
}();

namespace {
const SceneLoader::Registration contract(Constants::BonusListLayer::NAME, BonusListLayer::SCENE_NODES);
}  // namespace

BonusListLayer* BonusListLayer::create() {
    return engine::createAutoreleased<BonusListLayer>(engine::Color4B(0, 100, 0, 0));
}

bool BonusListLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    setOpacity(100);
    const std::string& file = Constants::BonusListLayer::NAME;
    engine::Node* root = SceneLoader::loadOrEmpty(file);
    auto* layer = sceneNodeOr<engine::ImageView>(root, Constants::BonusListLayer::LAYER, file, root);
    counter = sceneNodeOr<engine::ImageView>(layer, Constants::BonusListLayer::LABEL, file, layer);
    updateCounter();
    list = sceneNodeOr<engine::Node>(root, "list", file, root);
    SentenceManager* sentences = SentenceManager::getInstance();
    for (int n = 1; n <= entryCount; ++n) {
        auto* label = sceneNodeOr<engine::Text>(list, entryLabel(n), file, list);
        // The sentence goes in before the width is read, because the strike line is measured from
        // the filled label.
        sentences->showSentence(label, kFirstName + n);
        engine::Node* line = sceneNodeOr<engine::Node>(list, strikeLine(n), file, list);
        float width = label->getContentSize().width;
        line->setPositionX(label->getPositionX() - width / 2);
        bool found = ItemManager::getInstance()->getItem(FIRST_PIECE - 1 + n)->isGet();
        // A width of 200 over the picture's 10 gives scale 20. Scale 0 hides the line of a missing
        // entry until checkList() stretches it.
        line->setScaleX(found ? width / kLinePicture : 0);
    }
    setContentSize(engine::Size(0, 0));
    addChild(root);
    setVisible(Story::isSecondRun());
    return true;
}

int BonusListLayer::getGingerCount() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return 0;
    int count = 0;
    // Walks the whole item table, so rows that yield no item are skipped and ids outside
    // FIRST_PIECE to LAST_PIECE do not count.
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        Item* item = Item::createWithId(id);
        if (!item) continue;
        int n = item->getItemId();
        if (n >= FIRST_PIECE && n <= LAST_PIECE && item->isGet()) ++count;
    }
    return count;
}

void BonusListLayer::updateCounter() { counter->loadTexture(Constants::BonusListLayer::NUMBER(getGingerCount())); }

void BonusListLayer::addGinger(LocationType location) {
    // The location's value doubles as the item id: FIRST_PIECE becomes entry 1.
    int n = static_cast<int>(location) - (FIRST_PIECE - 1);
    if (n < 1 || n > entryCount) {
        engine::log("BonusListLayer: %d is not a bonus place; ignored", static_cast<int>(location));
        // The find that called has blocked input and hidden the buttons until its end.
        GameManager::getInstance()->showButtons();
        GameManager::getInstance()->endIgnoringInteractionEvents();
        return;
    }
    // The item must be obtained before checkList(), whose count has to include it to notice the
    // last piece. Saving also comes ahead of the animation, so the find does not wait for the
    // slide to end.
    ItemManager::getInstance()->getItem(static_cast<int>(location))->obtainItem();
    CsvManager::getInstance()->saveAll();
    checkList(location);
}

void BonusListLayer::checkList(LocationType location) {
    bool complete = getGingerCount() == entryCount;
    int n = static_cast<int>(location) - (FIRST_PIECE - 1);
    engine::Node* line = sceneNodeOr<engine::Node>(list, strikeLine(n), Constants::BonusListLayer::NAME, list);
    auto* label = sceneNodeOr<engine::Text>(list, entryLabel(n), Constants::BonusListLayer::NAME, list);
    float w = label->getContentSize().width / kLinePicture;
    AdManager::getInstance()->hideNativeMovie();
    // With the last piece found the list stays on screen, so the slide out becomes a move of no
    // length. The cast is needed because the conditional operator finds no common type for the two
    // actions.
    engine::FiniteTimeAction* out =
        complete ? static_cast<engine::FiniteTimeAction*>(engine::MoveBy::create(0, engine::Vec2(0, 0)))
                 : engine::EaseInOut::create(engine::MoveBy::create(1.0f, engine::Vec2(-kSlide, 0)), 2);
    // Slide in 1 s, wait 1 s, start the strike, wait 1.5 s, slide out 1 s: finish() comes after
    // 4.5 s, or 3.5 s with the last piece. The strike runs on the line itself, so its 0.2 s pass
    // within the second wait.
    list->runAction(engine::Sequence::create(
        {engine::EaseInOut::create(engine::MoveBy::create(1.0f, engine::Vec2(kSlide, 0)), 2),
         engine::DelayTime::create(1.0f), engine::CallFunc::create([line, w] {
             line->runAction(engine::EaseIn::create(engine::ScaleTo::create(0.2f, w, 1.0f), 2));
         }),
         engine::DelayTime::create(1.5f), out, engine::CallFunc::create([this] { finish(); })}));
}

void BonusListLayer::finish() {
    updateCounter();
    GameManager* gm = GameManager::getInstance();
    // While pieces are missing the game goes on, so the buttons and the input come back here; the
    // ending below keeps both away.
    if (getGingerCount() != entryCount) {
        gm->showButtons();
        gm->endIgnoringInteractionEvents();
        AdManager::getInstance()->showPanelView();
        return;
    }
    gm->createTouchBlockLayer(3.0f);
    gm->beginIgnoringInteractionEvents(3.0f);
    SoundManager::getInstance()->stopMusic(2.5f);
    if (GameScene* game = SceneManager::getInstance()->getGameScene()) {
        game->save();
        game->hiddenButtons();
    }
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    if (!screen) return;
    // The delay runs on the current scene and the callback captures nothing, so neither depends on
    // this layer. Input is released right before the fade, ahead of the 3 s asked for above.
    screen->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([] {
        GameManager::getInstance()->endIgnoringInteractionEvents();
        SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
    })}));
}

/*
 * Builds the store's page from its scene file and decides what a tap on each row leads to. init()
 * looks up the shared nodes, binds the rows of both lists and then lets loadLayer() set the
 * buttons from the game state. A tap on one of today's apps opens its game or the password screen,
 * while a ranking row opens the question panel with that row's link. Install and error messages go
 * through alartLabel, and leaving the store goes through the game scene, which holds the view.
 */
#include "MiniGame/PineappleStore.h"

#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/Condition.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Story.h"
#include "MiniGame/GameLayer.h"
#include "MiniGame/MessageLine.h"
#include "MiniGame/StoreInput.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeBridge.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "engine/Text.h"

namespace {
constexpr int TODAYS_APPS = 1;
constexpr int RANKING = 2;
constexpr int YES = 1;
constexpr int NO = 2;
constexpr float SCROLL_BAR_WIDTH = 5;
const std::string BACK_BUTTON = "back";
const std::string MESSAGE = "message";
const std::string ALART = "alart";
const std::string LABEL = "label";
const std::string BTN = "btn";

std::string row(int number) { return Tessel::Common::to_string(number); }
// Forms the path part for a tag: tagged(2) is "#2", whereas row(2) is the plain name "2".
std::string tagged(int tag) { return "#" + Tessel::Common::to_string(tag); }

// Lists 5 fixed paths, 2 for each of today's two apps and 1 for each of the thirteen ranking rows:
// 5 + 4 + 13 = 22. The "alart" under "message" is the question panel; the "alart" directly under
// the front node holds the message line.
std::vector<std::string> sceneNodes() {
    const std::string front = ObjectConstants::ObjectName::FRONT + "/";
    std::vector<std::string> paths = {front + BACK_BUTTON,
                                      front + MESSAGE + "/" + ALART + "/" + LABEL,
                                      front + MESSAGE + "/" + ALART + "/" + tagged(YES),
                                      front + MESSAGE + "/" + ALART + "/" + tagged(NO),
                                      front + ALART + "/" + ALART + "/" + LABEL};
    for (size_t i = 1; i <= PineappleStore::GAME_NAMES_EN.size(); ++i) {
        std::string app = front + tagged(TODAYS_APPS) + "/" + row(static_cast<int>(i));
        paths.insert(paths.end(), {app + "/" + LABEL, app + "/" + BTN + "/" + LABEL});
    }
    for (size_t i = 1; i <= PineappleStore::APP_NAMES_EN.size(); ++i)
        paths.push_back(front + tagged(RANKING) + "/" + row(static_cast<int>(i)) + "/" + LABEL);
    return paths;
}
}  // namespace

const std::string PineappleStore::LAYER_NAME = "PineappleStore.csb";
const std::string PineappleStore::GET = "GET";
const std::string PineappleStore::OPEN = "OPEN";
// The order matters: entry i names row i + 1, and i + 1 is also the game number given to
// GameLayer.
const std::vector<std::string> PineappleStore::GAME_NAMES_EN = {"Traffic Light Walk", "Street Maze"};
// Entry i belongs to storeLinks[i], so a change of order here needs the same change in the
// catalogue of links.
const std::vector<std::string> PineappleStore::APP_NAMES_EN = {
    "Escape from the Gingerbread House", "The Frog Prince's Pond", "Sleeping Castle", "Seven Little Goats",
    "The Glass Slipper", "Rapunzel's Tower", "Town Musicians", "Snow White's Cottage",
    "The Tin Soldier", "Thumbelina's Garden", "The Golden Goose", "Jack's Beanstalk", "The Wolf's Forest"};
const std::string PineappleStore::GO_STORE_EN = "Move to a store.\n\nOK?";
// References bound at compile time: usable whatever order the two files start in.
const std::string& PineappleStore::START_INSTALL_JP = StoreInput::START_INSTALL_JP;
const std::string& PineappleStore::START_INSTALL_EN = StoreInput::START_INSTALL_EN;
const std::string& PineappleStore::ERROR_MESSAGE_JP = StoreInput::ERROR_MESSAGE_JP;
const std::string& PineappleStore::ERROR_MESSAGE_EN = StoreInput::ERROR_MESSAGE_EN;
const std::string& PineappleStore::DEFALUT_MESSAGE_JP = StoreInput::DEFALUT_MESSAGE_JP;
const std::string& PineappleStore::DEFALUT_MESSAGE_EN = StoreInput::DEFALUT_MESSAGE_EN;
const engine::Color3B PineappleStore::OPEN_COLOR(0, 122, 255);
const engine::Color3B PineappleStore::GET_COLOR(0, 192, 23);
// After the lists, whose sizes it reads.
const std::vector<std::string> PineappleStore::SCENE_NODES = sceneNodes();

namespace {
const SceneLoader::Registration contract(PineappleStore::LAYER_NAME, PineappleStore::SCENE_NODES);
}  // namespace

PineappleStore* PineappleStore::create() {
    return engine::createAutoreleased<PineappleStore>(engine::Rect(0, 0, 640, 736));
}

bool PineappleStore::isSecondGameInstalled() {
    // Either condition is enough. It is evaluated on each call, so the button captions and the tap
    // handler follow the same rule.
    return Story::done(ConditionId::SECOND_GAME_INSTALLED) || StoreInput::isPasswordEntered();
}

bool PineappleStore::init(const engine::Rect& rect) {
    if (!ObjectLayer::init(rect)) return false;
    engine::Node* root = SceneLoader::loadInto(this, LAYER_NAME);
    // Gives up before any node is looked up when the files are not sound.
    if (!filesSound()) return false;
    front = sceneNodeOr<engine::Widget>(root, ObjectConstants::ObjectName::FRONT, LAYER_NAME, root);
    directionList.pushBack(front);
    todaysList = sceneNodeOr<engine::ListView>(front, tagged(TODAYS_APPS), LAYER_NAME, front);
    rankingList = sceneNodeOr<engine::ListView>(front, tagged(RANKING), LAYER_NAME, front);
    question = sceneNodeOr<engine::Widget>(front, MESSAGE, LAYER_NAME, front);
    auto* line = sceneNodeOr<engine::Node>(front, ALART, LAYER_NAME, front);
    alartLabel = sceneNodeOr<engine::Text>(line, ALART + "/" + LABEL, LAYER_NAME, line);

    setWidgetEvent(sceneNodeOr<engine::Widget>(front, BACK_BUTTON, LAYER_NAME, front), [this] { close(); });
    // Rows are set up before loadLayer(), which passes over an incomplete row silently because the
    // setup has already logged it.
    setupTodaysApp();
    setupRankingApp();
    loadLayer();
    show();
    // The maker's other titles, after this game's own page.
    const auto& catalogue = NativeLauncher::Url::CATALOGUE;
    // Skips entry 0 and copies entries 1 to 13, one per ranking row, so the catalogue must hold at
    // least 14 entries.
    storeLinks.assign(catalogue.begin() + 1, catalogue.begin() + 1 + static_cast<long>(APP_NAMES_EN.size()));
    return true;
}

void PineappleStore::setupTodaysApp() {
    todaysList->setScrollBarWidth(SCROLL_BAR_WIDTH);
    for (size_t i = 0; i < GAME_NAMES_EN.size(); ++i) {
        auto* app = sceneNodeOr<engine::Widget>(todaysList, row(static_cast<int>(i) + 1), LAYER_NAME, todaysList);
        // In Japan the names stay as the scene file has them; elsewhere they are replaced by the
        // English ones, slightly reduced.
        if (!NativeBridge::isJapan()) {
            auto* name = sceneNodeOr<engine::Text>(app, LABEL, LAYER_NAME, app);
            name->setString(GAME_NAMES_EN[i]);
            name->setScale(0.9f);
        }
        int game = static_cast<int>(i) + 1;
        setWidgetEvent(app, [this, game] {
            bool first = game == 1;
            // In a second run both games open. Otherwise game 1 opens until it is won, and game 2
            // opens once installed and until it is won. A tap on game 2 before it is installed
            // leads to the password screen; a game already won in the first run does not react.
            bool opens = Story::isSecondRun() || (first && !Story::done(ConditionId::FIRST_GAME_WON)) ||
                         (!first && isSecondGameInstalled() && !Story::done(ConditionId::SECOND_GAME_WON));
            if (opens)
                showNextLayer(GameLayer::createWithItemType(game));
            else if (!first && !isSecondGameInstalled())
                showAlart();
        });
    }
}

// Rewrites only captions and colours, so it can run again whenever the state changes without
// binding the taps twice.
void PineappleStore::loadLayer() {
    for (size_t i = 0; i < GAME_NAMES_EN.size(); ++i) {
        engine::Node* app = SceneLoader::find(todaysList, row(static_cast<int>(i) + 1));
        auto* button = dynamic_cast<engine::Widget*>(SceneLoader::find(app, BTN));
        auto* title = dynamic_cast<engine::Text*>(SceneLoader::find(button, LABEL));
        if (!button || !title) continue;  // logged when the rows were set up
        // The first app needs no installation and reads OPEN from the start.
        bool open = i == 0 || isSecondGameInstalled();
        title->setString(open ? OPEN : GET);
        button->setColor(open ? OPEN_COLOR : GET_COLOR);
    }
}

void PineappleStore::setupRankingApp() {
    rankingList->setScrollBarWidth(SCROLL_BAR_WIDTH);
    for (size_t i = 0; i < APP_NAMES_EN.size(); ++i) {
        auto* app = sceneNodeOr<engine::Widget>(rankingList, row(static_cast<int>(i) + 1), LAYER_NAME, rankingList);
        if (!NativeBridge::isJapan()) sceneNodeOr<engine::Text>(app, LABEL, LAYER_NAME, app)->setString(APP_NAMES_EN[i]);
        // Captures the index, not the link: storeLinks is still empty when init() calls this and
        // is filled at its end. The check at tap time makes a row without a link do nothing.
        setWidgetEvent(app, [this, i] {
            if (i < storeLinks.size()) showAlart(storeLinks[i]);
        });
    }
}

void PineappleStore::showAlart() {
    if (StoreInput* password = StoreInput::create()) front->addChild(password);
}

void PineappleStore::showAlart(const std::string& link) {
    // Input is ignored exactly as long as the fade lasts, so no button can be pressed on a
    // half-visible panel.
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.5f);
    question->runAction(engine::FadeIn::create(0.5f));
    // Needed on every opening, because closeAlart() ends by hiding the panel and a fade alone
    // would not show it again.
    question->setVisible(true);
    auto* panel = sceneNodeOr<engine::Node>(question, ALART, LAYER_NAME, question);
    if (!NativeBridge::isJapan()) sceneNodeOr<engine::Text>(panel, LABEL, LAYER_NAME, panel)->setString(GO_STORE_EN);
    // A tap on the panel outside its buttons counts as a no.
    setWidgetEvent(question, [this] { closeAlart(question); });
    setWidgetEvent(sceneNodeOr<engine::Widget>(panel, tagged(NO), LAYER_NAME, panel), [this] { closeAlart(question); });
    // Bound anew on each call, since the link differs from row to row. The link is captured by
    // value because the reference parameter may no longer be valid when the tap comes.
    setWidgetEvent(sceneNodeOr<engine::Widget>(panel, tagged(YES), LAYER_NAME, panel), [this, link] {
        NativeLauncher::jumpUrl(link);
        closeAlart(question);
    });
}

void PineappleStore::closeAlart(engine::Widget* panel) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.5f);
    // Hide follows the fade because a node at opacity 0 still counts as visible to the engine.
    if (panel) panel->runAction(engine::Sequence::create({engine::FadeOut::create(0.5f), engine::Hide::create()}));
}

void PineappleStore::setAlartMessage(const std::string& text) {
    if (alartLabel) alartLabel->setString(text);
}

void PineappleStore::showInstallMessage() {
    // The 10 s block outlasts the 3 s wait below, so the player can neither leave nor start
    // anything else before the store closes itself.
    GameManager::getInstance()->createTouchBlockLayer(10.0f);
    MessageLine::showStoreInstall(alartLabel);
    runAction(engine::Sequence::create({engine::DelayTime::create(3.0f), engine::CallFunc::create([this] { close(); })}));
}

void PineappleStore::showErrorMessage() {
    MessageLine::showStoreError(alartLabel);
}

void PineappleStore::close() {
    // Does nothing when there is no game scene.
    if (GameScene* game = SceneManager::getInstance()->getGameScene()) game->removeObjectLayer();
}

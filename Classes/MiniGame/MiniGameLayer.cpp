/*
 * Carries the flow that the arcade games share, from level choice to closing. initScreen loads the
 * scene and a still board, then chooseLevel fades over, has the concrete game build its board in
 * setup(), and starts the tutorial for level 1 or play for the others. Helpers load or refuse
 * boards, give nodes physics bodies and show the win effects. The level number and the finished
 * flag tie the steps together: takeResult lets one result through per attempt, and close reports
 * the win and removes the view.
 */
#include "MiniGame/MiniGameLayer.h"

#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Text.h"

namespace {
constexpr int HINT_TITLE = 32;
constexpr int RESET_TITLE = 31;
constexpr int CLEAR_MARK = 37;
constexpr float WIDE_TITLE = 170;
// Indexed by level number minus one, so the order here is the order of the levels.
const char* const COLORED_BUTTONS[MiniGameLayer::LEVELS] = {"frame_btn_green.png", "frame_btn_yellow.png",
                                                            "frame_btn_red.png", "frame_btn_purple.png"};
// Plain literals: the scene-node lists of the screens are built from them during static
// initialisation.
constexpr const char* BUTTON_LAYER = "buttonLayer";
constexpr const char* BASE = "base";
constexpr const char* HINT = "hint";
constexpr const char* RESET = "reset";
// Name given to a loaded board under the base node; getBoard finds the board by it.
constexpr const char* ROOT = "root";

std::string number(int n) { return Tessel::Common::to_string(n); }
}  // namespace

// A null owner gives a null label, which is handed on to the sentence manager as it is.
void MiniGameLayer::setLabel(engine::Node* owner, int sentence) {
    auto* label = owner ? owner->getChildByName<engine::Text>(ObjectConstants::ObjectName::LABEL) : nullptr;
    SentenceManager::getInstance()->showSentence(label, sentence);
}

std::vector<std::string> MiniGameLayer::sceneNodes() {
    using namespace ObjectConstants::ObjectName;
    // Copies as std::string let + join them with "/"; two plain literals could not be added.
    // Nested nodes are written as parent/child, for example "hint/" followed by the label's name.
    const std::string hint = HINT, reset = RESET, buttons = BUTTON_LAYER;
    std::vector<std::string> nodes = {TITLE, CLEAR, BLACK, FRAME, hint, hint + "/" + LABEL, reset,
                                      reset + "/" + LABEL, buttons, BASE};
    for (int n = 1; n <= LEVELS; ++n) {
        nodes.push_back(buttons + "/" + BUTTON + number(n));
        nodes.push_back(buttons + "/" + BUTTON + number(n) + "/" + CLEAR);
    }
    for (int n = 1; n <= TUTORIAL_PAGES; ++n) {
        nodes.push_back(TUTORIAL_ + number(n));
        nodes.push_back(TUTORIAL_ + number(n) + "/" + LABEL);
    }
    return nodes;
}

MiniGameLayer::MiniGameLayer() {
    SoundManager::getInstance()->changeBackGroundMusic(SoundManager::fileName::BGM_MINI_GAME_1,
                                                      SoundManager::BGM_MINI_GAME_VOLUME);
}

MiniGameLayer::~MiniGameLayer() = default;

// With prefix "board" and n 2 this gives "board2.csb".
std::string MiniGameLayer::boardFile(const std::string& prefix, int n) { return prefix + number(n) + ".csb"; }

std::vector<SceneLoader::Contract> MiniGameLayer::boardContracts(const std::string& prefix,
                                                                 const std::vector<std::string>& nodes) {
    std::vector<SceneLoader::Contract> list;
    for (int level = 1; level <= LEVELS; ++level) list.push_back({boardFile(prefix, level), nodes});
    return list;
}

// Looks the board up by name instead of keeping a pointer, so the result is null once the board
// has been removed.
engine::Node* MiniGameLayer::getBoard() const { return base ? base->getChildByName(ROOT) : nullptr; }

bool MiniGameLayer::initScreen(const Kind& k) {
    engine::Files& files = engine::Files::getInstance();
    // The counter is compared with this starting value, so damage found earlier by other screens
    // does not refuse this one.
    const unsigned long damage = files.getDamageCount();
    if (!BaseLayer::init(engine::Color4B(255, 255, 255, 255))) return false;
    kind = k;
    const std::string& file = kind.layerName;
    engine::Node* root = SceneLoader::loadInto(this, file);
    // The burst of a won level is made when it is won: its file is checked now, with the rest.
    if (!kind.burstFile.empty()) files.getContents(kind.burstFile);
    if (files.getDamageCount() != damage) {
        engine::log("%s is not shown: a shipped file it needs is damaged (the installation needs repair)",
                    getTypeName().c_str());
        return false;
    }
    // Must be set before setupButtons, which uses it to unlock and colour the levels.
    coloredButtons = Story::isSecondRun();

    using namespace ObjectConstants::ObjectName;
    title = sceneNodeOr<engine::Widget>(root, TITLE, file, root);
    clear = sceneNodeOr<engine::Widget>(root, CLEAR, file, root);
    black = sceneNodeOr<engine::Widget>(root, BLACK, file, root);
    frame = sceneNodeOr<engine::Widget>(root, FRAME, file, root);
    hint = sceneNodeOr<engine::Widget>(root, HINT, file, root);
    reset = sceneNodeOr<engine::Widget>(root, RESET, file, root);
    buttonLayer = sceneNodeOr<engine::Widget>(root, BUTTON_LAYER, file, root);
    base = sceneNodeOr<engine::Widget>(root, BASE, file, root);

    bool tablet = NativeLauncher::isTablet();
    base->setScale(tablet ? 0.85f : 1.0f);
    // Both buttons stay hidden until a level is chosen; showLevelChoice then swaps them with the
    // level buttons.
    for (engine::Widget* button : {hint, reset}) {
        button->setVisible(false);
        button->setScale(tablet ? 0.6f : 0.7f);
        if (!tablet) button->setPositionY(button->getPositionY() + 100);
    }
    setLabel(hint, HINT_TITLE);
    setLabel(reset, RESET_TITLE);
    setWidgetEvent(hint, [this] { incentive(); });

    for (int n = 1; n <= TUTORIAL_PAGES; ++n)
        tutorialPages.pushBack(sceneNodeOr<engine::Widget>(root, TUTORIAL_ + number(n), file, root));
    localize();
    setupButtons();
    runPlayer();
    // Bodies from giveBody are dynamic, so without zero gravity the pieces on the board would
    // fall.
    SceneManager::getInstance()->setGravity(engine::Vec2(0, 0), 1);
    // The board of level 1 stands, still, behind the level choice.
    if (!loadBoard(boardFile(1)) && files.getDamageCount() != damage) {
        // Needs both a missing board and a raised damage count. A board that fails to load without
        // new damage leaves the screen open, and setup() decides again when a level is chosen.
        engine::log("%s is not shown: the board %s is damaged (the installation needs repair)", getTypeName().c_str(),
                    boardFile(1).c_str());
        return false;
    }
    return true;
}

// Page texts are consecutive sentences: with a first sentence of 40, page index 0 shows 40 and
// index 1 shows 41.
void MiniGameLayer::localize() {
    for (size_t i = 0; i < tutorialPages.size(); ++i)
        setLabel(tutorialPages.at(i), kind.firstTutorialSentence + static_cast<int>(i));
}

void MiniGameLayer::setupButtons() {
    setWidgetEvent(black, [this] { tutorial(); });
    SentenceManager* sentences = SentenceManager::getInstance();
    std::string font = sentences->getFontName();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    for (int n = 1; n <= LEVELS; ++n) {
        const std::string name = ObjectConstants::ObjectName::BUTTON + number(n);
        auto* button = sceneNodeOr<engine::Button>(buttonLayer, name, kind.layerName, buttonLayer);
        if (auto* mark = button->getChildByName<engine::Text>(ObjectConstants::ObjectName::CLEAR)) {
            sentences->showSentence(mark, CLEAR_MARK);
            // Reads the key that setClearedMark writes; both must build it from the same prefix
            // and level number.
            mark->setVisible(store.getBoolForKey(kind.clearedKeyPrefix + number(n)));
        }
        // On a first run just level 1 can be tapped; the others are greyed out. A second run opens
        // them all.
        bool enabled = n == 1 || coloredButtons;
        button->setColor(enabled ? engine::Color3B::WHITE : engine::Color3B(128, 128, 128));
        button->setTouchEnabled(enabled);
        // The tag carries the level number to the tap handler below.
        button->setTag(n);
        button->setTitleText(sentences->getSentence(levelTitleSentence(n)));
        button->setTitleFontName(font);
        button->loadTextureNormal(coloredButtons ? COLORED_BUTTONS[n - 1] : button->getNormalFile());
        // Measured after the text and font are set, because both change the width. A title 180
        // wide gets a 200 x 90 button; one of exactly 170 keeps its size.
        float width = button->getTitleRenderSize().width;
        if (width > WIDE_TITLE) button->setContentSize(engine::Size(width + 20, 90));
        setWidgetEvent(button, [this, button] { chooseLevel(button->getTag()); });
    }
}

void MiniGameLayer::showLevelChoice(bool shown) {
    buttonLayer->setVisible(shown);
    hint->setVisible(!shown);
    reset->setVisible(!shown);
}

// Blocks touches during the change, then does the switch in the fade's callback. Level 1 is
// blocked for longer, 3.1 s instead of 1.0 s, because the tutorial's opening follows.
void MiniGameLayer::chooseLevel(int chosen) {
    level = chosen;
    GameManager::getInstance()->createTouchBlockLayer(level == 1 ? 3.1f : 1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GAME_PUSH, 0.7f);
    // The callback comes later, when this layer may be gone or off stage; guarded() then drops it.
    SceneManager::getInstance()->fade(guarded([this] {
                                          showLevelChoice(false);
                                          title->runAction(engine::FadeOut::create(0));
                                          base->runAction(engine::FadeIn::create(0));
                                          if (!setup()) {
                                              // Back to the choice: the level cannot be played.
                                              showLevelChoice(true);
                                              // The fade-out started above has to be stopped
                                              // first, or it could still hide the title after its
                                              // opacity is set back.
                                              title->stopAllActions();
                                              title->setOpacity(255);
                                              return;
                                          }
                                          if (level == 1)
                                              startTutorial();
                                          else
                                              beginPlay();
                                      }),
                                      0.5f);
}

// Removes the old board before loading, so after a failure no board is shown. The new one is
// returned, owned by the base node, or null.
engine::Node* MiniGameLayer::loadBoard(const std::string& file) {
    if (engine::Node* old = getBoard()) old->removeFromParent();
    // A board whose file or pictures are damaged is not used.
    engine::Files& files = engine::Files::getInstance();
    const unsigned long damage = files.getDamageCount();
    engine::Node* root = SceneLoader::load(file);
    // The loader can return a node even though one of its pictures was damaged, so the counter is
    // checked as well as the pointer.
    if (root && files.getDamageCount() != damage) {
        engine::log("%s: the board %s needs a damaged shipped file; not used", getTypeName().c_str(), file.c_str());
        root = nullptr;
    }
    if (!root) return nullptr;
    root->setName(ROOT);
    base->addChild(root);
    return root;
}

// Logs each problem and takes the board down. The result is false in every case, so a setup() can
// return this call directly; a null root is allowed.
bool MiniGameLayer::refuseBoard(engine::Node* root, const std::string& file, const std::vector<std::string>& problems) {
    const std::string game = getTypeName();
    for (const std::string& problem : problems)
        engine::log("%s: %s: %s", game.c_str(), file.c_str(), problem.c_str());
    engine::log("%s: level %d does not start: its board %s is bad", game.c_str(), level, file.c_str());
    if (root) root->removeFromParent();
    return false;
}

void MiniGameLayer::giveBody(engine::Node* node, const engine::Size& size, const engine::Vec2& offset, int category,
                             int collision, int contactTest) {
    engine::PhysicsBody* body = engine::PhysicsBody::createBox(size, engine::PhysicsMaterial(10, 1.2f, 5), offset);
    body->setDynamic(true);
    body->setMass(50);
    body->setRotationEnable(false);
    body->setVelocityLimit(300);
    body->setCategoryBitmask(category);
    // Collision and contact are separate masks: with collision 0 bodies pass through one another,
    // while the contact mask still gets their meeting reported. In the first game the girl has
    // category 1 and tests 2, and a flower has category 2 and tests 1.
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contactTest);
    node->setPhysicsBody(body);
}

// Input is ignored for 2.0 s, and the first page starts to appear at 1.5 s. It is full at 2.5 s,
// so taps in the last half second reach tutorial() but turn nothing.
void MiniGameLayer::startTutorial() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.0f);
    runAction(engine::Sequence::create({engine::DelayTime::create(1.5f), engine::CallFunc::create([this] {
                                            // This call is meant to hide the title and switch on
                                            // the tap area. The first page must still be below
                                            // full opacity here, or the call would already turn
                                            // it.
                                            tutorial();
                                            tutorialPages.front()->runAction(engine::FadeTo::create(1.0f, 255));
                                            frame->runAction(engine::FadeIn::create(1.0f));
                                        })}));
}

// Turns one page per tap on the black area: the current page fades out, then the next fades in or
// the tutorial finishes.
void MiniGameLayer::tutorial() {
    title->setVisible(false);
    black->setTouchEnabled(true);
    // After the last page the index equals the page count, so later taps stop here and
    // finishTutorial is not run again.
    if (tutorialPage >= static_cast<int>(tutorialPages.size())) return;
    engine::Widget* page = tutorialPages.at(tutorialPage);
    if (page->getOpacity() != 255) return;  // still fading in
    page->runAction(engine::Sequence::create({engine::FadeOut::create(0.5f), engine::CallFunc::create([this] {
                                                  // The index moves on after the fade-out has ended;
                                                  // until then the opacity test above holds back taps
                                                  // on the half-faded page.
                                                  ++tutorialPage;
                                                  if (tutorialPage < static_cast<int>(tutorialPages.size())) {
                                                      // From tap to readable page takes 0.5 s out, 0.5 s
                                                      // pause and 0.5 s in, 1.5 s together.
                                                      tutorialPages.at(tutorialPage)->runAction(engine::Sequence::create(
                                                          {engine::DelayTime::create(0.5f),
                                                           engine::FadeIn::create(0.5f)}));
                                                  } else {
                                                      finishTutorial();
                                                  }
                                              })}));
}

// Takes the normal win path through clearAnimation, first leaving the level choice and building
// the board when none is loaded. False means a result already exists or setup() failed.
bool MiniGameLayer::winCurrentLevel() {
    if (finished) {
        engine::log("%s: level %d already has its result", getTypeName().c_str(), level);
        return false;
    }
    if (!boardLoaded) {
        showLevelChoice(false);
        title->setVisible(false);
        if (!setup()) return false;
    }
    clearAnimation();
    return true;
}

void MiniGameLayer::close() {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    bool onGame = false;
    // Climbs the parents to see whether this layer still hangs under the current game scene.
    // Without a game scene the loop does not run and the answer stays false, so no win is
    // recorded.
    for (engine::Node* n = getParent(); n && game; n = n->getParent()) onGame = onGame || n == game;
    if (!onGame) {
        engine::log("%s: the game scene was left before the clear ended", getTypeName().c_str());
        return;
    }
    // Set before the removal, so that code reading the condition while the view goes away, such as
    // the prize check in GameLayer::close, finds it complete.
    ProgressManager::getInstance()->complateCondition(kind.condition);
    game->removeObjectLayer(2);
}

// The first caller in an attempt gets true and sets the flag; a later one, such as a loss reported
// after a clear, gets false and must do nothing.
bool MiniGameLayer::takeResult(const char* what) {
    if (finished) {
        engine::log("%s: %s after this attempt's result; ignored", getTypeName().c_str(), what);
        return false;
    }
    finished = true;
    return true;
}

std::function<void()> MiniGameLayer::guarded(std::function<void()> action) {
    // A weak reference does not keep the layer alive; it expires together with the token the layer
    // holds.
    std::weak_ptr<int> alive = lifeToken;
    return [this, alive, action = std::move(action)] {
        // The order matters: isRunning() uses this layer, so it may be called only after the token
        // has shown that the layer still exists.
        if (alive.expired() || !isRunning()) return;
        action();
    };
}

void MiniGameLayer::showBurst(const std::string& file, const engine::Vec2& at, float scale, const char* sound) {
    // File name and position are copied for the delayed call, but the sound is copied as a bare
    // pointer, so its text must live at least 0.1 s longer, as a literal does.
    runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create([=, this] {
                                            engine::ParticleSystem* burst = engine::ParticleSystem::create(file);
                                            burst->resetSystem();
                                            burst->setPosition(at);
                                            burst->setScale(scale);
                                            if (sound) SoundManager::getInstance()->soundEffect(sound, 1.0f);
                                            // Added to the base, not the board, so replacing the
                                            // board does not remove a burst. It takes on the
                                            // base's scale and removes itself after 2 s.
                                            base->addChild(burst, 100);
                                            burst->runAction(engine::Sequence::create(
                                                {engine::DelayTime::create(2.0f), engine::RemoveSelf::create()}));
                                        })}));
}

// The picture is full after 2 + 2 = 4 s and stays for 4 more, so close() runs 8 s after the call.
void MiniGameLayer::runClearPicture() {
    clear->runAction(engine::Sequence::create({engine::DelayTime::create(2.0f), engine::FadeIn::create(2.0f),
                                               engine::DelayTime::create(4.0f),
                                               engine::CallFunc::create([this] { close(); })}));
}

void MiniGameLayer::setClearedMark() {
    // Stores the win under the chosen level: for level 3 the key is the prefix followed by "3".
    engine::KeyValueStore::getInstance().setBoolForKey(kind.clearedKeyPrefix + number(level), true);
}

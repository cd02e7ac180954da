/*
 * Carries the views that lie over the game scene, from building them out of a scene file to taking
 * them off the scene's stack. initView loads the file and collects the panels, gaps found during
 * node lookup are noted by markMissing, and finishView rejects the view or applies its rules and
 * records the resting poses. An item used on a widget passes from setItemTarget through canMix,
 * which stores a choice, to mix, which spends it. Delayed work runs as actions on the view, or on
 * the current screen where it has to outlast the view.
 */
#include "Screen/ObjectLayer.h"

#include <algorithm>
#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/Item.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Overlay/BonusListLayer.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/FrameLayer.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"

namespace {
// Shared by the room check and both pickup handlers; at this count nothing more is picked up.
constexpr int FULL_INVENTORY = 12;
constexpr int FULL_INVENTORY_SENTENCE = 4;
constexpr float TURN_DISTANCE = 1022;

// May be null, so callers test it before adding children or running actions on it.
engine::Node* currentScreen() { return SceneManager::getInstance()->currentScene; }

/// One wobble of a floating child: a curve that ends where it began.
engine::BezierBy* floatingCurve(float seconds, bool mirrored) {
    // Gives 0 to 9, or -9 to 9 when mirrored, as a coin toss then flips the sign.
    auto coordinate = [mirrored] {
        float v = static_cast<float>(engine::Random::arc4random() % 10);
        if (mirrored && engine::Random::arc4random() % 2 == 0) v = -v;
        return v;
    };
    engine::BezierConfig config;
    config.endPosition = engine::Vec2(0, 0);
    config.controlPoint_1 = engine::Vec2(0, 0);
    // Drawn in separate statements because C++ leaves the evaluation order of function arguments
    // open.
    float x = coordinate();
    float y = coordinate();
    config.controlPoint_2 = engine::Vec2(x, y);
    return engine::BezierBy::create(seconds, config);
}
}  // namespace

const std::string ObjectLayer::TOP_BAR = "obj_top";
const std::string ObjectLayer::BOTTOM_BAR = "object_bottom";

ObjectLayer* ObjectLayer::create(const engine::Rect& rect) {
    return engine::createAutoreleased<ObjectLayer>(rect);
}

bool ObjectLayer::init(const engine::Rect& rect) {
    // Read before anything is loaded, so that filesSound can tell damage met while building this
    // view from damage counted earlier.
    damageAtInit = engine::Files::getInstance().getDamageCount();
    if (!BaseLayer::init(engine::Color4B(255, 255, 255, 0))) return false;
    GameManager::isTouch = true;
    setPosition(rect.origin);
    setContentSize(rect.size);
    GameManager::isTouch = false;
    return true;
}

// Stores the point 200 lower than it was reported, the same shift isFingerOnTarget applies: a
// touch at y 500 is kept as 300.
void ObjectLayer::touch(const engine::Vec2& p) { touchPoint = engine::Vec2(p.x, p.y - 200); }
void ObjectLayer::touchMoved(const engine::Vec2& p) { touchPoint = engine::Vec2(p.x, p.y - 200); }
void ObjectLayer::touchEnded(const engine::Vec2& p) { touchPoint = engine::Vec2(p.x, p.y - 200); }

// Evaluates the rules afresh on every call, so it can be repeated whenever the state behind their
// conditions has changed. A view without a scene file, such as a picture view, has no rules
// applied here.
void ObjectLayer::loadLayer() {
    if (sceneFile.empty())
        engine::log("test");
    else
        applyRules(rules);
}

// The view kit

bool ObjectLayer::initView(const std::string& file, const std::vector<std::string>& directions,
                           const engine::Rect& rect) {
    // The qualified name calls this class's own init, even when a subclass overrides it.
    if (!ObjectLayer::init(rect)) return false;
    sceneFile = file;
    engine::Node* root = SceneLoader::load(file);
    if (!root) {
        engine::log("%s is not shown: its scene file %s could not be loaded", getTypeName().c_str(), file.c_str());
        return false;
    }
    addChild(root);
    sceneRoot = root;
    for (const std::string& name : directions) {
        auto* panel = dynamic_cast<engine::Widget*>(root->getChildByName(name));
        if (!panel) {
            engine::log("%s is not shown: %s has no panel %s", getTypeName().c_str(), file.c_str(), name.c_str());
            return false;
        }
        // The list is empty only for the first panel, so that one starts visible and the others
        // hidden. The order of the names also becomes the index that currentDirection refers to.
        panel->setVisible(directionList.empty());
        directionList.pushBack(panel);
    }
    return true;
}

engine::Node* ObjectLayer::findNode(engine::Node* under, const std::string& path) {
    return under ? SceneLoader::find(under, path) : nullptr;
}

void ObjectLayer::markMissing(engine::Node* under, const std::string& path, bool otherKind, engine::Node* standIn) {
    engine::log("%s has no %s node %s%s", sceneFile.empty() ? getTypeName().c_str() : sceneFile.c_str(),
                standIn->getTypeName().c_str(), path.c_str(), otherKind ? " (a node of another kind has the name)" : "");
    missingNodes.push_back(path);
    size_t slash = path.rfind('/');
    // Only the last part of the path becomes the name: "a/b" gives "b", and a path without a slash
    // is used whole.
    standIn->setName(slash == std::string::npos ? path : path.substr(slash + 1));
    (under ? under : this)->addChild(standIn);
}

// Compares against the count init took, so damage from before this view does not reject it.
bool ObjectLayer::filesSound() {
    if (engine::Files::getInstance().getDamageCount() == damageAtInit) return true;
    engine::log("%s is not shown: a shipped file it needs is damaged (the installation needs repair)",
                getTypeName().c_str());
    damageAtInit = engine::Files::getInstance().getDamageCount();  // said once
    return false;
}

// Call this last, once all nodes are looked up and all rules added: both the missing-node test and
// loadLayer work on what has been collected by then.
bool ObjectLayer::finishView(const std::string& title) {
    if (!filesSound()) return false;
    if (!missingNodes.empty()) {
        engine::log("%s is not shown: %s lacks %zu of the nodes it needs", getTypeName().c_str(),
                    sceneFile.c_str(), missingNodes.size());
        return false;
    }
    loadLayer();
    show();
    if (!title.empty()) adjusumentBarSize(title);
    // Recorded after the bars are adjusted, since that may scale the panels. zoomRefusal brings
    // the first panel back to this pose.
    resting.clear();
    for (engine::Widget* panel : directionList)
        resting.push_back({panel->getPosition(), panel->getScaleX(), panel->getScaleY()});
    return true;
}

namespace {
std::vector<ObjectLayer::ViewClass>& registeredViews() {
    // Created on first use. Registration objects in other source files may be constructed before
    // this file's own statics, and a plain global might not exist yet.
    static std::vector<ObjectLayer::ViewClass> views;
    return views;
}
}  // namespace

ObjectLayer::Registration::Registration(const std::string& typeName, const std::string& file,
                                        std::function<ObjectLayer*()> create) {
    registeredViews().push_back({typeName, file, std::move(create)});
}

const std::vector<ObjectLayer::ViewClass>& ObjectLayer::viewClasses() { return registeredViews(); }

// Rules run in list order, so a later rule on the same node and property overrides an earlier one.
// A rule without a condition counts as fulfilled, and one without a node is skipped.
void ObjectLayer::applyRules(const std::vector<Rule>& rules) {
    for (const Rule& rule : rules) {
        if (!rule.node) continue;
        bool holds = rule.when ? rule.when() : true;
        switch (rule.show) {
            case Show::VISIBLE: rule.node->setVisible(holds); break;
            case Show::OPACITY: rule.node->setOpacity(holds ? rule.opacity : 0); break;
            // A fulfilled rule sets the scale to exactly 1, whatever scale the node had in its
            // file.
            case Show::SCALE: rule.node->setScale(holds ? 1.0f : 0.0f); break;
            case Show::TOUCH:
                if (auto* widget = dynamic_cast<engine::Widget*>(rule.node))
                    widget->setTouchEnabled(holds);
                else
                    engine::log("ObjectLayer::applyRules: %s is not a widget and takes no touches",
                                rule.node->getName().c_str());
                break;
        }
    }
}

// Rows are only appended here; they take effect at the next loadLayer.
void ObjectLayer::addRules(const std::vector<Rule>& rows) { rules.insert(rules.end(), rows.begin(), rows.end()); }

// The view is created at the tap, not at binding, so each tap gets a new call of open and sees the
// state of that moment. A null result is caught by showNextLayer.
void ObjectLayer::bindOpen(engine::Widget* widget, const std::function<ObjectLayer*()>& open) {
    setWidgetEvent(widget, [open] { showNextLayer(open()); });
}

// The first route whose condition holds wins and ends the search. A route without a condition
// always matches, so it belongs at the end as the default; if no route matches, the tap does
// nothing.
void ObjectLayer::bindRoutes(engine::Widget* widget, const std::vector<Route>& routes) {
    setWidgetEvent(widget, [routes] {
        for (const Route& route : routes) {
            if (route.when && !route.when()) continue;
            showNextLayer(route.open());
            return;
        }
    });
}

// Makes a widget accept items, either by tap or by drop. A repeated call for the same widget
// replaces its uses instead of adding a second entry, whose older twin would be found first.
void ObjectLayer::setItemTarget(engine::Widget* target, const std::vector<ItemUse>& uses,
                                const std::function<void()>& refused) {
    if (!target) {
        engine::log("ObjectLayer::setItemTarget: %s has no target widget", getTypeName().c_str());
        return;
    }
    auto known = std::find_if(itemTargets.begin(), itemTargets.end(),
                              [target](const ItemTarget& t) { return t.widget == target; });
    if (known != itemTargets.end())
        known->uses = uses;
    else
        itemTargets.push_back({target, uses});
    setWidgetEvent(target, [this, target, refused] {
        // While targets are held the tap is dropped altogether, without even calling refused.
        if (areTargetsHeld()) return;
        // Narrows canMix to the tapped widget for this one call. It is reset before mix runs, so a
        // later drop searches all targets again.
        tappedTarget = target;
        bool fits = canMix();
        tappedTarget = nullptr;
        if (fits)
            mix();
        else if (refused)
            refused();
    });
}

// Returns the first use that lists the item in hand and whose condition holds, or null. Item 0
// means no item, and a target hidden anywhere up the tree takes nothing.
const ObjectLayer::ItemUse* ObjectLayer::fittingUse(const ItemTarget& target, bool checkFinger) {
    ItemManager::ItemType item = ItemManager::getInstance()->getCurrentItemType();
    if (item == 0 || !target.widget->isVisibleInTree()) return nullptr;
    for (const ItemUse& use : target.uses) {
        if (std::find(use.items.begin(), use.items.end(), item) == use.items.end()) continue;
        if (use.allowed && !use.allowed()) continue;
        // Tested last because a hit also stores the drop offset in the item list. A miss ends the
        // search, as the finger position is the same for the target's other uses.
        if (checkFinger && !isFingerOnTarget(target.widget)) return nullptr;
        return &use;
    }
    return nullptr;
}

// Besides answering, it stores target, use and item for the following mix. Any earlier choice is
// wiped first, so a failed search leaves nothing behind to be spent.
bool ObjectLayer::canMix() {
    chosenTarget = chosenUse = -1;
    chosenItem = 0;
    if (areTargetsHeld()) return false;
    for (size_t t = 0; t < itemTargets.size(); ++t) {
        const ItemTarget& target = itemTargets[t];
        if (tappedTarget && target.widget != tappedTarget) continue;
        if (const ItemUse* use = fittingUse(target, true)) {
            chosenTarget = static_cast<int>(t);
            // Subtracting the start of the array turns the pointer into an index: the third use
            // gives 2.
            chosenUse = static_cast<int>(use - target.uses.data());
            chosenItem = ItemManager::getInstance()->getCurrentItemType();
            return true;
        }
    }
    return false;
}

void ObjectLayer::mix() {
    // A choice already stored by canMix is taken as it is; without one the search runs now, and
    // mix does nothing if it fails.
    if (chosenTarget < 0 && !canMix()) return;
    // A copy: the use may rebind its own target while it runs.
    ItemUse use = itemTargets[static_cast<size_t>(chosenTarget)].uses[static_cast<size_t>(chosenUse)];
    ItemManager::ItemType item = chosenItem;
    // Cleared before the use runs, so the same choice cannot be spent twice and a canMix inside
    // the use starts from a clean state.
    chosenTarget = chosenUse = -1;
    chosenItem = 0;
    // Taken at the tap, the item is gone before run starts, yet run still receives its number.
    // With another setting it is not removed here.
    if (use.take == Take::AT_TAP) ItemManager::getInstance()->removeItem(item);
    if (use.run) use.run(item);
}

// Runs the steps at their times, counted from this call. The seconds set how long input, buttons
// and item targets are covered; they do not cut off steps that come later. A length of zero or
// less covers nothing.
void ObjectLayer::runTimeline(float seconds, const std::vector<Step>& steps, Cover cover) {
    GameManager* gm = GameManager::getInstance();
    if (seconds > 0 && cover != Cover::NONE) gm->beginIgnoringInteractionEvents(seconds);
    if (seconds > 0 && cover == Cover::INPUT_AND_BUTTONS) gm->hiddenButtons(seconds);
    if (seconds > 0 && cover != Cover::NONE) {
        // A counter rather than a flag, because covered timelines may overlap: with two running,
        // the end of the first leaves 1.
        ++heldTimelines;
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(seconds), engine::CallFunc::create([this] { --heldTimelines; })}));
    }
    std::vector<Step> ordered = steps;
    // The stable sort keeps steps with the same time in the order they were given.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    std::vector<engine::FiniteTimeAction*> actions;
    float now = 0;
    for (const Step& step : ordered) {
        if (step.at <= 0) continue;
        // Times are absolute but delays are relative: steps at 0.5, 0.5 and 2 become a wait of
        // 0.5, two calls, a wait of 1.5 and the last call.
        if (step.at > now) actions.push_back(engine::DelayTime::create(step.at - now));
        now = step.at;
        actions.push_back(engine::CallFunc::create(step.run));
    }
    if (!actions.empty()) runAction(engine::Sequence::create(actions));
    // Steps due at once run inside this call, without waiting for a frame, and after the later
    // ones have been queued.
    for (const Step& step : ordered)
        if (step.at <= 0 && step.run) step.run();
}

void ObjectLayer::swapItems(float seconds, ItemManager::ItemType take, ItemManager::ItemType give,
                            const std::function<void()>& then) {
    runTimeline(seconds, {{seconds, [take, give, then] {
                               // Taking comes before giving, so with twelve items, one of them the
                               // item taken, the count goes 12, 11, 12 and does not pass through
                               // 13.
                               ItemManager::getInstance()->removeItem(take);
                               ItemManager::getInstance()->addItem(give);
                               if (then) then();
                           }}});
}

// Shows the full-inventory dialog itself, so a caller that gets false only has to stop.
bool ObjectLayer::checkInventoryRoom() {
    if (ItemManager::getInstance()->getCurrentItemCount() < FULL_INVENTORY) return true;
    showFullInventory();
    return false;
}

// Turns the node through the angles one after another. Relative angles add up, absolute ones are
// targets in themselves. An easeRate of zero or less gives linear turns, and then is called even
// if the list of angles is empty.
void ObjectLayer::wobble(engine::Node* node, const std::vector<float>& angles, bool relative, float stepSeconds,
                         float easeRate, const std::function<void()>& then) {
    if (!node) return;
    float start = node->getRotation();
    float sum = 0;
    std::vector<engine::FiniteTimeAction*> turns;
    for (float angle : angles) {
        sum += angle;
        // The cast gives both branches a common type; pointers to two sibling classes have none in
        // a conditional expression.
        engine::ActionInterval* turn = relative
                                           ? static_cast<engine::ActionInterval*>(engine::RotateBy::create(stepSeconds, angle))
                                           : engine::RotateTo::create(stepSeconds, angle);
        turns.push_back(easeRate > 0 ? engine::EaseInOut::create(turn, easeRate) : turn);
    }
    // Angles such as 5, -10, 5 sum to zero, so the node should end where it began. Setting the
    // start value outright removes rounding left over from the steps, which would add up over
    // repeated wobbles.
    bool backToStart = relative && sum == 0;
    turns.push_back(engine::CallFunc::create([node, start, backToStart, then] {
        if (backToStart) node->setRotation(start);
        if (then) then();
    }));
    node->runAction(engine::Sequence::create(turns));
}

// Zooms the first panel, holds it and snaps it back. Move and scale run side by side as two
// sequences with equal delay and length; the second also holds and restores both position and
// scale.
void ObjectLayer::zoomRefusal(const Zoom& zoom, const std::function<void()>& restored) {
    if (directionList.empty()) return;
    engine::Widget* panel = directionList.front();
    // The recorded pose is preferred because the panel may be in the middle of an earlier zoom,
    // and its current pose would then become the one restored.
    Resting rest = resting.empty() ? Resting{panel->getPosition(), panel->getScaleX(), panel->getScaleY()}
                                   : resting.front();
    panel->runAction(engine::Sequence::create(
        {engine::DelayTime::create(zoom.delay),
         engine::EaseIn::create(engine::MoveBy::create(zoom.seconds, engine::Vec2(0, zoom.dropY)), zoom.rate)}));
    panel->runAction(engine::Sequence::create(
        {engine::DelayTime::create(zoom.delay),
         engine::EaseIn::create(engine::ScaleTo::create(zoom.seconds, zoom.scale), zoom.rate),
         engine::DelayTime::create(zoom.hold), engine::CallFunc::create([panel, rest, restored] {
             panel->setScale(rest.scaleX, rest.scaleY);
             panel->setPosition(rest.position);
             if (restored) restored();
         })}));
}

// A view that has begun closing counts as gone, even while the scene still lists it.
bool ObjectLayer::isOnStack() const {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (!game || closing) return false;
    for (ObjectLayer* view : game->getObjectLayers())
        if (view == this) return true;
    return false;
}

void ObjectLayer::fadeWhileOnStack(const std::function<void()>& callback, float seconds) {
    // The captured list holds on to the view until the fade's callback is done, so the callback
    // can still ask it whether it is on the stack.
    engine::Vector<ObjectLayer*> held;
    held.pushBack(this);
    SceneManager::getInstance()->fade(
        [held, callback] {
            ObjectLayer* view = held.front();
            if (!view->isOnStack()) {
                engine::log("%s: the fade ends after the view has left; nothing more to do",
                            view->getTypeName().c_str());
                return;
            }
            if (callback) callback();
        },
        seconds);
}

void ObjectLayer::closeAfter(float seconds) {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create([this] { closeNow(); })}));
}

// removeObjectLayer receives a count and no view, so only the top view may call it; otherwise the
// removal would start at some other view.
void ObjectLayer::closeNow(int count) {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (game && game->getCurrentObjectLayer() == this)
        game->removeObjectLayer(count);
    else
        engine::log("%s: no longer the top view; it does not close itself", getTypeName().c_str());
}

void ObjectLayer::fadeClose(const std::function<int()>& count) {
    // The count is worked out when the fade calls back, not when the close is requested; without a
    // function it is 1.
    fadeWhileOnStack([this, count] { closeNow(count ? count() : 1); });
}

// Blocks input with no time limit, so every way out has to pass through leave, which lifts the
// block after starting the scene change.
void ObjectLayer::leaveThroughWhite(SceneManager::SceneType next, float seconds) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    SoundManager::getInstance()->stopMusic(seconds);
    if (GameScene* game = SceneManager::getInstance()->getGameScene()) game->hiddenButtons();
    auto leave = [next] {
        SceneManager::getInstance()->sceneWithFade(next, 2.0f);
        GameManager::getInstance()->endIgnoringInteractionEvents();
    };
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    BaseLayer* white = screen ? BaseLayer::create(engine::Color4B(255, 255, 255, 255)) : nullptr;
    if (!white) {
        engine::log("%s: no screen to whiten; the next scene comes at once", getTypeName().c_str());
        // Called directly because there is no cover whose action could do it; without this the
        // input block would stay on.
        leave();
        return;
    }
    white->setOpacity(0);
    screen->addChild(white);
    // The one-second wait and the fade together last the given seconds, like the music's fade: 3
    // gives 1 + 2. The value therefore has to be above 1. The cover belongs to the screen, so the
    // sequence does not depend on this view.
    white->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::FadeIn::create(seconds - 1), engine::CallFunc::create(leave)}));
}

// Moves the view on tablets only. An empty title means just the move, with the bottom picture left
// as it is.
void ObjectLayer::tabletLayout(float y, const std::string& title) {
    if (!NativeLauncher::isTablet()) return;
    setPositionY(y);
    if (title.empty() || directionList.empty()) return;
    if (auto* bottom = directionList.front()->getChildByName<engine::ImageView>(BOTTOM_BAR))
        bottom->loadTexture(title + " 4.jpg");
    else
        engine::log("ObjectLayer: %s has no %s for the tablet picture", sceneFile.c_str(), BOTTOM_BAR.c_str());
}

void ObjectLayer::tabletFrame(const std::string& title, float scale) {
    if (!NativeLauncher::isTablet() || directionList.empty()) return;
    engine::Widget* panel = directionList.front();
    const std::pair<std::string, std::string> pictures[] = {
        {TOP_BAR, title + " 3.jpg"}, {BOTTOM_BAR, title + " 4.jpg"}, {"left", title + "_left.png"},
        {"right", title + "_right.png"}};
    for (const auto& [name, file] : pictures) {
        if (auto* image = panel->getChildByName<engine::ImageView>(name))
            image->loadTexture(file);
        else
            engine::log("ObjectLayer: %s has no %s for the tablet picture", sceneFile.c_str(), name.c_str());
    }
    panel->setScale(scale);
}

void ObjectLayer::close(std::function<void()> callback) {
    elapsedTime = -1000;
    if (callback) callback();
}

void ObjectLayer::beginClose(std::function<void()> callback) {
    if (closing) {
        engine::log("ObjectLayer: %s is already closing", getTypeName().c_str());
        return;
    }
    // Set before close runs, so that isOnStack already answers false to anything the callback
    // triggers.
    closing = true;
    close(std::move(callback));
}

// Accepts null, so the functions handed to bindOpen and bindRoutes may fail to create a view.
void ObjectLayer::showNextLayer(ObjectLayer* view) {
    if (!view) {
        engine::log("ObjectLayer::showNextLayer: no view to show");
        return;
    }
    if (GameScene* game = SceneManager::getInstance()->getGameScene())
        game->addObjectLayer(view);
    else
        engine::log("ObjectLayer::showNextLayer: the current screen is not the game scene");
}

void ObjectLayer::switchThePoint(Direction direction) {
    if (direction != RIGHT && direction != LEFT) {
        engine::log("ObjectLayer::switchThePoint: only RIGHT and LEFT turn a view");
        return;
    }
    // The turn wraps by the panels the view has: a room of two directions turns between them.
    int panels = static_cast<int>(directionList.size());
    if (panels < 2 || currentDirection >= panels) {
        engine::log("ObjectLayer::switchThePoint: %s has no panel to turn to", getTypeName().c_str());
        return;
    }
    // Adding panels before subtracting 1 keeps the left turn from going negative: with four
    // panels, left from 0 is (0 + 4 - 1) % 4 = 3.
    int next = direction == RIGHT ? (currentDirection + 1) % panels : (currentDirection + panels - 1) % panels;
    engine::Widget* incoming = directionList.at(static_cast<size_t>(next));
    engine::Widget* outgoing = directionList.at(static_cast<size_t>(currentDirection));
    // Blocks touches for the length of the turn, so a second turn cannot be tapped while the
    // panels are still moving.
    touchBlock(switchDuration);

    if (Story::isWolfDue()) {
        if (engine::Node* screen = currentScreen()) {
            // Happens halfway through the turn, and runs on the screen so that it does not depend
            // on this view's actions.
            screen->runAction(engine::Sequence::create(
                {engine::DelayTime::create(switchDuration / 2), engine::CallFunc::create([] {
                     Story::letWolfCome();
                     if (GameScene* game = SceneManager::getInstance()->getGameScene())
                         game->loadObjectLayers();
                 })}));
        }
    }

    float sign = direction == RIGHT ? 1.0f : -1.0f;
    incoming->setVisible(true);
    // For RIGHT the new panel starts at 1022 and both move by -1022, so it arrives at 0 as the old
    // one leaves to the left; LEFT mirrors this.
    incoming->setPositionX(sign * TURN_DISTANCE);
    engine::Vec2 by(-sign * TURN_DISTANCE, 0);
    incoming->runAction(engine::EaseInOut::create(engine::MoveBy::create(switchDuration, by), 2));
    outgoing->runAction(engine::Sequence::create(
        {engine::EaseInOut::create(engine::MoveBy::create(switchDuration, by), 2),
         engine::CallFunc::create([this] {
             // By the time this runs, currentDirection already names the new panel, as it is set
             // below right after the actions are started. Every other panel is hidden.
             for (size_t i = 0; i < directionList.size(); ++i)
                 directionList.at(i)->setVisible(static_cast<int>(i) == currentDirection);
         })}));
    currentDirection = static_cast<Direction>(next);
}

void ObjectLayer::open(const engine::Vec2& from) {
    touchBlock(0.1f);
    if (static_cast<size_t>(currentDirection) >= directionList.size()) return;
    engine::Widget* panel = directionList.at(static_cast<size_t>(currentDirection));
    // Scaling works around the anchor, so the panel grows from its middle. It ends at 320, 368,
    // the centre of a 640 by 736 view, and the touch block lasts as long as the growth.
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->setScale(0.01f);
    panel->setPosition(from);
    panel->runAction(engine::Spawn::create(
        {engine::ScaleTo::create(0.1f, 1.0f), engine::MoveTo::create(0.1f, engine::Vec2(320, 368))}));
}

void ObjectLayer::show() {
    if (!layerRoot) return;
    for (const char* name : {"1", "2"}) {
        engine::Node* child = layerRoot->getChildByName(name);
        if (!child) continue;
        // Between 1.0 and 1.9 seconds, drawn separately for each child so that the two drift
        // apart.
        float seconds = static_cast<float>(engine::Random::arc4random() % 10 + 10) * 0.1f;
        child->runAction(floatingCurve(seconds, false));
        // Each round first waits as long as one curve lasts, so the next curve starts when the
        // previous one is over and the two do not add up. A new random curve is drawn every round.
        child->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::DelayTime::create(seconds), engine::CallFunc::create([child, seconds] {
                 child->runAction(floatingCurve(seconds, true));
             })})));
    }
}

ObjectLayer* ObjectLayer::createPictureView(const std::string& file) {
    engine::ImageView* picture = engine::ImageView::create(file);
    picture->setTouchEnabled(true);
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setScale(1.25f);
    ObjectLayer* view = create(engine::Rect(0, 0, 640, 736));
    if (!view) return nullptr;
    view->addChild(picture);
    // The picture serves as the view's only panel, which is what open animates.
    view->directionList.pushBack(picture);
    return view;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& file) {
    ObjectLayer* view = createPictureView(file);
    if (view) view->show();
    return view;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& file, engine::Widget* from) {
    ObjectLayer* view = createPictureView(file);
    // Without a source widget the picture grows from the centre of the view.
    if (view) view->open(from ? from->getPosition() : engine::Vec2(320, 368));
    return view;
}

void ObjectLayer::showFullInventory() {
    FrameLayer* dialog = FrameLayer::createWithText(
        FrameLayer::OK, SentenceManager::getInstance()->getSentence(FULL_INVENTORY_SENTENCE),
        FrameLayer::fileName::WARNING);
    if (dialog) dialog->show();
}

void ObjectLayer::setItemEvent(ItemManager::ItemType item, engine::Widget* widget) {
    setItemEvent(item, widget, 0, [] {});
}

// Sets up a pickup that is shown only until its item has been taken. A required item of 0 means
// none is needed; otherwise a tap with anything else in hand is ignored.
void ObjectLayer::setItemEvent(ItemManager::ItemType item, engine::Widget* widget,
                               ItemManager::ItemType required, const std::function<void()>& callback) {
    if (!widget) {
        engine::log("ObjectLayer::setItemEvent: no widget for item %d", item);
        return;
    }
    widget->setVisible(!ItemManager::getInstance()->getItem(item)->isGet());
    // Lets the children fade along with the widget.
    widget->setCascadeOpacityEnabled(true);
    setWidgetEvent(widget, [this, item, widget, required, callback] {
        ItemManager* items = ItemManager::getInstance();
        if (required != 0 && items->getCurrentItemType() != required) return;
        touchBlock(0.2f);
        // The room check applies only to pickups that need no item in hand.
        if (required == 0 && items->getCurrentItemCount() >= FULL_INVENTORY) {
            showFullInventory();
            return;
        }
        // The sparkle of a lying item stops emitting; its last sparks fade out with the item.
        if (auto* sparkle = widget->getChildByName<engine::ParticleSystem>("particle")) sparkle->stopSystem();
        // A second tap during the fade would add the item twice.
        widget->setTouchEnabled(false);
        widget->runAction(engine::Sequence::create(
            {engine::FadeOut::create(0.2f), engine::CallFunc::create([item, callback] {
                 // The callback comes before the new item is added, so it can still remove the one
                 // that was used.
                 if (callback) callback();
                 ItemManager::getInstance()->addItem(item);
             })}));
    });
}

// Shows the bonus piece only in a second run and only until it is found. The place's number, as
// text, is the piece's id; an unknown piece keeps the widget hidden.
void ObjectLayer::setBonusGameItem(BonusPlaces::LocationType location, engine::Widget* widget) {
    if (!widget) {
        engine::log("ObjectLayer::setBonusGameItem: no widget for place %d", static_cast<int>(location));
        return;
    }
    Item* piece = Item::createWithId(Tessel::Common::to_string(static_cast<int>(location)));
    bool cleared = Story::isSecondRun();
    widget->setVisible(piece && !piece->isGet() && cleared);
    setWidgetEvent(widget, [this, location, widget] {
        NativeLauncher::vibration();
        if (engine::Node* screen = currentScreen()) {
            engine::ParticleSystem* sparkle = engine::ParticleSystem::create("alice.plist");
            sparkle->setName("alice.plist");
            sparkle->resetSystem();
            const engine::Vec2& p = widget->getPosition();
            const engine::Size& s = widget->getContentSize();
            sparkle->setPosition(p.x * 1.05f + s.width / 2, p.y * 1.05f + 150 + s.height / 2);
            sparkle->setScale(0.5f);
            screen->addChild(sparkle, 100);
            // Removed by its own action, so it goes even when this view closes first.
            sparkle->runAction(engine::Sequence::create(
                {engine::DelayTime::create(2.0f), engine::RemoveSelf::create()}));
        }
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::EAT, 1.0f);
        touchBlock(0.2f);
        // Checked after the vibration, sparkle and sound, so these also answer a tap made with a
        // full inventory; the widget then stays touchable for another try.
        if (ItemManager::getInstance()->getCurrentItemCount() >= FULL_INVENTORY) {
            showFullInventory();
            return;
        }
        // This block has no time limit. If no bonus list is there to receive the piece, the
        // callback below lifts it itself.
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        GameManager::getInstance()->hiddenButtons();
        widget->setTouchEnabled(false);
        widget->runAction(engine::Sequence::create(
            {engine::FadeOut::create(0.2f), engine::DelayTime::create(1.0f),
             engine::CallFunc::create([location, widget] {
                 GameScene* game = SceneManager::getInstance()->getGameScene();
                 if (game && game->getBonusListLayer())
                     game->getBonusListLayer()->addGinger(location);
                 else
                     GameManager::getInstance()->endIgnoringInteractionEvents();
                 widget->stopAllActions();
             })}));
    });
}

// Fades in the panel's numbered images two seconds apart, then runs one closing fade over all of
// them. Input is blocked for the whole show.
void ObjectLayer::runActions(float delay, bool fadeOutAtEnd) {
    engine::Widget* panel = directionList.front();
    if (!panel) {
        engine::log("ObjectLayer::runActions: %s has no panel", getTypeName().c_str());
        return;
    }
    std::vector<engine::Node*> found;
    for (int number = 1; number <= 10; ++number) {
        auto* image = panel->getChildByName<engine::ImageView>(
            ObjectConstants::ObjectName::ACTION_ + Tessel::Common::to_string(number));
        // The numbering must have no gaps: with 1, 2 and 4 present only the first two are shown.
        if (!image) break;
        found.push_back(image);
    }
    for (size_t i = 0; i < found.size(); ++i) {
        engine::Node* image = found[i];
        // Later images lie above earlier ones.
        image->setLocalZOrder(100 + static_cast<int>(i));
        image->setVisible(true);
        image->setOpacity(0);
        image->runAction(engine::Sequence::create(
            {engine::DelayTime::create(delay + 2.0f * static_cast<float>(i)), engine::FadeIn::create(1.0f)}));
    }
    // Three images with a delay of 0.5 start at 0.5, 2.5 and 4.5, and the last is full at 5.5. The
    // total is 6 + 1 + 1 = 8, so the closing fade runs from 7 to 8.
    float total = 2.0f * static_cast<float>(found.size()) + 2 * delay + 1;
    GameManager::getInstance()->beginIgnoringInteractionEvents(total);
    engine::Vector<engine::Node*> images;
    for (engine::Node* image : found) images.pushBack(image);
    // A target of 255 leaves the images standing, as they are fully opaque by then.
    uint8_t end = fadeOutAtEnd ? 0 : 255;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(total - 1), engine::CallFunc::create([images, end] {
             for (engine::Node* image : images) image->runAction(engine::FadeTo::create(1.0f, end));
         })}));
}

bool ObjectLayer::isItemDragged() {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    ItemListLayer* list = game ? game->getItemListLayer() : nullptr;
    return list && list->touchInProgress;
}

// Without a drag there is nothing to test and the answer is true. During one, the finger must lie
// strictly inside the target, whose position is taken as its lower left corner.
bool ObjectLayer::isFingerOnTarget(engine::Widget* target) {
    if (!isItemDragged()) return true;
    // No null checks are needed here, since isItemDragged has just found both the scene and the
    // list.
    ItemListLayer* list = SceneManager::getInstance()->getGameScene()->getItemListLayer();
    if (!target) return false;
    engine::Vec2 finger = GameManager::getInstance()->getLastTouchPoint();
    finger.y -= 200;
    const engine::Vec2& origin = target->getPosition();
    float width = target->getContentSize().width * target->getScaleX();
    float height = target->getContentSize().height * target->getScaleY();
    if (!(finger.x > origin.x && finger.x < origin.x + width && finger.y > origin.y &&
          finger.y < origin.y + height))
        return false;
    engine::Vec2 centre(origin.x + width / 2, origin.y + height / 2);
    // The way from the finger to the target's centre: for a target at 100, 200 sized 80 by 40 and
    // a finger at 130, 210, the centre is 140, 220 and the offset 10, 10.
    list->dropOffset = engine::Vec2(centre.x - finger.x, centre.y - finger.y);
    return true;
}

// Lays an invisible layer over the screen for the given time. Without a current screen nothing is
// blocked. The oversized layer starts 500 to the left, so it reaches beyond the screen's edges.
void ObjectLayer::touchBlock(float seconds) {
    engine::Node* screen = currentScreen();
    if (!screen) return;
    BaseLayer* block = BaseLayer::create(engine::Color4B(110, 0, 0, 0));
    if (!block) return;
    block->setContentSize(engine::Size(2000, 2000));
    block->setPositionX(-500);
    block->setGlobalZOrder(1000);
    screen->addChild(block, 1000);
    // Removed by its own action: a block must not outlive its time when this view goes first.
    block->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
}

// Fits the panels to the free height outside the frame; from 125 on nothing is changed. A value of
// 100 gives 1185 / 1024, about 1.16, and loads the bar pictures; 124.5 gives about 1.109, so the
// panels are scaled and the bars turned black instead.
void ObjectLayer::adjusumentBarSize(const std::string& name) {
    float h = NativeLauncher::getFrameOutHeight();
    if (h >= 125) return;
    float s = (1385 - 2 * h) / 1024;
    for (engine::Widget* panel : directionList) {
        auto* top = panel->getChildByName<engine::ImageView>(TOP_BAR);
        auto* bottom = panel->getChildByName<engine::ImageView>(BOTTOM_BAR);
        // A missing bar is only logged; the other bar and the panel's scale are still handled.
        if (!top || !bottom)
            engine::log("ObjectLayer: a panel of %s lacks %s or %s", name.c_str(), TOP_BAR.c_str(),
                        BOTTOM_BAR.c_str());
        if (s <= 1.11f) {
            panel->setScale(s);
            if (top) top->setColor(engine::Color3B::BLACK);
            if (bottom) bottom->setColor(engine::Color3B::BLACK);
        } else {
            if (top) top->loadTexture(name + " 3.jpg");
            if (bottom) bottom->loadTexture(name + " 4.jpg");
        }
    }
}

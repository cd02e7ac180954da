/*
 * Draws the outdoor field from the story's state and binds its tap targets, with one setup method
 * per direction panel. init loads the scene, lets the four methods register rules and targets, and
 * then calls finishView, which runs the rules for the first time; the apple's swing and the bees'
 * motion start after that. Visibility doubles as state: some rules and routes read whether another
 * widget is shown instead of asking Story again, so they depend on the rules having run.
 */
#include "Room/HomeLayer.h"

#include "Common/ObjectConstants.h"
#include "Manager/Story.h"
#include "Room/AppleTree.h"
#include "Room/Bear.h"
#include "Room/BeeSwarm.h"
#include "Room/HoneycombView.h"
#include "Room/LaundryView.h"
#include "Room/Leaves.h"
#include "Room/Minicar.h"
#include "Room/MoleCone.h"
#include "Room/PicnicView.h"
#include "Room/PotDonutsTree.h"
#include "Room/RabbitView.h"
#include "Room/Sign.h"
#include "Room/SignView.h"
#include "Room/Stepladder.h"
#include "Room/StoneTree.h"
#include "Room/Tent.h"
#include "Room/Trap.h"
#include "Room/TrashView.h"
#include "Room/Well.h"
#include "Room/WolfArt.h"
#include "Room/WolfDrawingArt.h"
#include "Room/WolfTrapView.h"
#include "Room/WoodView.h"
#include "engine/Action.h"
#include "engine/ParticleSystem.h"

namespace {
const ObjectLayer::Registration registration("HomeLayer", HomeLayer::LAYER_NAME, [] { return HomeLayer::create(); });

// Short names for the Story queries used by the rule lambdas. Nothing is cached, so a rule gets
// the answer of the moment it runs.
bool got(int item) { return Story::got(item); }
bool used(int item) { return Story::used(item); }
bool done(int condition) { return Story::done(condition); }
bool secondRun() { return Story::isSecondRun(); }
}  // namespace

const std::string HomeLayer::LAYER_NAME = "HomeLayer.csb";

HomeLayer* HomeLayer::create() { return createView<HomeLayer>(); }

bool HomeLayer::init() {
    using namespace ObjectConstants;
    // panel() picks a panel by its position in directionList, so the names must stand in the order
    // of the Direction values; swapping two here would send a setup method to the wrong panel.
    if (!initView(LAYER_NAME, {ObjectName::FRONT, ObjectName::RIGHT, ObjectName::BACK, ObjectName::LEFT},
                  engine::Rect(0, 0, 2560, 736)))
        return false;
    layerRoot = sceneRoot;
    // These four must come before finishView: a rule added later would miss the first run and
    // leave its widget as the scene file has it.
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    if (!finishView("")) return false;  // loadLayer and show; the field fits no bars

    auto* apple = need<engine::Widget>(panel(FRONT), "apple");
    // RotateTo takes absolute angles, so the swing stays between -30 and 30 degrees however often
    // it repeats. One cycle lasts 2 s, 1 s each way.
    apple->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::EaseInOut::create(engine::RotateTo::create(1.0f, -30), 3),
         engine::EaseInOut::create(engine::RotateTo::create(1.0f, 30), 3)})));
    BeeSwarm::start(this, panel(LEFT), 5);
    // The apple is looked up and the bees are started after finishView has answered, so init takes
    // its result from a last check here.
    return isComplete();
}

// Each panel's rows keep their order where a row reads the one before it (the sign and the
// yellow line read the taxi, the apple's target reads the apple); the panels read nothing of
// each other.

void HomeLayer::setupFrontObjects() {
    engine::Widget* p = panel(FRONT);
    // Looks a name up inside this panel. The same names occur in several panels ("man" in front
    // and right, "wolf" and "ladder" in back and left), so a search of the whole scene could find
    // the wrong widget.
    auto n = [this, p](const char* name) { return need<engine::Widget>(p, name); };
    engine::Widget* taxi = n("taxi");
    engine::Widget* apple = n("apple");
    engine::Widget* appleTouch = n("apple_touch");
    // With the taxi there, its row shows it, the sign's row then hides the sign, and "yellow"
    // shows on the first run; placed above the taxi, those two would read the picture of the
    // previous load. "mole" and "man" have counterparts in other panels with opposite conditions:
    // the mole moves here from the back once MOLE_GONE is done, the man from the right once the
    // spanner is used. Change such a condition in both places.
    addRules({
        {n("paintCan"), Show::VISIBLE, [] { return !got(ItemId::EMPTY_PAINT_CAN); }},
        {taxi, Show::VISIBLE, [] { return Sign::isTaxiThere(); }},
        {n("fish"), Show::VISIBLE, [] { return !got(ItemId::FISH); }},
        {n("mole"), Show::VISIBLE, [] { return done(ConditionId::MOLE_GONE) && !used(ItemId::TOY_HAMMER); }},
        {n("sign"), Show::VISIBLE, [taxi] { return !taxi->isVisible(); }},
        {n("wine1"), Show::VISIBLE, [] { return secondRun() && !used(ItemId::TOY_HAMMER); }},
        {n("wine2"), Show::VISIBLE, [] { return used(ItemId::TOY_HAMMER) && !got(ItemId::CANDY_3); }},
        {n("yellow"), Show::VISIBLE, [taxi] { return !secondRun() && taxi->isVisible(); }},
        {n("hole"), Show::VISIBLE, [] { return used(ItemId::TOY_HAMMER); }},
        {n("pickel"), Show::VISIBLE, [] { return done(ConditionId::MOLE_GONE) && !got(ItemId::PICKAXE); }},
        {n("red"), Show::VISIBLE, [] { return !secondRun(); }},
        {n("man"), Show::VISIBLE, [] { return used(ItemId::SPANNER); }},
        {apple, Show::VISIBLE, [] { return !used(ItemId::BOW_WITH_ARROW); }},
        {appleTouch, Show::VISIBLE, [apple] { return apple->isVisible(); }},
    });
    bindOpen(n("house"), opens<SignView>());
    bindOpen(n("leaves"), opens<Leaves>());
    bindOpen(n("mole_cone"), opens<MoleCone>());
    bindOpen(n("bear"), opens<Bear>());
    // The tap area is a widget of its own that copies the apple's visibility, so the tree can't be
    // opened this way once the bow with the arrow is used.
    bindOpen(appleTouch, opens<AppleTree>());
}

void HomeLayer::setupRightObjects() {
    engine::Widget* p = panel(RIGHT);
    auto n = [this, p](const char* name) { return need<engine::Widget>(p, name); };
    // The fire is a particle system, not a widget, so it can't go through n and is looked up with
    // its own type.
    auto* fire = need<engine::ParticleSystem>(p, "particle");
    // Using the spanner switches two rows at once: the man disappears and the wine appears, which
    // then stays until it is got.
    addRules({
        {n("ax"), Show::VISIBLE, [] { return !got(ItemId::AX); }},
        {n("bond"), Show::VISIBLE, [] { return !got(ItemId::GLUE); }},
        {n("carrot"), Show::VISIBLE, [] { return used(ItemId::CARROT); }},
        {n("hat"), Show::VISIBLE, [] { return secondRun(); }},
        {n("hamburger"), Show::VISIBLE, [] { return !got(ItemId::CANDY_8) && secondRun(); }},
        {n("man"), Show::VISIBLE, [] { return !used(ItemId::SPANNER); }},
        {n("wine"), Show::VISIBLE, [] { return used(ItemId::SPANNER) && !got(ItemId::WINE); }},
        {fire, Show::VISIBLE, [] { return Story::isFireBurning(); }},
    });
    bindOpen(n("wood"), opens<WoodView>());
    bindOpen(n("tent"), opens<Tent>());
    bindOpen(n("rabbit"), opens<RabbitView>());
    bindOpen(n("mat"), opens<PicnicView>());
}

void HomeLayer::setupBackObjects() {
    engine::Widget* p = panel(BACK);
    auto n = [this, p](const char* name) { return need<engine::Widget>(p, name); };
    backWolf = n("wolf");
    backBow = n("bow");
    engine::Widget* floor = n("floor");
    // The ladder depends on the run. On the first, using either ladder shows it; on the second,
    // LADDER no longer counts and SECOND_LADDER alone does. The two soil rows are exact opposites,
    // so the soil is either in the car or on the floor.
    addRules({
        {backBow, Show::VISIBLE, [] { return done(ConditionId::WOLF_CAME) && !got(ItemId::BROKEN_BOW); }},
        {n("donuts"), Show::VISIBLE, [] { return secondRun() && !got(ItemId::CANDY_6); }},
        {n("girl"), Show::VISIBLE, [] { return !done(ConditionId::ERRAND_DONE); }},
        {n("mushroom"), Show::VISIBLE, [] { return secondRun(); }},
        {n("ladder"), Show::VISIBLE,
         [] { return (!secondRun() && used(ItemId::LADDER)) || used(ItemId::SECOND_LADDER); }},
        {n("mole"), Show::VISIBLE, [] { return !done(ConditionId::MOLE_GONE); }},
        {n("pot"), Show::VISIBLE, [] { return !got(ItemId::POT); }},
        {n("soil_car"), Show::VISIBLE, [] { return !used(ItemId::SCOOP); }},
        {n("soil_floor"), Show::VISIBLE, [] { return used(ItemId::SCOOP); }},
        {backWolf, Show::VISIBLE, [] { return !done(ConditionId::WOLF_CAME); }},
        {n("no_tong"), Show::VISIBLE, [] { return got(ItemId::TONGS); }},
        {floor, Show::VISIBLE, [] { return !got(ItemId::BROKEN_BOW); }},
    });
    // Local copies let the route conditions capture the widget pointers by value instead of this.
    engine::Widget* wolf = backWolf;
    engine::Widget* bow = backBow;
    // The two conditions can't both hold: the wolf shows until WOLF_CAME, the bow from then until
    // BROKEN_BOW is got. After that the floor itself is hidden, so no third route is needed.
    bindRoutes(floor, {{[wolf] { return wolf->isVisible(); }, opens<WolfDrawingArt>()},
                       {[bow] { return bow->isVisible(); }, opens<WolfArt>()}});
    bindOpen(n("laundry"), opens<LaundryView>());
    bindOpen(n("car"), opens<Minicar>());
    bindOpen(n("tree"), opens<PotDonutsTree>());
    bindOpen(n("well"), opens<Well>());
}

void HomeLayer::setupLeftObjects() {
    engine::Widget* p = panel(LEFT);
    auto n = [this, p](const char* name) { return need<engine::Widget>(p, name); };
    leftWolf = n("wolf");
    // The cake has two pictures: "close_cake" on the second run until SECOND_SPANNER is used, then
    // "cake" until CANDY_5 is got. The stake leaves the picture when the wolf comes; the wolf in
    // this panel waits for Story::isWolfTrapped.
    addRules({
        {n("bone"), Show::VISIBLE, [] { return used(ItemId::FISH); }},
        {n("cake"), Show::VISIBLE, [] { return !got(ItemId::CANDY_5) && used(ItemId::SECOND_SPANNER); }},
        {n("close_cake"), Show::VISIBLE, [] { return !used(ItemId::SECOND_SPANNER) && secondRun(); }},
        {n("open_box"), Show::VISIBLE, [] { return used(ItemId::CUTTER); }},
        {n("ladder"), Show::VISIBLE, [] { return Story::isLadderThere(); }},
        {n("vase"), Show::VISIBLE, [] { return Story::isVaseThere(); }},
        {n("stake"), Show::VISIBLE, [] { return used(ItemId::STAKE) && !done(ConditionId::WOLF_CAME); }},
        {leftWolf, Show::VISIBLE, [] { return Story::isWolfTrapped(); }},
    });
    std::vector<engine::Node*> stones;
    // Scene names count from 1, so the list runs from "stone1" to the STONES-th. HoneycombView
    // passes pileRules a list built the same way, which keeps both pictures of the pile alike.
    for (int k = 1; k <= StoneTree::STONES; ++k) stones.push_back(n(("stone" + std::to_string(k)).c_str()));
    addRules(StoneTree::pileRules(n("carrot"), stones, Show::VISIBLE));
    // The bees are the widgets "1" to "6". These rules decide whether they show; their motion
    // comes from BeeSwarm::start in init.
    for (int bee = 1; bee <= 6; ++bee)
        addRules({{n(std::to_string(bee).c_str()), Show::VISIBLE, [] { return Story::areBeesThere(); }}});
    engine::Widget* wolf = leftWolf;
    bindOpen(n("tree"), opens<Stepladder>());
    bindOpen(n("honey"), opens<HoneycombView>());
    bindOpen(n("trash"), opens<TrashView>());
    // The null condition is the fallback and has to stay last, behind the route for the trapped
    // wolf.
    bindRoutes(n("trap"), {{[wolf] { return wolf->isVisible(); }, opens<WolfTrapView>()},
                           {nullptr, opens<Trap>()}});
    // The wolf is a target too, so a tap on him leads to the same view as a tap on the trap under
    // him.
    bindOpen(wolf, opens<WolfTrapView>());
}

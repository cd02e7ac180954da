/*
 * Plays the scenes at the tree and hands the items in and out. The opacity of the ladder, the pot
 * and the snake is the shared state: treeRules ties it to the story, tapped() reads it to choose
 * an action, and the actions fade it. The whistle and the hammer have their own handlers, which
 * take their item out of the inventory partway through the scene.
 */
#include "Room/Stepladder.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"

const std::string Stepladder::LAYER_NAME = "Stepladder.csb";

namespace {
const ObjectLayer::Registration registration("Stepladder", Stepladder::LAYER_NAME, [] { return Stepladder::create(); });

const engine::Vec2 SNAKE_REST(305.5f, 490);

SoundManager* sound() { return SoundManager::getInstance(); }
// Only the exact ends count: a prop in the middle of a fade is neither shown nor gone, so tapped()
// finds no case for it.
bool shown(engine::Node* node) { return node->getOpacity() == 255; }
bool gone(engine::Node* node) { return node->getOpacity() == 0; }
}  // namespace

Stepladder* Stepladder::create() { return createView<Stepladder>(); }

bool Stepladder::init() {
    if (!initView(LAYER_NAME)) return false;
    ladder = need<engine::Widget>("ladder");
    pot = need<engine::Widget>("pot");
    snake = need<engine::Widget>("snake");
    whistle = need<engine::Node>("whistle");
    hammer = need<engine::Node>("hammer");
    touch = need<engine::Widget>("touch");
    object = need<engine::Widget>("object");
    particle = need<engine::ParticleSystem>("particle");
    onpu = need<engine::ParticleSystem>("onpu");
    particle->stopSystem();
    onpu->stopSystem();
    // With BY_VIEW the handlers call removeItem themselves, each 1 s into its scene.
    setItemTarget(touch, {{{ItemId::WHISTLE}, [this](int) { playWhistle(); }, Take::BY_VIEW},
                          {{ItemId::HAMMER}, [this](int) { swingHammer(); }, Take::BY_VIEW}},
                  [this] { tapped(); });
    addRules(treeRules(ladder, pot, snake));
    addRules({{object, Show::VISIBLE, [] { return Story::isSnakeThere(); }}});
    return finishView("Stepladder");
}

// The conditions capture nothing and ask the story each time they run, so the rows stay valid when
// items change and can serve nodes of another view.
std::vector<ObjectLayer::Rule> Stepladder::treeRules(engine::Node* ladder, engine::Node* pot, engine::Node* snake) {
    return {{pot, Show::OPACITY, [] { return Story::isVaseThere(); }},
            {ladder, Show::OPACITY, [] { return Story::isLadderThere(); }},
            {snake, Show::OPACITY, [] { return Story::isSnakeThere(); }}};
}

// The order decides what a tap means when several props are shown. In the first run, with the
// snake gone, the vase goes before the ladder. In the second run the vase is skipped at first, so
// one tap takes the ladder and later taps knock on the vase.
void Stepladder::tapped() {
    bool secondRun = Story::isSecondRun();
    if (gone(snake) && shown(pot) && !secondRun)
        take(pot, [] { return ItemId::EMPTY_VASE; });
    else if (gone(snake) && shown(ladder))
        // Which ladder it is is decided when it is taken, not when the view opened.
        take(ladder, [] { return Story::isSecondRun() ? ItemId::SECOND_LADDER : ItemId::LADDER; });
    else if (shown(snake))
        lunge();
    else if (secondRun && shown(pot))
        knock();
}

// Room is checked before anything fades, so a refusal leaves the prop as it was. The item is asked
// for and added after the 0.2 s fade, still inside the 0.25 s block.
void Stepladder::take(engine::Widget* prop, const std::function<ItemManager::ItemType()>& item) {
    if (!checkInventoryRoom()) return;
    runTimeline(0.25f, {}, Cover::INPUT);
    prop->runAction(engine::Sequence::create({engine::FadeOut::create(0.2f), engine::CallFunc::create([item] {
                                                  ItemManager::getInstance()->addItem(item());
                                              })}));
}

// The snake jumps 100 up between 2.2 s and 2.7 s, while the zoom is on. The move is relative, so
// without the return to SNAKE_REST each lunge would start 100 higher than the last.
void Stepladder::lunge() {
    runTimeline(4.0f, {{2.2f, [this] {
                            snake->runAction(engine::EaseOut::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 100)), 2));
                        }}});
    zoomRefusal({.scale = 2.5f, .dropY = -30, .seconds = 2, .rate = 3, .hold = 1.7f},
                [this] { snake->setPosition(SNAKE_REST); });
}

// No timeline covers the screen here, so the target itself is switched off for 0.5 s; otherwise
// quick taps would pile up knocks.
void Stepladder::knock() {
    touch->setTouchEnabled(false);
    sound()->soundEffect(SoundManager::fileName::KNOCK2, 1.0f);
    sound()->soundEffect(SoundManager::fileName::KNOCK2, 1.0f, 0.2f);
    runSteps({{0.5f, [this] { touch->setTouchEnabled(true); }}});
}

// The snake rises from 3 s to 3.5 s and fades from 5.5 s to 6 s. The object is hidden by hand at 6
// s, together with the last of the snake, which matches its rule once the snake is gone.
void Stepladder::playWhistle() {
    whistle->runAction(engine::FadeIn::create(1.0f));
    runTimeline(6.0f, {
        {1.0f, [this] {
             onpu->resetSystem();
             ItemManager::getInstance()->removeItem(ItemId::WHISTLE);
             sound()->soundEffect(SoundManager::fileName::RECORDER, 1.0f);
             sound()->soundEffect(SoundManager::fileName::RECORDER, 1.0f, 1.5f);
             sound()->soundEffect(SoundManager::fileName::POWER_DOWN, 0.5f, 4.5f);
         }},
        {3.0f, [this] { snake->runAction(engine::EaseIn::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 100)), 2)); }},
        {4.0f, [this] {
             whistle->runAction(engine::FadeOut::create(1.0f));
             onpu->stopSystem();
         }},
        {5.5f, [this] { snake->runAction(engine::FadeOut::create(0.5f)); }},
        {6.0f, [this] { object->setVisible(false); }},
    });
}

// The hammer is fully visible from 0.5 s to 1.5 s, so the blow at 1 s falls in the middle. There
// the pot vanishes in one step under the burst of particles, and with opacity 0 it no longer
// answers to a knock.
void Stepladder::swingHammer() {
    hammer->runAction(engine::Sequence::create({engine::FadeIn::create(0.5f), engine::DelayTime::create(1.0f),
                                                engine::FadeOut::create(0.5f)}));
    runTimeline(2.0f, {{1.0f, [this] {
                            particle->resetSystem();
                            ItemManager::getInstance()->removeItem(ItemId::HAMMER);
                            sound()->soundEffect(SoundManager::fileName::BREAK_VASE, 1.0f);
                            pot->setOpacity(0);
                        }}});
}

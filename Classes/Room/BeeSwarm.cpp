/*
 * Finds the bees under a panel and gives each two endless actions that run side by side, one for
 * the wings and one for the bobbing. The caller gets the widgets back in order.
 */
#include "Room/BeeSwarm.h"

#include "Common/Common.h"
#include "engine/Action.h"
#include "engine/Device.h"

// The remainder runs from 0 to 19; for r = 37 it is 17, which gives 1.7 + 0.5 = 2.2 s.
float BeeSwarm::bobSeconds(unsigned r) { return static_cast<float>(r % 20) / 10.0f + 0.5f; }

std::vector<engine::Widget*> BeeSwarm::start(ObjectLayer* view, engine::Node* panel, float amplitude) {
    std::vector<engine::Widget*> bees;
    for (int i = 0; i < BEES; ++i) {
        auto* bee = view->need<engine::Widget>(panel, Tessel::Common::to_string(i + 1));
        engine::Node* wing1 = view->need<engine::Node>(bee, "1");
        engine::Node* wing2 = view->need<engine::Node>(bee, "2");
        bees.push_back(bee);
        float d = bobSeconds(engine::Random::arc4random());
        bee->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::DelayTime::create(0.05f), engine::CallFunc::create([wing1, wing2] {
                 // Both frames are flipped, so they alternate only if exactly one is visible at
                 // the start.
                 wing1->setVisible(!wing1->isVisible());
                 wing2->setVisible(!wing2->isVisible());
             })})));
        // Each move is undone by its opposite, so a bee does not drift; d is the time of one move,
        // and up and down together take 2d.
        float first = i % 2 == 0 ? amplitude : -amplitude;
        bee->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::MoveBy::create(d, engine::Vec2(0, first)),
                                      engine::MoveBy::create(d, engine::Vec2(0, -first))})));
    }
    return bees;
}

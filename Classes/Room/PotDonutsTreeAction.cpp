/*
 * Plays a timed scene without any input: the ladder fades in, stands for a moment, and the view
 * closes itself through close().
 */
#include "Room/PotDonutsTreeAction.h"

#include "engine/Action.h"

const std::string PotDonutsTreeAction::LAYER_NAME = "PotDonutsTreeAction.csb";

namespace {
const ObjectLayer::Registration registration("PotDonutsTreeAction", PotDonutsTreeAction::LAYER_NAME,
                                             [] { return PotDonutsTreeAction::create(); });
}  // namespace

PotDonutsTreeAction* PotDonutsTreeAction::create() { return createView<PotDonutsTreeAction>(); }

bool PotDonutsTreeAction::init() {
    if (!initView(LAYER_NAME)) return false;
    // The ladder is fully in at 3 s, which leaves it standing for 1 s before the step at 4 s
    // closes the scene.
    need<engine::Widget>("ladder")->runAction(
        engine::Sequence::create({engine::DelayTime::create(2.0f), engine::FadeIn::create(1.0f)}));
    runSteps({{4.0f, [this] { close(); }}});
    return finishView("Stepladder");
}

void PotDonutsTreeAction::close() { fadeClose(); }

// One engine frame over a 500-node tree: timers, 200 running actions and one dispatched tap.
#include <benchmark/benchmark.h>
#include "Driver.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

using namespace engine;

namespace {

// scene + 10 layers x 49 nodes = 500 nodes below the scene.
Scene* buildScene(std::vector<Node*>& nodes, int& ticks, int& touches) {
    Scene* scene = Scene::create();
    for (int l = 0; l < 10; ++l) {
        Layer* layer = Layer::create();
        scene->addChild(layer, l);
        // Each layer is followed by its 49 children, so layer l is at index 50 * l and its child i
        // at 50 * l + 1 + i. The index sums below rely on this layout.
        nodes.push_back(layer);
        for (int i = 0; i < 49; ++i) {
            Node* n = Node::create();
            n->setContentSize(Size(40, 40));
            n->setAnchorPoint(Vec2(0.5f, 0.5f));
            // A grid of seven columns and seven rows, the same on every layer: child 0 is at (20,
            // 20) and child 48 at (560, 1160).
            n->setPosition(float(20 + (i % 7) * 90), float(20 + (i / 7) * 190));
            n->setTag(i);
            layer->addChild(n, i % 3);
            nodes.push_back(n);
        }
    }
    // 200 running actions on 200 different nodes.
    for (int i = 0; i < 200; ++i) {
        // The odd indices 1 to 399 never hit a layer, as layers sit at multiples of 50. Each node
        // moves 10 to the right and back, so it does not drift away over a long run.
        Node* n = nodes[size_t(1 + i * 2)];
        n->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0))})));
    }
    // 50 per-frame timers and 50 interval timers.
    for (int i = 0; i < 50; ++i) {
        // Indices 9i and 9i + 4 never meet, so the 100 timers are on 100 different nodes, the
        // highest being 445.
        nodes[size_t(i * 9)]->schedule([&ticks](float) { ++ticks; }, "frame");
        nodes[size_t(i * 9 + 4)]->schedule([&ticks](float) { ++ticks; }, "interval", 0.05f);
    }
    // 60 node listeners hit-testing their boxes; only one claims and swallows.
    for (int i = 0; i < 60; ++i) {
        Node* n = nodes[size_t(i * 8 + 3)];
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(true);
        // Several listening nodes share a place: 3, 203 and 403 are all child 2 of their layer, at
        // (200, 20). The first to return true swallows the touch, so a tap counts once.
        listener->onTouchBegan = [n, &touches](Touch* t) {
            bool hit = n->getWorldBoundingBox().containsPoint(t->getLocation());
            if (hit) ++touches;
            return hit;
        };
        listener->onTouchEnded = [](Touch*) {};
        TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(listener, n);
    }
    return scene;
}

void BM_EngineFrame(benchmark::State& state) {
    LogCapture quiet;
    engine::testing::Driver::resetEngine();
    std::vector<Node*> nodes;
    int ticks = 0, touches = 0;
    Director::getInstance().runWithScene(buildScene(nodes, ticks, touches));
    // One loop outside the timing lets the director take up the scene before the tap point is
    // read.
    Director::getInstance().mainLoop();
    // The boxes are 40 by 40, so adding 20 to the origin gives the centre of node 3.
    Vec2 tap = nodes[3]->getWorldBoundingBox().origin + Vec2(20, 20);
    for (auto _ : state) {
        TouchDispatcher::getInstance().touchBegan(0, tap);
        TouchDispatcher::getInstance().touchEnded(0, tap);
        Director::getInstance().mainLoop();
    }
    benchmark::DoNotOptimize(ticks);
    state.counters["nodes"] = double(nodes.size());
    state.counters["touches"] = benchmark::Counter(double(touches), benchmark::Counter::kAvgIterations);
    // The timers and listeners hold references to ticks and touches, so the engine must let go of
    // the scene before these locals end.
    engine::testing::Driver::resetEngine();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

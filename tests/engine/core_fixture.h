#pragma once
// Shared set-up for the engine core tests: a clean engine with a running scene, frames driven
// through the Director's main loop, and a log capture that fails the test on an unexpected
// assertion.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace coretest {

using namespace engine;

inline void resetEngine() {
    Director::getInstance().reset();
    TouchDispatcher::getInstance().reset();
    Scheduler::getInstance().reset();
    ActionManager::getInstance().reset();
    ReleasePool::getInstance().drain();
}

/// A node that reports its destruction.
class Probe : public Node {
public:
    static Probe* create(bool* destroyed = nullptr) {
        auto* p = new Probe();
        p->init();
        p->_destroyed = destroyed;
        if (destroyed) *destroyed = false;
        p->autorelease();
        return p;
    }
    ~Probe() override {
        if (_destroyed) *_destroyed = true;
    }

private:
    bool* _destroyed = nullptr;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }
    void TearDown() override {
        resetEngine();
        EXPECT_TRUE(log.assertions().empty()) << "unexpected assertion: " << log.assertions().front();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance().mainLoop();
    }
    /// A node under the running scene.
    Node* addNode(Node* parent = nullptr) {
        Node* n = Node::create();
        (parent ? parent : scene)->addChild(n);
        return n;
    }

    LogCapture log;
    Scene* scene = nullptr;
};

}  // namespace coretest

#pragma once
// A headless driver with an empty scene running, for tests that build their nodes on it.
#include <gtest/gtest.h>
#include "Driver.h"
#include "engine/Scene.h"

struct DriverSceneTest : ::testing::Test {
    engine::testing::Driver driver;
    engine::Scene* scene = nullptr;
    void SetUp() override {
        scene = engine::Scene::create();
        driver.runScene(scene);
    }
};

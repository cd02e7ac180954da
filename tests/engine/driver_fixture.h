#pragma once
// A headless driver with an empty scene running, for tests that build their nodes on it. An
// assertion that a test did not ask for fails it.
#include <gtest/gtest.h>
#include <string>
#include "Driver.h"
#include "engine/Scene.h"

struct DriverSceneTest : ::testing::Test {
    engine::testing::Driver driver;
    engine::Scene* scene = nullptr;
    void SetUp() override {
        scene = engine::Scene::create();
        driver.runScene(scene);
    }
    void TearDown() override {
        for (const std::string& a : driver.log().assertions()) ADD_FAILURE() << "unexpected assertion: " << a;
    }
};

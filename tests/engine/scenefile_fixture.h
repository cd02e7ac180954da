#pragma once
// Shared set-up of the scene-file tests: the compiled fixture scenes and their pictures on the
// search paths, plus a fresh temporary folder (also searched) for files a test writes itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Files.h"
#include "engine/Ref.h"
#include "engine/SceneFile.h"
#include "engine/TextureCache.h"

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        _dir = fs::temp_directory_path() /
               ("scenefile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        engine::Files& files = engine::Files::getInstance();
        files.reset();
        engine::TextureCache::getInstance().removeAllTextures();
        files.addSearchPath(VV_FIXTURE_SCENE_DIR);
        files.addSearchPath(VV_FIXTURE_DIR "/scenes");
        files.addSearchPath(_dir.string());
    }

    void TearDown() override {
        engine::ReleasePool::getInstance().drain();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::Files::getInstance().reset();
        std::filesystem::remove_all(_dir);
    }

    /// Writes a file into the temporary search folder.
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(_dir / name, std::ios::binary);
        out << bytes;
    }

    /// The bytes of a compiled fixture scene.
    static std::string compiled(const std::string& name) {
        std::ifstream in(std::string(VV_FIXTURE_SCENE_DIR) + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path _dir;
};

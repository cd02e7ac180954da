#pragma once
// A fresh temporary folder for each test, with the file utility, the store and the audio engine
// reset around it. The folder holds "res/" (the resource root) and "data/" (the writable folder).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace services_test {

namespace fs = std::filesystem;

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        char tmpl[] = "/tmp/vv_services_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        root = dir + "/res";
        data = dir + "/data/";
        fs::create_directories(root);
        engine::Files::getInstance().setResourceRoot(root);
        engine::Files::getInstance().setWritablePath(data);
    }
    void TearDown() override {
        resetAll();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static void resetAll() {
        engine::KeyValueStore::getInstance().close();
        engine::Files::getInstance().reset();
        engine::Audio::getInstance().reset();
    }

    /// Writes a file below the test folder (parents created); returns its absolute path.
    std::string put(const std::string& relative, const std::string& content) {
        fs::path p = fs::path(dir) / relative;
        fs::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return p.string();
    }
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    /// Names in a folder, sorted.
    static std::vector<std::string> listing(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::LogCapture logs;
    std::string dir, root, data;
};

}  // namespace services_test

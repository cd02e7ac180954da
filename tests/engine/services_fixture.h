#pragma once
// A fresh temporary folder for each test and a headless driver (every engine singleton reset).
// The folder holds "res/" (the resource root) and "data/" (the driver's writable folder).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "Driver.h"

namespace services_test {

namespace fs = std::filesystem;

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vv_services_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        root = dir + "/res";
        data = dir + "/data/";
        fs::create_directories(root);
        engine::testing::Driver::Options options;
        options.dataDir = data;
        driver = std::make_unique<engine::testing::Driver>(options);
        engine::Files::getInstance().setResourceRoot(root);
        ASSERT_EQ(engine::Files::getInstance().getWritablePath(), data);
    }
    void TearDown() override {
        driver.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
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

    engine::LogCapture logs;  // nested inside the driver's, which starts after it
    std::unique_ptr<engine::testing::Driver> driver;
    std::string dir, root, data;
};

}  // namespace services_test

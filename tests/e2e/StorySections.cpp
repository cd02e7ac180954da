#include "StorySections.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include "GameSession.h"
#include "SavedFolder.h"

namespace fs = std::filesystem;

namespace e2e {

namespace {

struct StoryScript {
    const char* file;
    const char* label;
};
const StoryScript kStory[] = {{"story_first_run.txt", "first run"}, {"story_second_run.txt", "second run"}};

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A block of comment lines: its first line's number and text.
struct Marker {
    int line;
    std::string text;
};

std::vector<Marker> markers(const std::string& text) {
    std::vector<Marker> out;
    std::istringstream in(text);
    bool inComment = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const size_t start = line.find_first_not_of(" \t");
        const bool comment = start != std::string::npos && line[start] == '#';
        if (comment && !inComment) {
            std::string said = line.substr(start + 1);
            said.erase(0, said.find_first_not_of(' '));
            while (!said.empty() && (said.back() == '\r' || said.back() == ' ')) said.pop_back();
            out.push_back({number, said});
        }
        inComment = comment;
    }
    return out;
}

/// The folders live under one temporary root for the life of the process.
struct Starts {
    fs::path root;
    std::vector<StorySection> sections;
    ~Starts() {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
};

void make(Starts& starts) {
    std::string pattern = (fs::path(StorySections::scratch()) / "vv-story-starts-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a folder for the story's starts";
        return;
    }
    starts.root = pattern;
    HeadlessGame::Options options;
    options.dataDir = (starts.root / "play").string();
    auto session = std::make_unique<GameSession>(options);
    std::vector<std::string> lines;
    auto keep = [&](const std::string& name) {
        SavedFolder::waitForDurableWrites();
        StorySection section;
        section.name = name;
        section.lines = lines;
        if (!lines.empty()) {
            section.folder = (starts.root / std::to_string(starts.sections.size())).string();
            std::error_code ec;
            fs::copy(options.dataDir, section.folder, fs::copy_options::recursive, ec);
            if (ec) ADD_FAILURE() << "cannot copy the saved folder for " << name << ": " << ec.message();
        }
        starts.sections.push_back(section);
    };
    for (const StoryScript& story : kStory) {
        const std::string text = readText(std::string(VV_SOURCE_DIR) + "/tests/scenarios/" + story.file);
        scenario::Script script = scenario::readScript(text);
        if (text.empty() || !script.ok()) {
            ADD_FAILURE() << story.file << " cannot be read" << (script.ok() ? "" : ": " + script.errors.front());
            return;
        }
        if (!lines.empty()) {
            // Each run of the story is a new process on the folder the last one left.
            session->game().restart();
            lines.push_back("restart");
        }
        size_t next = 0;
        auto playUpTo = [&](int line) {
            for (; next < script.commands.size() && script.commands[next].line < line; ++next) {
                const scenario::Command& c = script.commands[next];
                std::string error;
                if (!session->play(c, error)) {
                    ADD_FAILURE() << story.file << " line " << c.line << ": " << scenario::describe(c) << ": " << error;
                    return false;
                }
                lines.push_back(scenario::describe(c));
                if (!starts.sections.empty()) starts.sections.back().own.push_back(lines.back());
            }
            return true;
        };
        for (const Marker& m : markers(text)) {
            if (!playUpTo(m.line)) return;
            keep(std::string(story.label) + ", line " + std::to_string(m.line) + ": " + m.text);
        }
        if (!playUpTo(1 << 30)) return;
    }
    keep("after the second run's clear: the bonus round again");
}

}  // namespace

const std::vector<StorySection>& StorySections::all() {
    static Starts starts;
    static bool made = false;
    if (!made) {
        made = true;
        make(starts);
    }
    return starts.sections;
}

std::string StorySections::scratch() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path().string();
}

const std::string& StorySections::entry() {
    static const std::string lines =
        "wait 3.5\nexpect scene TitleScene\nwait 8\ntap fade\nwait 9.5\nexpect scene GameScene\n";
    return lines;
}

}  // namespace e2e

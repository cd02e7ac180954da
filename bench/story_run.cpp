// The first run's scenario script played headless, as `game --headless --script` plays it, each
// iteration on a fresh data folder: game seconds per wall second (and per second of processor
// time), the longest frame, and the peak memory of the process. The data folder lies in memory
// (/dev/shm) for the game's own speed, or on the disk (the temporary folder), where a durable
// write that ran on the frame would make that frame wait for its sync.
//
// A frame is timed as the window plays one: the touches of the frame delivered first, then the
// engine's frame (timers, updates, actions), so a save that a tap makes counts in its frame.
//   build/default/bench/bench_story_run [--benchmark_filter=...]
// VV_STORY_SCRIPT names another script.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "HeadlessGame.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "engine/Director.h"
#include "engine/Touch.h"

namespace {

namespace fs = std::filesystem;

std::string scriptPath() {
    if (const char* chosen = std::getenv("VV_STORY_SCRIPT"); chosen && *chosen) return chosen;
    return std::string(VV_SOURCE_DIR) + "/tests/scenarios/story_first_run.txt";
}

scenario::Script readScript(benchmark::State& state) {
    std::ifstream in(scriptPath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    scenario::Script script = scenario::readScript(text.str());
    if (!in || !script.ok() || script.commands.empty()) state.SkipWithError(("cannot read " + scriptPath()).c_str());
    return script;
}

std::string makeFolder(bool inMemory) {
    fs::path base = inMemory && fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "vv-bench-story-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

/// Frames with their touches, timed one by one; the longest is kept.
class TimedFrames : public engine::testing::Driver::Backend {
public:
    void frame() override {
        const auto start = std::chrono::steady_clock::now();
        engine::TouchDispatcher& touches = engine::TouchDispatcher::getInstance();
        for (const Touch& t : _touches) {
            switch (t.phase) {
                case Phase::BEGAN: touches.touchBegan(t.id, t.world); break;
                case Phase::MOVED: touches.touchMoved(t.id, t.world); break;
                case Phase::ENDED: touches.touchEnded(t.id, t.world); break;
                case Phase::CANCELLED: touches.touchCancelled(t.id, t.world); break;
            }
        }
        _touches.clear();
        engine::Director::getInstance().mainLoop();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        longestMs = std::max(longestMs, ms);
        if (ms > 2.0) ++over2ms;
        ++frames;
    }
    void touch(Phase phase, int id, const engine::Vec2& world) override { _touches.push_back({phase, id, world}); }
    double longestMs = 0;
    long over2ms = 0;
    long frames = 0;

private:
    struct Touch {
        Phase phase;
        int id;
        engine::Vec2 world;
    };
    std::vector<Touch> _touches;
};

/// Plays the whole script (a "restart" restarts the game on its folder); the game seconds
/// played, or -1 when a command failed.
double play(const scenario::Script& script, const std::string& dataDir, TimedFrames& timer) {
    HeadlessGame::Options options;
    options.dataDir = dataDir;
    HeadlessGame game(options);
    double seconds = 0;
    size_t from = 0;
    for (;;) {
        game.driver().setBackend(&timer);
        scenario::Runner runner(game.driver(), script);
        runner.setLifecycle([&game] { game.background(); }, [&game] { game.foreground(); });
        scenario::Runner::Result result = runner.run(from);
        seconds += game.driver().time();
        if (result.exitCode != 0) return -1;
        if (result.restartAt < 0) return seconds;
        from = static_cast<size_t>(result.restartAt);
        game.restart();
    }
}

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_FirstRunScript(benchmark::State& state) {
    const scenario::Script script = readScript(state);
    const bool inMemory = state.range(0) == 0;
    double gameSeconds = 0;
    TimedFrames timer;
    const double cpuBefore = cpuSeconds();
    for (auto _ : state) {
        const std::string dir = makeFolder(inMemory);
        const double played = play(script, dir, timer);
        std::error_code ec;
        fs::remove_all(dir, ec);
        if (played < 0) {
            state.SkipWithError(("the script failed: " + scriptPath()).c_str());
            break;
        }
        gameSeconds += played;
    }
    state.SetLabel(inMemory ? "data folder in memory" : "data folder on disk");
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    // The same against the processor time of this process, which a busy machine does not stretch.
    state.counters["game_s_per_cpu_s"] = gameSeconds / std::max(cpuSeconds() - cpuBefore, 1e-9);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    // The longest frame of every iteration; the frames of one run, and those longer than 2 ms.
    const double runs = std::max<double>(1, double(state.iterations()));
    state.counters["longest_frame_ms"] = timer.longestMs;
    state.counters["frames_over_2ms"] = double(timer.over2ms) / runs;
    state.counters["frames"] = double(timer.frames) / runs;
}

BENCHMARK(BM_FirstRunScript)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

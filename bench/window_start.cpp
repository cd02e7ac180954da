// Starting the window program (game_window, as `game` starts it with a display) for one frame
// under a private Xvfb with SDL's software renderer, a returning player's data folder each time.
// A small library preloaded into the program (bench/probe) tells the moment the first frame is on
// screen, so each run gives:
//   first_frame_ms  from the fork to the first frame presented
//   close_ms        from that frame to the end of the process (the window closing, SDL ending)
//   run_ms          the whole run
// Arg 0: a machine without sound (SDL's own choice of audio driver, which finds none here);
// Arg 1: the dummy audio driver, standing in for a machine with a sound device.
// VV_START_WINDOW_PROGRAM names another build's window program (with VV_START_RESOURCES its
// resource folder), to put two builds side by side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>
#include "XvfbSession.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string env(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

struct Timing {
    double firstFrame = -1, end = -1;  // seconds after the fork; -1 when it did not happen
    bool ok = false;
};

Timing startWindow(const std::string& dataDir, bool dummyAudio) {
    Timing t;
    int fds[2];
    if (pipe(fds) != 0) return t;
    std::vector<std::string> args = {env("VV_START_WINDOW_PROGRAM", VV_WINDOW_PATH), "--frames", "1", "--data-dir",
                                     dataDir};
    if (const std::string resources = env("VV_START_RESOURCES", ""); !resources.empty()) {
        args.push_back("--resources");
        args.push_back(resources);
    }
    const auto start = Clock::now();
    pid_t pid = fork();
    if (pid < 0) return t;
    if (pid == 0) {
        ::close(fds[0]);
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        setenv("VV_FIRST_FRAME_FD", std::to_string(fds[1]).c_str(), 1);
        setenv("LD_PRELOAD", VV_PROBE_PATH, 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        if (dummyAudio)
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ::close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    char byte;
    if (poll(&p, 1, 10000) > 0 && read(fds[0], &byte, 1) == 1)
        t.firstFrame = std::chrono::duration<double>(Clock::now() - start).count();
    ::close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return t;
    t.end = std::chrono::duration<double>(Clock::now() - start).count();
    t.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && t.firstFrame >= 0;
    return t;
}

struct DataFolder {
    std::string path;
    DataFolder() {
        std::string pattern = (fs::temp_directory_path() / "vv-bench-window-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~DataFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

void BM_WindowFirstFrame(benchmark::State& state) {
    sdltest::XvfbSession& x = sdltest::XvfbSession::instance();
    if (!x.ok()) {
        state.SkipWithError(("no X server: " + x.error()).c_str());
        return;
    }
    const bool dummyAudio = state.range(0) != 0;
    DataFolder kept;
    if (!startWindow(kept.path, dummyAudio).ok) {  // the folder a returning player has
        state.SkipWithError("the window program did not run");
        return;
    }
    double first = 0, close = 0;
    for (auto _ : state) {
        Timing t = startWindow(kept.path, dummyAudio);
        if (!t.ok) {
            state.SkipWithError("the window program failed");
            break;
        }
        first += t.firstFrame;
        close += t.end - t.firstFrame;
    }
    const double n = double(state.iterations());
    state.counters["first_frame_ms"] = 1000 * first / n;
    state.counters["close_ms"] = 1000 * close / n;
    state.counters["run_ms"] = 1000 * (first + close) / n;
    state.SetLabel(dummyAudio ? "dummy audio driver" : "no sound device");
}
BENCHMARK(BM_WindowFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

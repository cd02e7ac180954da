// Starting the headless program for one frame, against starting a hello-world program: each run
// is a fork, an exec and a wait, with the output thrown away; its wall time is measured in the
// parent and its processor time (user and system) is the child's own, from wait4.
//   BM_HeadlessFirstFrame/0, /1      a returning player's start, a fresh data folder's start
//   BM_TrivialProcess                the yardstick
//   BM_HeadlessFirstFrameRatio       both in turn: the game's wall and processor time over the
//                                    yardstick's ("ratio", "cpu_ratio")
//   BM_FreshStartRatio               fresh and returning starts in turn: "ratio" = fresh / returning
//   BM_HeadlessFirstFrameLookups     with strace on PATH: the file-name system calls of one start
//                                    that failed
//   BM_HeadlessFirstFrameInstructions  with valgrind on PATH: the user-mode instructions of one
//                                    start (callgrind's count)
// VV_START_PROGRAM names another build of the program to measure (with VV_START_RESOURCES its
// resource folder), so that two builds can be put side by side on the same machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Run {
    double wall = 0, cpu = 0;  // seconds
    bool ok = false;           // started and exited with 0
};

// Runs the program to its end with its output thrown away (or standard error into errFile).
Run run(const std::vector<std::string>& args, const std::string& errFile = "") {
    Run r;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        int err = errFile.empty() ? null : ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (null >= 0) ::dup2(null, 1);
        if (err >= 0) ::dup2(err, 2);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) < 0) return r;
    r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    r.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

std::string makeFolder() {
    std::string pattern = (fs::temp_directory_path() / "vv-bench-start-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void removeFolder(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
}

struct DataFolder {
    std::string path = makeFolder();
    ~DataFolder() { removeFolder(path); }
};

std::string env(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

std::vector<std::string> gameArgs(const std::string& dataDir) {
    std::vector<std::string> args = {env("VV_START_PROGRAM", VV_GAME_PATH), "--headless", "--frames", "1",
                                     "--data-dir", dataDir};
    if (const std::string resources = env("VV_START_RESOURCES", ""); !resources.empty()) {
        args.push_back("--resources");
        args.push_back(resources);
    }
    return args;
}

// A fresh folder's start: the folder is made and removed outside the measured run.
Run freshStart() {
    DataFolder folder;
    return run(gameArgs(folder.path));
}

void report(benchmark::State& state, double cpu) {
    state.counters["cpu_ms"] = 1000 * cpu / double(state.iterations());
}

// Arg 0: a returning player (the data folder of the run before); 1: a fresh data folder each run.
void BM_HeadlessFirstFrame(benchmark::State& state) {
    const bool fresh = state.range(0) != 0;
    DataFolder kept;
    if (!run(gameArgs(kept.path)).ok) {
        state.SkipWithError("the game did not run");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        Run r;
        if (fresh) {
            state.PauseTiming();
            const std::string folder = makeFolder();
            state.ResumeTiming();
            r = run(gameArgs(folder));
            state.PauseTiming();
            removeFolder(folder);
            state.ResumeTiming();
        } else {
            r = run(gameArgs(kept.path));
        }
        if (!r.ok) state.SkipWithError("the game failed");
        cpu += r.cpu;
    }
    report(state, cpu);
    state.SetLabel(fresh ? "fresh data folder" : "returning player");
}
BENCHMARK(BM_HeadlessFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrivialProcess(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        Run r = run({VV_TRIVIAL_PATH});
        if (!r.ok) state.SkipWithError("the trivial program failed");
        cpu += r.cpu;
    }
    report(state, cpu);
}
BENCHMARK(BM_TrivialProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both in turn, so that the machine's load weighs on them alike.
void BM_HeadlessFirstFrameRatio(benchmark::State& state) {
    DataFolder kept;
    Run game, trivial;
    bool ok = run(gameArgs(kept.path)).ok;
    for (auto _ : state) {
        Run g = run(gameArgs(kept.path)), t = run({VV_TRIVIAL_PATH});
        ok = ok && g.ok && t.ok;
        game.wall += g.wall;
        game.cpu += g.cpu;
        trivial.wall += t.wall;
        trivial.cpu += t.cpu;
    }
    if (!ok) state.SkipWithError("a program failed");
    const double n = double(state.iterations());
    state.counters["game_ms"] = 1000 * game.wall / n;
    state.counters["trivial_ms"] = 1000 * trivial.wall / n;
    state.counters["ratio"] = trivial.wall > 0 ? game.wall / trivial.wall : 0;
    state.counters["game_cpu_ms"] = 1000 * game.cpu / n;
    state.counters["trivial_cpu_ms"] = 1000 * trivial.cpu / n;
    state.counters["cpu_ratio"] = trivial.cpu > 0 ? game.cpu / trivial.cpu : 0;
}
BENCHMARK(BM_HeadlessFirstFrameRatio)->Unit(benchmark::kMillisecond)->UseRealTime();

// A fresh data folder's first start against a returning player's, in turn.
void BM_FreshStartRatio(benchmark::State& state) {
    DataFolder kept;
    bool ok = run(gameArgs(kept.path)).ok;
    double fresh = 0, returning = 0;
    for (auto _ : state) {
        Run f = freshStart(), r = run(gameArgs(kept.path));
        ok = ok && f.ok && r.ok;
        fresh += f.wall;
        returning += r.wall;
    }
    if (!ok) state.SkipWithError("the game failed");
    const double n = double(state.iterations());
    state.counters["fresh_ms"] = 1000 * fresh / n;
    state.counters["returning_ms"] = 1000 * returning / n;
    state.counters["ratio"] = returning > 0 ? fresh / returning : 0;
}
BENCHMARK(BM_FreshStartRatio)->Unit(benchmark::kMillisecond)->UseRealTime();

bool onPath(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// Not a timing: one start under strace, counting the failed calls that name a file.
void BM_HeadlessFirstFrameLookups(benchmark::State& state) {
    if (!onPath("strace")) {
        state.SkipWithError("strace is not on PATH");
        return;
    }
    DataFolder kept;
    run(gameArgs(kept.path));  // a returning player, as BM_HeadlessFirstFrame/0
    const std::string trace = kept.path + "/trace.txt";
    long failedStat = 0, failedOther = 0;
    for (auto _ : state) {
        std::vector<std::string> args = {"/usr/bin/env", "strace", "-f", "-qq", "-e", "trace=%file",
                                         "-o", trace};
        for (const std::string& a : gameArgs(kept.path)) args.push_back(a);
        if (!run(args).ok) {
            state.SkipWithError("the game under strace failed");
            break;
        }
        failedStat = failedOther = 0;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) {
            if (line.find(" = -1 ") == std::string::npos) continue;
            if (line.find("stat") != std::string::npos || line.find("access") != std::string::npos)
                ++failedStat;
            else
                ++failedOther;
        }
    }
    state.counters["failed_stat"] = double(failedStat);
    state.counters["failed_open_other"] = double(failedOther);
    state.counters["failed"] = double(failedStat + failedOther);
}
BENCHMARK(BM_HeadlessFirstFrameLookups)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Not a timing: the user-mode instructions of a returning player's start, as callgrind counts
// them (the dynamic linker's work included).
void BM_HeadlessFirstFrameInstructions(benchmark::State& state) {
    if (!onPath("valgrind")) {
        state.SkipWithError("valgrind is not on PATH");
        return;
    }
    DataFolder kept;
    run(gameArgs(kept.path));
    const std::string log = kept.path + "/valgrind.txt";
    double instructions = 0;
    for (auto _ : state) {
        std::vector<std::string> args = {"/usr/bin/env", "valgrind", "--tool=callgrind",
                                         "--callgrind-out-file=/dev/null", "--log-file=" + log};
        for (const std::string& a : gameArgs(kept.path)) args.push_back(a);
        if (!run(args).ok) {
            state.SkipWithError("the game under valgrind failed");
            break;
        }
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.find("Collected : ");
            if (at != std::string::npos) instructions = std::stod(line.substr(at + 12));
        }
    }
    state.counters["instructions"] = instructions;
}
BENCHMARK(BM_HeadlessFirstFrameInstructions)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

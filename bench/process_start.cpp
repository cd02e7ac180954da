// Starting the headless program for one frame, against starting a hello-world program: each run
// is a fork, an exec and a wait, with the output thrown away. The ratio benchmark starts both in
// turn and reports how many trivial starts one headless first frame costs. With strace on PATH,
// BM_HeadlessFirstFrameLookups counts the file-name system calls of one start that failed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the program to its end; false when it could not start or did not exit with 0.
bool run(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

std::vector<std::string> gameArgs(const std::string& dataDir) {
    return {VV_GAME_PATH, "--headless", "--frames", "1", "--data-dir", dataDir};
}

double seconds(const std::vector<std::string>& args, bool& ok) {
    auto start = std::chrono::steady_clock::now();
    ok = run(args) && ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Arg 0: a returning player (the data folder of the run before); 1: a fresh data folder each run.
void BM_HeadlessFirstFrame(benchmark::State& state) {
    const bool fresh = state.range(0) != 0;
    DataFolder kept;
    if (!run(gameArgs(kept.path))) {
        state.SkipWithError("the game did not run");
        return;
    }
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            const std::string folder = makeFolder();
            state.ResumeTiming();
            if (!run(gameArgs(folder))) state.SkipWithError("the game failed");
            state.PauseTiming();
            removeFolder(folder);
            state.ResumeTiming();
        } else if (!run(gameArgs(kept.path))) {
            state.SkipWithError("the game failed");
        }
    }
    state.SetLabel(fresh ? "fresh data folder" : "returning player");
}
BENCHMARK(BM_HeadlessFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrivialProcess(benchmark::State& state) {
    for (auto _ : state)
        if (!run({VV_TRIVIAL_PATH})) state.SkipWithError("the trivial program failed");
}
BENCHMARK(BM_TrivialProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both in turn, so that the machine's load weighs on them alike.
void BM_HeadlessFirstFrameRatio(benchmark::State& state) {
    DataFolder kept;
    double game = 0, trivial = 0;
    bool ok = run(gameArgs(kept.path));
    for (auto _ : state) {
        game += seconds(gameArgs(kept.path), ok);
        trivial += seconds({VV_TRIVIAL_PATH}, ok);
    }
    if (!ok) state.SkipWithError("a program failed");
    const double n = double(state.iterations());
    state.counters["game_ms"] = 1000 * game / n;
    state.counters["trivial_ms"] = 1000 * trivial / n;
    state.counters["ratio"] = trivial > 0 ? game / trivial : 0;
}
BENCHMARK(BM_HeadlessFirstFrameRatio)->Unit(benchmark::kMillisecond)->UseRealTime();

// Not a timing: one start under strace, counting the failed calls that name a file.
void BM_HeadlessFirstFrameLookups(benchmark::State& state) {
    if (std::system("command -v strace >/dev/null 2>&1") != 0) {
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
        if (!run(args)) {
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
}
BENCHMARK(BM_HeadlessFirstFrameLookups)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

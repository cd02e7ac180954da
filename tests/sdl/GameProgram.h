#pragma once
// The game program run from the window tests as a player starts it: a process of its own whose
// output (standard output and error) goes to a log file.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sdltest {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Starts the program (args[0]) in the folder (this process's when empty); -1 when it cannot.
inline pid_t startProgram(std::vector<std::string> args, const std::string& log, const std::string& folder = "") {
    pid_t pid = fork();
    if (pid != 0) return pid;
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

/// Waits at most `seconds` for the process to end: true with its wait status, false (the process
/// still running) when the time is up or it is not a child of ours.
inline bool waitWithin(pid_t pid, double seconds, int& status) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return true;
        if (done < 0) return false;
        if (std::chrono::steady_clock::now() >= until) return false;
        usleep(10 * 1000);
    }
}

/// Ends a process that did not end by itself (SIGKILL) and reaps it.
inline void killProgram(pid_t pid) {
    int status = 0;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

/// The longest a program started by a window test may take: far more than any of them needs even
/// under load, so that one that hangs fails its test instead of holding it until ctest's timeout.
constexpr double kProgramSeconds = 90;

/// The exit code of a started program once it ends, or -1 when it did not exit normally; a program
/// that has not ended after `seconds` is killed and gives -2.
inline int waitProgram(pid_t pid, double seconds = kProgramSeconds) {
    int status = 0;
    if (pid < 0) return -1;
    if (!waitWithin(pid, seconds, status)) {
        killProgram(pid);
        return -2;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace sdltest

#pragma once
// Runs the desktop program as a user starts it from a shell, without a display (so it plays
// headless) unless the test gives one, and keeps what it printed on each stream.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace desktop_test {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

inline size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

struct Outcome {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    std::string out, err;
};

/// A temporary folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "vv-desktop-XXXXXX").string();
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!_path.empty()) fs::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return _path; }
    fs::path operator/(const std::string& name) const { return _path / name; }

private:
    fs::path _path;
};

/// Starts the program with the arguments (env: variables to set, "" to unset) without waiting.
inline pid_t startProgram(const std::vector<std::string>& args, const fs::path& outFile, const fs::path& errFile,
                          const std::map<std::string, std::string>& env = {}) {
    std::vector<std::string> argv = {VV_GAME_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t pid = fork();
    if (pid != 0) return pid;
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("VV_VERBOSE");
    ::unsetenv("VV_RESOURCES");
    ::unsetenv("VV_ECHO_LOG");
    for (const auto& [name, value] : env) {
        if (value.empty()) ::unsetenv(name.c_str());
        else ::setenv(name.c_str(), value.c_str(), 1);
    }
    int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) ::dup2(out, STDOUT_FILENO);
    if (err >= 0) ::dup2(err, STDERR_FILENO);
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    ::execv(raw[0], raw.data());
    _exit(127);
}

inline int waitProgram(pid_t pid) {
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Runs the program to its end.
inline Outcome runProgram(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
    TempDir streams;
    Outcome run;
    run.status = waitProgram(startProgram(args, streams / "out", streams / "err", env));
    run.out = readFile(streams / "out");
    run.err = readFile(streams / "err");
    return run;
}

/// The build's resource folder, as the program reads it by default.
inline fs::path buildResources() { return fs::path(VV_RESOURCE_DIR); }

/// A temporary folder for a test: its data folder, and the scripts it writes.
struct ProgramFolder {
    TempDir dir;
    std::string data() const { return (dir / "data").string(); }
    /// A headless run of the program on the test's data folder.
    Outcome play(std::vector<std::string> args, const std::map<std::string, std::string>& env = {}) const {
        args.insert(args.begin(), {"--headless", "--data-dir", data()});
        return runProgram(args, env);
    }
    /// A script of that name and text in the folder; its path.
    std::string script(const std::string& name, const std::string& text) const {
        writeFile(dir / name, text);
        return (dir / name).string();
    }
};

}  // namespace desktop_test

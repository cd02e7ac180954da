#pragma once
// A private X server for the window tests: Xvfb on the first free display from :97, started once
// per test process and stopped when the process ends. Sets DISPLAY and the SDL drivers (x11
// video, software renderer, dummy audio).
//
// The server runs with -noreset: by default an X server resets itself whenever its last client
// leaves, and a connection made while it does is refused ("x11 not available"). A test that closes
// its window and opens the next one (a table of cases, or the game program run again) is that
// last client every time, so without the flag it fails now and then under load.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <string>

namespace sdltest {

class XvfbSession {
public:
    static XvfbSession& instance() {
        static XvfbSession session;
        return session;
    }
    bool ok() const { return !_display.empty(); }
    /// Why the server could not run (for the skip message).
    const std::string& error() const { return _error; }
    const std::string& display() const { return _display; }

    ~XvfbSession() {
        if (_pid > 0) stop(_pid);
    }

private:
    // Asks the server to end and waits for it five seconds at most; one that has not ended by then
    // (a hung server handles no signal) is killed, so that no test process waits on it for good.
    // The server's wait status.
    static int stop(pid_t pid) {
        int status = 0;
        kill(pid, SIGTERM);
        for (int waited = 0; waited < 500; ++waited) {
            pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid || done < 0) return status;
            usleep(10 * 1000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return status;
    }

    XvfbSession() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        std::string binary = findOnPath("Xvfb");
        if (binary.empty()) {
            _error = "Xvfb is not installed (scripts/setup installs it)";
            return;
        }
        for (int display = 97; display < 97 + 64 && _display.empty() && _error.empty(); ++display) {
            if (inUse(display)) continue;
            start(binary, display);
        }
        if (_display.empty()) {
            if (_error.empty()) _error = "no free X display from :97 on";
            return;
        }
        setenv("DISPLAY", _display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    // A display is taken when its lock file or socket exists, or when any process listens on its
    // socket name (a server whose files were removed still holds the abstract socket).
    static bool inUse(int display) {
        std::string n = std::to_string(display);
        struct stat st;
        if (stat(("/tmp/.X" + n + "-lock").c_str(), &st) == 0) return true;
        if (stat(("/tmp/.X11-unix/X" + n).c_str(), &st) == 0) return true;
        std::ifstream sockets("/proc/net/unix");
        std::string line, name = "/tmp/.X11-unix/X" + n;
        while (std::getline(sockets, line)) {
            if (line.size() >= name.size() && line.compare(line.size() - name.size(), name.size(), name) == 0) return true;
        }
        return false;
    }

    static std::string findOnPath(const std::string& name) {
        const char* path = std::getenv("PATH");
        std::string all = path ? path : "/usr/bin:/bin";
        size_t start = 0;
        while (start <= all.size()) {
            size_t end = all.find(':', start);
            std::string dir = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
            std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return "";
    }

    // Xvfb writes its display number to the pipe once it accepts clients; an exit means the
    // display was taken (or the server cannot run here).
    void start(const std::string& binary, int display) {
        int fds[2];
        if (pipe(fds) != 0) {
            _error = "pipe failed";
            return;
        }
        pid_t parent = getpid();
        pid_t pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            _error = "fork failed";
            return;
        }
        if (pid == 0) {
            // The server ends with the test process, even when that one aborts.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            close(fds[0]);
            int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            std::string name = ":" + std::to_string(display);
            std::string fd = std::to_string(fds[1]);
            execl(binary.c_str(), binary.c_str(), name.c_str(), "-screen", "0", "1280x1600x24", "-nolisten",
                  "tcp", "-noreset", "-displayfd", fd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string answer;
        pollfd p{fds[0], POLLIN, 0};
        bool timedOut = false;
        while (answer.find('\n') == std::string::npos) {
            int ready = poll(&p, 1, 10000);
            if (ready == 0) timedOut = true;
            if (ready <= 0) break;
            char buffer[32];
            ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            answer.append(buffer, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (!answer.empty() && answer[0] >= '0' && answer[0] <= '9') {
            _pid = pid;
            _display = ":" + std::to_string(std::atoi(answer.c_str()));
            return;
        }
        int status = stop(pid);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127) _error = "Xvfb could not be started";
        if (timedOut) _error = "Xvfb did not answer within 10 s";  // a hung server: do not try more
    }

    pid_t _pid = -1;
    std::string _display;
    std::string _error;
};

}  // namespace sdltest

/// Skips the current test when no X server can run here.
#define REQUIRE_XVFB()                                                                         \
    do {                                                                                       \
        if (!::sdltest::XvfbSession::instance().ok())                                          \
            GTEST_SKIP() << "window test skipped: " << ::sdltest::XvfbSession::instance().error(); \
    } while (0)

// A watchdog for the window tests: a test still running after kSeconds writes where its thread is
// and ends the process with a failure, so that anything that hangs in the window system or the X
// server fails that one test at once, with a trace, instead of holding the run until ctest's
// timeout. Far above what any window test takes, also under the sanitizers and under load.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr int kSeconds = 100;

void writeTrace(int) {
    static const char head[] = "window test watchdog: the test's thread was here:\n";
    ssize_t written = write(STDERR_FILENO, head, sizeof head - 1);
    (void)written;
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    _exit(1);
}

class Watchdog : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::string name = std::string(info.test_suite_name()) + "." + info.name();
        pthread_t test = pthread_self();
        std::unique_lock<std::mutex> lock(_mutex);
        _running = true;
        _thread = std::thread([this, name, test] {
            std::unique_lock<std::mutex> held(_mutex);
            if (_ended.wait_for(held, std::chrono::seconds(kSeconds), [this] { return !_running; })) return;
            std::fprintf(stderr, "window test watchdog: %s is still running after %d s\n", name.c_str(), kSeconds);
            std::fflush(stderr);
            signal(SIGUSR2, writeTrace);
            pthread_kill(test, SIGUSR2);
            // The trace ends the process; should the signal not get through, end it from here.
            _ended.wait_for(held, std::chrono::seconds(5), [] { return false; });
            _exit(1);
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _running = false;
        }
        _ended.notify_all();
        if (_thread.joinable()) _thread.join();
    }

private:
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _running = false;
    std::thread _thread;
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    return true;
}();

}  // namespace

#pragma once
// Logging and non-fatal assertions. Both can be captured (tests read them back).
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// printf-style, UTF-8. Writes one line to standard error and to every capture.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Logs "Assert failed: <message>" followed by " (<file>:<line>)" and returns: the program goes on.
void assertFailed(const char* message, const char* file, int line);

/// Records every log line and every assertion while it is alive. Captures nest; the innermost
/// one also decides whether lines still reach standard error (quiet by default).
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    /// The messages of the assertions (without "Assert failed: " and the position).
    const std::vector<std::string>& assertions() const { return _assertions; }
    bool contains(const std::string& text) const;
    size_t count(const std::string& text) const;
    void clear();

private:
    friend void log(const char*, ...);
    friend void assertFailed(const char*, const char*, int);
    std::vector<std::string> _lines;
    std::vector<std::string> _assertions;
    bool _echo;
    LogCapture* _outer;
};

}  // namespace engine

#define ENGINE_ASSERT(cond, msg)                                       \
    do {                                                               \
        if (!(cond)) ::engine::assertFailed((msg), __FILE__, __LINE__); \
    } while (0)

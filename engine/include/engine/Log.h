#pragma once
// Logging and non-fatal assertions. Both can be captured (tests read them back).
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// printf-style, UTF-8. Writes one line to standard error and to every capture.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// One line as it is, without formatting.
void logLine(const std::string& line);

/// As log, only while verbose logging is on: the details a person hunting a problem wants (each
/// missing picture, sound or search path), which a run otherwise sums up (ResourceReport.h).
void logVerbose(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Verbose logging: on when the environment asks for it (verboseFromEnvironment), until setVerbose
/// changes it (the desktop program's --verbose, the headless driver).
bool isVerbose();
void setVerbose(bool on);
/// True when VV_VERBOSE is set to anything but "" or "0".
bool verboseFromEnvironment();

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
    friend void logLine(const std::string&);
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

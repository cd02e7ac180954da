/*
 * Formats log lines, writes them to standard error and copies them to a chain of LogCapture
 * objects. Output goes through logLine(), which holds the mutex while it walks the chain from the
 * innermost capture outwards. Captures link themselves in when constructed and out when destroyed,
 * so the chain holds plain pointers to living objects.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

// Recursive because assertFailed() holds it while calling log(), which locks it again in
// logLine().
std::recursive_mutex& logMutex() {
    static std::recursive_mutex m;
    return m;
}

LogCapture*& innermost() {
    static LogCapture* capture = nullptr;
    return capture;
}

std::string formatV(const char* format, va_list args) {
    va_list copy;
    // The first vsnprintf uses up the list it is given, so it works on a copy and args stays fresh
    // for the second pass.
    va_copy(copy, args);
    char buffer[512];
    int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (n < 0) return std::string(format);
    if (size_t(n) < sizeof buffer) return std::string(buffer, size_t(n));
    // Text of up to 511 characters fits the buffer; longer text gets a string of exact size, plus
    // one for the terminator that resize then drops.
    std::string out(size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(size_t(n));
    return out;
}

const char* baseName(const char* path) {
    if (!path) return "";
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

bool& verboseSwitch() {
    // The environment is read once, on first use; after that only setVerbose() changes the switch.
    static bool on = verboseFromEnvironment();
    return on;
}

}  // namespace

// The capture chain is only touched under the log mutex, so log() may be called from any thread.
void logLine(const std::string& line) {
    std::lock_guard<std::recursive_mutex> lock(logMutex());
    LogCapture* top = innermost();
    // Each capture in the chain records the line, but the innermost alone decides whether it is
    // also printed.
    for (LogCapture* c = top; c; c = c->_outer) c->_lines.push_back(line);
    if (!top || top->_echo) {
        // One write a line: standard error is unbuffered.
        std::string out = line;
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stderr);
    }
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatV(format ? format : "", args);
    va_end(args);
    logLine(line);
}

void logVerbose(const char* format, ...) {
    if (!isVerbose()) return;
    va_list args;
    va_start(args, format);
    std::string line = formatV(format ? format : "", args);
    va_end(args);
    logLine(line);
}

bool isVerbose() { return verboseSwitch(); }

bool verboseFromEnvironment() {
    const char* env = std::getenv("VV_VERBOSE");
    // Unset, empty and "0" mean off; other values, even "false", mean on.
    return env && *env && std::strcmp(env, "0") != 0;
}

void setVerbose(bool on) { verboseSwitch() = on; }

void assertFailed(const char* message, const char* file, int line) {
    std::string text = message ? message : "";
    // Held across both steps, so no other thread can log between the line and its assertion
    // record.
    std::lock_guard<std::recursive_mutex> lock(logMutex());
    log("Assert failed: %s (%s:%d)", text.c_str(), baseName(file), line);
    for (LogCapture* c = innermost(); c; c = c->_outer) c->_assertions.push_back(text);
}

LogCapture::LogCapture(bool echo) : _echo(echo) {
    std::lock_guard<std::recursive_mutex> lock(logMutex());
    _outer = innermost();
    innermost() = this;
}

LogCapture::~LogCapture() {
    std::lock_guard<std::recursive_mutex> lock(logMutex());
    // Captures normally end in reverse order; unlink from anywhere in the chain all the same.
    if (innermost() == this) {
        innermost() = _outer;
        return;
    }
    // With C inside B inside A, ending B first makes C point to A.
    for (LogCapture* c = innermost(); c; c = c->_outer) {
        if (c->_outer == this) {
            c->_outer = _outer;
            return;
        }
    }
}

bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

// Counts lines that contain the text, not occurrences: a line holding it twice counts once.
size_t LogCapture::count(const std::string& text) const {
    std::lock_guard<std::recursive_mutex> lock(logMutex());
    size_t n = 0;
    for (const auto& line : _lines)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::recursive_mutex> lock(logMutex());
    _lines.clear();
    _assertions.clear();
}

}  // namespace engine

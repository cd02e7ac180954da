/*
 * Converts between UNIX seconds, local time text and durations, with the system clock as the
 * source of the current time. The text functions share one member buffer, and their results are
 * copied out of it, so a later call does not alter an earlier result.
 */
#include "Manager/TimeManager.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include "engine/Log.h"

namespace {
TimeManager* g_timeManager = nullptr;
}

TimeManager* TimeManager::getInstance() {
    if (!g_timeManager) {
        g_timeManager = new TimeManager();
        g_timeManager->init();
    }
    return g_timeManager;
}

void TimeManager::resetInstance() {
    delete g_timeManager;
    g_timeManager = nullptr;
}

bool TimeManager::init() {
    if (!engine::Node::init()) return false;
    engine::log("現在 %ld", static_cast<long>(getCurrentTimeForInteger()));
    engine::log("\nリリース日 %s\n", toString(RELEASE_DATE, formatList::DEFALUT).c_str());
    return true;
}

int TimeManager::getCurrentTimeForInteger() const { return static_cast<int>(std::time(nullptr)); }

std::string TimeManager::getCurrentTime(const char* format) {
    return toString(static_cast<long>(std::time(nullptr)), format);
}

std::string TimeManager::toString(long unixTime) { return toString(unixTime, formatList::DEFALUT); }

std::string TimeManager::toString(long unixTime, const char* format) {
    std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm local{};
    if (!format || !localtime_r(&t, &local)) return "";
    // strftime returns 0 when the text does not fit, and the length n then gives an empty string
    // instead of the buffer's undefined contents.
    size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, n);
}

std::string TimeManager::toTime(long s) const {
    // A negative duration is shown as "0:00:00". Hours are not wrapped at 24: 90000 s gives
    // "25:00:00".
    if (s < 0) s = 0;
    std::string h = std::to_string(s / 3600);
    std::string m = std::to_string((s % 3600) / 60);
    std::string c = std::to_string(s % 60);
    if (m.size() == 1) m = "0" + m;
    if (c.size() == 1) c = "0" + c;
    return h + ":" + m + ":" + c;
}

int TimeManager::toUnixTime(const std::string& text, const char* format) const {
    std::tm parsed{};
    // strptime accepts text left over after the match. Fields the format does not name stay zero,
    // so a format without a date does not give a time of today.
    if (format && strptime(text.c_str(), format, &parsed)) {
        parsed.tm_isdst = -1;  // let the zone's rules decide
        return static_cast<int>(std::mktime(&parsed));
    }
    std::printf("文字列からUnixTimeへの変換に失敗しました\n");
    return 0;
}

int TimeManager::diffCurrentTime(long unixTime) const {
    return static_cast<int>(static_cast<long>(std::time(nullptr)) - unixTime);
}

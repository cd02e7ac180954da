#pragma once
// Reads the clock and turns times into text: the current UNIX time, a time in a strftime
// pattern (local time), a duration as hours:minutes:seconds, and a date text back to UNIX time.
#include <string>
#include "engine/Node.h"

class TimeManager : public engine::Node {
public:
    struct formatList {
        static constexpr const char* DEFALUT = "%Y/%m/%d %H:%M:%S";
        static constexpr const char* DATETIME = "%H:%M";
        static constexpr const char* DATETIMECELL = "%m/%d(%w)";
        static constexpr const char* TALKLISTCELL = "%m月%d日 %H:%M:%S";
    };
    /// The game's release, 2019-09-18 03:10:14 UTC.
    static constexpr long RELEASE_DATE = 1568776214;

    static TimeManager* getInstance();
    static void resetInstance();
    bool init() override;

    int getCurrentTimeForInteger() const;
    std::string getCurrentTime(const char* format);
    std::string toString(long unixTime);
    /// Local time in the format; at most 254 characters.
    std::string toString(long unixTime, const char* format);
    /// 3725 -> "1:02:05": hours without padding, minutes and seconds with two digits.
    std::string toTime(long seconds) const;
    /// The text read as local time in the format; 0 (with a message) when it does not match.
    int toUnixTime(const std::string& text, const char* format) const;
    /// Whole seconds from the time to now (positive for a time in the past).
    int diffCurrentTime(long unixTime) const;

private:
    TimeManager() = default;
    char buffer[255] = {};
};

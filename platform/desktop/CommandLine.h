#pragma once
// The desktop program's command line: what each option means, the usage that --help prints (every
// option on a line of its own), and the one-line complaint about a bad option or value.
//
// A value follows its option as the next argument ("--frames 600"); an argument that starts with
// "--" is the next option, never a value, so an option followed by one misses its value. A number
// is a whole decimal number from 0 to 100000000 (a frame to close at from 1); a click is
// X,Y@FRAME in such numbers, its frame from 1. An option the program does not know, an option
// without its value, a value that is not what the option takes and an argument that is no option
// are each refused with a line that names it; the program then exits with status 2.
#include <string>
#include <vector>

class CommandLine {
public:
    struct Options {
        bool help = false;
        bool headless = false;
        bool verbose = false;
        std::string script;
        /// A script in the window: draw every Nth frame and do not wait for the clock (0: every
        /// frame, at game speed).
        int fast = 0;
        std::string dataDir;
        std::string resources;
        std::string lang;
        /// -1: not given (a headless run plays 600 frames, a window runs until it is closed).
        int frames = -1;
        std::string screenshot;
        /// Test runs of the window: scripted clicks ("X,Y@FRAME", window points) and a close.
        std::vector<std::string> clicks;
        int closeAt = 0;
        /// A script's "restart": the command the new process goes on with, and the game time
        /// that the processes before it played (seconds).
        int startAt = 0;
        double elapsed = 0;
    };

    /// True with the options read; false with error set to the line that names what was wrong.
    static bool parse(int argc, char** argv, Options& options, std::string& error);
    /// The whole usage: a line that shows the form, then one line for each option.
    static std::string usage();

    /// The device language code for the value of --lang: a language key of the game ("Japanese",
    /// "Simplified") or a language code ("ja", "zh_TW"); "" when it names no language the game has.
    static std::string languageCode(const std::string& value);
    /// The language keys, comma-separated, for a warning about an unknown one.
    static std::string languageKeys();
};

// The desktop program's manners as a user meets them in a shell: the usage, bad options and
// values named in one line with status 2, an unknown language named before English is played, a
// script that is not a file, the one line that ends a headless run, and a log that sums missing
// pictures and search paths up unless --verbose (or VV_VERBOSE) asks for each.
#include <gtest/gtest.h>

#include <regex>
#include "../CaseName.h"
#include "ProgramRun.h"

namespace {

using namespace desktop_test;

// Joins GoogleTest's fixture with ProgramFolder, so every TEST_F below gets a fixture object of
// its own. The tests take dir, play and script from there, while runProgram is called directly
// where a test must choose the whole command line.
class ProgramTest : public ::testing::Test, public ProgramFolder {};

TEST_F(ProgramTest, HelpPrintsEveryOptionOnALineOfItsOwnAndExitsZero) {
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        Outcome run = runProgram({help});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        std::vector<std::string> text = lines(run.out);
        ASSERT_FALSE(text.empty());
        // rfind with position 0 looks at the start of the string only, so this is a prefix test:
        // the usage must be the very first thing printed.
        EXPECT_EQ(text[0].rfind("usage: game", 0), 0u) << text[0];
        for (const char* option : {"-h, --help", "--headless", "--script FILE", "--fast N", "--data-dir DIR", "--resources DIR",
                                   "--lang KEY", "--frames N", "--screenshot FILE", "--verbose",
                                   "--click X,Y@FRAME", "--close-at FRAME"}) {
            // Counts the lines that start with two spaces, the option and a space. The longest
            // options here have 17 characters, which makes a prefix of 20, so a line of more than
            // 30 has at least 11 characters left for the description. Exactly one match is wanted:
            // an option left out gives 0, one listed twice gives 2.
            size_t found = 0;
            for (const std::string& line : text)
                if (line.rfind(std::string("  ") + option + " ", 0) == 0 && line.size() > 30) ++found;
            EXPECT_EQ(found, 1u) << option << " is not on one line of its own with what it does:\n" << run.out;
        }
    }
}

struct BadArguments {
    // Becomes the name of the test through testnames::by, so it must differ from case to case:
    // GoogleTest refuses duplicate names.
    const char* what;
    std::vector<std::string> args;
    // A part of the expected line, not the whole of it: the test searches for it in the error
    // output.
    const char* message;
    std::map<std::string, std::string> env = {};
};

// Unlike ProgramTest this has no folder, and runProgram gets nothing but the case's own arguments
// and variables. A case belongs here only if the program refuses it before it starts to play.
class BadArgumentTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(BadArgumentTest, IsNamedInOneLineAndExitsTwo) {
    const BadArguments& c = GetParam();
    Outcome run = runProgram(c.args, c.env);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Stops here when there are more lines or none, since the search for the message would say
    // little then.
    ASSERT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

// The numeric cases sit at the edges of the ranges: 100000001 is one above the highest number, and
// 0 is refused by --fast and --close-at, whose ranges start at 1, though --frames allows it. "60s"
// would pass as 60 if reading stopped at the first character that is no digit. A following
// "--verbose" counts as a missing value, while "-5" is taken as a value and refused as a number.
// In the VV_RESOURCES case the arguments are valid by themselves, so only the variable can cause
// the error.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadArgumentTest,
    ::testing::Values(
        BadArguments{"unknown option", {"--fullscreen"}, "game: unknown option --fullscreen"},
        BadArguments{"frames not a number", {"--frames", "abc"}, "--frames takes a whole number of frames from 0 to 100000000, not \"abc\""},
        BadArguments{"negative frames", {"--frames", "-5"}, "--frames takes a whole number of frames from 0 to 100000000, not \"-5\""},
        BadArguments{"frames with a unit", {"--frames", "60s"}, "not \"60s\""},
        BadArguments{"too many frames", {"--frames", "100000001"}, "not \"100000001\""},
        BadArguments{"frames without a value", {"--headless", "--frames"}, "game: --frames needs a value"},
        BadArguments{"script without a value", {"--script"}, "game: --script needs a value"},
        BadArguments{"data folder without a value", {"--data-dir"}, "game: --data-dir needs a value"},
        BadArguments{"fast without a value", {"--script", "a.txt", "--fast"}, "game: --fast needs a value"},
        BadArguments{"fast drawing no frame", {"--fast", "0"}, "--fast takes a whole number of frames from 1 to 100000000, not \"0\""},
        BadArguments{"close at frame 0", {"--close-at", "0"}, "--close-at takes a frame number from 1 to 100000000, not \"0\""},
        BadArguments{"click without a frame", {"--headless", "--click", "320,692"}, "game: --click takes X,Y@FRAME, not \"320,692\""},
        BadArguments{"click off the window", {"--headless", "--click", "-1,5@3"}, "not \"-1,5@3\""},
        BadArguments{"click in frame 0", {"--click", "1,2@0"}, "not \"1,2@0\""},
        BadArguments{"click of words", {"--click", "a,b@3"}, "not \"a,b@3\""},
        BadArguments{"a stray word", {"--headless", "play"}, "game: unexpected argument \"play\""},
        BadArguments{"resources that are not a folder", {"--headless", "--resources", "/nonexistent/res"},
                     "game: --resources takes a folder; there is none at /nonexistent/res"},
        BadArguments{"resources from the environment that are not a folder", {"--headless", "--frames", "2"},
                     "game: VV_RESOURCES names a folder to read the game's files from; there is none at /nonexistent/res",
                     {{"VV_RESOURCES", "/nonexistent/res"}}},
        BadArguments{"a language missing before the next option", {"--lang", "--data-dir", "/tmp/vv-unused"},
                     "game: --lang needs a value: a language key or code"},
        BadArguments{"a script missing before the next option", {"--script", "--headless"},
                     "game: --script needs a value: a script file"},
        BadArguments{"frames missing before the next option", {"--frames", "--verbose"},
                     "game: --frames needs a value: a whole number of frames from 0 to 100000000"}),
    testnames::by([](const BadArguments& c) { return c.what; }));

TEST_F(ProgramTest, AnUnknownLanguageIsNamedWithTheKnownKeysBeforeEnglishIsPlayed) {
    Outcome run = play({"--frames", "2", "--lang", "Klingon"});
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> err = lines(run.err);
    ASSERT_FALSE(err.empty());
    // The warning has to be the first line of the log. Only the start of the list and its last key
    // are compared, here and below, so a language added between French and Bulgarian does not
    // break the test.
    EXPECT_EQ(err[0].rfind("game: warning: unknown language \"Klingon\" (known: English, Japanese, Korean, "
                           "Simplified, Traditional, French,", 0),
              0u)
        << err[0];
    EXPECT_NE(err[0].find("Bulgarian); playing in English"), std::string::npos) << err[0];

    // A key is taken in either of these spellings, and so is a code, with or without a region.
    // English is included because it must be recognised as a known key and not just reached as the
    // fallback.
    for (const char* known : {"Japanese", "japanese", "ja", "zh_TW", "English"}) {
        SCOPED_TRACE(known);
        Outcome ok = play({"--frames", "2", "--lang", known});
        EXPECT_EQ(ok.status, 0);
        EXPECT_EQ(ok.err.find("unknown language"), std::string::npos) << ok.err;
    }
}

TEST_F(ProgramTest, AScriptThatCannotBeReadAsAFileIsAnError) {
    for (const std::string& path : {dir.path().string(), (dir / "missing.txt").string()}) {
        SCOPED_TRACE(path);
        Outcome run = play({"--script", path});
        EXPECT_EQ(run.status, 2);
        // An unreadable script must not be taken for an empty one, which would have no failing
        // line and so pass.
        EXPECT_EQ(run.out.find("passed"), std::string::npos) << run.out;
        EXPECT_NE(run.err.find("game: cannot read the script " + path + ": "), std::string::npos) << run.err;
    }
    // The loop leaves the reason after the colon open; for a folder the wording is fixed.
    EXPECT_NE(play({"--script", dir.path().string()}).err.find(": it is a folder"), std::string::npos);
}

TEST_F(ProgramTest, AHeadlessRunEndsWithOneLineSayingWhereAndHowLong) {
    Outcome run = play({"--frames", "60"});
    EXPECT_EQ(run.status, 0);
    // The whole output is compared, so anything else printed fails too. A frame is 1/60 s: 60 of
    // them make 1.00 s, and the single one below makes 0.0167 s, rounded to 0.02, with "frame" in
    // the singular.
    EXPECT_EQ(run.out, "game: headless run of 60 frames ended on SplashScene after 1.00 s of game time\n");
    Outcome one = play({"--frames", "1"});
    EXPECT_EQ(one.out, "game: headless run of 1 frame ended on SplashScene after 0.02 s of game time\n");

    // A script's line comes once, from the process that played its end, with the game time of
    // every process that a restart started.
    const std::string path = script("restart.txt", "wait 0.5\nrestart\nwait 0.25\nexpect scene SplashScene\n");
    Outcome scripted = play({"--script", path});
    EXPECT_EQ(scripted.status, 0) << scripted.err;
    // 0.5 s before the restart and 0.25 s after it make 0.75. A count that began anew at the
    // restart would give 0.25, and a line from each start would make two.
    EXPECT_EQ(scripted.out, "game: " + path + " passed; it ended on SplashScene after 0.75 s of game time\n");

    // Without --headless and without a display a script plays headless all the same, after one
    // line that says so (the process of its restart does not say it again).
    Outcome undisplayed = runProgram({"--data-dir", (dir / "data2").string(), "--script", path});
    EXPECT_EQ(undisplayed.status, 0) << undisplayed.err;
    EXPECT_EQ(countOf(undisplayed.err, "game: no display found; running headless (without a window)\n"), 1u)
        << undisplayed.err;
    EXPECT_EQ(undisplayed.out, scripted.out);
}

// The missing-picture line of the summary, and the number it gives.
size_t picturesMissing(const std::string& err) {
    // The leading line break ties the number to the start of a line: "\n23 pictures missing:
    // placeholders drawn" gives 23, but the same words after a prefix give 0, as does a log
    // without the line. The pattern stops before the hint about --verbose, so it fits quiet and
    // detailed logs alike.
    std::smatch m;
    if (!std::regex_search(err, m, std::regex("\n([0-9]+) pictures missing: placeholders drawn"))) return 0;
    return std::stoul(m[1]);
}

TEST_F(ProgramTest, MissingPicturesAndSearchPathsAreSummedUpOnceUnlessVerbose) {
    Outcome quiet = play({"--frames", "600"});
    ASSERT_EQ(quiet.status, 0);
    const size_t missing = picturesMissing(quiet.err);
    // Keeps the comparisons below from passing on nothing: with no picture missing, 0 detail lines
    // would equal a sum of 0.
    EXPECT_GT(missing, 10u) << quiet.err;
    EXPECT_EQ(countOf(quiet.err, "pictures missing: placeholders drawn (--verbose lists them)\n"), 1u);
    EXPECT_EQ(countOf(quiet.err, "search paths do not exist: kept, in case they appear (--verbose lists them)\n"), 1u);
    for (const char* detail : {"cannot load picture", "search path does not exist", "file not found",
                               "could not be loaded"})
        EXPECT_EQ(quiet.err.find(detail), std::string::npos) << detail << " in:\n" << quiet.err;
    EXPECT_LT(lines(quiet.err).size(), 70u) << quiet.err;

    // Both runs are finished before the first pass of the loop, as the list is built first. They
    // play 600 frames like the quiet run, so that the numbers of missing pictures can be compared.
    for (const auto& [how, run] : {std::pair<const char*, Outcome>{"--verbose", play({"--frames", "600", "--verbose"})},
                                   {"VV_VERBOSE=1", play({"--frames", "600"}, {{"VV_VERBOSE", "1"}})}}) {
        SCOPED_TRACE(how);
        EXPECT_EQ(run.status, 0);
        // One detail line for each picture that the quiet run only counted.
        EXPECT_EQ(countOf(run.err, "TextureCache: cannot load picture \""), missing);
        EXPECT_EQ(picturesMissing(run.err), missing);
        // The hint would be pointless where the details are already listed.
        EXPECT_EQ(run.err.find("(--verbose lists them)"), std::string::npos);
        EXPECT_GT(countOf(run.err, "Files: search path does not exist (kept): "), 10u);
    }

    // A script keeps the game's log out of sight unless the details are asked for.
    const std::string path = script("wait.txt", "wait 1\n");
    Outcome scripted = play({"--script", path});
    EXPECT_EQ(scripted.status, 0) << scripted.err;
    // Not even the summary lines may appear here.
    EXPECT_EQ(scripted.err, "");
    Outcome detailed = play({"--script", path, "--verbose"});
    EXPECT_EQ(detailed.status, 0) << detailed.err;
    // Only presence is checked: one second of play need not meet as many missing pictures as the
    // 600 frames above.
    EXPECT_GT(countOf(detailed.err, "TextureCache: cannot load picture \""), 0u) << detailed.err;
    // The line break straight after "drawn" rules out the hint.
    EXPECT_GT(countOf(detailed.err, "pictures missing: placeholders drawn\n"), 0u) << detailed.err;
}

}  // namespace

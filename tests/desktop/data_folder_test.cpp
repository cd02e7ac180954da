// The desktop program on a data folder where progress cannot be saved or that cannot be used: the
// run's closing line says since when progress was not saved (a script then does not pass), and
// the messages about the folder name the real cause. The program's test switch fails every write
// from the start (VV_WRITE_FAULT, KillSwitch.h), as a full disk or a read-only folder does.
#include <gtest/gtest.h>

#include <regex>
#include "ProgramRun.h"

namespace {

using namespace desktop_test;

class DataFolderTest : public ::testing::Test, public ProgramFolder {};

TEST_F(DataFolderTest, AScriptWhoseProgressWasNotSavedSaysSoAndDoesNotPass) {
    const std::string path = script("start.txt", "wait 3.5\nexpect scene TitleScene\n");
    struct Case {
        const char* fault;
        const char* reason;
    } cases[] = {{"ENOSPC", "database or disk is full"}, {"EROFS", "unable to open database file"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Outcome run = play({"--script", path}, {{"VV_WRITE_FAULT", c.fault}});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.out.find("passed"), std::string::npos) << run.out;
        EXPECT_TRUE(std::regex_search(run.out, std::regex("^game: " + path +
                                                          " played to its end, but progress not saved since "
                                                          "[0-9]+\\.[0-9]{2} s of game time \\(cannot write the "
                                                          "store .*UserDefault\\.sqlite: " +
                                                          c.reason + "\\); it ended on TitleScene after 3\\.50 s "
                                                                     "of game time\n$")))
            << run.out;
    }
    // The same script on a folder that takes its writes passes.
    Outcome fine = play({"--script", path});
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(fine.out, "game: " + path + " passed; it ended on TitleScene after 3.50 s of game time\n");
}

TEST_F(DataFolderTest, APlainRunThatCouldNotSaveEndsWithTheSameNote) {
    Outcome run = play({"--frames", "60"}, {{"VV_WRITE_FAULT", "ENOSPC"}});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::regex_search(run.out, std::regex("^game: headless run of 60 frames ended on SplashScene after "
                                                      "1\\.00 s of game time; progress not saved since 0\\.[0-9]{2} s "
                                                      "of game time \\(.*database or disk is full\\)\n$")))
        << run.out;
    // Told once in the log, with the message the player would see.
    EXPECT_EQ(countOf(run.err, "messageBox: ViradiVizi: Your progress cannot be saved."), 1u) << run.err;
    EXPECT_EQ(countOf(run.err, "SaveWriter: progress cannot be saved"), 1u) << run.err;
}

// A restart would start from an older save than the one the run played to.
TEST_F(DataFolderTest, AScriptDoesNotRestartOnProgressThatWasNotSaved) {
    const std::string path = script("restart.txt", "wait 3.5\nexpect scene TitleScene\nrestart\nwait 1\n");
    Outcome run = play({"--script", path}, {{"VV_WRITE_FAULT", "ENOSPC"}});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(std::regex_search(run.out, std::regex("^game: " + path + " stops before its restart: progress not "
                                                                        "saved since .*\n$")))
        << run.out;
}

TEST_F(DataFolderTest, AFolderThatCannotBeUsedIsNamedWithItsCause) {
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    writeFile(dir / "file", "a file");
    struct Case {
        fs::path folder;
        std::string cause;
    } cases[] = {
        {dir / "dangling", "it is a symbolic link to " + (dir / "nowhere").string() + ", which does not exist"},
        {dir / "file", "it is a file, not a folder"},
        {dir / "file" / "data", (dir / "file").string() + " is a file, so it cannot be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        Outcome run = runProgram({"--headless", "--frames", "1", "--data-dir", c.folder.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "game: cannot use the data folder " + c.folder.string() + ": " + c.cause + "\n");
        EXPECT_EQ(run.err.find("File exists"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(dir / "nowhere")) << "nothing is made where the link points";
}

}  // namespace

// The file utility: search-path resolution, the writable folder, whole-file reads, atomic writes.
#include "services_fixture.h"

using engine::Files;
using namespace services_test;

namespace {

// Adds nothing to the fixture; a class of its own only gives these tests their suite name. SetUp
// builds a new folder and driver for each test, so paths, logs and files from one test do not
// reach the next.
class FilesTest : public ServicesTest {};

TEST_F(FilesTest, ResolvesTheFirstSearchPathThatHoldsTheName) {
    put("res/a/both.png", "a");
    put("res/b/both.png", "b");
    put("res/b/onlyB.png", "b");
    put("res/rootOnly.png", "root");
    put("res/a/sub/deep.csv", "deep");
    Files& files = Files::getInstance();
    files.addSearchPath("a");
    files.addSearchPath("b");

    struct Case {
        std::string name, expected;
    } cases[] = {
        {"both.png", root + "/a/both.png"},      // appended first, so it wins
        {"onlyB.png", root + "/b/onlyB.png"},
        {"rootOnly.png", root + "/rootOnly.png"},  // after every search path, the root
        {"sub/deep.csv", root + "/a/sub/deep.csv"},
        {"sub", ""},  // a folder is not a file
        {"nowhere.png", ""},
    };
    // Both calls must agree: an empty path and a false isFileExist mean the same thing. The folder
    // "sub" exists under a search path and still counts as not found by either.
    for (const Case& c : cases) {
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
        EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(FilesTest, SearchPathsAreAppendedInCallOrderRelativeToTheRoot) {
    fs::create_directories(root + "/first");
    fs::create_directories(root + "/second");
    // This folder lies outside the root, so it shows that an absolute search path is kept as given
    // and not joined to the root.
    fs::create_directories(dir + "/elsewhere");
    Files& files = Files::getInstance();
    files.addSearchPath("second");
    files.addSearchPath(dir + "/elsewhere");
    files.addSearchPath("first/");
    // A stored path ends in exactly one slash: "second" gains one, while "first/" keeps the one it
    // came with.
    const std::vector<std::string> expected = {root + "/second/", dir + "/elsewhere/",
                                               root + "/first/"};
    EXPECT_EQ(files.getSearchPaths(), expected);

    // Order, not name, decides: the later "first" does not overtake "second".
    put("res/first/x.txt", "first");
    // Both files are put before the first lookup of the name. Files keeps folder listings, so a
    // file added behind it after a lookup could go unseen until the paths change.
    put("res/second/x.txt", "second");
    EXPECT_EQ(files.fullPathForFilename("x.txt"), root + "/second/x.txt");

    files.clearSearchPaths();
    EXPECT_TRUE(files.getSearchPaths().empty());
    // With no search path left the lookup falls back to the root itself, and x.txt lies only in
    // its subfolders, so nothing is found.
    EXPECT_EQ(files.fullPathForFilename("x.txt"), "");
}

TEST_F(FilesTest, AMissingSearchPathIsKeptLoggedOnceAndUsedOnceItAppears) {
    Files& files = Files::getInstance();
    files.addSearchPath("later");
    files.addSearchPath("later");
    files.addSearchPath("present");  // missing too, logged on its own line
    // Duplicates are not merged: "later" twice and "present" once make three entries, though the
    // repeated path is logged a single time.
    ASSERT_EQ(files.getSearchPaths().size(), 3u);
    EXPECT_EQ(logs.count(root + "/later/"), 1u);
    EXPECT_EQ(logs.count(root + "/present/"), 1u);
    EXPECT_TRUE(logs.contains("does not exist"));

    // put also creates the folder. No lookup came before it, so "later" has not yet been listed as
    // missing.
    put("res/later/late.png", "x");
    EXPECT_EQ(files.fullPathForFilename("late.png"), root + "/later/late.png");
}

TEST_F(FilesTest, AMissLogsOncePerNameAndReturnsEmpty) {
    Files& files = Files::getInstance();
    // Three misses of one name must leave one log entry, and the miss of a second name below must
    // still get its own.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(files.fullPathForFilename("ghost.png"), "");
    EXPECT_EQ(files.fullPathForFilename("other.png"), "");
    EXPECT_EQ(logs.count("ghost.png"), 1u);
    EXPECT_EQ(logs.count("other.png"), 1u);
    // A query is not a miss worth reporting.
    logs.clear();
    EXPECT_FALSE(files.isFileExist("quiet.png"));
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(FilesTest, AbsolutePathsAreTakenAsTheyAre) {
    std::string abs = put("outside/file.bin", "x");
    Files& files = Files::getInstance();
    EXPECT_EQ(files.fullPathForFilename(abs), abs);
    // An absolute path is not searched for under the root, but its miss is reported like that of a
    // plain name.
    EXPECT_EQ(files.fullPathForFilename(dir + "/outside/none.bin"), "");
    EXPECT_EQ(logs.count("none.bin"), 1u);
}

TEST_F(FilesTest, TheWritableFolderIsAbsoluteEndsWithASlashAndIsCreated) {
    Files& files = Files::getInstance();
    // Two parent levels are missing and there is no closing slash; the call has to supply both.
    files.setWritablePath(dir + "/deep/er/save");
    std::string w = files.getWritablePath();
    EXPECT_EQ(w, dir + "/deep/er/save/");
    EXPECT_TRUE(fs::is_directory(w));

    // Removed behind our back: asked again, it is there again.
    fs::remove_all(dir + "/deep");
    // getWritablePath is more than a getter: it creates the folder again when it has gone, so a
    // path it has just returned can be written to.
    EXPECT_EQ(files.getWritablePath(), w);
    EXPECT_TRUE(fs::is_directory(w));

    // A relative folder becomes absolute.
    std::error_code ec;
    fs::path cwd = fs::current_path();
    // The working folder belongs to the whole process, so it is put back right after the call,
    // before any expectation runs.
    fs::current_path(dir);
    files.setWritablePath("rel");
    fs::current_path(cwd);
    // The working folder has already been restored here, so this holds only if "rel" was made
    // absolute when it was set and not when it was asked for.
    EXPECT_EQ(files.getWritablePath(), dir + "/rel/");
    EXPECT_TRUE(fs::is_directory(dir + "/rel"));
}

TEST_F(FilesTest, AFolderThatCannotBeCreatedIsLoggedOnceAndWritesFail) {
    // A plain file in the way stops folder creation for whichever user runs the test; taking away
    // permissions would not stop root.
    put("blocker", "a file where a folder should go");
    Files& files = Files::getInstance();
    logs.clear();
    files.setWritablePath(dir + "/blocker/save");
    // The path still comes back in its usual form when the folder could not be made. The failure
    // shows in the log and in the later write, not in this return value.
    std::string w = files.getWritablePath();
    EXPECT_EQ(w.back(), '/');
    EXPECT_EQ(logs.count("writable folder"), 1u);
    EXPECT_TRUE(logs.contains(dir + "/blocker/save/"));

    EXPECT_FALSE(files.writeAtomic(w + "Item.csv", "id\n"));
    EXPECT_TRUE(logs.contains("cannot write " + w + "Item.csv"));
    EXPECT_EQ(files.getContents(w + "Item.csv"), std::nullopt);
}

TEST_F(FilesTest, ReadsWholeFilesExactly) {
    std::string binary;
    // Every byte value once, zero, CR and LF included, so a read that stops at a zero byte or
    // translates line ends would differ.
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    // The total is 256 + 200000 + 3 = 200259 bytes; the "end" after the long run of zeros shows
    // that the tail was read too.
    binary += std::string(200000, '\0') + "end";
    put("res/r/bin.dat", binary);
    put("res/r/empty.csv", "");
    put("res/r/text.csv", "id,isGet\r\n1001,0");
    fs::create_directories(dir + "/folder");
    Files& files = Files::getInstance();
    files.addSearchPath("r");

    EXPECT_EQ(files.getContents(root + "/r/bin.dat"), binary);
    // An empty file is a successful read of an empty string, which callers must keep apart from
    // the nullopt of a failed read.
    EXPECT_EQ(files.getContents(root + "/r/empty.csv"), std::string());
    EXPECT_EQ(files.getContents("text.csv"), "id,isGet\r\n1001,0");  // resolved by name

    struct Bad {
        std::string path;
    } bad[] = {{dir + "/missing.csv"}, {"missing-by-name.csv"}, {dir + "/folder"}};
    for (const Bad& b : bad) {
        // Cleared for each case, so that a line logged for one bad path cannot satisfy the check
        // of the next.
        logs.clear();
        EXPECT_EQ(files.getContents(b.path), std::nullopt) << b.path;
        EXPECT_TRUE(logs.contains("cannot read")) << b.path;
    }
}

TEST_F(FilesTest, AtomicWriteReplacesTheWholeContent) {
    Files& files = Files::getInstance();
    std::string target = files.getWritablePath() + "Item.csv";
    ASSERT_TRUE(files.writeAtomic(target, std::string(5000, 'x')));
    // 5 bytes over 5000: a write in place without truncation would leave 4995 old bytes behind the
    // new ones.
    ASSERT_TRUE(files.writeAtomic(target, "short"));
    EXPECT_EQ(slurp(target), "short");
    ASSERT_TRUE(files.writeAtomic(target, ""));
    EXPECT_EQ(files.getContents(target), std::string());
    // Nothing but the target is left in the folder.
    EXPECT_EQ(listing(data), std::vector<std::string>{"Item.csv"});
}

TEST_F(FilesTest, InjectedFailuresLeaveTheOldFileIntact) {
    Files& files = Files::getInstance();
    std::string target = files.getWritablePath() + "Condition.csv";
    ASSERT_TRUE(files.writeAtomic(target, "old content"));

    // Stage 1: fails before anything is written.
    files.setFailureInjection(1);
    logs.clear();
    EXPECT_FALSE(files.writeAtomic(target, "new content"));
    EXPECT_TRUE(logs.contains("Condition.csv"));
    EXPECT_EQ(slurp(target), "old content");
    EXPECT_EQ(listing(data), std::vector<std::string>{"Condition.csv"});

    // Stage 2: the temporary file is complete but the rename never happens, as after a crash.
    files.setFailureInjection(2);
    logs.clear();
    EXPECT_FALSE(files.writeAtomic(target, "new content"));
    EXPECT_TRUE(logs.contains("Condition.csv"));
    EXPECT_EQ(files.getContents(target), "old content");
    std::vector<std::string> left = listing(data);
    ASSERT_EQ(left.size(), 2u);
    // The folder holds two names, and the one that is not the target is the temporary copy,
    // whichever sorts first.
    std::string temp = left[0] == "Condition.csv" ? left[1] : left[0];
    EXPECT_EQ(slurp(data + temp), "new content");

    // Back to normal: the next write succeeds and the leftover does not get in the way.
    files.setFailureInjection(0);
    // The leftover copy still holds "new content". It must neither block this write nor end up in
    // the target, and the listing below shows that it is gone afterwards.
    EXPECT_TRUE(files.writeAtomic(target, "newer"));
    EXPECT_EQ(slurp(target), "newer");
    EXPECT_EQ(listing(data), std::vector<std::string>{"Condition.csv"});
}

// The commit hook sees each write at the moment a crash would leave the old file beside the
// complete temporary copy; a write that fails earlier never reaches it.
TEST_F(FilesTest, TheCommitHookRunsBetweenTheSyncedCopyAndTheRename) {
    Files& files = Files::getInstance();
    std::string target = files.getWritablePath() + "Item.csv";
    ASSERT_TRUE(files.writeAtomic(target, "old"));
    std::vector<std::string> seen;
    // The hook is given the target path, and the copy lies beside it under the same name plus
    // ".tmp". The lambda holds seen by reference, so the hook must be removed before this test
    // returns.
    files.setCommitHook([&](const std::string& path) {
        seen.push_back(path + " holds " + slurp(path) + ", its copy " + slurp(path + ".tmp"));
    });
    EXPECT_TRUE(files.writeAtomic(target, "new"));
    // Stage 1 fails before the copy exists, so "never" must not show up in seen.
    files.setFailureInjection(1);
    EXPECT_FALSE(files.writeAtomic(target, "never"));
    files.setFailureInjection(0);
    files.reset();
    files.setWritablePath(data);
    EXPECT_TRUE(files.writeAtomic(target, "kept"));  // the hook outlives a reset
    files.setCommitHook(nullptr);
    EXPECT_TRUE(files.writeAtomic(target, "last"));
    // Five writes leave two entries: "old" came before the hook was set, "never" failed too early,
    // and "last" came after the hook was removed.
    EXPECT_EQ(seen, (std::vector<std::string>{target + " holds old, its copy new", target + " holds new, its copy kept"}));
    EXPECT_EQ(slurp(target), "last");
}

TEST_F(FilesTest, AWriteThatCannotHappenReturnsFalseAndLogs) {
    Files& files = Files::getInstance();
    fs::create_directories(data + "taken");
    // Three causes: a parent folder that does not exist and is not created by the write, a target
    // that is a folder, and an empty path.
    struct Case {
        std::string path;
    } cases[] = {{dir + "/no/such/folder/x.csv"}, {data + "taken"}, {""}};
    for (const Case& c : cases) {
        logs.clear();
        EXPECT_FALSE(files.writeAtomic(c.path, "data")) << c.path;
        EXPECT_FALSE(logs.lines().empty()) << c.path;
    }
    // The rename over the folder failed: the folder is as it was and no temporary file is left.
    EXPECT_TRUE(fs::is_directory(data + "taken"));
    EXPECT_EQ(listing(data), std::vector<std::string>{"taken"});
}

TEST_F(FilesTest, RemovesAndRenamesFiles) {
    Files& files = Files::getInstance();
    std::string a = put("data/a.txt", "A");
    std::string b = data + "b.txt";
    EXPECT_TRUE(files.renameFile(a, b));
    EXPECT_FALSE(fs::exists(a));
    EXPECT_EQ(slurp(b), "A");
    logs.clear();
    // The source has already moved. The failed call must leave the earlier result in b untouched.
    EXPECT_FALSE(files.renameFile(a, b));
    EXPECT_TRUE(logs.contains("cannot rename"));
    EXPECT_EQ(slurp(b), "A");

    EXPECT_TRUE(files.removeFile(b));
    EXPECT_FALSE(fs::exists(b));
    // Removing a file that is not there returns false, so true means that a file was really
    // removed.
    EXPECT_FALSE(files.removeFile(b));
}

TEST_F(FilesTest, ResetForgetsPathsAndTakesTheRootFromTheEnvironment) {
    Files& files = Files::getInstance();
    fs::create_directories(root + "/p");
    files.addSearchPath("p");
    // Set on purpose before the reset, so that the write further down succeeds only if reset turns
    // it off.
    files.setFailureInjection(1);
    const char* saved = std::getenv("VV_RESOURCES");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv or
    // unsetenv changes the variable.
    std::string savedValue = saved ? saved : "";

    setenv("VV_RESOURCES", root.c_str(), 1);
    files.reset();
    EXPECT_EQ(files.getResourceRoot(), root);
    EXPECT_TRUE(files.getSearchPaths().empty());
    std::string w = data + "after-reset/";
    // Naming the folder is enough to have it created; writeAtomic does not make missing parents,
    // yet the next write succeeds.
    files.setWritablePath(w);
    EXPECT_TRUE(files.writeAtomic(w + "x", "ok"));  // injection is off again

    unsetenv("VV_RESOURCES");
    files.reset();
    EXPECT_EQ(files.getResourceRoot(), "");
    // The environment outlives the test, so the old value is put back. If there was none, the
    // unsetenv above has already restored that state.
    if (saved) setenv("VV_RESOURCES", savedValue.c_str(), 1);
}

}  // namespace

// A resource root given relative to the working folder: a file found under it can be read by
// the path the lookup gave, as the picture cache does.
TEST_F(FilesTest, ARelativeRootGivesPathsThatReadBack) {
    Files& files = Files::getInstance();
    // The fixture's root itself ends in "/res", so the picture lies in a second "res" below it.
    fs::create_directories(root + "/res/Images");
    std::ofstream(root + "/res/Images/pic.png") << "bytes";
    const fs::path before = fs::current_path();
    fs::current_path(fs::path(root).parent_path());
    // Just the last part of the root, "res", which names the right folder only while the working
    // folder is its parent.
    files.setResourceRoot(fs::path(root).filename().string());
    files.addSearchPath("res/Images");
    std::string path = files.fullPathForFilename("pic.png");
    // Moving back before the reads is the point of the test: a path that still depended on the
    // working folder would no longer open.
    fs::current_path(before);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(files.getContents(path), std::optional<std::string>("bytes"));
    EXPECT_EQ(files.getContents("pic.png"), std::optional<std::string>("bytes"));
}

// The file utility answers name lookups from folder listings it keeps: what changes through Files
// or through the search paths is seen at once; what another program changes waits for the paths.
#include <unistd.h>

#include "engine/SceneFile.h"
#include "engine/TextureCache.h"
#include "services_fixture.h"

using engine::Files;
using namespace services_test;

namespace {

class FilesCacheTest : public ServicesTest {};

TEST_F(FilesCacheTest, AFileWrittenRemovedOrRenamedThroughFilesIsSeenAtOnce) {
    fs::create_directories(root + "/pics/sub");
    Files& files = Files::getInstance();
    files.addSearchPath("pics");
    // Both folders listed, and both names remembered as missing.
    ASSERT_EQ(files.resolvePath("new.png"), "");
    ASSERT_EQ(files.resolvePath("sub/deep.png"), "");

    ASSERT_TRUE(files.writeAtomic(root + "/pics/new.png", "png"));
    ASSERT_TRUE(files.writeAtomic(root + "/pics/sub/deep.png", "deep"));
    EXPECT_EQ(files.fullPathForFilename("new.png"), root + "/pics/new.png");
    EXPECT_EQ(files.getContents("sub/deep.png"), std::optional<std::string>("deep"));

    ASSERT_TRUE(files.renameFile(root + "/pics/new.png", root + "/pics/moved.png"));
    EXPECT_FALSE(files.isFileExist("new.png"));
    EXPECT_EQ(files.resolvePath("moved.png"), root + "/pics/moved.png");

    ASSERT_TRUE(files.removeFile(root + "/pics/moved.png"));
    EXPECT_FALSE(files.isFileExist("moved.png"));
    EXPECT_EQ(files.getContents("moved.png"), std::nullopt);
}

TEST_F(FilesCacheTest, AWriteIntoAFolderThatWasMissingWhenListedIsSeen) {
    Files& files = Files::getInstance();
    files.addSearchPath("late");
    ASSERT_FALSE(files.isFileExist("a.csv"));  // "late" listed as missing
    fs::create_directories(root + "/late");
    put("res/late/other.csv", "other");  // by another program
    ASSERT_TRUE(files.writeAtomic(root + "/late/a.csv", "a"));
    EXPECT_EQ(files.resolvePath("a.csv"), root + "/late/a.csv");
    // The folder is listed afresh, so what was already in it is found as well.
    EXPECT_EQ(files.resolvePath("other.csv"), root + "/late/other.csv");
}

TEST_F(FilesCacheTest, ChangingThePathsResolvesEveryNameAnew) {
    put("res/a/both.png", "a");
    put("res/b/both.png", "b");
    put("res/b/onlyB.png", "b");
    Files& files = Files::getInstance();
    files.addSearchPath("b");
    ASSERT_EQ(files.resolvePath("both.png"), root + "/b/both.png");
    ASSERT_EQ(files.resolvePath("onlyA.png"), "");

    // A path added later is seen; names found before stay where they were (it comes last).
    put("res/a/onlyA.png", "a");
    files.addSearchPath("a");
    EXPECT_EQ(files.resolvePath("onlyA.png"), root + "/a/onlyA.png");
    EXPECT_EQ(files.resolvePath("both.png"), root + "/b/both.png");

    // In the other order the same name resolves elsewhere.
    files.clearSearchPaths();
    files.addSearchPath("a");
    files.addSearchPath("b");
    EXPECT_EQ(files.resolvePath("both.png"), root + "/a/both.png");
    EXPECT_EQ(files.resolvePath("onlyB.png"), root + "/b/onlyB.png");

    // A new root moves the relative paths' fallback with it.
    const std::string other = dir + "/other";
    put("other/rootOnly.png", "x");
    EXPECT_EQ(files.resolvePath("rootOnly.png"), "");
    files.setResourceRoot(other);
    EXPECT_EQ(files.resolvePath("rootOnly.png"), other + "/rootOnly.png");
}

TEST_F(FilesCacheTest, AFileAnotherProgramAddsToAListedFolderWaitsForThePathsToChange) {
    put("res/pics/first.png", "1");
    Files& files = Files::getInstance();
    files.addSearchPath("pics");
    ASSERT_TRUE(files.isFileExist("first.png"));  // lists "pics"

    put("res/pics/second.png", "2");
    put("res/pics/sub/third.png", "3");  // in a folder the listing of "pics" does not hold
    fs::remove(root + "/pics/first.png");
    EXPECT_FALSE(files.isFileExist("second.png"));
    EXPECT_FALSE(files.isFileExist("sub/third.png"));
    EXPECT_TRUE(files.isFileExist("first.png"));
    // Absolute paths are always asked of the disk.
    EXPECT_TRUE(files.isFileExist(root + "/pics/second.png"));
    EXPECT_FALSE(files.isFileExist(root + "/pics/first.png"));

    files.addSearchPath("elsewhere");
    EXPECT_EQ(files.resolvePath("second.png"), root + "/pics/second.png");
    EXPECT_EQ(files.resolvePath("sub/third.png"), root + "/pics/sub/third.png");
    EXPECT_FALSE(files.isFileExist("first.png"));
}

TEST_F(FilesCacheTest, NamesThatAreNotPlainAndUnlistableFoldersAreAskedOfTheDisk) {
    put("res/pics/a.png", "a");
    put("res/pics/sub/b.png", "b");
    Files& files = Files::getInstance();
    files.addSearchPath("pics");
    struct Case {
        std::string name, expected;
    } cases[] = {
        {"./a.png", root + "/pics/./a.png"},
        {"sub//b.png", root + "/pics/sub//b.png"},
        {"sub/../a.png", root + "/pics/sub/../a.png"},
        {"sub/", ""},  // a folder
        {"sub", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(files.resolvePath(c.name), c.expected) << c.name;

    if (::geteuid() != 0) {  // the owner of every folder reads it anyway
        put("res/locked/c.png", "c");
        fs::permissions(root + "/locked", fs::perms::owner_exec);
        files.addSearchPath("locked");
        EXPECT_EQ(files.resolvePath("c.png"), root + "/locked/c.png");
        EXPECT_EQ(files.resolvePath("none.png"), "");
        fs::permissions(root + "/locked", fs::perms::owner_all);
    }
}

TEST_F(FilesCacheTest, AMissingPictureIsFoundOnceItCanBe) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    Files& files = Files::getInstance();
    fs::create_directories(root + "/pics");
    files.addSearchPath("pics");
    EXPECT_EQ(cache.addImage("late.png"), nullptr);
    EXPECT_EQ(cache.addImage("late.png"), nullptr);
    EXPECT_EQ(logs.count("TextureCache: cannot load picture \"late.png\""), 1u);

    // Written through Files: found at the next use.
    ASSERT_TRUE(files.writeAtomic(root + "/pics/late.png", "bytes"));
    engine::Texture* late = cache.addImage("late.png");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->getPath(), root + "/pics/late.png");

    // In a search path added after the miss: found as well.
    EXPECT_EQ(cache.addImage("other.png"), nullptr);
    put("res/more/other.png", "bytes");
    files.addSearchPath("more");
    ASSERT_NE(cache.addImage("other.png"), nullptr);
}

TEST_F(FilesCacheTest, SceneFilesAreReadThroughTheNameTheyResolveTo) {
    // A scene found under a relative search path without a root reads back by the path found.
    const fs::path before = fs::current_path();
    fs::create_directories(dir + "/work/scenes");
    fs::copy_file(std::string(VV_FIXTURE_SCENE_DIR) + "/GoodHundred.csb",
                  dir + "/work/scenes/GoodHundred.csb");
    Files& files = Files::getInstance();
    files.setResourceRoot("");
    fs::current_path(dir + "/work");
    files.addSearchPath("scenes");
    fs::current_path(before);
    EXPECT_EQ(files.getSearchPaths().back(), dir + "/work/scenes/");
    EXPECT_NE(engine::SceneFile::createNodeWithFile("GoodHundred.csb"), nullptr);
}

}  // namespace

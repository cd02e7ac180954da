// Scene files that cannot be used: each gives null and exactly one log line naming the file.
#include <optional>
#include <random>

#include "engine/Log.h"
#include "scenefile_fixture.h"

using namespace engine;

namespace {

// The standard fixes the output of mt19937, so a seed gives the same bytes on each run and
// platform, and a failing case can be repeated from its seed alone.
std::string randomBytes(unsigned seed, size_t length) {
    std::mt19937 random(seed);
    std::string bytes(length, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

}  // namespace

TEST_F(SceneFileTest, UnusableFilesGiveNullAndOneLineNamingTheFile) {
    const std::string good = compiled("GoodScene.csb");
    // Guards the edits below: replace() throws when its start lies past the end, and the 12-byte
    // cut has to be shorter than the file.
    ASSERT_GT(good.size(), 64u);
    std::string foreignId = good;
    // A FlatBuffer keeps its four-character identifier at byte 4, after the root offset. Only that
    // changes here; the rest of the scene stays intact.
    foreignId.replace(4, 4, "ABCD");
    std::string taggedRandom = randomBytes(7, 600);
    // With the right identifier, the noise gets past the identifier check and has to be refused by
    // a later one.
    taggedRandom.replace(4, 4, "VVSC");
    std::ifstream picture(std::string(VV_FIXTURE_DIR) + "/scenes/pic4x3.png", std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(picture), {});

    struct Case {
        const char* file;
        std::optional<std::string> bytes;  // written to the temporary folder; unset: as found
    };
    const Case cases[] = {
        {"NoSuchScene.csb", std::nullopt},
        {"Empty.csb", std::string()},
        {"Short.csb", std::string("VVSC")},
        {"Truncated.csb", good.substr(0, good.size() / 2)},
        {"HeadOnly.csb", good.substr(0, 12)},
        {"Random.csb", randomBytes(1, 600)},
        {"TaggedRandom.csb", taggedRandom},
        {"ForeignId.csb", foreignId},
        {"Picture.csb", png},
        {"BadNoRoot.csb", std::nullopt},
        {"BadNumber.csb", std::nullopt},
        {"BadSize.csb", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Entries without bytes are left to the search paths. An entry with bytes is written even
        // when they are empty, which makes a file of length zero.
        if (c.bytes) write(c.file, *c.bytes);
        LogCapture capture;
        EXPECT_EQ(SceneFile::createNodeWithFile(c.file), nullptr);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find(c.file), std::string::npos) << capture.lines()[0];
    }
}

TEST_F(SceneFileTest, TheLogLineSaysWhatIsWrong) {
    struct Case {
        const char* file;
        const char* says;
    };
    write("Random.csb", randomBytes(3, 100));
    // The same seed gives the same 100 bytes as above, so the four identifier bytes alone turn
    // "not a scene file" into "damaged".
    std::string tagged = randomBytes(3, 100);
    tagged.replace(4, 4, "VVSC");
    write("TaggedRandom.csb", tagged);
    const Case cases[] = {
        {"NoSuchScene.csb", "cannot find"},
        {"Random.csb", "not a scene file"},
        {"TaggedRandom.csb", "damaged"},
        {"BadNoRoot.csb", "no root"},
        {"BadNumber.csb", "\"spin\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture capture;
        EXPECT_EQ(SceneFile::createNodeWithFile(c.file), nullptr);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find(c.says), std::string::npos) << capture.lines()[0];
    }
}

// Each attempt has its own capture, so a loader that remembered names already reported would show
// a count of 0 on the second round.
TEST_F(SceneFileTest, AMissingFileIsReportedEveryTime) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogCapture capture;
        EXPECT_EQ(SceneFile::createNodeWithFile("NoSuchScene.csb"), nullptr);
        EXPECT_EQ(capture.count("NoSuchScene.csb"), 1u) << "attempt " << attempt;
    }
    LogCapture capture;
    EXPECT_EQ(SceneFile::createNodeWithFile(""), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(SceneFileTest, EveryCutOfAGoodBufferIsRefusedOrComplete) {
    // A buffer cut anywhere either fails verification with one line, or lost only trailing padding
    // and still builds the whole scene without a word.
    const std::string good = compiled("GoodScene.csb");
    ASSERT_FALSE(good.empty());
    // Runs from no bytes at all to one byte short of the full file, so the complete buffer itself
    // is never tried.
    for (size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        LogCapture capture;
        Node* root = SceneFile::createNodeWithData(good.substr(0, length), "Cut.csb");
        if (root) {
            // A cut buffer may build only if at most eight bytes are gone. With a file of 1000
            // bytes, a cut to 992 could pass but a cut to 991 could not.
            EXPECT_GE(length, good.size() - 8);
            EXPECT_EQ(root->getChildrenCount(), 12u);
            EXPECT_TRUE(capture.lines().empty());
        } else {
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_NE(capture.lines()[0].find("Cut.csb"), std::string::npos);
        }
        // Drained in each round, so that trees built from the last few cuts do not pile up until
        // TearDown.
        ReleasePool::getInstance().drain();
    }
}

TEST_F(SceneFileTest, RandomBuffersNeverBuildAndAreEachReportedOnce) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        // Lengths run from 16 bytes for seed 0 to 16 + 199 * 7 = 1409 for the last seed, so there
        // is always room for the identifier at bytes 4 to 7.
        std::string bytes = randomBytes(seed, 16 + seed * 7);
        // Odd seeds carry the scene identifier and even ones do not, so half of the buffers test
        // the identifier check and half what comes after it.
        if (seed % 2) bytes.replace(4, 4, "VVSC");
        LogCapture capture;
        EXPECT_EQ(SceneFile::createNodeWithData(bytes, "Noise.csb"), nullptr);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find("Noise.csb"), std::string::npos);
    }
}

// Shipped files: the manifest of a resource root (its seal, its entries) and every read of a file
// that it lists checked against it, as the game reads its tables, scene files and pictures.
#include "engine/ContentHash.h"
#include "engine/Manifest.h"
#include "engine/PictureHeader.h"
#include "engine/TextureCache.h"
#include "services_fixture.h"

using engine::Files;
using engine::Manifest;
using namespace services_test;

namespace {

// Adds a sealed manifest to the fixture's root. A test ships files first and then damages them
// with put or fs::remove, behind the back of Files, as a broken installation would.
class ShippedFilesTest : public ServicesTest {
protected:
    // The files (path under the root -> bytes) written and listed in a sealed manifest.
    void ship(const std::vector<std::pair<std::string, std::string>>& files) {
        // Size and hash are taken from the bytes in memory, and the path is relative to the root
        // without a leading slash. That is the form in which the manifest is searched and damage
        // is logged.
        std::vector<Manifest::File> listed;
        for (const auto& [path, bytes] : files) {
            put("res/" + path, bytes);
            listed.push_back({path, bytes.size(), engine::contentHash(bytes)});
        }
        put(std::string("res/") + Manifest::FILE_NAME, Manifest::write(listed));
        Files::getInstance().setResourceRoot(root);  // a new root: the manifest is read anew
    }
    // The whole log line, with the path relative to the root. Tests count it, so they pin the
    // wording as well as how often it is told.
    std::string damageLine(const std::string& path, const std::string& why) {
        return "Files: installation damaged: " + path + " cannot be read (" + why + ")";
    }
};

// 15 bytes with no line end at the close. Changing the last letter keeps the length, so only the
// hash can tell the difference.
const std::string kTable = "id,text\n1,a\n2,b";

TEST(ContentHash, EveryFlippedBitAndEveryLengthChangesIt) {
    std::string bytes(257, '\0');
    // 7 is odd, so the first 256 bytes take 256 different values. The last one, 256 * 7 = 1792, is
    // 0 modulo 256, which makes the byte cut off further down a zero byte.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    const uint64_t original = engine::contentHash(bytes);
    size_t unchanged = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string changed = bytes;
            changed[i] = static_cast<char>(changed[i] ^ (1 << bit));
            if (engine::contentHash(changed) == original) ++unchanged;
        }
    }
    // Counted over all 257 * 8 = 2056 flips and checked once, so that a poor hash gives one
    // failure and not thousands.
    EXPECT_EQ(unchanged, 0u);
    // Zero bytes cut off or added.
    EXPECT_NE(engine::contentHash(bytes.substr(0, 256)), original);
    EXPECT_NE(engine::contentHash(bytes + std::string(1, '\0')), original);
    // In chunks, the same value.
    engine::ContentHasher chunks;
    // 257 is 19 * 13 + 10, so the last chunk has 10 bytes and min keeps it from reading past the
    // end.
    for (size_t at = 0; at < bytes.size(); at += 13) chunks.add(bytes.data() + at, std::min<size_t>(13, bytes.size() - at));
    EXPECT_EQ(chunks.value(), original);
}

TEST(ManifestReading, AManifestThatIsNotAsWrittenDoesNotRead) {
    // Given with b before a, so that the order of the entries checked below comes from sorting and
    // not from the input.
    const std::string sound = Manifest::write({{"res/b.csv", 3, 0x1234}, {"res/a.csv", 5, 0xabcd}});
    struct Case {
        const char* what;
        std::string bytes;
        std::string why;  // "" for sound
    } cases[] = {
        {"as written", sound, ""},
        {"empty", "", "it is empty"},
        {"cut off in a line", sound.substr(0, sound.size() / 2), "it ends before its seal"},
        {"cut off before its seal line", sound.substr(0, sound.rfind("seal ")), "it ends before its seal"},
        {"grown after its seal", sound + "0000000000000000 1 res/c.csv\n", "it goes on after its seal"},
        {"one byte changed", sound.substr(0, 80) + "9" + sound.substr(81), "its seal does not match its content"},
    };
    // An empty reason stands for a sound manifest, and the state must agree with it. A new
    // Manifest for each case keeps one result from leaking into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Manifest m;
        m.read(c.bytes);
        EXPECT_EQ(m.state(), c.why.empty() ? Manifest::State::SOUND : Manifest::State::DAMAGED);
        EXPECT_EQ(m.why(), c.why);
    }
    Manifest m;
    m.read(sound);
    ASSERT_EQ(m.entries().size(), 2u);
    EXPECT_EQ(m.entries()[0].path, "res/a.csv");  // sorted
    ASSERT_NE(m.find("res/b.csv"), nullptr);
    EXPECT_EQ(m.find("res/b.csv")->size, 3u);
    EXPECT_EQ(m.find("res/b.csv")->hash, 0x1234u);
    // find needs the full path under the root, while hasFileNamed also accepts the bare file name:
    // "b.csv" matches the entry "res/b.csv".
    EXPECT_EQ(m.find("b.csv"), nullptr);
    EXPECT_TRUE(m.hasFileNamed("b.csv"));
    EXPECT_FALSE(m.hasFileNamed("c.csv"));
}

TEST_F(ShippedFilesTest, AReadOfAShippedFileGivesItsBytesOnlyWhileTheyAreTheShippedOnes) {
    ship({{"tables/t.csv", kTable}});
    Files& files = Files::getInstance();
    files.addSearchPath("tables");
    ASSERT_EQ(files.getContents("t.csv"), std::optional<std::string>(kTable));
    struct Case {
        const char* what;
        std::string bytes;
        std::string why;
    } cases[] = {
        {"truncated", kTable.substr(0, 5), "it is shorter than the shipped file"},
        {"one byte changed", "id,text\n1,a\n2,c", "its content differs from the shipped file"},
        {"appended", kTable + "\n3,c", "it is longer than the shipped file"},
        {"empty", "", "it is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        // Overwritten without Files knowing. The name still resolves, so the changed bytes are
        // caught by the read itself.
        put("res/tables/t.csv", c.bytes);
        // The count goes on rising over the cases, so each one compares with the value it started
        // from.
        const unsigned long before = files.getDamageCount();
        EXPECT_EQ(files.getContents("t.csv"), std::nullopt);
        EXPECT_EQ(files.getDamage("t.csv"), c.why);
        EXPECT_EQ(logs.count(damageLine("tables/t.csv", c.why)), 1u);
        // Read again: refused again and counted, told once.
        EXPECT_EQ(files.getContents(root + "/tables/t.csv"), std::nullopt);
        // One refusal by name and one by absolute path make two; asking getDamage in between adds
        // nothing.
        EXPECT_EQ(files.getDamageCount(), before + 2);
        EXPECT_EQ(logs.count(damageLine("tables/t.csv", c.why)), 1u);
    }
    // Repaired: read again, the damage forgotten.
    put("res/tables/t.csv", kTable);
    // A read that passes the check clears the remembered reason, so repairing the file is enough,
    // without a reset or a change of paths.
    EXPECT_EQ(files.getContents("t.csv"), std::optional<std::string>(kTable));
    EXPECT_EQ(files.getDamage("t.csv"), "");
}

TEST_F(ShippedFilesTest, AMissingShippedFileIsDamageWhereverItIsLookedFor) {
    ship({{"pics/a.png", "png"}, {"pics/sub/b.png", "png"}});
    Files& files = Files::getInstance();
    files.addSearchPath("pics");
    // Removed before the first lookup, so no kept listing still holds the name.
    fs::remove(root + "/pics/a.png");
    // Through a lookup by name, a read by name and a read by path.
    const unsigned long before = files.getDamageCount();
    // The lookup alone already counts as damage, because the manifest lists a file that this name
    // would reach through the search path.
    EXPECT_EQ(files.resolvePath("a.png"), "");
    EXPECT_EQ(files.getDamage("a.png"), "it is missing");
    EXPECT_EQ(files.getContents("a.png"), std::nullopt);
    EXPECT_EQ(files.getContents(root + "/pics/a.png"), std::nullopt);
    // One each for the lookup, the read by name and the read by path. All three concern the same
    // file and reason, hence the single log line.
    EXPECT_EQ(files.getDamageCount(), before + 3);
    EXPECT_EQ(logs.count(damageLine("pics/a.png", "it is missing")), 1u);
    // A name that nothing ships is only missing.
    EXPECT_EQ(files.resolvePath("c.png"), "");
    EXPECT_EQ(files.getDamage("c.png"), "");
    EXPECT_EQ(files.getDamageCount(), before + 3);
}

TEST_F(ShippedFilesTest, FilesTheManifestDoesNotListAndRootsWithoutOneAreReadAsTheyAre) {
    ship({{"tables/t.csv", kTable}});
    put("res/tables/extra.csv", "mine");
    Files& files = Files::getInstance();
    files.addSearchPath("tables");
    // A file that the manifest does not list is returned unchecked, even from a folder that holds
    // shipped files.
    EXPECT_EQ(files.getContents("extra.csv"), std::optional<std::string>("mine"));
    // The same bytes under a root without a manifest: nothing to check against.
    fs::remove(root + "/" + Manifest::FILE_NAME);
    put("res/tables/t.csv", "changed");
    // Setting the same root again makes Files look for the manifest anew. With the old one still
    // in force, the 7 bytes of "changed" would be refused as shorter than the 15 shipped.
    files.setResourceRoot(root);
    files.addSearchPath("tables");
    EXPECT_EQ(files.getManifest().state(), Manifest::State::NONE);
    EXPECT_EQ(files.getContents("t.csv"), std::optional<std::string>("changed"));
    EXPECT_EQ(files.getDamage("t.csv"), "");
}

TEST_F(ShippedFilesTest, ADamagedManifestMakesEveryShippedFileDamaged) {
    ship({{"tables/t.csv", kTable}});
    const std::string manifest = slurp(root + "/" + Manifest::FILE_NAME);
    // The text up to the seal is still sound; the extra line alone is enough to have the whole
    // manifest refused.
    put(std::string("res/") + Manifest::FILE_NAME, manifest + "more\n");
    Files& files = Files::getInstance();
    files.setResourceRoot(root);
    files.addSearchPath("tables");
    EXPECT_EQ(files.getManifest().state(), Manifest::State::DAMAGED);
    // The bytes of t.csv were never touched. They are refused because no sound entry is left to
    // check them against.
    EXPECT_EQ(files.getContents("t.csv"), std::nullopt);
    EXPECT_EQ(logs.count(damageLine(Manifest::FILE_NAME, "it goes on after its seal")), 1u);
    // The file's reason points to the manifest, while the log line names the manifest itself and
    // what is wrong with it.
    EXPECT_EQ(files.getDamage("t.csv"), "the manifest of the shipped files cannot be read");
}

TEST_F(ShippedFilesTest, TheCheckOfAShippedFileReadsItWithoutKeepingIt) {
    ship({{"tables/t.csv", kTable}});
    Files& files = Files::getInstance();
    const std::string path = root + "/tables/t.csv";
    EXPECT_EQ(files.checkShipped(path), "");
    struct Case {
        const char* what;
        // Each damage runs on a freshly restored file, inside the loop and not while the table is
        // built.
        std::function<void()> damage;
        std::string why;
    } cases[] = {
        {"truncated", [&] { put("res/tables/t.csv", "id"); }, "it is shorter than the shipped file"},
        {"one byte changed", [&] { put("res/tables/t.csv", "id,text\n1,a\n2,c"); }, "its content differs from the shipped file"},
        {"appended", [&] { put("res/tables/t.csv", kTable + std::string(70000, 'x')); }, "it is longer than the shipped file"},
        {"empty", [&] { put("res/tables/t.csv", ""); }, "it is empty"},
        {"missing", [&] { fs::remove(path); }, "it is missing"},
        {"a folder", [&] { fs::remove(path); fs::create_directories(path); }, "it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // remove_all takes away a folder as well as a file and accepts a path that is already
        // gone, so whatever one case leaves behind, the next can write the file again.
        fs::remove_all(path, ec);
        put("res/tables/t.csv", kTable);
        c.damage();
        EXPECT_EQ(files.checkShipped(path), c.why);
        // checkShipped records its finding like a read does, so getDamage gives the same reason
        // without a read in between.
        EXPECT_EQ(files.getDamage(path), c.why);
    }
    // A file the manifest does not list has nothing to be checked against.
    EXPECT_EQ(files.checkShipped(put("res/tables/other.csv", "x")), "");
}

TEST_F(ShippedFilesTest, ADamagedPictureIsNotAMissingOneAndIsToldAgainAtItsNextUse) {
    ship({{"pics/a.png", "\x89PNG\r\n\x1a\n"}});
    Files& files = Files::getInstance();
    files.addSearchPath("pics");
    // The first 4 of the 8 shipped bytes, so the size already gives the damage away.
    put("res/pics/a.png", "\x89PNG");
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const unsigned long before = files.getDamageCount();
    EXPECT_EQ(cache.addImage("a.png"), nullptr);
    EXPECT_EQ(cache.addImage("a.png"), nullptr);
    // The cache does not remember a refused picture as missing: the second addImage goes back to
    // Files, which counts the damage again but logs it once.
    EXPECT_EQ(files.getDamageCount(), before + 2);  // read (and refused) each time
    EXPECT_EQ(logs.count("TextureCache: cannot load picture \"a.png\""), 0u);
    EXPECT_EQ(logs.count(damageLine("pics/a.png", "it is shorter than the shipped file")), 1u);
}

TEST(PictureHeader, DeclaredSizesAreReadAndBounded) {
    // Writes the highest byte first, the order PNG uses: 640 is 0x280 and becomes the bytes 00 00
    // 02 80.
    auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    // Just the signature and the start of the IHDR chunk, 29 bytes without checksum or pixels;
    // reading the declared size must need no more. The 13 is the length of the chunk's data: two
    // sizes of 4 bytes and 5 further bytes.
    auto png = [&](uint32_t w, uint32_t h) {
        return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) + std::string(5, '\0');
    };
    struct Case {
        std::string bytes;
        bool read;
        int width, height;
        // The bound applies to each side and not to the area: 4096 x 4096 passes, while 4097 x 1
        // does not. A width too large for int is read as the largest int, since a negative value
        // could slip under the bound.
        bool within;
    } cases[] = {
        {png(640, 1385), true, 640, 1385, true},
        {png(4096, 4096), true, 4096, 4096, true},
        {png(4097, 1), true, 4097, 1, false},
        {png(30000, 30000), true, 30000, 30000, false},
        {png(0xFFFFFFFFu, 2), true, 0x7FFFFFFF, 2, false},
        {"GIF89a", false, 0, 0, true},
        {"", false, 0, 0, true},
    };
    for (const Case& c : cases) {
        engine::PictureSize size;
        EXPECT_EQ(engine::declaredPictureSize(c.bytes, size), c.read);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        // Bytes that are no picture leave the size at 0 x 0, which counts as within the bound, so
        // callers need the return value as well.
        EXPECT_EQ(size.withinBound(), c.within);
    }
}

}  // namespace

// The picture cache: lookup through the search paths, header sizes, soft failure, async loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include "Driver.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/ImageView.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// Big-endian bytes, as PNG stores its numbers: 190 becomes 00 00 00 BE. Each cast keeps the low
// eight bits, and building from a list keeps zero bytes, which a C string would end at.
std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// Just the signature and the IHDR chunk. Its length 13 is the width and height at 4 bytes each
// plus 5 bytes of format. The checksum is written as zero and no pixels follow, so these files
// only serve a reader that stops at the header. The explicit lengths keep the zero bytes in the
// literals.
std::string png(uint32_t w, uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) +
           std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
}

// The APP0 segment comes first, so a reader has to step over it by its length to reach the frame
// header. There the height stands before the width, both big-endian: 640 is 02 80. A segment's
// length field counts itself but not the marker, so length 16 makes 18 bytes.
std::string jpeg(uint16_t w, uint16_t h) {
    std::string app0 = std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    std::string sof = std::string("\xFF\xC0\x00\x11\x08", 5) + char(h >> 8) + char(h) + char(w >> 8) +
                      char(w) + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return std::string("\xFF\xD8", 2) + app0 + sof + std::string("\xFF\xD9", 2);
}

// Every test starts with the same seven files on disk, two with a readable size and five without,
// and finds them by bare name through the search path.
struct TextureFixture : ::testing::Test {
    Driver driver;
    std::string dir;
    void SetUp() override {
        dir = driver.dataDir() + "/pictures/";
        std::filesystem::create_directories(dir);
        Files& files = Files::getInstance();
        // A fatal failure in SetUp makes the test body be skipped, so no test runs on half a set
        // of pictures.
        ASSERT_TRUE(files.writeAtomic(dir + "icon.png", png(190, 80)));
        ASSERT_TRUE(files.writeAtomic(dir + "SuitcaseInput 3.jpg", jpeg(640, 125)));
        ASSERT_TRUE(files.writeAtomic(dir + "broken.png", "\x89PNG\r\n"));
        ASSERT_TRUE(files.writeAtomic(dir + "star.plist", "<plist/>"));
        // 26 bytes are the start marker (2), APP0 (18) and six bytes of the frame segment, so the
        // cut falls after the first byte of the height.
        ASSERT_TRUE(files.writeAtomic(dir + "cut.jpg", jpeg(10, 20).substr(0, 26)));
        // The segment claims 65535 bytes while the file has seven. The length argument keeps the
        // final zero byte.
        ASSERT_TRUE(files.writeAtomic(dir + "long.jpg", std::string("\xFF\xD8\xFF\xE0\xFF\xFF\x00", 7)));
        ASSERT_TRUE(files.writeAtomic(dir + "empty.png", ""));
        files.addSearchPath(dir);
    }
};

}  // namespace

TEST_F(TextureFixture, SizesComeFromThePictureHeaders) {
    struct Case {
        const char* file;
        Size size;
    };
    const Case cases[] = {
        {"icon.png", {190, 80}},
        {"SuitcaseInput 3.jpg", {640, 125}},
        {"broken.png", {0, 0}},  // readable but no header: loaded, size unknown
        {"star.plist", {0, 0}},
        {"cut.jpg", {0, 0}},    // ends inside the frame header
        {"long.jpg", {0, 0}},   // a segment longer than the file
        {"empty.png", {0, 0}},
    };
    TextureCache& cache = TextureCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Texture* t = cache.addImage(c.file);
        // A file that can be read gives a texture even when its size cannot be told. Null is left
        // for files that are not found.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getSize(), c.size);
        // The key is the name as it was asked for, the path is where the search found it.
        EXPECT_EQ(t->getKey(), c.file);
        EXPECT_EQ(t->getPath(), Files::getInstance().fullPathForFilename(c.file));
        EXPECT_EQ(cache.addImage(c.file), t);  // cached
        EXPECT_EQ(cache.getTextureForKey(c.file), t);
    }
    // One entry per file: the repeated addImage calls above added none.
    EXPECT_EQ(cache.count(), 7u);
}

// The second request for a missing name must again give null, but without a second line in the
// log.
TEST_F(TextureFixture, MissingPictureIsLoggedOnceAndGivesNull) {
    TextureCache& cache = TextureCache::getInstance();
    for (const char* name : {"ERROR", "E 2RROR", "nothing.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cache.addImage(name), nullptr);
        EXPECT_EQ(cache.addImage(name), nullptr);
        EXPECT_EQ(driver.log().count(std::string("TextureCache: cannot load picture \"") + name + "\""), 1u);
    }
    // Failed names are not counted as cached pictures.
    EXPECT_EQ(cache.count(), 0u);
    // An empty name is no picture, and no complaint.
    driver.log().clear();
    EXPECT_EQ(cache.addImage(""), nullptr);
    EXPECT_TRUE(driver.log().lines().empty());
}

TEST_F(TextureFixture, WidgetsTakeThePictureSizeUnlessSizedExplicitly) {
    ImageView* image = ImageView::create("icon.png");
    EXPECT_TRUE(image->hasTexture());
    EXPECT_EQ(image->getContentSize(), Size(190, 80));
    // Setting a size by hand switches off the sizing by picture, so the 640 x 125 picture loaded
    // next leaves it at 10 x 10.
    image->setContentSize(Size(10, 10));
    image->loadTexture("SuitcaseInput 3.jpg");
    EXPECT_EQ(image->getContentSize(), Size(10, 10));

    ImageView* missing = ImageView::create("ERROR");
    ASSERT_NE(missing, nullptr);  // the widget stays
    EXPECT_FALSE(missing->hasTexture());
    // The name is kept although nothing was loaded.
    EXPECT_EQ(missing->getTextureFile(), "ERROR");
    ImageView* none = ImageView::create("");
    EXPECT_FALSE(none->hasTexture());

    // The size comes from the normal picture. The missing disabled one takes nothing away from the
    // button, and its name can still be read back.
    Button* button = Button::create("icon.png", "", "nothing.png");
    EXPECT_EQ(button->getContentSize(), Size(190, 80));
    EXPECT_EQ(button->getDisabledFile(), "nothing.png");
    button->setContentSize(Size(190, 90));
    button->loadTextureNormal("SuitcaseInput 3.jpg");
    EXPECT_EQ(button->getContentSize(), Size(190, 90));
    EXPECT_EQ(button->getNormalFile(), "SuitcaseInput 3.jpg");
}

TEST_F(TextureFixture, AsyncLoadCallsBackInALaterFrame) {
    TextureCache& cache = TextureCache::getInstance();
    std::vector<std::string> calls;
    // Builds a callback that notes its name with the picture's width, or "null" for a failed load.
    // The name is copied because the callback runs in a later frame, long after the argument is
    // gone. The calls vector is taken by reference and lives as long as the test.
    auto record = [&](const std::string& name) {
        return [&calls, name](Texture* t) {
            calls.push_back(name + (t ? ":" + std::to_string(int(t->getSize().width)) : ":null"));
        };
    };
    cache.addImageAsync("icon.png", record("icon"));
    cache.addImageAsync("missing.png", record("missing"));
    // Even an explicit pump must not answer requests made in the same frame, so a caller never
    // gets its callback before the frame is over.
    cache.pumpAsync();  // the same frame: nothing yet
    EXPECT_TRUE(calls.empty());
    driver.advanceFrames(1);
    // Answers come in the order of the requests, and a missing picture is answered too, with null.
    EXPECT_EQ(calls, (std::vector<std::string>{"icon:190", "missing:null"}));

    // A load asked for during a frame is answered in a later one.
    calls.clear();
    // This callback asks for another load while answers are being handed out, so the cache has to
    // cope with its queue growing at that moment.
    cache.addImageAsync("SuitcaseInput 3.jpg", [&](Texture* t) {
        calls.push_back(t ? "jpg" : "null");
        cache.addImageAsync("icon.png", record("again"));
    });
    driver.advanceFrames(1);
    // The picture asked for inside the callback was already loaded above, and still its answer
    // waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"jpg"}));
    driver.advanceFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"jpg", "again:190"}));
    // Further frames must not repeat an answer: each request is answered once.
    driver.advanceFrames(3);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TextureFixture, RemovingATextureInUseIsSafe) {
    TextureCache& cache = TextureCache::getInstance();
    Texture* t = cache.addImage("icon.png");
    ASSERT_NE(t, nullptr);
    // This reference keeps the texture alive when the cache drops its entry, which is why the size
    // can still be read below. After the release the pointer is not used again.
    t->retain();  // a user's own reference
    cache.removeTextureForKey("icon.png");
    // The second removal finds no entry and must do nothing, in particular not release the texture
    // again.
    cache.removeTextureForKey("icon.png");
    EXPECT_EQ(cache.getTextureForKey("icon.png"), nullptr);
    EXPECT_EQ(t->getSize(), Size(190, 80));
    t->release();
    // The name is free again after the removal, so it loads as on the first request. With
    // broken.png there are then two entries for removeAllTextures to drop.
    Texture* again = cache.addImage("icon.png");
    ASSERT_NE(again, nullptr);
    cache.addImage("broken.png");
    cache.removeAllTextures();
    EXPECT_EQ(cache.count(), 0u);
}

// A picture whose header declares more than the bound (engine/PictureHeader.h) is loaded without
// that size, so no node is made that large; the window draws it as a placeholder.
TEST_F(TextureFixture, APictureBeyondTheSizeBoundIsLoadedWithoutItsSize) {
    Files& files = Files::getInstance();
    ASSERT_TRUE(files.writeAtomic(dir + "huge.png", png(30000, 30000)));
    ASSERT_TRUE(files.writeAtomic(dir + "edge.png", png(4096, 4096)));
    // 16 x 65000 has fewer pixels than the accepted 4096 x 4096, so the refusal shows that the
    // bound is on a single side and not on the area.
    ASSERT_TRUE(files.writeAtomic(dir + "tall.jpg", jpeg(16, 65000)));
    TextureCache& cache = TextureCache::getInstance();
    struct Case {
        const char* file;
        Size size;
        bool told;
    } cases[] = {{"huge.png", {0, 0}, true}, {"edge.png", {4096, 4096}, false}, {"tall.jpg", {0, 0}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Texture* t = cache.addImage(c.file);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getSize(), c.size);
        // An accepted picture leaves no such line, a refused one exactly one.
        EXPECT_EQ(driver.log().count(std::string("TextureCache: picture \"") + c.file + "\" declares"), c.told ? 1u : 0u);
    }
    Sprite* sprite = Sprite::create("huge.png");
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
}

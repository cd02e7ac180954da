/*
 * Starts background loads of the listed pictures and counts how they end. loadResource() raises
 * the pending count and hands the texture cache a callback, which passes the result to
 * didLoadResource() if the same manager still exists.
 */
#include "Manager/TextureManager.h"

#include "Common/CsvData.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

const std::vector<std::string> TextureManager::SPRITE_SHEETS = {
    "SpriteSheet11.plist", "SpriteSheet12.plist", "SpriteSheet13.plist", "SpriteSheet14.plist"};

namespace {
TextureManager* g_textureManager = nullptr;
unsigned g_serial = 0;

bool endsWith(const std::string& text, const std::string& suffix) {
    // The length is checked first because the unsigned subtraction below would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

TextureManager* TextureManager::getInstance() {
    if (!g_textureManager) {
        g_textureManager = new TextureManager();
        g_textureManager->init();
        // Must be set before start(), whose loads capture the serial to recognise their owner.
        g_textureManager->serial = ++g_serial;
        g_textureManager->start();
    }
    return g_textureManager;
}

void TextureManager::resetInstance() {
    delete g_textureManager;
    g_textureManager = nullptr;
}

TextureManager::~TextureManager() = default;

void TextureManager::start() {
    // The list is read once, here: only the loads it starts are kept.
    if (CsvData* fileNames = CsvData::create("FileName.csv")) {
        for (const std::string& file : fileNames->getValues("fileName"))
            if (!file.empty()) loadResource(file);
        fileNames->release();
    }
    for (const std::string& sheet : SPRITE_SHEETS) loadResource(sheet);
}

void TextureManager::loadResource(const std::string& file) {
    // The image loader cannot read a sheet's description: load the sheet's picture instead.
    std::string picture = endsWith(file, ".plist") ? file.substr(0, file.size() - 6) + ".png" : file;
    ++pendingCount;
    unsigned owner = serial;
    engine::TextureCache::getInstance().addImageAsync(picture, [owner, picture](engine::Texture* texture) {
        // A load can finish after its manager was dropped or replaced; the serial keeps it out of
        // the new manager's counts.
        if (!g_textureManager || g_textureManager->serial != owner) return;
        g_textureManager->didLoadResource(texture, picture);
    });
}

void TextureManager::didLoadResource(engine::Texture* texture, const std::string& file) {
    // This method is public, so the guard keeps the count from going below zero when it is called
    // without a matching loadResource().
    if (pendingCount > 0) --pendingCount;
    if (!texture) {
        ++failedCount;
        // The picture cache counts the miss for the run's summary; the name is a detail.
        engine::logVerbose("TextureManager: %s could not be loaded", file.c_str());
        return;
    }
    ++loadedCount;
    engine::log("%d", loadedCount);
}

#pragma once
// Warms the texture cache at start-up: the first getInstance() starts a background load of every
// picture listed in "FileName.csv" (column "fileName") and of the four sprite sheets' pictures.
// Only loads that succeed are counted.
#include <string>
#include <vector>
#include "engine/Node.h"

namespace engine { class Texture; }

class TextureManager : public engine::Node {
public:
    static const std::vector<std::string> SPRITE_SHEETS;

    static TextureManager* getInstance();
    /// Tests: drops the singleton; loads still under way are not counted any more.
    static void resetInstance();
    ~TextureManager() override;

    /// Starts loading the file; a sprite sheet (".plist") loads its picture, the same name in
    /// ".png".
    void loadResource(const std::string& file);
    /// A finished load: counted when a texture came back.
    void didLoadResource(engine::Texture* texture, const std::string& file);

    int getLoadedCount() const { return loadedCount; }
    int getFailedCount() const { return failedCount; }
    /// Loads asked for and not finished yet.
    int getPendingCount() const { return pendingCount; }

private:
    TextureManager() = default;
    void start();
    int loadedCount = 0;
    int failedCount = 0;
    int pendingCount = 0;
    unsigned serial = 0;
};

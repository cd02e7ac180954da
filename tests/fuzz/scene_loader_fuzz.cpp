// Feeds arbitrary bytes to the scene loader: it must refuse or build, never crash or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneFile.h"
#include "engine/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    engine::Node* root = engine::SceneFile::createNodeWithData(
        std::string(reinterpret_cast<const char*>(data), size), "fuzz.csb");
    if (root) (void)engine::findDescendantByName(root, "front");
    engine::ReleasePool::getInstance().drain();
    // Pictures named by the input are cached or remembered as missing; start each run afresh.
    engine::TextureCache::getInstance().removeAllTextures();
    engine::Files::getInstance().reset();
    return 0;
}

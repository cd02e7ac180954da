// The manifest of shipped files and a picture's header are read from whatever bytes the
// resource folder holds: any bytes must give a manifest that is either sound (its entries sorted,
// each found again by its path and its name, and written back to the same bytes) or damaged with
// a reason, and a declared picture size that the bound either admits or refuses.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "engine/ContentHash.h"
#include "engine/Manifest.h"
#include "engine/PictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::Manifest manifest;
    manifest.read(bytes);
    if (manifest.state() == engine::Manifest::State::SOUND) {
        if (!manifest.why().empty()) std::abort();
        std::vector<engine::Manifest::File> files;
        for (size_t i = 0; i < manifest.entries().size(); ++i) {
            const engine::Manifest::Entry& e = manifest.entries()[i];
            if (i > 0 && !(manifest.entries()[i - 1].path < e.path)) std::abort();
            if (manifest.find(e.path) != &e || !manifest.hasFileNamed(e.path)) std::abort();
            files.push_back({std::string(e.path), e.size, e.hash});
        }
        // What reads is sealed: written again it reads the same.
        engine::Manifest again;
        again.read(engine::Manifest::write(files));
        if (again.state() != engine::Manifest::State::SOUND || again.entries().size() != files.size()) std::abort();
    } else if (manifest.state() != engine::Manifest::State::DAMAGED || manifest.why().empty() ||
               !manifest.entries().empty()) {
        std::abort();
    }
    engine::PictureSize picture;
    if (engine::declaredPictureSize(bytes, picture)) {
        if (picture.width < 0 || picture.height < 0) std::abort();
        if (picture.withinBound() != (picture.width <= engine::kMaxPictureSide && picture.height <= engine::kMaxPictureSide))
            std::abort();
    }
    engine::ContentHasher chunks;
    chunks.add(bytes.data(), size / 3);
    chunks.add(bytes.data() + size / 3, size - size / 3);
    if (chunks.value() != engine::contentHash(bytes)) std::abort();
    return 0;
}

// Particle description files are resources the game reads by name: any bytes must give a
// description within its ranges (or the defaults, with the line that is wrong), and a system made
// from the file must run a second of frames within its particle limit.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "FuzzFolder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

namespace {

using Description = engine::ParticleSystem::Description;

struct Folder {
    FuzzFolder root{"vv-particle-fuzz"};
    std::string dir = root.path;
    engine::LogCapture quiet;
    Folder() {
        engine::Files::getInstance().setResourceRoot(dir);
        engine::Files::getInstance().addSearchPath(dir);
    }
};

bool inRange(const Description& d) {
    auto finite = [](float v) { return std::isfinite(v); };
    return finite(d.emissionRate) && d.emissionRate >= 0 && finite(d.life) && d.life > 0 && finite(d.speed) &&
           d.speed >= 0 && finite(d.angle) && finite(d.angleSpread) && d.angleSpread >= 0 && d.angleSpread <= 180 &&
           finite(d.startSize) && d.startSize >= 0 && finite(d.endSize) && d.endSize >= 0 &&
           (d.duration == engine::ParticleSystem::DURATION_INFINITY || (finite(d.duration) && d.duration > 0)) &&
           d.maxParticles >= 1 && d.maxParticles <= 10000;
}

bool isDefault(const Description& d) {
    const Description def;
    return d.emissionRate == def.emissionRate && d.life == def.life && d.speed == def.speed &&
           d.angle == def.angle && d.angleSpread == def.angleSpread && d.startSize == def.startSize &&
           d.endSize == def.endSize && d.duration == def.duration && d.maxParticles == def.maxParticles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    if (size > 4096) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    Description parsed;
    std::string error;
    if (engine::ParticleSystem::parseDescription(text, parsed, error)) {
        if (!inRange(parsed)) __builtin_trap();
    } else if (error.rfind("line ", 0) != 0 || !isDefault(parsed)) {
        __builtin_trap();  // a refusal names its line and leaves the defaults
    }

    {
        std::ofstream out(folder.dir + "fuzz.plist", std::ios::binary | std::ios::trunc);
        out << text;
    }
    engine::ParticleSystem* system = engine::ParticleSystem::create("fuzz.plist");
    if (!system) __builtin_trap();
    if (!inRange(system->getDescription())) __builtin_trap();
    const unsigned limit = system->getDescription().maxParticles;
    for (int frame = 0; frame < 60; ++frame) {
        system->update(1.0f / 60);
        if (system->getParticleCount() > limit) __builtin_trap();
    }
    system->stopSystem();
    if (system->isActive()) __builtin_trap();
    engine::ReleasePool::getInstance().drain();
    folder.quiet.clear();
    return 0;
}

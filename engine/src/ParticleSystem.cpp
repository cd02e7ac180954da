/*
 * Reads a particle effect from "key = value" text and runs it as a node. A Description sets the
 * rates, sizes and colours; update() ages, moves and blends the living particles, then emits new
 * ones from a running debt. stopSystem() ends only the emission, so particles already out finish
 * their lives, while resetSystem() clears them and starts afresh. Each system draws from its own
 * random state.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Strings.h"

namespace engine {

namespace {

constexpr unsigned kMaxParticles = 10000;
constexpr float kMaxRate = 100000;

// The whole text must be one finite number, so "12px", "nan" and "inf" are refused.
std::optional<float> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Expects exactly four whole numbers from 0 to 255, such as "255 128 0 255"; a missing or a fifth
// value fails.
std::optional<Color4B> colour(const std::string& text) {
    std::istringstream in(text);
    std::string part;
    int channels[4];
    for (int& c : channels) {
        if (!(in >> part)) return std::nullopt;
        std::optional<float> v = number(part);
        if (!v || *v < 0 || *v > 255 || *v != std::floor(*v)) return std::nullopt;
        c = static_cast<int>(*v);
    }
    if (in >> part) return std::nullopt;
    return Color4B(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                   static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
}

// Rounds to the nearest value: halfway from 0 to 255 gives 128. t must lie between 0 and 1 for the
// result to fit a byte.
uint8_t mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

}  // namespace

// Keys that are not given keep their defaults, and a repeated key takes its last value. The first
// bad line stops the parse, names itself in error and resets out to the defaults, so out never
// holds half a description.
bool ParticleSystem::parseDescription(const std::string& text, Description& out, std::string& error) {
    Description d;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        out = Description();
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        line = trimBlanks(line);
        if (line.empty() || line[0] == '#') continue;
        // Splits at the first "=", so any later one belongs to the value.
        size_t eq = line.find('=');
        if (eq == std::string::npos) return fail("no \"=\" in \"" + line + "\"");
        std::string key = trimBlanks(line.substr(0, eq));
        std::string value = trimBlanks(line.substr(eq + 1));
        if (key == "start_color" || key == "end_color") {
            std::optional<Color4B> c = colour(value);
            if (!c) return fail(key + " needs four values 0-255, got \"" + value + "\"");
            (key == "start_color" ? d.startColor : d.endColor) = *c;
            continue;
        }
        // Checked before the key is known, so an unknown key with a value that is not a number is
        // reported for its value.
        std::optional<float> v = number(value);
        if (!v) return fail(key + " needs a number, got \"" + value + "\"");
        float x = *v;
        // Sets the error itself when the test fails, so callers need only return false.
        auto range = [&](bool ok) { return ok ? true : fail(key + " is out of range: " + value); };
        if (key == "emission_rate") {
            if (!range(x >= 0 && x <= kMaxRate)) return false;
            d.emissionRate = x;
        } else if (key == "life") {
            if (!range(x > 0)) return false;
            d.life = x;
        } else if (key == "speed") {
            if (!range(x >= 0)) return false;
            d.speed = x;
        } else if (key == "angle") {
            d.angle = x;
        } else if (key == "angle_spread") {
            if (!range(x >= 0 && x <= 180)) return false;
            d.angleSpread = x;
        } else if (key == "start_size") {
            if (!range(x >= 0)) return false;
            d.startSize = x;
        } else if (key == "end_size") {
            if (!range(x >= 0)) return false;
            d.endSize = x;
        } else if (key == "duration") {
            // Zero is refused: a duration is either the endless marker or a positive time.
            if (!range(x == DURATION_INFINITY || x > 0)) return false;
            d.duration = x;
        } else if (key == "max_particles") {
            if (!range(x >= 1 && x <= kMaxParticles && x == std::floor(x))) return false;
            d.maxParticles = static_cast<unsigned>(x);
        } else {
            return fail("unknown key \"" + key + "\"");
        }
    }
    out = d;
    return true;
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return createAutoreleasedWith<ParticleSystem>([&](ParticleSystem& p) { return p.initWithFile(file); });
}

ParticleSystem* ParticleSystem::createWithDescription(const Description& description) {
    return createAutoreleasedWith<ParticleSystem>(
        [&](ParticleSystem& p) { return p.initWithDescription(description); });
}

bool ParticleSystem::init() { return initWithDescription(Description()); }

// A file that is missing, unreadable or malformed gives the default effect rather than a failure,
// so the node can still be used. The name is stored in either case.
bool ParticleSystem::initWithFile(const std::string& file) {
    Description d;
    Files& files = Files::getInstance();
    const std::string path = file.empty() ? std::string() : files.resolvePath(file);
    if (path.empty()) {
        log("ParticleSystem: cannot find \"%s\"; using the default effect", file.c_str());
    } else if (std::optional<std::string> text = files.getContents(path)) {
        std::string error;
        if (!parseDescription(*text, d, error))
            log("ParticleSystem: \"%s\" %s; using the default effect", file.c_str(), error.c_str());
    }
    if (!initWithDescription(d)) return false;
    _file = file;
    return true;
}

bool ParticleSystem::initWithDescription(const Description& description) {
    if (!Node::init()) return false;
    _desc = description;
    // A description built in code has not been through the parser's range checks. At least one
    // particle is needed, and the cap bounds memory.
    _desc.maxParticles = std::clamp(_desc.maxParticles, 1u, kMaxParticles);
    // The upper half comes from the shared generator, so systems with the same description still
    // differ.
    _random = (static_cast<uint64_t>(Random::next()) << 32) | 0x5851F42Du;
    // Small effects get their room at once; large ones grow when they need to.
    _particles.reserve(std::min(_desc.maxParticles, 256u));
    _active = true;
    scheduleUpdate();
    return true;
}

void ParticleSystem::onEnter() {
    // A system taken out with cleanup and added again runs again.
    scheduleUpdate();
    // The node is not yet running when the update is scheduled above, so it is registered paused,
    // and this call resumes it.
    Node::onEnter();
}

void ParticleSystem::stopSystem() {
    _active = false;
    // Drops the unspent fraction, so it cannot add to a later run.
    _emitDebt = 0;
}

void ParticleSystem::resetSystem() {
    _particles.clear();
    _active = true;
    _elapsed = 0;
    _emitDebt = 0;
}

float ParticleSystem::random01() {
    // splitmix64
    uint64_t z = (_random += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but never reaches
    // 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit() {
    constexpr float kRadians = 3.14159265358979f / 180.0f;
    // Spreads evenly to both sides: an angle of 90 with a spread of 20 gives 70 to 110 degrees.
    float angle = (_desc.angle + _desc.angleSpread * (random01() * 2 - 1)) * kRadians;
    Particle p;
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * _desc.speed;
    p.life = _desc.life;
    p.size = _desc.startSize;
    p.color = _desc.startColor;
    _particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    for (Particle& p : _particles) p.age += dt;
    // Expired particles go before the blending, which keeps t below 1 in the loop that follows.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
    for (Particle& p : _particles) {
        float t = p.age / p.life;
        p.position += p.velocity * dt;
        p.size = _desc.startSize + (_desc.endSize - _desc.startSize) * t;
        p.color = Color4B(mix(_desc.startColor.r, _desc.endColor.r, t), mix(_desc.startColor.g, _desc.endColor.g, t),
                          mix(_desc.startColor.b, _desc.endColor.b, t), mix(_desc.startColor.a, _desc.endColor.a, t));
    }

    if (_active) {
        float window = dt;
        // Only the part of the frame inside the duration emits. With duration 1, 0.9 elapsed and a
        // frame of 0.3, the window is 0.1.
        if (_desc.duration > 0) window = std::clamp(_desc.duration - _elapsed, 0.0f, dt);
        _elapsed += dt;
        // Carries fractions from frame to frame: a rate of 30 at 60 frames a second adds 0.5 each
        // time, so every second frame emits one particle.
        _emitDebt += static_cast<double>(_desc.emissionRate) * window;
        while (_emitDebt >= 1 && _particles.size() < _desc.maxParticles) {
            // New particles come after the ageing and moving above, so they keep their start
            // values until the next update.
            emit();
            _emitDebt -= 1;
        }
        // A full system emits again at its rate as room frees, without a burst of the backlog.
        if (_particles.size() >= _desc.maxParticles) _emitDebt = std::min(_emitDebt, 1.0);
        // Tested after the emission, so the last, partial window still yields its particles.
        if (_desc.duration > 0 && _elapsed >= _desc.duration) stopSystem();
    }

    // Waits until emission has ended and the last particle is gone. It comes last because removal
    // takes the node out of the tree.
    if (_autoRemove && !_active && _particles.empty() && getParent()) removeFromParent();
}

}  // namespace engine

#pragma once
// A node that emits small coloured particles, as described by a particle file.
//
// Contracts:
// - The description file is found by bare name through the search paths ("alice.plist"). Its
//   format is text, one "key = value" a line; blank lines and lines starting with '#' are skipped:
//     emission_rate = 40          particles per second (>= 0)
//     life = 0.8                  seconds a particle lives (> 0)
//     speed = 120                 points per second (>= 0)
//     angle = 90                  direction of travel in degrees, counter-clockwise from +x
//     angle_spread = 180          degrees either side of angle (0..180)
//     start_size = 16             side of a particle in points when born (>= 0)
//     end_size = 4                side when it dies (>= 0)
//     start_color = 255 255 255 255   r g b a, 0-255 each
//     end_color = 255 255 255 0
//     duration = -1               seconds of emission; -1 emits until stopped (else > 0)
//     max_particles = 50          live particles at most (1..10000)
//   A key that is absent keeps its default (the values above). A missing file, an unknown key or
//   a value out of range logs one line and the whole description falls back to the defaults, so a
//   broken file never stops a screen.
// - Emission starts at creation. stopSystem() ends emission; live particles finish their lives.
//   resetSystem() drops the live particles and emits again from the beginning of the duration.
//   isActive() is true while the system emits (until stopped or its duration has run out).
// - Time is the simulated clock: the system advances once a frame while it is under the running
//   scene (Node's per-frame update), so it is paused off-screen like the node's actions.
//   Particles live in the node's own space, so position, scale, rotation and visibility of the
//   node apply to all of them. Hiding the node does not stop the simulation.
// - Random draws: each system takes one value from engine::Random when it is created and draws
//   from its own generator after that, so a run is the same for a given seed and the game's own
//   draws do not depend on how many particles fly.
// - With auto-remove on, the system removes itself from its parent once its emission has ended
//   and its last particle has died.
// - Headless runs draw nothing; the state (active, particle count, the particles) stays readable.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    /// What a description file sets; the member initialisers are the defaults.
    struct Description {
        float emissionRate = 40;
        float life = 0.8f;
        float speed = 120;
        float angle = 90;
        float angleSpread = 180;
        float startSize = 16;
        float endSize = 4;
        Color4B startColor = Color4B(255, 255, 255, 255);
        Color4B endColor = Color4B(255, 255, 255, 0);
        float duration = -1;
        unsigned maxParticles = 50;
    };

    /// One live particle, in the system's local space.
    struct Particle {
        Vec2 position;
        Vec2 velocity;  // points per second
        float age = 0;  // seconds since birth
        float life = 0;
        float size = 0;  // side in points, at the current age
        Color4B color;   // at the current age
    };

    static constexpr float DURATION_INFINITY = -1;

    /// A system from the description file (defaults, with a log line, when it is missing or bad).
    static ParticleSystem* create(const std::string& file);
    /// A system from a description already in hand (tests, code-made effects).
    static ParticleSystem* createWithDescription(const Description& description);
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithDescription(const Description& description);
    std::string getTypeName() const override { return "ParticleSystem"; }

    /// Reads a description from the text of a file; false (and `error` says why, with the line
    /// number) when the text is malformed. `out` is left at its defaults then.
    static bool parseDescription(const std::string& text, Description& out, std::string& error);

    /// The bare file name the system was made from ("" for a description in hand).
    const std::string& getFile() const { return _file; }
    const Description& getDescription() const { return _desc; }

    void stopSystem();
    void resetSystem();
    bool isActive() const { return _active; }
    size_t getParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& getParticles() const { return _particles; }
    /// Seconds of emission since creation or the last reset.
    float getElapsed() const { return _elapsed; }

    void setAutoRemoveOnFinish(bool on) { _autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return _autoRemove; }

    void update(float dt) override;
    void onEnter() override;

private:
    void emit();
    float random01();

    std::string _file;
    Description _desc;
    std::vector<Particle> _particles;
    bool _active = false;
    bool _autoRemove = false;
    float _elapsed = 0;
    double _emitDebt = 0;  // particles owed by the emission rate, carried between frames
    uint64_t _random = 0;
};

}  // namespace engine

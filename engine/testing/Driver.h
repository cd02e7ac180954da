#pragma once
// The headless driver: runs the engine without a window for tests and scripted play.
//
// A Driver resets every engine singleton, makes a fresh temporary writable folder (removed when
// the driver ends unless keepDataDir), points the resource root at the folder its options name
// (else $VV_RESOURCES, else the build's Resources folder, as the window program does), seeds the
// random source and captures the log. Time advances only through the driver, by whole
// frames of 1/60 s.
//
// Paths: segments joined by "/", starting from the running scene. Each segment names the nearest
// descendant of the node before it in breadth-first order (not only a direct child); "#N" matches
// a tag. A first segment starting with "@" is an alias registered by the game ("@view", "@items").
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "Sight.h"

namespace engine::testing {

class Driver {
public:
    /// Where the driver's frames and touches go. Without one a frame is Director::mainLoop and a
    /// touch goes straight to the TouchDispatcher; a window that plays a script puts itself here,
    /// so that both take the window's own path (its frame with drawing, its mouse events).
    class Backend {
    public:
        enum class Phase { BEGAN, MOVED, ENDED, CANCELLED };
        virtual ~Backend() = default;
        /// One frame of 1/60 s.
        virtual void frame() = 0;
        /// Delivers a touch at a world point (design points) before the next frame, as the
        /// driver's own touches are.
        virtual void touch(Phase phase, int id, const Vec2& world) = 0;
    };

    struct Options {
        std::string dataDir;          // "" = a fresh temporary folder
        bool keepDataDir = false;
        uint64_t seed = 1;
        std::string language = "en";  // device language code
        bool echoLog = false;
        /// "" = $VV_RESOURCES when it is set, else the build's Resources folder.
        std::string resourceRoot;
        /// Verbose logging (engine/Log.h): tests read every missing picture and sound by default.
        bool verbose = true;
    };
    Driver();
    explicit Driver(const Options& options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Resets every engine singleton (Director, scheduler, actions, touch, files, the store and the
    /// data folder's writer, which is waited for first, audio, textures, the run's resource
    /// report); the data folder, the resource root and the log capture stay.
    static void resetEngine();

    /// Not owned; it must outlive its use here. Null returns to the Director and dispatcher.
    void setBackend(Backend* backend) { _backend = backend; }

    const std::string& dataDir() const { return _dataDir; }
    /// The resource root that resetEngine sets: the option, else $VV_RESOURCES, else the build's.
    static std::string resourceRoot(const std::string& option = "");

    /// Runs the scene as the first scene (or replaces the running one at once).
    void runScene(class Scene* scene);
    void advanceFrames(int frames);
    /// Whole frames covering the seconds (rounded up to the next frame, with a small tolerance).
    void advanceSeconds(double seconds);
    double time() const;

    /// Registers an alias for paths ("@view" -> the top view).
    void setAlias(const std::string& name, std::function<Node*()> resolve);
    /// The node at the path, or null.
    Node* find(const std::string& path) const;
    /// The first node in breadth-first order under root (the running scene when null) whose
    /// name matches.
    Node* findByName(const std::string& name, Node* root = nullptr) const;

    /// A real touch at the world centre of the node's box: began, then ended in the next frame.
    /// Returns false (and logs) when the path matches nothing.
    bool tap(const std::string& path);
    bool tapNode(Node* node);
    void tapAt(const Vec2& world);
    /// Began at one node's centre, moves over a few frames, ended at the other's.
    bool drag(const std::string& fromPath, const std::string& toPath);
    void dragPoints(const Vec2& from, const Vec2& to, int steps = 6);
    void touchDown(const Vec2& world, int id = 0);
    void touchMove(const Vec2& world, int id = 0);
    void touchUp(const Vec2& world, int id = 0);
    void touchCancel(const Vec2& world, int id = 0);
    static Vec2 worldCentre(const Node* node);
    /// What a player sees of the node at the path now (Sight.h); a path that matches nothing is
    /// not seen, with that as the reason.
    Sight sight(const std::string& path) const;

    /// The keyboard of the text field being edited (engine/TextField.h): types the text at its
    /// end. False (and logs) when no field is being edited.
    bool typeText(const std::string& text);
    /// The keyboard's "done" key on the field being edited; false (and logs) when none is.
    bool pressReturn();

    const LogCapture& log() const { return *_log; }
    LogCapture& log() { return *_log; }
    const std::vector<AudioCall>& audio() const;
    /// The effects of the file played so far in the recorded audio; with a volume, only those
    /// played at exactly that volume.
    static size_t effects(const std::string& file);
    static size_t effects(const std::string& file, float volume);

private:
    Options _options;
    std::string _dataDir;
    bool _ownDir = false;
    std::unique_ptr<LogCapture> _log;
    std::map<std::string, std::function<Node*()>> _aliases;
    Backend* _backend = nullptr;
};

}  // namespace engine::testing

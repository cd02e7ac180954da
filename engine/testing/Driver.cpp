/*
 * Puts the engine into a known state, then plays a scene by stepping frames and sending touches,
 * so that a test can look at what came of it. The constructor stores the data folder and the
 * resource root in two process-wide strings, because the static resetEngine has to apply them
 * again after the singletons are cleared. Frames and touches go to the backend when one is set,
 * else straight to the Director and the TouchDispatcher. The strings and the singletons are shared
 * by the process, so drivers must live one after another, not side by side.
 */
#include "Driver.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include "engine/Action.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/ResourceReport.h"
#include "engine/SaveWriter.h"
#include "engine/Scene.h"
#include "engine/SceneFile.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"

#ifndef VV_RESOURCE_DIR
// Lets the code compile when the build names no resource folder; resourceRoot falls back on it
// last.
#define VV_RESOURCE_DIR ""
#endif

namespace fs = std::filesystem;

namespace engine::testing {

namespace {

// The data folder of the live driver: a reset keeps the writable path pointing at it.
std::string& currentDataDir() {
    // Built on first use, so resetEngine can be called before there is a driver. While it is
    // empty, resetEngine sets no writable path.
    static std::string dir;
    return dir;
}

// The resource root of the live driver, kept over a reset in the same way.
std::string& currentResourceRoot() {
    static std::string dir;
    return dir;
}

// mkdtemp writes the unique letters over the six X's in place, which is why the pattern is a
// mutable string and is itself the result: "vv-driver-XXXXXX" may become "vv-driver-a1B2c3". A
// failure gives "", and the constructor then owns no folder.
std::string makeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "vv-driver-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        log("Driver: cannot make a temporary folder from %s", pattern.c_str());
        return "";
    }
    return pattern;
}

// A segment is a name or "#N" (a tag).
bool matches(const Node* node, const std::string& segment) {
    // "#12" matches tag 12. A lone "#" or "#12a" is compared as a name, because strtol must use up
    // the whole rest of the segment.
    if (segment.size() > 1 && segment[0] == '#') {
        char* end = nullptr;
        long tag = std::strtol(segment.c_str() + 1, &end, 10);
        if (end && *end == '\0') return node->getTag() == int(tag);
    }
    return node->getName() == segment;
}

// Empty segments are dropped: "a//b/" gives a and b, and "" gives an empty list. Moving start past
// the end of the string is what stops the loop. Callers may rely on a segment having at least one
// character.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) out.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

Driver::Driver() : Driver(Options()) {}

Driver::Driver(const Options& options) : _options(options) {
    // Made before the rest of the setup, so that a message about a failed temporary folder is
    // captured too.
    _log = std::make_unique<LogCapture>(options.echoLog);
    if (options.dataDir.empty()) {
        _dataDir = makeTempDir();
        // Only a folder made here is owned; one named by the options is left in place by the
        // destructor.
        _ownDir = !_dataDir.empty();
    } else {
        _dataDir = options.dataDir;
        std::error_code ec;
        fs::create_directories(_dataDir, ec);
    }
    // Both strings must be set before resetEngine, which reads them to point Files at this
    // driver's folders.
    currentDataDir() = _dataDir;
    currentResourceRoot() = resourceRoot(options.resourceRoot);
    setVerbose(options.verbose);
    resetEngine();
    // A new session of saves: what an earlier driver's run failed to save is not this one's.
    SaveWriter::getInstance().reset();
    Random::seed(options.seed);
    Device::setLanguageOverride(options.language);
}

Driver::~Driver() {
    // Cleared before the reset, so that Files is not pointed again at a folder that is about to be
    // removed.
    currentDataDir().clear();
    currentResourceRoot().clear();
    resetEngine();
    Device::setLanguageOverride("");
    // Comes after the reset, which has waited for the data folder's writer; removing the folder
    // earlier could pull it away under a write.
    if (_ownDir && !_options.keepDataDir) {
        std::error_code ec;
        fs::remove_all(_dataDir, ec);
    }
}

// The order matters: the store and its writer stop before Files is reset, while the writable path
// still names the folder being written. The resource root and writable path are set after
// files.reset, so that the reset cannot undo them.
void Driver::resetEngine() {
    Director::getInstance().reset();
    ReleasePool::getInstance().drain();
    Scheduler::getInstance().reset();
    ActionManager::getInstance().reset();
    TouchDispatcher::getInstance().reset();
    TextureCache::getInstance().reset();
    Audio::getInstance().reset();
    // Waits for the data folder's writer and stops it (the store's reset closes it).
    KeyValueStore::getInstance().reset();
    TextMetrics::install(nullptr);
    Files& files = Files::getInstance();
    files.reset();
    files.setResourceRoot(currentResourceRoot().empty() ? resourceRoot() : currentResourceRoot());
    ResourceReport::getInstance().reset();
    if (!currentDataDir().empty()) files.setWritablePath(currentDataDir());
    // Drains again for what the resets since the first drain may have put into the pool.
    ReleasePool::getInstance().drain();
}

std::string Driver::resourceRoot(const std::string& option) {
    if (!option.empty()) return option;
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("VV_RESOURCES"); env && *env) return env;
    return VV_RESOURCE_DIR;
}

void Driver::runScene(Scene* scene) {
    Director& director = Director::getInstance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
}

void Driver::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (_backend) _backend->frame();
        else Director::getInstance().mainLoop();
    }
}

void Driver::advanceSeconds(double seconds) {
    if (seconds <= 0) return;
    double step = Director::getInstance().getAnimationInterval();
    // Guards the division below against an interval of zero or less.
    if (step <= 0) step = kFrameStep;
    // The tolerance absorbs floating-point error, so an exact number of frames does not gain one:
    // at 1/60 s, 0.5 s is 30 frames and stays 30, while 0.51 s is 30.6 and becomes 31.
    advanceFrames(int(std::ceil(seconds / step - 1e-3)));
}

double Driver::time() const { return Director::getInstance().getTotalTime(); }

void Driver::setAlias(const std::string& name, std::function<Node*()> resolve) {
    // Stored without the "@", as find looks it up, so "@view" and "view" register the same alias.
    // A second registration replaces the first.
    _aliases[!name.empty() && name[0] == '@' ? name.substr(1) : name] = std::move(resolve);
}

// An alias is resolved anew at each lookup, so it follows the node of the moment. The search does
// not go back: if the nearest "a" holds no "b", "a/b" gives null even when another "a" has one. An
// empty path gives the running scene.
Node* Driver::find(const std::string& path) const {
    std::vector<std::string> segments = split(path);
    Node* node = Director::getInstance().getRunningScene();
    size_t i = 0;
    if (!segments.empty() && segments[0][0] == '@') {
        auto alias = _aliases.find(segments[0].substr(1));
        if (alias == _aliases.end() || !alias->second) return nullptr;
        node = alias->second();
        i = 1;
    }
    for (; node && i < segments.size(); ++i)
        node = findDescendant(node, [&](const Node* n) { return matches(n, segments[i]); });
    return node;
}

Node* Driver::findByName(const std::string& name, Node* root) const {
    if (!root) root = Director::getInstance().getRunningScene();
    return findDescendantByName(root, name);
}

bool Driver::tap(const std::string& path) {
    Node* node = find(path);
    if (!node) {
        engine::log("Driver: nothing at path \"%s\"", path.c_str());
        return false;
    }
    return tapNode(node);
}

// True means that a touch was sent to the node's centre, not that the node took it; something else
// at that point may have received it.
bool Driver::tapNode(Node* node) {
    if (!node) return false;
    tapAt(worldCentre(node));
    return true;
}

// Takes two frames, so the engine runs one with the touch held down before it is lifted.
void Driver::tapAt(const Vec2& world) {
    touchDown(world);
    advanceFrames(1);
    touchUp(world);
    advanceFrames(1);
}

// Goes to the field at once, without the backend and without advancing a frame.
bool Driver::typeText(const std::string& text) {
    TextField* field = TextField::getEditing();
    if (!field) {
        engine::log("Driver: no text field is being edited");
        return false;
    }
    field->insertText(text);
    return true;
}

bool Driver::pressReturn() {
    TextField* field = TextField::getEditing();
    if (!field) {
        engine::log("Driver: no text field is being edited");
        return false;
    }
    field->pressReturn();
    return true;
}

bool Driver::drag(const std::string& fromPath, const std::string& toPath) {
    Node* from = find(fromPath);
    Node* to = find(toPath);
    if (!from || !to) {
        // Names the first path that failed: when both match nothing, it is fromPath.
        engine::log("Driver: nothing at path \"%s\"", (from ? toPath : fromPath).c_str());
        return false;
    }
    // Read both points before the touch starts: the drag may move or remove the nodes.
    Vec2 a = worldCentre(from), b = worldCentre(to);
    dragPoints(a, b);
    return true;
}

// Takes steps + 2 frames. With 6 steps from x 0 to x 60 the moves land at 10, 20 and so on to 60,
// so the touch has reached its target before it is lifted.
void Driver::dragPoints(const Vec2& from, const Vec2& to, int steps) {
    if (steps < 1) steps = 1;
    touchDown(from);
    advanceFrames(1);
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        touchMove(from + (to - from) * t);
        advanceFrames(1);
    }
    touchUp(to);
    advanceFrames(1);
}

// Advances no frame itself. The moves and the end of a touch must use the id it began with.
void Driver::touchDown(const Vec2& world, int id) {
    if (_backend) _backend->touch(Backend::Phase::BEGAN, id, world);
    else TouchDispatcher::getInstance().touchBegan(id, world);
}

void Driver::touchMove(const Vec2& world, int id) {
    if (_backend) _backend->touch(Backend::Phase::MOVED, id, world);
    else TouchDispatcher::getInstance().touchMoved(id, world);
}

void Driver::touchUp(const Vec2& world, int id) {
    if (_backend) _backend->touch(Backend::Phase::ENDED, id, world);
    else TouchDispatcher::getInstance().touchEnded(id, world);
}

void Driver::touchCancel(const Vec2& world, int id) {
    if (_backend) _backend->touch(Backend::Phase::CANCELLED, id, world);
    else TouchDispatcher::getInstance().touchCancelled(id, world);
}

// The middle is taken in the node's own space and then converted, so a node of 100 by 40 gives its
// point (50, 20) wherever its transforms put it.
Vec2 Driver::worldCentre(const Node* node) {
    if (!node) return Vec2::ZERO;
    const Size& s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

Sight Driver::sight(const std::string& path) const {
    Node* node = find(path);
    if (!node) return Sight{false, "the path " + path + " matches nothing", nullptr};
    return sightOf(node);
}

const std::vector<AudioCall>& Driver::audio() const { return Audio::getInstance().calls(); }

size_t Driver::effects(const std::string& file) {
    size_t n = 0;
    for (const AudioCall& call : Audio::getInstance().calls())
        if (call.op == "playEffect" && call.file == file) ++n;
    return n;
}

// The volume is compared for exact equality, so pass the same float value the game plays with, not
// one computed another way.
size_t Driver::effects(const std::string& file, float volume) {
    size_t n = 0;
    for (const AudioCall& call : Audio::getInstance().calls())
        if (call.op == "playEffect" && call.file == file && call.volume == volume) ++n;
    return n;
}

}  // namespace engine::testing

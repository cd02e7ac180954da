/*
 * Turns scene file names into node trees, finds nodes in them by path, and collects the tables of
 * paths that screens expect. The load functions build on one another, from a null result to an
 * empty node to one already attached. Registrations pile up in one shared list, which contracts()
 * expands once.
 */
#include "Screen/SceneLoader.h"

#include "Common/Common.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

engine::Node* SceneLoader::load(const std::string& name) {
    engine::Files& files = engine::Files::getInstance();
    std::string path = name;
    if (!files.isFileExist(name) && files.isFileExist("scenes/" + name)) path = "scenes/" + name;
    engine::Node* root = engine::SceneFile::createNodeWithFile(path);
    if (!root) engine::log("SceneLoader: the scene file %s could not be loaded", name.c_str());
    return root;
}

// Tells damage by whether the count rises during the lookup and read, so it is sampled before
// both; the contents themselves are dropped. The path choice has to stay the same as in load.
bool SceneLoader::isDamaged(const std::string& name) {
    engine::Files& files = engine::Files::getInstance();
    const unsigned long damage = files.getDamageCount();
    std::string path = name;
    if (!files.isFileExist(name) && files.isFileExist("scenes/" + name)) path = "scenes/" + name;
    const std::string full = files.resolvePath(path);
    if (!full.empty()) files.getContents(full);
    return files.getDamageCount() != damage;
}

engine::Node* SceneLoader::loadOrEmpty(const std::string& name) {
    engine::Node* root = load(name);
    return root ? root : engine::Node::create();
}

engine::Node* SceneLoader::loadInto(engine::Node* parent, const std::string& name) {
    engine::Node* root = loadOrEmpty(name);
    parent->addChild(root);
    return root;
}

// "footer/#3" takes the nearest "footer", then its direct child with tag 3. There is no
// backtracking: if that "footer" lacks the child, another node of the same name is not tried. A
// lone "#" is looked up as a name.
engine::Node* SceneLoader::find(engine::Node* root, const std::string& path) {
    engine::Node* node = root;
    for (const std::string& segment : Tessel::Common::splitString(path, "/")) {
        if (!node) return nullptr;
        if (segment.size() > 1 && segment[0] == '#')
            node = node->getChildByTag(Tessel::Common::stoi(segment.substr(1)));
        else
            node = engine::findDescendantByName(node, segment);
    }
    return node;
}

engine::Node* SceneLoader::require(engine::Node* root, const std::string& path, const std::string& file) {
    engine::Node* node = find(root, path);
    if (!node) engine::log("SceneLoader: %s has no node %s", file.c_str(), path.c_str());
    return node;
}

namespace {
// A function-local static is built on first use, so registrations made by static objects work in
// whatever order their sources are initialized.
std::vector<std::function<std::vector<SceneLoader::Contract>()>>& registeredContracts() {
    static std::vector<std::function<std::vector<SceneLoader::Contract>()>> list;
    return list;
}
}  // namespace

SceneLoader::Registration::Registration(const std::string& file, std::vector<std::string> paths) {
    registeredContracts().push_back(
        [contract = Contract{file, std::move(paths)}] { return std::vector<Contract>{contract}; });
}

SceneLoader::Registration::Registration(std::function<std::vector<Contract>()> make) {
    registeredContracts().push_back(std::move(make));
}

// The list is fixed by the first call; a contract registered after it would not appear.
const std::vector<SceneLoader::Contract>& SceneLoader::contracts() {
    static const std::vector<Contract> list = [] {
        std::vector<Contract> all;
        for (const auto& make : registeredContracts()) {
            std::vector<Contract> made = make();
            all.insert(all.end(), made.begin(), made.end());
        }
        return all;
    }();
    return list;
}

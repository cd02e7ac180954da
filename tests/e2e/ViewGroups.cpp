#include "ViewGroups.h"

#include <map>

namespace e2e {

namespace {
const char* const kTitle = "splash and title";
const char* const kTutorial = "opening and tutorial";
const char* const kField = "field";
const char* const kHouse = "house";
const char* const kArcade = "arcade machine and games";
const char* const kWolf = "wolf";
const char* const kPhone = "phone and store";
const char* const kClear = "clear";

// The views of the game scene that are not on the field; every other one is.
const std::map<std::string, const char*>& groupOfView() {
    static const std::map<std::string, const char*> groups = {
        {"", kTutorial},  // the stack is empty only while the tutorial question waits
        {"Opening", kTutorial}, {"TutorialRoom", kTutorial}, {"TutorialCorn", kTutorial},
        {"TutorialBox", kTutorial}, {"TutorialInput", kTutorial}, {"TutorialSentence", kTutorial},
        {"House", kHouse}, {"BedView", kHouse}, {"BedDrawer", kHouse}, {"BedDrawerView", kHouse},
        {"BedDrawerInputTop", kHouse}, {"BedDrawerInputTop2", kHouse}, {"BedGirl", kHouse},
        {"BedGrandmother", kHouse}, {"BedGuitar", kHouse}, {"Chair", kHouse}, {"ChairLookup", kHouse},
        {"GrandmotherDown", kHouse}, {"GirlHand", kHouse},
        {"GameMachine", kArcade}, {"GameMachineView", kArcade}, {"GameCoinInsert", kArcade},
        {"GamePocket", kArcade}, {"GameDisplay", kArcade}, {"GameLayer", kArcade}, {"CoinInsertLayer", kArcade},
        {"WolfArt", kWolf}, {"WolfDrawingArt", kWolf}, {"WolfScaring", kWolf}, {"WolfTrapHand", kWolf},
        {"WolfTrapView", kWolf}, {"BedWolf", kWolf},
        {"SmartPhoneLayer", kPhone}, {"PineappleStore", kPhone},
    };
    return groups;
}
}  // namespace

std::string viewGroup(const std::string& scene, const std::string& view) {
    if (scene == "ClearScene") return kClear;
    // The other screens: the splash, the title (and the credits, which nothing opens).
    if (scene != "GameScene") return kTitle;
    auto it = groupOfView().find(view);
    return it == groupOfView().end() ? kField : it->second;
}

const std::vector<std::string>& viewGroups() {
    static const std::vector<std::string> all = {kTitle, kTutorial, kField, kHouse, kArcade,
                                                 kWolf, kPhone, kClear};
    return all;
}

}  // namespace e2e

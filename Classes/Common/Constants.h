#pragma once
// Names shared by several screens: the resource search paths, the scene files and node names of
// the screens and overlays, and image file names. Every resource is found by its bare file name
// through the search paths, so two resources in different folders must not share a name (the
// earlier folder wins).
#include <string>
#include <vector>
#include "Common/Common.h"

namespace Constants {

namespace SearchPath {
/// The folders added to the file utility's search paths at start-up, in this order.
inline const std::vector<std::string> LIST = {
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/ClearScene/Images",
    "res/SplashScene",
    "res/SplashScene/Images",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Bonus/Images",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/View5",
    "res/ObjectLayers/View5/Images",
    "res/ObjectLayers/View6",
    "res/ObjectLayers/View6/Images",
    "res/ObjectLayers/Tutorial",
    "res/ObjectLayers/Tutorial/Images",
    "res/ObjectLayers/TexturePiece",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/Bonus/Button",
    "res/TitleScene/Images/Localize",
    "res/ClearScene/Images/Localize",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
}  // namespace SearchPath

namespace TitleScene {
inline const std::string NAME = "TitleScene.csb";
inline const std::string NEW_GAME = "new";
inline const std::string LOAD_GAME = "load";
inline const std::string TITLE = "title";
inline const std::string CREDIT = "credit";
inline const std::string TITLE_NAME = "name";
inline const std::string TITLE_CHANGE = "titleChange";
inline const std::string FADE = "fade";
inline const std::string CHALLENGE = "challenge";
}  // namespace TitleScene

namespace GameScene {
inline const std::string NAME = "GameScene.csb";
inline const std::string BACK = "back";
inline const std::string LEFT = "left";
inline const std::string RIGHT = "right";
inline const std::string FOOTER = "footer";
inline const std::string HEADER = "header";
inline const std::string LAYER = "layer";
}  // namespace GameScene

namespace ClearScene {
inline const std::string NAME = "ClearScene.csb";
inline const std::string TITLE = "title";
inline const std::string FRAME = "frame";
inline const std::string REVIEW = "review";
inline const std::string GINGER = "ginger";
inline const std::string BACKGROUND = "clear_back";
inline const std::string SENTENCE = "sentence";
inline const std::string LABEL = "label";
}  // namespace ClearScene

namespace CreditScene {
inline const std::string NAME = "CreditScene.csb";
inline const std::string SENTENCE = "sentence";
}  // namespace CreditScene

namespace SplashScene {
inline const std::string NAME = "SplashScene.csb";
}  // namespace SplashScene

namespace FrameLayer {
inline const std::string NAME = "FrameLayer.csb";
inline const std::string FRAME = "frame";
inline const std::string TEXT = "text";
inline const std::string IMAGE = "image";
}  // namespace FrameLayer

namespace MenuLayer {
inline const std::string NAME = "MenuLayer.csb";
inline const std::string CLOSE = "close";
inline const std::string BACK = "back";
inline const std::string HINT = "hint";
inline const std::string ABOUT_AS = "aboutAs";
inline const std::string OTHER_APP = "otherApp";
inline const std::string SHARE = "share";
inline const std::string REVIEW = "review";
inline const std::string RETRY = "retry";
inline const std::string HELP = "help";
inline const std::string SETTING = "setting";
inline const std::string MEMO = "memo";
}  // namespace MenuLayer

namespace ItemListLayer {
inline const std::string NAME = "ItemListLayer.csb";
inline const std::string ITEMLIST = "itemList";
inline const std::string MENU = "menu";
inline const std::string IMAGE = "itemImage";
/// The node name of slot n: "item" followed by n in decimal ("item0", "item12").
inline std::string ITEM(int n) { return "item" + Tessel::Common::to_string(n); }
}  // namespace ItemListLayer

namespace HintViewLayer {
inline const std::string NAME = "HintViewLayer.csb";
inline const std::string TEXT = "hintText";
inline const std::string TEXTURE = "hintTexture";
inline const std::string CLOSE = "close";
}  // namespace HintViewLayer

namespace ItemViewLayer {
inline const std::string NAME = "ItemViewLayer.csb";
inline const std::string LAYER = "itemViewLayer";
inline const std::string CLOSE = "close";
}  // namespace ItemViewLayer

namespace TutorialLayer {
inline const std::string NAME = "TutorialLayer.csb";
inline const std::string SWIPE = "swipe";
inline const std::string HINT = "hint";
inline const std::string MEMO = "memo";
}  // namespace TutorialLayer

namespace BonusListLayer {
inline const std::string NAME = "BonusListLayer.csb";
inline const std::string LAYER = "layer";
inline const std::string LABEL = "label";
/// The counter digit picture for n: "number_" followed by n in decimal and ".png".
inline std::string NUMBER(int n) { return "number_" + Tessel::Common::to_string(n) + ".png"; }
}  // namespace BonusListLayer

namespace GameAdLayer {
inline const std::string NAME = "GameAdLayer.csb";
inline const std::string DISPLYA = "display";
inline const std::string LABEL = "label";
}  // namespace GameAdLayer

namespace SettingLayer {
inline const std::string NAME = "SettingLayer.csb";
inline const std::string CLOSE = "close";
inline const std::string SE = "se";
inline const std::string BGM = "bgm";
}  // namespace SettingLayer

namespace ImageFileName {
inline const std::string AGAIN = "icon_restart.png";
inline const std::string CLEAR = "clear.png";
inline const std::string GAUGE = "powerGauge.png";
inline const std::string GAME_TITLE_EN_1 = "title_en_1.png";
inline const std::string GAME_TITLE_EN_2 = "title_en_2.png";
}  // namespace ImageFileName

}  // namespace Constants

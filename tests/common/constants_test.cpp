// The constant tables: search paths, screen names, messages and node names.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>
#include "Common/Constants.h"
#include "Common/CsvConstants.h"
#include "Common/MessageConstants.h"
#include "Common/ObjectConstants.h"
#include "Driver.h"
#include "engine/Files.h"

// Compares the whole list with a written-out copy, element by element, so a folder that is
// renamed, moved, added or dropped fails the test. A wanted change has to be made in the constant
// and here, and a change in the number of folders also in the two counts of 45, in this test and
// in the next one.
TEST(SearchPath, FortyFiveFoldersInOrder) {
    const std::vector<std::string> expected = {
        "res", "res/TitleScene", "res/TitleScene/Images", "res/GameScene",
        "res/GameScene/SettingLayer", "res/ClearScene", "res/ClearScene/Images", "res/SplashScene",
        "res/SplashScene/Images", "res/GameScene/Images", "res/GameScene/Images/menu_icon/Buttons",
        "res/GameScene/Images/menu_icon/Labels", "res/GameScene/Images/number", "res/ObjectLayers",
        "res/ObjectLayers/Game", "res/ObjectLayers/Game/Images", "res/ObjectLayers/Bonus",
        "res/ObjectLayers/Bonus/Images", "res/ObjectLayers/Images", "res/ObjectLayers/View1",
        "res/ObjectLayers/View1/Images", "res/ObjectLayers/View2", "res/ObjectLayers/View2/Images",
        "res/ObjectLayers/View3", "res/ObjectLayers/View3/Images", "res/ObjectLayers/View4",
        "res/ObjectLayers/View4/Images", "res/ObjectLayers/View5", "res/ObjectLayers/View5/Images",
        "res/ObjectLayers/View6", "res/ObjectLayers/View6/Images", "res/ObjectLayers/Tutorial",
        "res/ObjectLayers/Tutorial/Images", "res/ObjectLayers/TexturePiece",
        "res/ObjectLayers/Expansions", "res/ObjectLayers/Images/fusuma",
        "res/ObjectLayers/Bonus/Button", "res/TitleScene/Images/Localize",
        "res/ClearScene/Images/Localize", "res/Items", "res/Items/Images", "res/Images",
        "res/Sound", "res/Particle", "res/CsvData"};
    const auto& list = Constants::SearchPath::LIST;
    // This is an ASSERT because the lines after it call front and back, which must not be used on
    // an empty list. A wrong count ends the test here with a short message before the long
    // comparison is printed.
    ASSERT_EQ(list.size(), 45u);
    EXPECT_EQ(list.front(), "res");
    EXPECT_EQ(list.back(), "res/CsvData");
    EXPECT_EQ(list, expected);
    // A set keeps one copy of each text, so a folder listed twice would make it smaller than the
    // list, for example 44 against 45.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
}

TEST(SearchPath, FilesKeepTheOrderAndFindTheTables) {
    // The driver is made before the first path is added. In the shared fixtures too it precedes
    // everything else, because it resets the engine.
    engine::testing::Driver driver;
    engine::Files& files = engine::Files::getInstance();
    for (const std::string& path : Constants::SearchPath::LIST) files.addSearchPath(path);
    const auto& paths = files.getSearchPaths();
    // The count holds only when nothing but the loop above has put folders on the list. One path
    // left over from elsewhere would make it 46 and stop the test before the positions are
    // compared. It also guards the loop below, which uses one index for both lists.
    ASSERT_EQ(paths.size(), 45u);
    for (size_t i = 0; i < paths.size(); ++i) {
        // Only the end of each stored path is compared, so the folder in front of it may differ
        // from machine to machine. The stored form must close with a slash: for "res/Sound" the
        // last ten characters have to be "res/Sound/".
        const std::string tail = Constants::SearchPath::LIST[i] + "/";
        // Without this check a path shorter than the tail would make the unsigned subtraction
        // below wrap round to a huge position, and substr would throw instead of reporting a plain
        // failure.
        ASSERT_GE(paths[i].size(), tail.size());
        EXPECT_EQ(paths[i].substr(paths[i].size() - tail.size()), tail) << i;
    }
    // Looks the table up by its bare file name, as a check that the added folders really lead to a
    // file. The folder in front is left open by searching for "res/CsvData/Item.csv" anywhere in
    // the result. The test therefore needs the game's resources within reach of the running
    // program.
    const std::string item = files.fullPathForFilename(CsvConstants::FileName::ITEM);
    EXPECT_NE(item.find("res/CsvData/Item.csv"), std::string::npos) << item;
}

TEST(ScreenConstants, NamesAndNumberedNames) {
    // These constants are functions that put a number behind a fixed word. The number is written
    // without padding, so 0 gives "item0" and 12 gives "item12"; a fixed width of two digits would
    // fail the first check.
    EXPECT_EQ(Constants::ItemListLayer::ITEM(0), "item0");
    EXPECT_EQ(Constants::ItemListLayer::ITEM(12), "item12");
    // Here the number stands in the middle, between the prefix and the file extension, so the
    // result is a complete image file name.
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(7), "number_7.png");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(0), "number_0.png");
    // Each row pairs a constant with the literal text it must hold. The text counts, not the
    // spelling of the constant: DISPLYA holds "display", while IS_COMPLATE holds "isComplate" with
    // the same letters as its name. Changing either side alone fails, so a renamed node, file or
    // column needs the constant and its row changed together.
    const std::vector<std::pair<std::string, std::string>> table = {
        {Constants::TitleScene::NAME, "TitleScene.csb"},
        {Constants::TitleScene::NEW_GAME, "new"},
        {Constants::TitleScene::TITLE_NAME, "name"},
        {Constants::TitleScene::TITLE_CHANGE, "titleChange"},
        {Constants::GameScene::NAME, "GameScene.csb"},
        {Constants::GameScene::LAYER, "layer"},
        {Constants::ClearScene::BACKGROUND, "clear_back"},
        {Constants::CreditScene::SENTENCE, "sentence"},
        {Constants::SplashScene::NAME, "SplashScene.csb"},
        {Constants::FrameLayer::NAME, "FrameLayer.csb"},
        {Constants::MenuLayer::ABOUT_AS, "aboutAs"},
        {Constants::MenuLayer::OTHER_APP, "otherApp"},
        {Constants::ItemListLayer::ITEMLIST, "itemList"},
        {Constants::ItemListLayer::IMAGE, "itemImage"},
        {Constants::HintViewLayer::TEXT, "hintText"},
        {Constants::HintViewLayer::TEXTURE, "hintTexture"},
        {Constants::ItemViewLayer::LAYER, "itemViewLayer"},
        {Constants::TutorialLayer::SWIPE, "swipe"},
        {Constants::BonusListLayer::NAME, "BonusListLayer.csb"},
        {Constants::GameAdLayer::DISPLYA, "display"},
        {Constants::SettingLayer::BGM, "bgm"},
        {Constants::ImageFileName::AGAIN, "icon_restart.png"},
        {Constants::ImageFileName::GAUGE, "powerGauge.png"},
        {Constants::ImageFileName::GAME_TITLE_EN_2, "title_en_2.png"},
        {CsvConstants::FileName::ITEM, "Item.csv"},
        {CsvConstants::FileName::CONDITION, "Condition.csv"},
        {CsvConstants::Keys::ID, "id"},
        {CsvConstants::Keys::Item::IS_GET, "isGet"},
        {CsvConstants::Keys::Item::IS_USE, "isUse"},
        {CsvConstants::Keys::Condition::IS_COMPLATE, "isComplate"},
        {CsvConstants::Keys::Hint::CONDITION_ID, "conditionId"},
        {CsvConstants::Keys::Hint::CONDITION_KEY, "conditionKey"},
        {CsvConstants::Keys::Hint::IS_OPEN, "isOpen"},
        {CsvConstants::Keys::Hint::TEXT, "text"},
        {CsvConstants::Keys::Sentence::IS_INDICATE, "isIndicate"},
    };
    // EXPECT goes on after a mismatch, so one run reports every wrong row. The failure message
    // shows both texts, which is enough to find the row.
    for (const auto& [value, expected] : table) EXPECT_EQ(value, expected);
}

TEST(MessageConstants, TextsWithTheirLineFeeds) {
    // Two line feeds in a row make one blank line between the sentences. The comparison is byte
    // for byte, so the full-width question mark at the end matters too: a plain "?" would be a
    // different text.
    EXPECT_EQ(MessageConstants::FrameLayer::NEW_GAME, "これまでのデータは失われます。\n\nよろしいですか？");
    EXPECT_EQ(MessageConstants::FrameLayer::HINT_MOVIE, "短い動画を視聴してヒントを見ますか？");
    EXPECT_EQ(MessageConstants::FrameLayer::ITEM_MAX, "アイテムがいっぱいです。");
    // This message has three line feeds where the other Japanese one has two, so it shows two
    // blank lines. Evening them out would fail here.
    EXPECT_EQ(MessageConstants::FrameLayer::GINGER,
              "ジンジャーブレッドマンを探してみよう！\n\n\nタイトル画面に戻ってプレイしよう！");
    EXPECT_EQ(MessageConstants::FrameLayer::EN_NEW_GAME, "Saved game data will be deleted.\n\nIs it ok?");
    // The compiler joins the neighbouring literals into one text. The space at the end of the
    // first piece belongs to the message; without it the words would run together as "thegame!".
    // The last mark is the single ellipsis character followed by "?", not three dots.
    EXPECT_EQ(MessageConstants::FrameLayer::EN_GINGER,
              "Start the game again for access to the bonus stage!\n\nFind everything hidden in the "
              "game!\n\nGet more power with mini-games too…?");
    EXPECT_EQ(MessageConstants::GameMachine::EN_PLAY_MORE, "Do you play again?");
    EXPECT_EQ(MessageConstants::FrameLayer::KOR_GAME_2_2, "안에서 풍선이 떠오르네요!");
    EXPECT_EQ(MessageConstants::Common::UNLOCKED, "UNLOCKED");
    EXPECT_TRUE(MessageConstants::FrameLayer::HINT_MENU.empty());
    EXPECT_TRUE(MessageConstants::FrameLayer::EN_GAME_2_4.empty());
    // Dialogs tell their messages apart by text.
    const std::set<std::string> distinct = {
        MessageConstants::FrameLayer::HINT_MOVIE, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
        MessageConstants::FrameLayer::NEW_GAME, MessageConstants::FrameLayer::ITEM_MAX,
        MessageConstants::FrameLayer::GINGER, MessageConstants::FrameLayer::EN_GINGER};
    // Equal texts fall together in the set, so six entries prove that all six messages differ. If
    // two of them were given the same wording, the size would be 5, and code that compares texts
    // could no longer tell which dialog it has.
    EXPECT_EQ(distinct.size(), 6u);
}

namespace {
// Lower camel case of the words between underscores; a trailing underscore stays.
std::string byRule(const std::string& name) {
    // Traced for "LEFT_SIDE": the first four letters are lowered to "left", the underscore is
    // dropped and sets capital, S is then added as it is, and the rest is lowered, which gives
    // "leftSide". A letter after an underscore is copied and not raised, so the rule expects names
    // written in capitals.
    std::string value;
    bool capital = false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '_') {
            // Only an underscore in the last position is kept. In "ACTION_" it stands at index 6
            // of 7 characters, so the result is "action_", ready for a number to be added behind
            // it.
            if (i + 1 == name.size()) value += '_';
            // An underscore before any letter does not count as a word break, so "_A" would give
            // "a" and the first word always starts small. Two in a row act like one.
            capital = !value.empty();
            continue;
        }
        // The cast to unsigned char is needed because tolower is defined only for values of that
        // range and EOF, while a plain char may be negative.
        value += capital ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        capital = false;
    }
    return value;
}
}  // namespace

TEST(ObjectName, EveryConstantFollowsTheRuleButFive) {
    // A program cannot read the name of a constant, so each row gives it as text next to the
    // constant itself, and the two must agree. A slip such as "LEFT" beside ObjectName::RIGHT
    // shows up as "right" against the expected "left". The table sees only what is listed: a new
    // constant goes unchecked until it gets a row and the count below is raised.
    const std::vector<std::pair<std::string, std::string>> all = {
        {"FRONT", ObjectName::FRONT},
        {"RIGHT", ObjectName::RIGHT},
        {"BACK", ObjectName::BACK},
        {"LEFT", ObjectName::LEFT},
        {"ACTION_", ObjectName::ACTION_},
        {"TITLE", ObjectName::TITLE},
        {"FIELD", ObjectName::FIELD},
        {"FIELD_", ObjectName::FIELD_},
        {"GAMEOVER", ObjectName::GAMEOVER},
        {"CLEAR", ObjectName::CLEAR},
        {"BLACK", ObjectName::BLACK},
        {"DUMMY", ObjectName::DUMMY},
        {"GIRL", ObjectName::GIRL},
        {"ME", ObjectName::ME},
        {"ENEMY_", ObjectName::ENEMY_},
        {"TUTORIAL_", ObjectName::TUTORIAL_},
        {"START", ObjectName::START},
        {"LABEL", ObjectName::LABEL},
        {"HEART", ObjectName::HEART},
        {"RETRY", ObjectName::RETRY},
        {"COIN", ObjectName::COIN},
        {"WALL", ObjectName::WALL},
        {"FLOOR", ObjectName::FLOOR},
        {"BALL", ObjectName::BALL},
        {"KEEPER", ObjectName::KEEPER},
        {"MESSAGE", ObjectName::MESSAGE},
        {"GOAL", ObjectName::GOAL},
        {"SCORE", ObjectName::SCORE},
        {"TEACHER", ObjectName::TEACHER},
        {"FUKIDASHI", ObjectName::FUKIDASHI},
        {"ANGRY", ObjectName::ANGRY},
        {"FACE", ObjectName::FACE},
        {"GOOD", ObjectName::GOOD},
        {"DIRT", ObjectName::DIRT},
        {"STOVE", ObjectName::STOVE},
        {"DESK", ObjectName::DESK},
        {"LEFT_SIDE", ObjectName::LEFT_SIDE},
        {"BLACK_BOARD", ObjectName::BLACK_BOARD},
        {"DOOR", ObjectName::DOOR},
        {"METRONOME", ObjectName::METRONOME},
        {"WHITE_BOARD", ObjectName::WHITE_BOARD},
        {"LOCKER", ObjectName::LOCKER},
        {"AQUARIUM", ObjectName::AQUARIUM},
        {"TRASH", ObjectName::TRASH},
        {"GAME", ObjectName::GAME},
        {"PRINT", ObjectName::PRINT},
        {"MEMO", ObjectName::MEMO},
        {"INC", ObjectName::INC},
        {"AMIDA", ObjectName::AMIDA},
        {"OPEN", ObjectName::OPEN},
        {"CHALK", ObjectName::CHALK},
        {"DECORATION", ObjectName::DECORATION},
        {"STR_", ObjectName::STR_},
        {"CAP", ObjectName::CAP},
        {"BTN", ObjectName::BTN},
        {"CHEESE", ObjectName::CHEESE},
        {"LUNCH_BOX", ObjectName::LUNCH_BOX},
        {"TV_SHELF", ObjectName::TV_SHELF},
        {"CLOCK", ObjectName::CLOCK},
        {"CASSETTE", ObjectName::CASSETTE},
        {"WINDOW", ObjectName::WINDOW},
        {"SHORT", ObjectName::SHORT},
        {"LONG", ObjectName::LONG},
        {"RIGHT_SIDE", ObjectName::RIGHT_SIDE},
        {"CLOSE", ObjectName::CLOSE},
        {"CHAIR", ObjectName::CHAIR},
        {"NEEDLE", ObjectName::NEEDLE},
        {"ITEM", ObjectName::ITEM},
        {"DOWN", ObjectName::DOWN},
        {"ERASER", ObjectName::ERASER},
        {"MOUSE_NEST", ObjectName::MOUSE_NEST},
        {"SPEAKER", ObjectName::SPEAKER},
        {"INPUT", ObjectName::INPUT},
        {"BRUSH", ObjectName::BRUSH},
        {"KERESONE", ObjectName::KERESONE},
        {"SEATING_CHART", ObjectName::SEATING_CHART},
        {"MAGNET", ObjectName::MAGNET},
        {"SHELF", ObjectName::SHELF},
        {"PAPER", ObjectName::PAPER},
        {"TIME_TABLE", ObjectName::TIME_TABLE},
        {"BUTTON", ObjectName::BUTTON},
        {"BANANA", ObjectName::BANANA},
        {"LOOKUP", ObjectName::LOOKUP},
        {"RED_MAX", ObjectName::RED_MAX},
        {"PUSH_PONG", ObjectName::PUSH_PONG},
        {"SORT", ObjectName::SORT},
        {"CLEANER", ObjectName::CLEANER},
        {"REMOTE", ObjectName::REMOTE},
        {"FIRE", ObjectName::FIRE},
        {"MOUSE_ERASER", ObjectName::MOUSE_ERASER},
        {"MOUSE_CHEESE", ObjectName::MOUSE_CHEESE},
        {"ERASER_INC", ObjectName::ERASER_INC},
        {"ERASER_PRINT", ObjectName::ERASER_PRINT},
        {"STAMP", ObjectName::STAMP},
        {"IMAGE", ObjectName::IMAGE},
        {"UFO", ObjectName::UFO},
        {"BEAM", ObjectName::BEAM},
        {"ODOROKI", ObjectName::ODOROKI},
        {"GROUND", ObjectName::GROUND},
        {"GAUGE", ObjectName::GAUGE},
        {"CLOUD", ObjectName::CLOUD},
        {"SHURIKEN", ObjectName::SHURIKEN},
        {"BLOCK", ObjectName::BLOCK},
        {"OBJ", ObjectName::OBJ},
        {"TRAP", ObjectName::TRAP},
        {"SWEAT", ObjectName::SWEAT},
        {"BONUS", ObjectName::BONUS},
        {"HANGING_SCROLL", ObjectName::HANGING_SCROLL},
        {"BRIDGE", ObjectName::BRIDGE},
        {"HOLDING_SCREEN", ObjectName::HOLDING_SCREEN},
        {"DANGO", ObjectName::DANGO},
        {"KAMIDANA", ObjectName::KAMIDANA},
        {"SLIDING_DOOR", ObjectName::SLIDING_DOOR},
        {"SAFE_BOX", ObjectName::SAFE_BOX},
        {"SHOGI", ObjectName::SHOGI},
        {"IRORI", ObjectName::IRORI},
        {"BAMBOO", ObjectName::BAMBOO},
        {"KATANA", ObjectName::KATANA},
        {"TV", ObjectName::TV},
        {"YUNOMI", ObjectName::YUNOMI},
        {"PARTICLE", ObjectName::PARTICLE},
        {"BOOK", ObjectName::BOOK},
        {"TSURU_", ObjectName::TSURU_},
        {"MATCH", ObjectName::MATCH},
        {"TOUCH", ObjectName::TOUCH},
        {"TOUCH_", ObjectName::TOUCH_},
        {"SHISHIODOSHI", ObjectName::SHISHIODOSHI},
        {"KETTLE", ObjectName::KETTLE},
        {"DOG", ObjectName::DOG},
        {"STEAM", ObjectName::STEAM},
        {"SHINE", ObjectName::SHINE},
        {"LIQUOR", ObjectName::LIQUOR},
        {"PIPE", ObjectName::PIPE},
        {"MOKEY", ObjectName::MOKEY},
        {"LEVER", ObjectName::LEVER},
        {"OK", ObjectName::OK},
        {"HAMMER", ObjectName::HAMMER},
        {"ICON", ObjectName::ICON},
        {"DISPLAY", ObjectName::DISPLAY},
        {"CHERRY_BLOSSOM", ObjectName::CHERRY_BLOSSOM},
        {"DARUMA", ObjectName::DARUMA},
        {"WHITE", ObjectName::WHITE},
        {"GOD", ObjectName::GOD},
        {"CAT", ObjectName::CAT},
        {"CHICKEN", ObjectName::CHICKEN},
        {"MUSIC", ObjectName::MUSIC},
        {"FRUIT", ObjectName::FRUIT},
        {"ANIMAL", ObjectName::ANIMAL},
        {"NAMIDA", ObjectName::NAMIDA},
        {"FRAME", ObjectName::FRAME},
        {"HAMMOCK", ObjectName::HAMMOCK},
        {"DEER", ObjectName::DEER},
        {"FIREWOOD", ObjectName::FIREWOOD},
        {"TREE", ObjectName::TREE},
        {"FIREPLACE", ObjectName::FIREPLACE},
        {"CORN", ObjectName::CORN},
        {"LOG", ObjectName::LOG},
        {"LOG_SHELF", ObjectName::LOG_SHELF},
        {"ENTRANCE", ObjectName::ENTRANCE},
        {"POND", ObjectName::POND},
        {"SOFA", ObjectName::SOFA},
        {"CANDLE", ObjectName::CANDLE},
        {"HANDRAIL", ObjectName::HANDRAIL},
        {"RED", ObjectName::RED},
        {"BLUE", ObjectName::BLUE},
        {"YELLOW", ObjectName::YELLOW},
        {"EGG", ObjectName::EGG},
        {"MUSHROOM", ObjectName::MUSHROOM},
        {"LADDER", ObjectName::LADDER},
        {"ACORN", ObjectName::ACORN},
        {"SCISSORS", ObjectName::SCISSORS},
        {"BOX", ObjectName::BOX},
        {"DRIVER", ObjectName::DRIVER},
        {"AX", ObjectName::AX},
        {"TOP", ObjectName::TOP},
        {"BOTTOM", ObjectName::BOTTOM},
        {"FISH", ObjectName::FISH},
        {"CHICK", ObjectName::CHICK},
        {"MARK", ObjectName::MARK},
        {"CAKE", ObjectName::CAKE},
        {"RABBIT", ObjectName::RABBIT},
        {"TABLE", ObjectName::TABLE},
        {"CARROT", ObjectName::CARROT},
        {"BREAK", ObjectName::BREAK},
        {"BOTTLE", ObjectName::BOTTLE},
        {"CUP", ObjectName::CUP},
        {"TRUMP", ObjectName::TRUMP},
        {"KEY", ObjectName::KEY},
        {"SWORD", ObjectName::SWORD},
        {"DRAWER", ObjectName::DRAWER},
        {"BOARD", ObjectName::BOARD},
        {"HAT", ObjectName::HAT},
        {"MOUSE", ObjectName::MOUSE},
        {"TEA_CUP", ObjectName::TEA_CUP},
        {"TEAPOT", ObjectName::TEAPOT},
        {"GREEN", ObjectName::GREEN},
        {"LID", ObjectName::LID},
        {"EMPTY", ObjectName::EMPTY},
        {"SUN", ObjectName::SUN},
        {"SHARK", ObjectName::SHARK},
        {"BOAT", ObjectName::BOAT},
        {"GULL", ObjectName::GULL},
        {"PASSWORD", ObjectName::PASSWORD},
        {"RING", ObjectName::RING},
        {"BAR", ObjectName::BAR},
        {"ARROW", ObjectName::ARROW},
        {"MAX", ObjectName::MAX},
        {"SKY", ObjectName::SKY},
        {"OCEAN", ObjectName::OCEAN},
        {"ALART", ObjectName::ALART},
        {"SHELL", ObjectName::SHELL},
        {"FLOATING_RINGS", ObjectName::FLOATING_RINGS},
        {"WATERMELON", ObjectName::WATERMELON},
        {"COCONUT", ObjectName::COCONUT},
        {"CLOSET", ObjectName::CLOSET},
        {"RANGE", ObjectName::RANGE},
        {"SAND", ObjectName::SAND},
        {"CANNON", ObjectName::CANNON},
        {"FUSE", ObjectName::FUSE},
        {"POOL", ObjectName::POOL},
        {"PAINT", ObjectName::PAINT},
        {"MAGURO", ObjectName::MAGURO},
        {"HANDLE", ObjectName::HANDLE},
        {"PC", ObjectName::PC},
        {"UKULELE", ObjectName::UKULELE},
        {"WATER", ObjectName::WATER},
        {"PHONE", ObjectName::PHONE},
        {"SCREW", ObjectName::SCREW},
        {"STAR", ObjectName::STAR},
        {"BANDAID", ObjectName::BANDAID},
        {"ARM", ObjectName::ARM},
        {"DRUM", ObjectName::DRUM},
        {"CALENDER", ObjectName::CALENDER},
        {"FUSUMA", ObjectName::FUSUMA},
        {"KOKESHI", ObjectName::KOKESHI},
        {"ALTAR", ObjectName::ALTAR},
        {"FAN", ObjectName::FAN},
        {"CAR", ObjectName::CAR},
        {"HOBBY", ObjectName::HOBBY},
        {"PEN", ObjectName::PEN},
        {"TISSUE", ObjectName::TISSUE},
        {"CONCENT", ObjectName::CONCENT},
        {"MISER", ObjectName::MISER},
        {"KNIFE", ObjectName::KNIFE},
        {"MOON", ObjectName::MOON},
        {"USU", ObjectName::USU},
        {"KINE", ObjectName::KINE},
        {"SANPOU", ObjectName::SANPOU},
        {"RABBITS", ObjectName::RABBITS},
        {"BALLOON", ObjectName::BALLOON},
        {"TRACK", ObjectName::TRACK},
        {"BOWL", ObjectName::BOWL},
        {"TOWEL", ObjectName::TOWEL},
        {"RICE", ObjectName::RICE},
        {"HAND", ObjectName::HAND},
        {"SOBA", ObjectName::SOBA},
        {"SHUJI", ObjectName::SHUJI},
        {"INK", ObjectName::INK},
        {"NET", ObjectName::NET},
        {"BAT", ObjectName::BAT},
        {"WITCH", ObjectName::WITCH},
        {"GHOST", ObjectName::GHOST},
        {"CRACKER", ObjectName::CRACKER},
        {"CANDY", ObjectName::CANDY},
        {"TOILET", ObjectName::TOILET},
        {"SAFE", ObjectName::SAFE},
        {"ORANGE", ObjectName::ORANGE},
        {"POT", ObjectName::POT},
        {"WOOD", ObjectName::WOOD},
        {"FLAG", ObjectName::FLAG},
        {"FORK", ObjectName::FORK},
        {"SPOON", ObjectName::SPOON},
        {"PUMPKIN", ObjectName::PUMPKIN},
        {"MOUTH", ObjectName::MOUTH},
        {"SLEEP", ObjectName::SLEEP},
        {"PLANE", ObjectName::PLANE},
        {"CASE", ObjectName::CASE},
        {"BED", ObjectName::BED},
        {"BIRD", ObjectName::BIRD},
        {"ART", ObjectName::ART},
        {"SQUIRREL", ObjectName::SQUIRREL},
        {"EYE", ObjectName::EYE},
        {"LEAF", ObjectName::LEAF},
        {"LEAVES", ObjectName::LEAVES},
        {"SHOSE", ObjectName::SHOSE},
        {"POSTER", ObjectName::POSTER},
        {"ESCAPE", ObjectName::ESCAPE},
        {"AD", ObjectName::AD},
        {"SANTA", ObjectName::SANTA},
        {"DOLL", ObjectName::DOLL},
        {"POST", ObjectName::POST},
        {"SLOT", ObjectName::SLOT},
        {"SNOW", ObjectName::SNOW},
        {"LAMP", ObjectName::LAMP},
        {"CUTTER", ObjectName::CUTTER},
        {"BELL", ObjectName::BELL},
        {"SNOWMAN", ObjectName::SNOWMAN},
        {"BATTERY", ObjectName::BATTERY},
        {"CENTER", ObjectName::CENTER},
        {"SMOKE", ObjectName::SMOKE},
        {"BULLET", ObjectName::BULLET},
        {"BAG", ObjectName::BAG},
        {"SPRITE", ObjectName::SPRITE},
        {"ICE", ObjectName::ICE},
        {"CUT", ObjectName::CUT},
        {"WHALE", ObjectName::WHALE},
        {"BEAR", ObjectName::BEAR},
        {"YARN", ObjectName::YARN},
        {"ROPE", ObjectName::ROPE},
        {"BINOCULARS", ObjectName::BINOCULARS},
        {"SWEATER", ObjectName::SWEATER},
        {"SPRING", ObjectName::SPRING},
        {"BOMB", ObjectName::BOMB},
        {"BREAD", ObjectName::BREAD},
        {"TOAST", ObjectName::TOAST},
        {"CHOCOLATE", ObjectName::CHOCOLATE},
        {"FOOT", ObjectName::FOOT},
        {"CABLE", ObjectName::CABLE},
        {"GACHA", ObjectName::GACHA},
        {"FLOWER", ObjectName::FLOWER},
        {"RUN", ObjectName::RUN},
        {"ANGEL", ObjectName::ANGEL},
        {"BABY", ObjectName::BABY},
        {"ROCKET", ObjectName::ROCKET},
        {"TRAIN", ObjectName::TRAIN},
        {"ROBOT", ObjectName::ROBOT},
        {"NONE", ObjectName::NONE},
        {"GIRAFFE", ObjectName::GIRAFFE},
        {"BOY", ObjectName::BOY},
        {"NOTE", ObjectName::NOTE},
        {"CUSHION", ObjectName::CUSHION},
        {"GLASS", ObjectName::GLASS},
        {"SOCKS", ObjectName::SOCKS},
        {"WINE", ObjectName::WINE},
        {"NUMBER", ObjectName::NUMBER}
    };
    // Counts the rows of the table above, so a row lost while editing is noticed. Without this,
    // fewer rows would simply mean fewer checks and the test would still pass.
    ASSERT_EQ(all.size(), 335u);
    // For these five the rule would give "redMax", "eraserInc", "eraserPrint", "mokey" and
    // "sprite", which are not their values. The strings are the names in the first column, so an
    // entry here works only if it is spelled like its row.
    const std::set<std::string> exceptions = {"RED_MAX", "ERASER_INC", "ERASER_PRINT", "MOKEY", "SPRITE"};
    std::set<std::string> values;
    for (const auto& [name, value] : all) {
        // An exception is only excused from the rule at this point; its exact text is checked in
        // the next test. A sixth name added to the set should get a row there as well, or its
        // value would not be checked at all.
        if (!exceptions.count(name)) {
            EXPECT_EQ(value, byRule(name)) << name;
        }
        // Done for the exceptions too, so that the comparison of sizes below covers every row.
        values.insert(value);
    }
    // No two constants may share a value: one shared text would leave 334 entries for 335 rows.
    // Some pairs are close, such as TOUCH with "touch" and TOUCH_ with "touch_", which differ only
    // by the underscore that the rule keeps at the end.
    EXPECT_EQ(values.size(), all.size());
}

TEST(ObjectName, ExceptionsAndTheNamesTheViewsRead) {
    // The values are written out here and do not come from byRule. If the rule and the constants
    // were changed in the same way, the test above would still pass, while these rows would fail.
    // The first five rows hold the exceptions; the others repeat ordinary names, among them
    // "floatingRings" for two words and "action_" for a name that ends in an underscore.
    const std::vector<std::pair<std::string, std::string>> table = {
        {ObjectName::RED_MAX, "red_max"}, {ObjectName::ERASER_INC, "eraser_inc"},
        {ObjectName::ERASER_PRINT, "eraser_print"}, {ObjectName::MOKEY, "monkey"},
        {ObjectName::SPRITE, "Sprite"}, {ObjectName::FLOATING_RINGS, "floatingRings"},
        {ObjectName::TV_SHELF, "tvShelf"}, {ObjectName::ACTION_, "action_"},
        {ObjectName::TUTORIAL_, "tutorial_"}, {ObjectName::FRONT, "front"},
        {ObjectName::RIGHT, "right"}, {ObjectName::BACK, "back"}, {ObjectName::LEFT, "left"},
        {ObjectName::TITLE, "title"}, {ObjectName::CLEAR, "clear"}, {ObjectName::BLACK, "black"},
        {ObjectName::START, "start"}, {ObjectName::LABEL, "label"}, {ObjectName::MESSAGE, "message"},
        {ObjectName::TRASH, "trash"}, {ObjectName::BTN, "btn"}, {ObjectName::CLOSE, "close"},
        {ObjectName::ITEM, "item"}, {ObjectName::IMAGE, "image"}, {ObjectName::GAUGE, "gauge"},
        {ObjectName::OBJ, "obj"}, {ObjectName::TOUCH, "touch"}, {ObjectName::OK, "ok"},
        {ObjectName::ICON, "icon"}, {ObjectName::WHITE, "white"}, {ObjectName::ANIMAL, "animal"},
        {ObjectName::FRAME, "frame"}, {ObjectName::MARK, "mark"}, {ObjectName::KEY, "key"},
        {ObjectName::RING, "ring"}, {ObjectName::BAR, "bar"}, {ObjectName::ALART, "alart"},
    };
    for (const auto& [value, expected] : table) EXPECT_EQ(value, expected);
    // Both names reach the same constants.
    EXPECT_EQ(&ObjectName::FRONT, &ObjectConstants::ObjectName::FRONT);
    // Shows how a constant ending in an underscore is used: the number is put straight behind it.
    // Were the underscore lost from the value, the result would be "action3" and would no longer
    // match a node called "action_3".
    EXPECT_EQ(ObjectName::ACTION_ + Tessel::Common::to_string(3), "action_3");
}

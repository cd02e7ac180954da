#pragma once
// The numbers of the game's items, conditions and hints, by name, and the ranges that tell the
// kinds apart. Written by tools/content/names.py from Item.csv, Condition.csv and
// tools/content/hints_master.tsv: change those (or the names in names.py) and run the script,
// never this file; a test fails when it is not current. Rows described as "Unused" have no name
// (they only keep the positions of the others), but for the few that the code still handles.

namespace ContentIds {

/// Row k of "Item.csv" is item FIRST_ITEM + k and row k of "Condition.csv" condition
/// FIRST_CONDITION + k; the hints are numbered from FIRST_HINT.
inline constexpr int FIRST_ITEM = 1001;
inline constexpr int FIRST_CONDITION = 2001;
inline constexpr int FIRST_HINT = 3000;

/// What a number in a hint's "conditionId" list stands for: below 2000 an item, 2000 to
/// 2999 a condition, 3000 and up a hint.
enum class Kind { ITEM, CONDITION, HINT };
constexpr Kind kindOf(int id) {
    return id < 2000 ? Kind::ITEM : id < 3000 ? Kind::CONDITION : Kind::HINT;
}

}  // namespace ContentIds

/// Items (ItemManager::ItemType), with their rows' descriptions.
namespace ItemId {
inline constexpr int UNUSED_SCREWDRIVER_BLADE  = 1001;  // Unused Screwdriver Blade (no picture)
inline constexpr int UNUSED_SCREWDRIVER_HANDLE = 1002;  // Unused Screwdriver Handle (no picture)
inline constexpr int UNUSED_SCREWDRIVER        = 1003;  // Unused Screwdriver (no picture)
inline constexpr int GOLD_COIN                 = 1004;  // Gold Coin
inline constexpr int SILVER_COIN               = 1005;  // Silver Coin
inline constexpr int SCOOP                     = 1006;  // Scoop
inline constexpr int STAKE                     = 1007;  // Stake
inline constexpr int BROKEN_BOW                = 1008;  // Broken Bow
inline constexpr int NIPPER                    = 1009;  // Nipper
inline constexpr int STRING                    = 1010;  // String
inline constexpr int BOW                       = 1011;  // Bow
inline constexpr int ARROW_TIP                 = 1012;  // Arrow Tip
inline constexpr int ARROW_WING                = 1013;  // Arrow Wing
inline constexpr int BROKEN_ARROW              = 1014;  // Broken Arrow
inline constexpr int ARROW                     = 1015;  // Arrow
inline constexpr int EMPTY_WATERING_CAN        = 1016;  // Empty Watering Can
inline constexpr int WATERING_CAN_WITH_WATER   = 1017;  // Watering Can With Water
inline constexpr int BOW_WITH_ARROW            = 1018;  // Bow With Arrow
inline constexpr int LADDER                    = 1019;  // Ladder
inline constexpr int SPRAY                     = 1020;  // Spray
inline constexpr int OIL                       = 1021;  // Oil
inline constexpr int EMPTY_VASE                = 1022;  // Empty Vase
inline constexpr int VASE                      = 1023;  // Vase
inline constexpr int FISH                      = 1024;  // Fish
inline constexpr int SPANNER                   = 1025;  // Spanner
inline constexpr int BREAD                     = 1026;  // Bread
inline constexpr int APPLE                     = 1027;  // Apple
inline constexpr int WINE                      = 1028;  // Wine
inline constexpr int POT                       = 1029;  // Pot
inline constexpr int WHISTLE                   = 1030;  // Whistle
inline constexpr int AX                        = 1031;  // Ax
inline constexpr int CARROT                    = 1032;  // Carrot
inline constexpr int CUTTER                    = 1033;  // Cutter
inline constexpr int BRANCH                    = 1034;  // Branch
inline constexpr int GLUE                      = 1035;  // Glue
inline constexpr int TONGS                     = 1036;  // Tongs
inline constexpr int SWEET_POTATO              = 1037;  // Sweet Potato
inline constexpr int PICKAXE                   = 1038;  // Pickaxe
inline constexpr int WHITE_ROLLER              = 1039;  // White Roller
inline constexpr int RED_ROLLER                = 1040;  // Red Roller
inline constexpr int HAMMER                    = 1041;  // Hammer
inline constexpr int SECOND_LADDER             = 1042;  // Ladder
inline constexpr int EMPTY_PAINT_CAN           = 1043;  // Empty Paint Can
inline constexpr int PAINT_CAN_WITH_WATER      = 1044;  // Paint Can With Water
inline constexpr int TOY_HAMMER                = 1045;  // Toy Hammer
inline constexpr int SECOND_BRANCH             = 1046;  // Branch
inline constexpr int FISHING_LINE              = 1047;  // Fishing Line
inline constexpr int FISHING_ROD               = 1048;  // Fishing Rod
inline constexpr int BASKET                    = 1049;  // Basket
inline constexpr int TAPE                      = 1050;  // Tape
inline constexpr int SECOND_SPANNER            = 1051;  // Spanner
inline constexpr int SCREWDRIVER               = 1097;  // Screwdriver
inline constexpr int SCREWDRIVER_BLADE         = 1098;  // Screwdriver Blade
inline constexpr int SCREWDRIVER_HANDLE        = 1099;  // Screwdriver Handle
inline constexpr int CANDY_1                   = 1101;  // Candy 1
inline constexpr int CANDY_2                   = 1102;  // Candy 2
inline constexpr int CANDY_3                   = 1103;  // Candy 3
inline constexpr int CANDY_4                   = 1104;  // Candy 4
inline constexpr int CANDY_5                   = 1105;  // Candy 5
inline constexpr int CANDY_6                   = 1106;  // Candy 6
inline constexpr int CANDY_7                   = 1107;  // Candy 7
inline constexpr int CANDY_8                   = 1108;  // Candy 8
inline constexpr int CANDY_9                   = 1109;  // Candy 9
}  // namespace ItemId

/// Conditions (ProgressManager::ConditionType), with their rows' descriptions.
namespace ConditionId {
inline constexpr int TUTORIAL_DONE           = 2001;  // Tutorial finished or skipped
inline constexpr int STORY_CLEARED           = 2002;  // Story cleared and bonus round begun
inline constexpr int FIRST_GAME_WON          = 2003;  // First arcade mini-game cleared
inline constexpr int SECOND_GAME_WON         = 2004;  // Second arcade mini-game cleared
inline constexpr int PHONE_UNLOCKED          = 2007;  // Smartphone unlocked
inline constexpr int SECOND_GAME_INSTALLED   = 2008;  // Second store game installed
inline constexpr int OPENING_DONE            = 2009;  // Opening watched
inline constexpr int BED_DRAWER_SOLVED       = 2010;  // Bed drawer top code solved
inline constexpr int MOLE_GONE               = 2011;  // Mole sent away from the minicar
inline constexpr int BED_DRAWER_OPENED       = 2012;  // Bed drawer opened
inline constexpr int SUITCASE_SOLVED         = 2013;  // Suitcase code solved
inline constexpr int SUITCASE_OPENED         = 2014;  // Suitcase first lock opened
inline constexpr int TOOLBOX_SOLVED          = 2015;  // Toolbox code solved
inline constexpr int TOOLBOX_OPENED          = 2016;  // Toolbox first lock opened
inline constexpr int POST_SOLVED             = 2017;  // Post code solved
inline constexpr int POST_OPENED             = 2018;  // Post opened
inline constexpr int ERRAND_DONE             = 2019;  // Errand done and the girl has left
inline constexpr int WOLF_CAME               = 2020;  // Stake used and the wolf came
inline constexpr int FIRST_WARE_STRUCK       = 2021;  // First ware struck off the list
inline constexpr int SECOND_WARE_STRUCK      = 2022;  // Second ware struck off the list
inline constexpr int THIRD_WARE_STRUCK       = 2023;  // Third ware struck off the list
inline constexpr int ALL_IN_BASKET           = 2024;  // All three wares in the basket
inline constexpr int TUTORIAL_SOLVED         = 2095;  // Tutorial code solved
inline constexpr int TUTORIAL_BOX_OPENED     = 2096;  // Tutorial box opened
inline constexpr int STORE_APP_INSTALLED     = 2098;  // Store app installed
inline constexpr int BONUS_BED_DRAWER_SOLVED = 2101;  // Bonus bed drawer top code solved
inline constexpr int BONUS_BED_DRAWER_OPENED = 2102;  // Bonus bed drawer opened
inline constexpr int BONUS_SUITCASE_SOLVED   = 2103;  // Bonus suitcase code solved
inline constexpr int BONUS_SUITCASE_OPENED   = 2104;  // Suitcase second lock opened
inline constexpr int BONUS_TOOLBOX_SOLVED    = 2105;  // Bonus toolbox code solved
inline constexpr int BONUS_TOOLBOX_OPENED    = 2106;  // Toolbox second lock opened
inline constexpr int BONUS_POST_SOLVED       = 2107;  // Bonus post code solved
inline constexpr int BONUS_POST_OPENED       = 2108;  // Bonus post opened
inline constexpr int SIGN_TAPED              = 2109;  // Sign taped or untaped
}  // namespace ConditionId

/// Hints, named after what closes them, with what that is.
namespace HintId {
inline constexpr int GOLD_COIN_GOT               = 3000;  // gold coin taken at the traffic cone
inline constexpr int TONGS_GOT                   = 3001;  // tongs taken from the laundry line
inline constexpr int SWEET_POTATO_GOT            = 3002;  // sweet potato dug out of the leaves
inline constexpr int MOLE_GONE                   = 3003;  // mole scared out of the toy car
inline constexpr int SCOOP_GOT                   = 3004;  // toolbox opened, scoop taken
inline constexpr int ARROW_WING_GOT              = 3005;  // hole under the car dug, arrow wing taken
inline constexpr int PICKAXE_GOT                 = 3006;  // sweet potato traded for the pickaxe
inline constexpr int CARROT_GOT                  = 3007;  // stones broken, carrot taken
inline constexpr int WHITE_ROLLER_GOT            = 3008;  // carrot traded for the white roller
inline constexpr int RED_ROLLER_GOT              = 3009;  // roller dipped in the red paint
inline constexpr int RED_ROLLER_USED             = 3010;  // sign painted, the taxi leaves
inline constexpr int CUTTER_GOT                  = 3011;  // cutter taken from under the stone by the door
inline constexpr int NIPPER_GOT                  = 3012;  // suitcase opened, nipper taken
inline constexpr int SPRAY_GOT                   = 3013;  // post box opened, spray taken
inline constexpr int STAKE_GOT                   = 3014;  // cardboard box cut open, stake taken
inline constexpr int WOLF_CAME                   = 3015;  // stake set in the trap, the wolf is caught
inline constexpr int BROKEN_BOW_GOT              = 3016;  // broken bow taken where the wolf sat
inline constexpr int SECOND_GAME_WON             = 3017;  // gold coin inserted, street maze won
inline constexpr int WHISTLE_GOT                 = 3018;  // whistle taken from the prize pocket
inline constexpr int WHISTLE_USED                = 3019;  // whistle played, the snake leaves
inline constexpr int LADDER_GOT                  = 3020;  // vase and ladder taken at the stepladder
inline constexpr int SPRAY_USED                  = 3021;  // bees sprayed away
inline constexpr int VASE_GOT                    = 3022;  // vase filled with honey
inline constexpr int FISH_GOT                    = 3023;  // honey traded for the fish at the bear
inline constexpr int FISH_USED                   = 3024;  // fish given to the cat
inline constexpr int ARROW_TIP_GOT               = 3025;  // arrow tip taken from the bottom drawer
inline constexpr int SPANNER_GOT                 = 3026;  // top drawer opened, spanner taken
inline constexpr int STRING_GOT                  = 3027;  // guitar string cut with the nipper
inline constexpr int SPANNER_USED                = 3028;  // wolf trap unscrewed, the wolf runs to the house
inline constexpr int WINE_GOT                    = 3029;  // wine taken at the picnic mat
inline constexpr int SILVER_COIN_GOT             = 3030;  // silver coin taken under the chair
inline constexpr int OIL_GOT                     = 3031;  // oil taken from the grandmother
inline constexpr int AX_GOT                      = 3032;  // ax freed with the oil
inline constexpr int FIRST_GAME_WON              = 3033;  // silver coin inserted, traffic-light game won
inline constexpr int EMPTY_WATERING_CAN_GOT      = 3034;  // watering can taken from the prize pocket
inline constexpr int WATERING_CAN_WITH_WATER_GOT = 3035;  // watering can filled at the well
inline constexpr int GLUE_GOT                    = 3036;  // tent fire put out, glue taken
inline constexpr int ARROW_GOT                   = 3037;  // arrow put together and glued
inline constexpr int BOW_GOT                     = 3038;  // string put on the broken bow
inline constexpr int BOW_WITH_ARROW_GOT          = 3039;  // arrow set on the bow
inline constexpr int APPLE_GOT                   = 3040;  // apple shot down
inline constexpr int POT_GOT                     = 3041;  // ladder set at the pot tree, pot taken
inline constexpr int BREAD_GOT                   = 3042;  // pot opened, bread taken
inline constexpr int ERRAND_DONE                 = 3043;  // bread, apple and wine in the girl's basket
inline constexpr int STORY_CLEARED               = 3044;  // ax handed to the girl: the story is cleared
inline constexpr int CANDY_7_GOT                 = 3045;  // bonus piece on the grandmother's bed
inline constexpr int CANDY_2_GOT                 = 3046;  // bonus piece under the hat at the picnic mat
inline constexpr int CANDY_1_GOT                 = 3047;  // bonus piece in the dustbin
inline constexpr int SIGN_TAPED                  = 3048;  // tape pulled off the sign, the taxi is back (or the post box lock solved without it)
inline constexpr int BONUS_POST_SOLVED           = 3049;  // number plate read, sign taped again, post box lock solved
inline constexpr int BASKET_GOT                  = 3050;  // basket taken from the post box
inline constexpr int TOY_HAMMER_GOT              = 3051;  // basket traded for the toy hammer on the bed
inline constexpr int CANDY_3_GOT                 = 3052;  // mole hit with the toy hammer, bonus piece taken
inline constexpr int SECOND_SPANNER_GOT          = 3053;  // second toolbox lock solved, spanner taken
inline constexpr int CANDY_5_GOT                 = 3054;  // trap unscrewed, bonus piece taken
inline constexpr int SECOND_BRANCH_GOT           = 3055;  // second suitcase lock solved, branch taken
inline constexpr int FISHING_LINE_GOT            = 3056;  // fishing line taken from the bottom drawer
inline constexpr int FISHING_ROD_GOT             = 3057;  // fishing rod made
inline constexpr int CANDY_4_GOT                 = 3058;  // bonus piece fished out of the well
inline constexpr int SECOND_LADDER_GOT           = 3059;  // ladder taken at the stepladder
inline constexpr int CANDY_6_GOT                 = 3060;  // ladder set at the pot tree, bonus piece taken
inline constexpr int EMPTY_PAINT_CAN_GOT         = 3061;  // paint can taken at the bear's paint
inline constexpr int PAINT_CAN_WITH_WATER_GOT    = 3062;  // paint can filled at the well
inline constexpr int CANDY_8_GOT                 = 3063;  // tent fire put out again, bonus piece taken
inline constexpr int EVERYTHING_FOUND            = 3064;  // everything found
}  // namespace HintId

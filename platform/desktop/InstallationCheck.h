#pragma once
// The shipped files the game cannot do without, checked before the game starts. A damaged
// installation is not a damaged save: the game compares each saved table with its shipped copy
// and sets a saved copy aside when it does not fit, so a shipped table that is broken would cost
// the player's progress, and a broken scene file leaves a screen without its buttons. The program
// therefore stops before the game reads anything when one of these cannot be read or verified:
//
// - the content tables: Item.csv, Condition.csv, Sentence2.csv, FileName.csv and Hint_English.csv
//   must be there; each language's hint table that is there must be sound as well (a language
//   whose table is missing plays with the English hints). A sound table is UTF-8 text without
//   control characters, has at least one row, and its header holds "id" first and every column
//   the game reads from it;
// - every scene file of a screen, an overlay or a room view: it must be there and load as a scene
//   file (a verified buffer, engine/SceneFile.h).
//
// Names resolve as the game resolves them: through the search paths of the resource root, first
// match wins. The check reads only the resource root: the data folder is not touched.
#include <string>

class InstallationCheck {
public:
    /// Checks the files under the resource root that Files holds now (its search paths are left
    /// empty afterwards, for the launch to add). "" when every file is sound, else the message:
    /// "installation damaged: res/CsvData/Condition.csv cannot be read (it is missing); ...".
    static std::string run();
};

#pragma once
// The shipped files that the start reads, checked before the game starts. A damaged installation
// is not a damaged save: the game compares each saved table with its shipped copy and sets a saved
// copy aside when it does not fit, so a shipped table that is damaged would cost the player's
// progress. The program therefore stops, before any saved copy is read or the store is opened,
// when one of these is not as the build shipped it:
//
// - the manifest of the shipped files (engine/Manifest.h): it must be there and read;
// - every content table: Item.csv, Condition.csv, Sentence2.csv, FileName.csv and Hint_English.csv
//   must be listed in the manifest, and every table it lists (each language's hint table that the
//   build ships; a language without one plays with the English hints) must be there with the
//   shipped bytes;
// - the scene file of the first screen, the splash screen.
//
// Every other shipped file is checked against the manifest when the game reads it (engine/Files.h):
// a file damaged during play keeps the screen that needs it from opening, and the log says so.
// Names resolve as the game resolves them, through the search paths in order and then the resource
// root, to where the manifest places the files; the check sets no search path and touches no
// folder but the resource root.
#include <string>

class InstallationCheck {
public:
    /// Checks the files under the resource root that Files holds now. "" when every file is
    /// sound, else the message: "installation damaged: res/CsvData/Condition.csv cannot be read
    /// (it is shorter than the shipped file); the saved progress is left as it is".
    static std::string run();
};

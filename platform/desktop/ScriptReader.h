#pragma once
// Reads a scenario script: one command a line, "#" starts a comment line, blank lines are skipped.
//
//   wait SECONDS | tap PATH | tap X Y | drag PATH PATH | drag X Y X Y | select ITEM | use ITEM PATH
//   back | left | right | background | foreground | restart
//   give ITEM | spend ITEM | complete CONDITION
//   expect item ITEM got|used|none | expect condition N done|open | expect hint N
//   expect scene NAME | expect view NAME | expect visible PATH | expect hidden PATH | expect seen PATH
//   arcade TYPE | win | phone | store
//   screenshot FILE
//
// X and Y are design points (origin bottom-left, y up), so that a recorded or random session
// replays headless; a tap or drag whose arguments are all numbers is one at points, otherwise
// at paths. "expect hint N" names the hint the hint button would give now (its id, 3000 on).
// "expect seen PATH" holds when a player sees the node now: visible with its ancestors, not
// transparent, inside the canvas, and nothing opaque drawn over its centre (engine/testing/Sight.h);
// a failure says why not, or what covers it.
// "give", "spend" and "complete" set up what a part of the story the script does not play
// would have left: an item got (in the inventory bar), an item held and used up, a condition
// complete, each through the game's own services.
// "arcade" and "win" are test entries that no player has: the first pushes the arcade game frame
// with the game of the item type (1 the traffic lights, 2 the street tiles) on the game scene,
// the second wins the level of the game frame on top. "phone" and "store" push the in-game
// smartphone and the app store, which no view of the story opens, on the game scene.
// "screenshot FILE" writes what is on screen as a PNG of the design canvas (one pixel a design
// point) when the script plays in the window; a headless run draws nothing, so there it is logged
// and skipped and the script goes on. A relative FILE is taken from the working folder.
//
// Numbers are plain decimals ("2", "0.5", "-12.25"): no exponent, no hexadecimal. A UTF-8
// byte-order mark at the start of the text is skipped.
//
// A line that is not one of these (unknown command, missing or extra argument, a number that is
// not one) is an error with its line number; the reader goes on so that every error is reported.
#include <string>
#include <vector>

namespace scenario {

struct Command {
    int line = 0;
    /// "wait", "tap", ..., and for expectations "expect item", "expect condition", ...
    std::string name;
    std::vector<std::string> args;
    /// wait: seconds; select/use/give/spend/expect item: the item; complete, expect condition,
    /// expect hint: its id; arcade: the item type.
    double number = 0;
    /// tap X Y: {x, y}; drag X Y X Y: {from x, from y, to x, to y}; empty for paths.
    std::vector<double> points;
};

struct Script {
    std::vector<Command> commands;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

/// The longest wait one command may ask for, in seconds.
constexpr double MAX_WAIT_SECONDS = 3600;
/// Points of a tap or drag lie within this distance of the canvas, in design points.
constexpr double MAX_POINT = 100000;

Script readScript(const std::string& text);
/// The command as it would be written in a script.
std::string describe(const Command& command);

}  // namespace scenario

#pragma once

// The answers of every code lock, kept in one place so that the lock classes,
// the clue pictures, the hint texts and the tests agree. Each answer differs
// from its lock's starting entry (or the lock would open by itself) and stays
// in the range of its controls. docs/lock-answers.md says where each clue is.

#include <array>
#include <string_view>

namespace LockAnswers {

// SuitcaseInput: four sliding pieces, positions 1 (left) to 3 (right); start 1,1,1,1.
// Clue: the painting in the house room, four rabbits standing right, left, middle, right.
inline constexpr std::array<int, 4> SUITCASE = {3, 1, 2, 3};

// SuitcaseInput2 (second run): four dials 0 (blank) to 4; start 0,0,0,0.
// Clue: the quilt on the grandmother's bed, patches with 2, 4, 1 and 3 dots.
inline constexpr std::array<int, 4> SUITCASE_2 = {2, 4, 1, 3};

// ToolboxInput: four symbol dials 0 (blank), 1 circle, 2 triangle, 3 square; start 0,0,0,0.
// Clue: the marks scratched into the stones of the well at the back of the field
// (Well, which stays open to the player while the box is locked): triangle, blank,
// square, circle.
inline constexpr std::array<int, 4> TOOLBOX = {2, 0, 3, 1};

// ToolboxInput2 (second run): four symbol dials 1 circle, 2 triangle, 3 square, 4 star;
// start 1,1,1,1. Clue: the four mushrooms at the laundry line (Mushrooms):
// star, triangle, square, circle.
inline constexpr std::array<int, 4> TOOLBOX_2 = {4, 2, 3, 1};

// PostInput: the last five presses of the buttons 1 to 3; starts empty (0,0,0,0,0).
// Clue: the numbered birds on the road sign (Sign): 3, 1, 2, 2, 1.
inline constexpr std::array<int, 5> POST = {3, 1, 2, 2, 1};

// PostInput2 (second run): three digit dials 0 to 9; start 0,0,0.
// Clue: the taxi's number plate 725 (TaxiNumber), seen once the tape is off the sign.
inline constexpr std::array<int, 3> POST_2 = {7, 2, 5};

// BedDrawerInputTop: five bars, 1 (up) or 2 (down); start 1,1,1,1,1.
// Clue: the bones the cat leaves in the dustbin (Bone): long, short, long, long,
// short, a long bone meaning down.
inline constexpr std::array<int, 5> BED_DRAWER_TOP = {2, 1, 2, 2, 1};

// BedDrawerInputTop2 (second run): five digit buttons 0 to 9; start 0,0,0,0,0.
// Clue: the high score on the arcade machine's display, "40719" (sentence 17).
inline constexpr std::array<int, 5> BED_DRAWER_TOP_2 = {4, 0, 7, 1, 9};

// TutorialInput: four bars, states 0 to 4; start 0,0,0,0.
// Clue: the lid of the tutorial box and sentence 42 (the practice lock's panel): 3, 1, 4, 2.
inline constexpr std::array<int, 4> TUTORIAL = {3, 1, 4, 2};

// StoreInput: seven letter dials, each from its own letter list; start "Screen!".
// Clue: the developer's name on the app's row of the fake app store.
inline constexpr std::array<std::string_view, 7> STORE = {"S", "t", "u", "d", "e", "n", "t"};

// PassCodeDisplay: nine dots, states 0, 1 or 2; start all 1.
// Clue: the cross drawn on the smartphone's wallpaper (corners and centre).
inline constexpr std::array<float, 9> PASS_CODE = {2, 0, 2, 0, 2, 0, 2, 0, 2};

}  // namespace LockAnswers

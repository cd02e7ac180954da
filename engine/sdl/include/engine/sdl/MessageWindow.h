#pragma once
// A message in a window of its own, for what stops the program before its first screen (a
// damaged installation): the title, the message wrapped to the window and a "Quit" button. It
// runs as the game's window does (Window.h): the options' frames, screenshot and scripted events
// apply, so a test can read it back or close it; the window's own size is 640 x 400 points.
#include <string>
#include "engine/sdl/Window.h"

namespace engine::sdl {

/// From now on Device::messageBox shows a system message box over the game (SDL's, modal until
/// the player dismisses it) instead of only logging the message: for the game played in a window.
void useMessageBoxes();

/// Shows the message until the user quits it (the button or closing the window) or the options'
/// frames are spent. False when the window could not open or the screenshot could not be written.
bool runMessageWindow(WindowOptions options, const std::string& title, const std::string& message);

}  // namespace engine::sdl

#pragma once
// Process-wide details of running on SDL.

namespace engine::sdl {

/// SDL opens D-Bus (video, audio thread priority) and leaves the library's global state to the
/// program; it never calls dbus_shutdown, on purpose. Keeping the library loaded for the process's
/// life keeps that state reachable by name, so the leak checker's suppression can match it.
/// Call after SDL has started a subsystem.
void keepDbusLoaded();

}  // namespace engine::sdl

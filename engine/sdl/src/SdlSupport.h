#pragma once
// Process-wide details of running on SDL.

namespace engine::sdl {

/// SDL opens D-Bus (video, audio thread priority) and leaves the library's global state to the
/// program; it never calls dbus_shutdown, on purpose. Keeping the library loaded for the process's
/// life keeps that state reachable by name, so the leak checker's suppression can match it.
/// Call after SDL has started a subsystem.
void keepDbusLoaded();

/// Without a session bus (no DBUS_SESSION_BUS_ADDRESS and no $XDG_RUNTIME_DIR/bus), D-Bus would try
/// to start one by running "dbus-launch" from every folder on PATH when SDL asks for the bus, and
/// then do without it: the address is set to one that fails at once instead. Call before SDL_Init.
void withoutSessionBusLaunch();

}  // namespace engine::sdl

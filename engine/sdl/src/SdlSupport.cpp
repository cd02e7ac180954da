/*
 * Adjusts how the process deals with D-Bus around SDL's start, through an environment variable and
 * a held library handle.
 */
#include "SdlSupport.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace engine::sdl {

void keepDbusLoaded() {
    static void* handle = nullptr;
    // RTLD_NOLOAD only finds a library that is already loaded. Until then the handle stays null,
    // and a later call tries again.
    if (!handle) handle = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_NOLOAD);
}

void withoutSessionBusLaunch() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        struct stat st {};
        if (::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace engine::sdl

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

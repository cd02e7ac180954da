#include "SdlSupport.h"

#include <dlfcn.h>

namespace engine::sdl {

void keepDbusLoaded() {
    static void* handle = nullptr;
    if (!handle) handle = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_NOLOAD);
}

}  // namespace engine::sdl

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

// The statically linked headless program loads no shared library. SQLite's file layer can load
// an extension from one (sqlite3_load_extension), which the game never asks for and SQLite keeps
// switched off; in a static program the C library's loader would need, at run time, the very
// libraries of the system that built it, and the linker warns of that. The program's link sends
// SQLite's calls of the loader here instead (--wrap): every load fails, with the reason below.
extern "C" {

void* __wrap_dlopen(const char*, int) noexcept { return nullptr; }

void* __wrap_dlsym(void*, const char*) noexcept { return nullptr; }

int __wrap_dlclose(void*) noexcept { return 0; }

char* __wrap_dlerror() noexcept {
    static char why[] = "this program loads no shared library";
    return why;
}

}  // extern "C"

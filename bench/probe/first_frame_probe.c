/* Preloaded into the window program by bench_window_start: when SDL_RenderPresent returns for the
 * first time (the first frame is on screen) it writes one byte to the file descriptor named by
 * VV_FIRST_FRAME_FD, so the benchmark can time the first frame from outside the program. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*) = 0;
    static int told = 0;
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (real) real(renderer);
    if (!told) {
        told = 1;
        const char* fd = getenv("VV_FIRST_FRAME_FD");
        if (fd && *fd) {
            ssize_t ignored = write(atoi(fd), "f", 1);
            (void)ignored;
        }
    }
}

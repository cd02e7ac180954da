#pragma once
// Frame timing for the window benchmarks: warms the picture and text caches with 30 frames, then
// times each frame (Window::frame: update, draw, present) and prints the renderer, the output
// size, the nodes and draw calls, and the median, 90th percentile and fastest frame.
#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "engine/sdl/Painter.h"
#include "engine/sdl/Window.h"

namespace engine::sdl::bench {

/// False when no frame ran (the window closed first). label starts the first line ("" for none).
inline bool timeFrames(Window& window, int frames, const std::string& label, size_t nodes) {
    for (int i = 0; i < 30; ++i) window.frame();
    std::vector<double> ms;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int i = 0; i < frames && !window.isClosing(); ++i) {
        Uint64 start = SDL_GetPerformanceCounter();
        window.frame();
        ms.push_back(static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / frequency);
    }
    if (ms.empty()) return false;
    std::sort(ms.begin(), ms.end());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(window.sdlRenderer(), &info);
    Size out = window.getOutputSize();
    std::printf("%s%srenderer %s, output %.0f x %.0f, %zu nodes, %zu draw calls a frame, %zu frames\n",
                label.c_str(), label.empty() ? "" : ", ", info.name, out.width, out.height, nodes,
                window.painter()->drawCallsLastFrame(), ms.size());
    std::printf("frame (update + draw + present): median %.2f ms, p90 %.2f ms, min %.2f ms\n",
                ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.front());
    return true;
}

}  // namespace engine::sdl::bench

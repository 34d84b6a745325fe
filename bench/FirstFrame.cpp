// Put into the game's own program by bench/run, through LD_PRELOAD: when the first picture has been shown, writes to
// the file $QUILLMERE_FIRST_FRAME the seconds since $QUILLMERE_LAUNCHED_NS, the wall clock's nanoseconds at the launch.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool shown = false;
    swap(window);
    if (shown) return;
    shown = true;

    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* launched = std::getenv("QUILLMERE_LAUNCHED_NS");
    const char* file = std::getenv("QUILLMERE_FIRST_FRAME");
    if (!launched || !file) return;
    const double seconds =
        static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - std::strtoll(launched, nullptr, 10) / 1e9;
    if (FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%.4f\n", seconds);
        std::fclose(out);
    }
}

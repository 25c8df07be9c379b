// Preloaded into a program to time its first presented frame the way the bare-library floor times its own: from the
// entry of main to the return of the first SDL_GL_SwapWindow followed by glFinish. It writes one line to the file
// named by VOLLEYN_PROBE_OUT, "MAIN_NS FRAME_NS" on the monotonic clock, and then ends the process unless
// VOLLEYN_PROBE_KEEP is set. With VOLLEYN_PROBE_SHOT it also writes the frame, as drawn, to that PPM file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace {

using Main = int (*)(int, char**, char**);
using StartMain = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);

Main realMain = nullptr;
std::int64_t mainNs = 0;

std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

int TimedMain(int argc, char** argv, char** environment) {
    mainNs = Now();
    return realMain(argc, argv, environment);
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

template <typename Function>
Function Any(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The drawable's size comes from GL itself, so that the probe needs no header of the program's libraries.
void WriteShot(const char* file) {
    constexpr unsigned kViewport = 0x0BA2, kRgba = 0x1908, kUnsignedByte = 0x1401;
    const auto getIntegers = Any<void (*)(unsigned, int*)>("glGetIntegerv");
    const auto readPixels = Any<void (*)(int, int, int, int, unsigned, unsigned, void*)>("glReadPixels");
    if (!getIntegers || !readPixels) return;
    int viewport[4] = {};
    getIntegers(kViewport, viewport);
    const int width = viewport[0] + viewport[2], height = viewport[1] + viewport[3];
    std::vector<unsigned char> pixels(std::size_t(width) * height * 4);
    readPixels(0, 0, width, height, kRgba, kUnsignedByte, pixels.data());
    FILE* out = std::fopen(file, "wb");
    if (!out) return;
    std::fprintf(out, "P6 %d %d 255\n", width, height);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) std::fwrite(&pixels[(std::size_t(y) * width + x) * 4], 1, 3, out);
    }
    std::fclose(out);
}

}  // namespace

extern "C" int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(), void (*rtldFini)(),
                                 void* stackEnd) {
    realMain = main;
    return Next<StartMain>("__libc_start_main")(TimedMain, argc, argv, init, fini, rtldFini, stackEnd);
}

extern "C" void SDL_GL_SwapWindow(void* window) {
    static bool presented = false;
    if (presented) return Next<void (*)(void*)>("SDL_GL_SwapWindow")(window);
    presented = true;
    if (const char* shot = std::getenv("VOLLEYN_PROBE_SHOT")) WriteShot(shot);
    Next<void (*)(void*)>("SDL_GL_SwapWindow")(window);
    Any<void (*)()>("glFinish")();
    const std::int64_t frameNs = Now();
    if (const char* file = std::getenv("VOLLEYN_PROBE_OUT")) {
        if (FILE* out = std::fopen(file, "w")) {
            std::fprintf(out, "%lld %lld\n", static_cast<long long>(mainNs), static_cast<long long>(frameNs));
            std::fclose(out);
        }
    }
    if (!std::getenv("VOLLEYN_PROBE_KEEP")) _exit(0);
}

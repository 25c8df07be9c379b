// Preloaded into the game by the smoke test, so that it can read what a message box says: every text that Xlib draws
// goes, a line each, to the end of the file named by VOLLEYN_PROBE_TEXT.
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

using DrawString = void (*)(void*, unsigned long, void*, void*, int, int, const char*, int);

extern "C" void Xutf8DrawString(void* display, unsigned long drawable, void* fonts, void* gc, int x, int y,
                                const char* text, int bytes) {
    if (const char* file = std::getenv("VOLLEYN_PROBE_TEXT")) {
        if (FILE* out = std::fopen(file, "a")) {
            std::fprintf(out, "%.*s\n", bytes, text);
            std::fclose(out);
        }
    }
    reinterpret_cast<DrawString>(dlsym(RTLD_NEXT, "Xutf8DrawString"))(display, drawable, fonts, gc, x, y, text, bytes);
}

#include "platform/host/DesktopHost.h"

#include <SDL.h>

#include "platform/base/Console.h"

namespace volleyn {

HostValue DesktopHost::Invoke(const HostObject& target, std::string_view method, const HostArguments&) {
    return AnswerAsDesktop(target, method);
}

HostValue DesktopHost::ReadField(const HostObject& target, std::string_view field) {
    return AnswerAsDesktop(target, field);
}

// SDL starts xdg-open directly with the address as its one argument; no shell reads it.
void DesktopHost::OpenBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Console::Warning("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace volleyn

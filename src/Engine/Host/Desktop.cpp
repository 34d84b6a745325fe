#include "Engine/Host/Desktop.h"

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace Engine {

void OpenOnDesktop(const std::string& url) {
    // Not the address itself: a mail's has the user's id in it.
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(std::string("The desktop could not open a link: ") + SDL_GetError());
}

}  // namespace Engine

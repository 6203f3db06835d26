#include "app/display/AlreadyOpenBox.h"

#include <SDL.h>

namespace chainup {

bool ShowAlreadyOpenBox(const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Chain Up", message.c_str(), nullptr) == 0;
}

}  // namespace chainup

#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Ownership and errors for SDL's C interface.
namespace qx::sdl {

template <auto Free>
struct Deleter {
    void operator()(auto* resource) const { Free(resource); }
};

template <class Resource, auto Free>
using Owned = std::unique_ptr<Resource, Deleter<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Throws what went wrong, with SDL's reason.
[[noreturn]] inline void fail(std::string_view what) {
    throw std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")");
}

template <class Resource>
Resource* require(Resource* resource, std::string_view what) {
    if (!resource) fail(what);
    return resource;
}

/// Keeps one of SDL's subsystems running, if it starts.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

}  // namespace qx::sdl

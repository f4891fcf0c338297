#pragma once

#include <optional>

#include "platform/sdl/renderer.h"

namespace qx::sdl {

/// A window with the game's renderer in it.
class Window {
public:
    /// A resizable window that fits the display. Throws std::runtime_error if the assets or the display are missing.
    Window(const AssetFolder& assets, const char* title);
    /// One of a fixed size that shows nowhere and needs no display.
    Window(const AssetFolder& assets, Vec2 size);

    SDL_Window* handle() const { return window_.get(); }
    Renderer& renderer() { return *renderer_; }

    /// In the points in which the system reports the mouse; a high-density display has several pixels to each.
    Vec2 size() const;
    Vec2 display_size() const;
    bool full_screen() const { return (SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN) != 0; }
    void set_full_screen(bool on);

    void present();
    /// Makes all textures anew, after the graphics device was reset.
    void restore_textures();
    /// What has been rendered and not yet presented.
    Surface capture() const;
    void save_png(const std::string& path) const;

private:
    void open(const char* title, Vec2 size, Uint32 flags);

    const AssetFolder& assets_;
    AtlasIndex index_;
    std::optional<Subsystem> video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> device_;
    std::optional<Renderer> renderer_;
    Vec2 windowed_size_{};
    bool vsync_ = false;
};

}  // namespace qx::sdl

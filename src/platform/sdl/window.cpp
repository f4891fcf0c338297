#include "platform/sdl/window.h"

#include <SDL_image.h>

namespace qx::sdl {
namespace {

Vec2 to_vec(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

/// The layout's own size, or less where that would not leave room around the window. Its shape stays exact.
Vec2 opening_size() {
    constexpr Vec2 layout{1920, 1080};
    constexpr double most_of_display = 0.85;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return layout / 2;
    constexpr Vec2 shape{16, 9};
    const double times = std::floor(Letterbox::fit(shape, to_vec(usable.w, usable.h) * most_of_display).scale);
    return shape * std::min(times, layout.x / shape.x);
}

/// Waiting for the display avoids tearing, but would cost frames on one that cannot show sixty evenly.
bool suits_vsync(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return std::abs(mode.refresh_rate - 60) <= 1 || mode.refresh_rate >= 119;
}

}  // namespace

Window::Window(const AssetFolder& assets, const char* title) : assets_(assets), index_(read_atlas_index(assets)) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Left to itself, SDL would run the game unseen when there is no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!video_.emplace(SDL_INIT_VIDEO).running()) fail("cannot open a display");
    open(title, opening_size(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(handle(), 480, 270);
}

Window::Window(const AssetFolder& assets, Vec2 size) : assets_(assets), index_(read_atlas_index(assets)) {
    // The offscreen driver renders with OpenGL where the machine has EGL, and else in software.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!video_.emplace(SDL_INIT_VIDEO).running()) fail("cannot render off screen");
    open("", size, SDL_WINDOW_HIDDEN);
}

void Window::open(const char* title, Vec2 size, Uint32 flags) {
    window_.reset(require(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           static_cast<int>(size.x), static_cast<int>(size.y), flags),
                          "cannot open a window"));
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    device_.reset(require(SDL_CreateRenderer(handle(), -1, SDL_RENDERER_TARGETTEXTURE), "cannot start a renderer"));
    restore_textures();
}

Vec2 Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(handle(), &size.x, &size.y);
    return to_vec(size.x, size.y);
}

Vec2 Window::display_size() const {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle()), &bounds) != 0) return size();
    return to_vec(bounds.w, bounds.h);
}

// The window is also sized by hand: on a bare X server no window manager answers the request for full screen.
void Window::set_full_screen(bool on) {
    if (on) {
        windowed_size_ = size();
    } else {
        SDL_SetWindowFullscreen(handle(), 0);
    }
    const Vec2 wanted = on ? display_size() : windowed_size_;
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(handle()));
    SDL_SetWindowSize(handle(), static_cast<int>(wanted.x), static_cast<int>(wanted.y));
    SDL_SetWindowPosition(handle(), centred, centred);
    if (on) SDL_SetWindowFullscreen(handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::present() {
    // The window may have been moved to another display.
    if (const bool suits = suits_vsync(handle()); suits != vsync_) SDL_RenderSetVSync(device_.get(), vsync_ = suits);
    SDL_RenderPresent(device_.get());
}

void Window::restore_textures() {
    renderer_.emplace(device_.get(), assets_, index_);
}

Surface Window::capture() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(device_.get(), &size.x, &size.y);
    Surface image(
        require(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), "out of memory"));
    if (SDL_RenderReadPixels(device_.get(), nullptr, SDL_PIXELFORMAT_RGB24, image->pixels, image->pitch) != 0) {
        fail("cannot read the picture back");
    }
    return image;
}

void Window::save_png(const std::string& path) const {
    if (IMG_SavePNG(capture().get(), path.c_str()) != 0) fail("cannot write " + path);
}

}  // namespace qx::sdl

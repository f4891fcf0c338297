#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/assets.h"

namespace qx {

class AdNetwork;
class Files;

/// Every desktop counts as Windows.
enum class System : std::uint8_t { windows, android };

/// All that the game asks of the machine it runs on.
class Host {
public:
    virtual ~Host() = default;

    virtual System system() const = 0;
    virtual Vec2 display_size() const = 0;
    /// Zero while the window has no size yet.
    virtual Vec2 window_size() const = 0;
    virtual bool full_screen() const = 0;
    virtual void set_full_screen(bool on) = 0;
    /// Whether the system has put the app in the background, where it may be ended without notice.
    virtual bool app_paused() const = 0;

    /// The on-screen keyboard. A desktop has none, but keeps track all the same.
    virtual bool keyboard_showing() const = 0;
    virtual void show_keyboard() = 0;
    virtual void hide_keyboard() = 0;
    /// Cheap to call every frame.
    virtual void set_cursor(SpriteId sprite) = 0;

    /// Returns at once; the game goes on behind the dialog.
    virtual void show_message(std::string_view message) = 0;
    virtual void open_link(std::string_view address) = 0;
    /// Ends the program after this frame.
    virtual void quit() = 0;
    virtual void log(std::string_view line) = 0;

    /// A file of the built assets, such as "rooms/rm_title.json"; nothing if it cannot be read.
    virtual std::optional<std::string> read_asset(std::string_view name) const = 0;
    virtual Files& files() = 0;
    virtual AdNetwork& ads() = 0;
};

}  // namespace qx

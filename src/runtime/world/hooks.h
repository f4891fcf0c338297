#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "runtime/instance/instance.h"

namespace qx {

/// The events for which an instance must be sought out. Only kinds that handle one are.
enum class Hook : std::uint8_t {
    begin_update,
    key,
    pointer,
    press_anywhere,
    gesture,
    tap,
    release_anywhere,
    update,
    outside_room,
    end_update,
    draw_gui,
};
inline constexpr std::size_t hook_count = static_cast<std::size_t>(Hook::draw_gui) + 1;

class Hooks {
public:
    /// Those whose handlers `T`, or a class between it and `Instance`, overrides.
    template <class T>
    static constexpr Hooks of() {
        Hooks hooks;
        hooks.note(Hook::begin_update, &T::on_begin_update);
        hooks.note(Hook::key, &T::on_key);
        hooks.note(Hook::pointer, &T::on_pointer_enter, &T::on_press, &T::on_right_press, &T::on_hold, &T::on_release);
        hooks.note(Hook::press_anywhere, &T::on_press_anywhere);
        hooks.note(Hook::gesture, &T::on_gesture);
        hooks.note(Hook::tap, &T::on_tap);
        hooks.note(Hook::release_anywhere, &T::on_release_anywhere);
        hooks.note(Hook::update, &T::on_update);
        hooks.note(Hook::outside_room, &T::on_outside_room);
        hooks.note(Hook::end_update, &T::on_end_update);
        hooks.note(Hook::draw_gui, &T::on_draw_gui);
        return hooks;
    }

    constexpr bool has(Hook hook) const { return (bits_ & bit(hook)) != 0; }

private:
    static constexpr unsigned bit(Hook hook) { return 1U << static_cast<unsigned>(hook); }

    /// The type of a pointer to a member tells which class declared it.
    template <class... Handlers, class... Owners>
    constexpr void note(Hook hook, Handlers Owners::*... /*handlers*/) {
        if ((!std::is_same_v<Owners, Instance> || ...)) bits_ |= bit(hook);
    }

    unsigned bits_ = 0;
};

}  // namespace qx

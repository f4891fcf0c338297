#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/instance/instance.h"
#include "runtime/kinds.h"
#include "runtime/world/contacts.h"
#include "runtime/world/hooks.h"

namespace qx {

/// How a kind behaves.
struct Behaviour {
    std::function<std::unique_ptr<Instance>()> make{};
    Hooks hooks{};
    bool persistent = false;          ///< outlives its room
    std::optional<Layer> drawn_on{};  ///< whichever layer holds it
};

/// Which class and which row of traits make each kind. It is filled once and then serves any number of games.
class Catalog {
public:
    explicit Catalog(const KindTree& kinds);

    /// `traits.kind` behaves as `T`, constructed from the catalogue's own copy of the row, which it may refer to.
    template <class T, class Traits>
    Behaviour& add(const Traits& traits) {
        return add<T>(traits.kind, traits);
    }

    /// `kind` behaves as `T`, constructed from the catalogue's own copies of `values`.
    template <class T, class... Values>
    Behaviour& add(Kind kind, const Values&... values) {
        return add_kept<T>(kind, keep(values)...);
    }

    const KindTree& kinds() const { return kinds_; }
    bool can_create(Kind kind) const { return static_cast<bool>((*this)[kind].make); }
    const Behaviour& operator[](Kind kind) const { return entries_[index_of(kind)].behaviour; }

    /// What an instance of `kind` does when it touches one of `other`, if anything.
    const ContactHandler* handler(Kind kind, Kind other) const {
        const Entry& entry = entries_[index_of(kind)];
        return entry.handlers.empty() ? nullptr : entry.handlers[index_of(other)];
    }

    /// The kinds with which either side has a handler.
    std::span<const Kind> partners(Kind kind) const { return entries_[index_of(kind)].partners; }

    /// The families in which some kind answers the pointer.
    std::span<const Kind> pointer_families() const { return pointer_families_; }

private:
    struct Entry {
        Behaviour behaviour;
        Contacts contacts;
        std::vector<const ContactHandler*> handlers;
        std::vector<Kind> partners;
    };

    template <class Value>
    const Value& keep(const Value& value) {
        return *static_cast<const Value*>(kept_.emplace_back(std::make_shared<const Value>(value)).get());
    }

    template <class T, class... Values>
    Behaviour& add_kept(Kind kind, const Values&... values) {
        Contacts contacts;
        if constexpr (requires { T::contacts(contacts, values...); }) {
            T::contacts(contacts, values...);
        } else if constexpr (requires { &T::contacts; }) {
            T::contacts(contacts);
        }
        const auto make = [&values...] { return std::unique_ptr<Instance>(new T(values...)); };
        return enter(kind, {.make = make, .hooks = Hooks::of<T>()}, std::move(contacts));
    }

    Behaviour& enter(Kind kind, Behaviour behaviour, Contacts contacts);
    void resolve_handlers(Kind kind);

    const KindTree& kinds_;
    std::vector<Entry> entries_;
    std::vector<Kind> pointer_families_;
    std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace qx

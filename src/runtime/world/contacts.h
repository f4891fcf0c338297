#pragma once

#include <functional>
#include <vector>

#include "runtime/instance/instance.h"
#include "runtime/kinds.h"

namespace qx {

using ContactHandler = std::function<void(Instance& self, Instance& other)>;

/// The contact handlers of a kind. A class fills them in `static void contacts(Contacts& on[, const Traits&])`:
///
///     on(kind::vehicles, &Zombie::meet_vehicle);                     // void meet_vehicle(VehicleRecord&)
///     for (const Hit& hit : hits) on(hit.kind, &Zombie::take, hit);  // void take(Instance&, const Hit&)
///     on.ignore(kind::riflemilitarytower);
///
/// Only the handler for the other's most specific class runs. A later handler for a class replaces an earlier one, so a
/// subclass calls its base's `contacts` and then states what differs.
class Contacts {
public:
    template <class Self, class Other, class... Parameters, class... Values>
    void operator()(Kind group, void (Self::*handler)(Other&, Parameters...), Values... values) {
        set(group, [=](Instance& self, Instance& other) { (self.as<Self>().*handler)(other.as<Other>(), values...); });
    }

    /// For a handler that does not care whom it touches.
    template <class Self>
    void operator()(Kind group, void (Self::*handler)()) {
        set(group, [=](Instance& self, Instance& /*other*/) { (self.as<Self>().*handler)(); });
    }

    /// Nothing happens with this class, whatever the handlers for the classes above it say.
    void ignore(Kind group) { set(group, nullptr); }

private:
    friend class Catalog;

    struct Rule {
        Kind group;
        ContactHandler handler;
    };

    void set(Kind group, ContactHandler handler);

    std::vector<Rule> rules_;
};

}  // namespace qx

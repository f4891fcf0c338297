/*
 * Stores a behaviour and its contact rules for each kind entered, and works out beforehand which
 * handler answers a contact with which other kind. After enter has stored them, resolve_handlers
 * spreads rules stated for groups over the single kinds. Both kinds of a pair then list each other
 * as partners.
 */
#include "runtime/catalog.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace qx {

namespace {

// The binary search needs the list sorted, and inserting at the place it finds keeps it so,
// without duplicates.
void add_once(std::vector<Kind>& kinds, Kind kind) {
    const auto place = std::ranges::lower_bound(kinds, kind);
    if (place == kinds.end() || *place != kind) kinds.insert(place, kind);
}

}  // namespace

Catalog::Catalog(const KindTree& kinds) : kinds_(kinds), entries_(kinds.size()) {}

Behaviour& Catalog::enter(Kind kind, Behaviour behaviour, Contacts contacts) {
    if (can_create(kind)) throw std::logic_error("two behaviours for the kind " + std::string(kinds_[kind].name));
    Entry& entry = entries_[index_of(kind)];
    entry.behaviour = std::move(behaviour);
    entry.contacts = std::move(contacts);
    // This has to follow the moves above, because the handler table points into the stored rules.
    if (!entry.contacts.rules_.empty()) resolve_handlers(kind);
    if (entry.behaviour.hooks.has(Hook::pointer)) add_once(pointer_families_, kinds_.family_of(kind));
    return entry.behaviour;
}

void Catalog::resolve_handlers(Kind kind) {
    Entry& entry = entries_[index_of(kind)];
    std::vector<const ContactHandler*> stated(kinds_.size());
    for (const Contacts::Rule& rule : entry.contacts.rules_) stated[index_of(rule.group)] = &rule.handler;

    entry.handlers.resize(kinds_.size());
    for (std::size_t row = 0; row < kinds_.size(); ++row) {
        const auto other = static_cast<Kind>(row);
        const auto groups = kinds_.groups_of(other);
        // The first of the other kind's groups that has a rule decides, so an empty handler there
        // rules the contact out instead of falling through to a later group.
        const auto group = std::ranges::find_if(groups, [&](Kind each) { return stated[index_of(each)] != nullptr; });
        if (group == groups.end() || !*stated[index_of(*group)]) continue;
        entry.handlers[row] = stated[index_of(*group)];
        add_once(entry.partners, other);
        add_once(entries_[row].partners, kind);
    }
}

}  // namespace qx

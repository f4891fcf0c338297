/*
 * Registers each kind's behaviour and contact rules, then resolves the rules, stated for groups,
 * into a table with one handler pointer per kind, so that a lookup is a single index. The
 * constructor sizes the entries once, which keeps returned references and stored handler pointers
 * valid. A kind without rules keeps an empty table.
 */
#include "runtime/world/catalog.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace qx {

namespace {

// The list must stay sorted, as the binary search relies on it.
void add_once(std::vector<Kind>& kinds, Kind kind) {
    const auto place = std::ranges::lower_bound(kinds, kind);
    if (place == kinds.end() || *place != kind) kinds.insert(place, kind);
}

/// Of the handlers stated for classes, the one for the most specific class that `other` counts as.
const ContactHandler* most_specific(const KindTree& kinds, std::span<const ContactHandler* const> stated, Kind other) {
    for (const Kind group : kinds.groups_of(other)) {
        const ContactHandler* handler = stated[index_of(group)];
        // An ignored class has an empty handler, which hides those of the classes above it.
        if (handler != nullptr) return *handler ? handler : nullptr;
    }
    return nullptr;
}

}  // namespace

Catalog::Catalog(const KindTree& kinds) : kinds_(kinds), entries_(kinds.size()) {}

Behaviour& Catalog::enter(Kind kind, Behaviour behaviour, Contacts contacts) {
    if (can_create(kind)) throw std::logic_error("two behaviours for the kind " + std::string(kinds_[kind].name));
    Entry& entry = entries_[index_of(kind)];
    entry.behaviour = std::move(behaviour);
    entry.contacts = std::move(contacts);
    // Resolved only after the move into the entry, because the table points at the handlers stored
    // there.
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
        const ContactHandler* handler = most_specific(kinds_, stated, other);
        if (handler == nullptr) continue;
        entry.handlers[row] = handler;
        // Both sides learn of each other even if only this one has a handler, so that either can
        // do the looking. For a kind that meets itself, the second call finds it already listed.
        add_once(entry.partners, other);
        add_once(entries_[row].partners, kind);
    }
}

}  // namespace qx

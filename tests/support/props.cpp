/*
 * Fills the gaps in a catalogue with inert boxes, so that each kind can be created. Every pass of
 * `add_props` gives one type of record to the kinds of its groups, and leaves alone those that a
 * feature or an earlier pass has provided.
 */
#include "support/props.h"

#include "model/helicopter_record.h"
#include "model/human_record.h"
#include "model/jet_record.h"
#include "model/obstacle_record.h"
#include "model/snowball_record.h"
#include "model/vehicle_record.h"
#include "model/zombie_record.h"

namespace qx {
namespace {

template <class Record>
class Prop : public Record {
public:
    // The base depends on `Record`, so its method is found only through `this`.
    Prop() { this->set_shape(Shape::upright({6, 6})); }
};

/// For the kinds of these groups or, given none, for all.
template <class Record>
void add_props(Catalog& catalog, std::initializer_list<Kind> groups = {}) {
    for (std::size_t row = 0; row < kind_tree().size(); ++row) {
        const auto each = static_cast<Kind>(row);
        const auto includes = [each](Kind group) { return kind_tree().counts_as(each, group); };
        const bool wanted = groups.size() == 0 || std::ranges::any_of(groups, includes);
        if (wanted && !catalog.can_create(each)) catalog.add<Prop<Record>>(each);
    }
}

}  // namespace

void fill_with_props(Catalog& catalog) {
    add_props<ZombieRecord>(catalog, {kind::zombie});
    add_props<HumanRecord>(catalog, {kind::humanPC, kind::humanPCRaider});
    add_props<VehicleRecord>(catalog, {kind::vehicles});
    add_props<ObstacleRecord>(catalog, {kind::block, kind::door, kind::generator});
    add_props<HelicopterRecord>(catalog, {kind::helicopter});
    add_props<JetRecord>(catalog, {kind::F35});
    add_props<SnowballRecord>(catalog, {kind::snowball});
    // Has to come last: without groups it takes every kind that is left, and would give a zombie
    // no `ZombieRecord`.
    add_props<Actor>(catalog);
}

}  // namespace qx

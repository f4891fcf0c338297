#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/instance/instance.h"
#include "runtime/instance/roster.h"
#include "runtime/kinds.h"
#include "runtime/search/quadrants.h"

namespace qx {

class LineGrid;
class SpatialIndex;

/// Who is in the room, by class, and where. A class gets a spatial index when it is first searched while it has more
/// than a few members, and a line grid when a line is first drawn against it. Searches pass over `skip`, and of equally
/// good finds they give the oldest.
///
/// Each class keeps its last nearest search until anything in the room is added, removed, moved or reshaped. Asked
/// again, it answers at once, and a range search by the same asker is mostly settled by how far that nearest one
/// stands. A class that many search while the room stays as it is has its index packed until one of its members
/// joins, leaves or moves.
class Census {
public:
    explicit Census(const KindTree& kinds);
    ~Census();

    const Roster& members(Kind group) const { return groups_[index_of(group)].members; }
    /// Without the kinds that count as it.
    const Roster& exactly(Kind kind) const { return groups_[index_of(kind)].exactly; }

    Instance* nearest(Kind group, Vec2 point, const Instance* skip = nullptr) const;
    Instance* furthest(Kind group, Vec2 point, const Instance* skip = nullptr) const;
    double gap_to(Kind group, const Box& box, const Instance* skip = nullptr) const;
    bool any_within(Kind group, const Box& box, double squared_range, const Instance* skip = nullptr) const;
    bool on_line(Kind group, Vec2 from, Vec2 to, const Instance* skip = nullptr) const;

    /// The members whose bounding boxes touch `area`, oldest first.
    std::vector<Instance*> in_box(Kind group, const Box& area) const;
    /// The same in no order, appended to `inside`.
    void gather(Kind group, const Box& area, std::vector<Instance*>& inside) const;

private:
    friend class World;

    /// A nearest search, and what it found while the room stayed as it was.
    struct Sighting {
        std::uint64_t stamp = 0;
        Vec2 point;
        const Instance* skip = nullptr;
        Instance* nearest = nullptr;
        double squared_distance = infinity;
    };

    /// What holds a kind's instances beside the rosters and the indexes' chains, and must hear when they move.
    enum Copy : std::uint8_t { in_line_grid = 1, in_packed_index = 2 };

    struct Group {
        Roster members;
        Roster exactly;
        mutable std::unique_ptr<SpatialIndex> index;
        mutable std::unique_ptr<LineGrid> lines;
        mutable Sighting sighting;
        mutable int searches_unchanged = 0;  ///< nearest searches since the room last changed, by the sighting's stamp
    };

    void add(Instance& instance);
    void drop(const Instance& instance);
    void note_moved(Instance& instance) {
        ++changes_;
        const Quadrant quadrant = quadrants_.at(instance.quadrant_.level, instance.position());
        if (quadrant != instance.quadrant_) refile(instance, quadrant);
        if (copies_[index_of(instance.kind())] != 0) update_copies(instance);
    }
    void note_reshaped(Instance& instance);
    void drop_indexes();
    void resize(Vec2 room_size);
    void tidy();

    static double reach_of(const Instance& instance);
    Quadrant quadrant_for(const Instance& instance) const;
    void refile(Instance& instance, Quadrant quadrant);
    /// Brings the line grids that list the instance up to date with its box.
    void relist(Instance& instance);
    /// Brings the line grids up to date with the moved instance, and unpacks the indexes that hold it.
    void update_copies(Instance& instance);
    void pack(Kind group) const;
    /// Marks every kind that counts as `group` as held by the copy.
    void mark_copies(Kind group, Copy copy) const;
    /// A class's index, made anew once the class has outgrown it; none for a class of a few.
    const SpatialIndex* index_for(Kind group) const;
    const LineGrid* lines_for(Kind group) const;
    /// Kept apart from the two above, which every search asks and which mostly answer at once.
    void make_index(const Group& entry) const;
    void make_lines(Kind group) const;
    /// Whether a member's box lies within the range of `box`, where the last nearest search by `skip` tells.
    std::optional<bool> sighted_within(const Group& group, const SpatialIndex& index, const Box& box,
                                       double squared_range, const Instance* skip) const;
    /// What `any_within` asks of the class when neither its size nor its last nearest search settles it.
    bool search_within(Kind group, const SpatialIndex* index, const Box& box, double squared_range,
                       const Instance* skip) const;
    template <class Search>
    void run(Kind group, Search& search) const;

    const KindTree& kinds_;
    Quadrants quadrants_;
    std::vector<Group> groups_;
    mutable std::vector<std::uint8_t> copies_;  ///< by kind, its `Copy` bits
    std::uint64_t changes_ = 1;                 ///< counts every change of membership, place or shape
};

}  // namespace qx

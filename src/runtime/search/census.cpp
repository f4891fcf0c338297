#include "runtime/search/census.h"

#include <algorithm>
#include <numbers>

#include "runtime/search/line_grid.h"
#include "runtime/search/spatial_index.h"

namespace qx {

namespace {

/// Up to this many members, looking at each is quicker than an index.
constexpr int few = 16;

/// Up to this range, scanning the quadrants around is quicker than walking down to them.
constexpr double short_range = 24;

/// Packing reads every member of a class once, and a nearest search reads some seven to eleven of them, so a class is
/// packed once the searches since the room last changed number an eighth of its members, and have read about as many
/// as packing will: a crowd that moves in every frame is then seldom packed only to be unpacked by its next step. A
/// small class waits for this many, as it is likely to be searched many more times before it changes.
constexpr int fewest_searches_to_pack = 32;
constexpr int members_read_by_a_search = 8;

int searches_to_pack(std::size_t members) {
    return std::max(fewest_searches_to_pack, static_cast<int>(members) / members_read_by_a_search);
}

/// A score that nothing can reach, with which a search ends itself.
constexpr double found = -1;

struct NearestSearch {
    static constexpr bool by_position = true;
    static constexpr bool ranged = false;
    Vec2 point;
    const Instance* skip;
    double best = infinity;
    Instance* nearest = nullptr;
    Box box = Box::around(point, {});

    void consider(Instance& member, Vec2 position) {
        const Vec2 away = position - point;
        const double score = dot(away, away);
        if (&member == skip || score > best) return;
        if (score == best && nearest != nullptr && nearest->id() < member.id()) return;
        best = score;
        nearest = &member;
    }
};

struct GapSearch {
    static constexpr bool by_position = false;
    static constexpr bool ranged = false;
    Box box;
    const Instance* skip;
    double best = infinity;

    void consider(const Instance& member, Vec2 /*position*/) {
        if (&member != skip) best = std::min(best, squared_gap(member.bounds(), box));
    }
};

/// Its `best` starts as the squared range, and a find sets it to `found`.
struct RangeSearch : GapSearch {
    static constexpr bool ranged = true;

    void consider(const Instance& member, Vec2 /*position*/) {
        if (&member != skip && squared_gap(member.bounds(), box) <= best) best = found;
    }
};

}  // namespace

inline const SpatialIndex* Census::index_for(Kind group) const {
    const Group& entry = groups_[index_of(group)];
    if (entry.members.size() <= few) return nullptr;
    if (!entry.index || entry.index->outgrown(entry.members.size())) make_index(entry);
    return entry.index.get();
}

inline const LineGrid* Census::lines_for(Kind group) const {
    const Group& entry = groups_[index_of(group)];
    if (entry.members.size() <= few) return nullptr;
    if (!entry.lines) make_lines(group);
    return entry.lines.get();
}

Census::Census(const KindTree& kinds) : kinds_(kinds), groups_(kinds.size()), copies_(kinds.size()) {}

Census::~Census() = default;

template <class Search>
void Census::run(Kind group, Search& search) const {
    if (const SpatialIndex* index = index_for(group)) return index->run(search);
    for (Instance& member : members(group).walk()) search.consider(member, member.position());
}

Instance* Census::nearest(Kind group, Vec2 point, const Instance* skip) const {
    const Group& entry = groups_[index_of(group)];
    Sighting& last = entry.sighting;
    if (last.stamp == changes_ && last.point == point && last.skip == skip) return last.nearest;
    // Counted to one past the mark, so that the index is packed once, as the count reaches it. Any change of
    // membership changes the room, so the mark holds while the count climbs.
    const int mark = searches_to_pack(entry.members.size());
    entry.searches_unchanged = last.stamp == changes_ ? std::min(entry.searches_unchanged + 1, mark + 1) : 1;
    NearestSearch search{point, skip};
    run(group, search);
    last = {changes_, point, skip, search.nearest, search.best};
    if (entry.searches_unchanged == mark) pack(group);
    return search.nearest;
}

Instance* Census::furthest(Kind group, Vec2 point, const Instance* skip) const {
    Instance* furthest = nullptr;
    double best = -1;
    for (Instance& member : members(group).walk()) {
        const double away = distance(point, member.position());
        if (&member == skip || away <= best) continue;
        best = away;
        furthest = &member;
    }
    return furthest;
}

double Census::gap_to(Kind group, const Box& box, const Instance* skip) const {
    GapSearch search{box, skip};
    run(group, search);
    return std::sqrt(search.best);
}

bool Census::any_within(Kind group, const Box& box, double squared_range, const Instance* skip) const {
    if (members(group).size() == 0) return false;
    const SpatialIndex* index = index_for(group);
    if (index != nullptr) {
        const std::optional<bool> sighted = sighted_within(groups_[index_of(group)], *index, box, squared_range, skip);
        if (sighted) return *sighted;
    }
    return search_within(group, index, box, squared_range, skip);
}

bool Census::search_within(Kind group, const SpatialIndex* index, const Box& box, double squared_range,
                           const Instance* skip) const {
    RangeSearch search{{box, skip, squared_range}};
    if (index != nullptr && squared_range <= short_range * short_range) {
        constexpr double rounding = 1e-6;
        return index->any_in(box.grown(std::sqrt(squared_range) + rounding), [&](const Instance& member) {
            search.consider(member, member.position());
            return search.best == found;
        });
    }
    run(group, search);
    return search.best == found;
}

bool Census::on_line(Kind group, Vec2 from, Vec2 to, const Instance* skip) const {
    const auto crossed = [&, span = Box::between(from, to)](const Instance& member, const Box& bounds) {
        return &member != skip && bounds.touches(span) && segment_touches(from, to, bounds);
    };
    if (const LineGrid* lines = lines_for(group)) return lines->any_along(from, to, crossed);
    for (const Instance& member : members(group).walk()) {
        if (crossed(member, member.bounds())) return true;
    }
    return false;
}

std::vector<Instance*> Census::in_box(Kind group, const Box& area) const {
    std::vector<Instance*> inside;
    gather(group, area, inside);
    std::ranges::sort(inside, {}, &Instance::id);
    return inside;
}

void Census::gather(Kind group, const Box& area, std::vector<Instance*>& inside) const {
    if (const SpatialIndex* index = index_for(group)) {
        index->any_in(area, [&](Instance& member) {
            inside.push_back(&member);
            return false;
        });
        return;
    }
    for (Instance& member : members(group).walk()) {
        if (member.bounds().touches(area)) inside.push_back(&member);
    }
}

void Census::make_index(const Group& entry) const {
    entry.index = std::make_unique<SpatialIndex>(quadrants_, entry.members.size());
    for (Instance& member : entry.members.walk()) entry.index->insert(member, member.quadrant_, reach_of(member));
}

void Census::make_lines(Kind group) const {
    const Group& entry = groups_[index_of(group)];
    entry.lines = std::make_unique<LineGrid>(quadrants_);
    for (Instance& member : entry.members.walk()) entry.lines->add(member);
    mark_copies(group, in_line_grid);
}

inline std::optional<bool> Census::sighted_within(const Group& group, const SpatialIndex& index, const Box& box,
                                                  double squared_range, const Instance* skip) const {
    const Sighting& last = group.sighting;
    if (last.stamp != changes_ || last.skip != skip) return std::nullopt;
    if (last.nearest == nullptr) return false;
    if (squared_gap(last.nearest->bounds(), box) <= squared_range) return true;
    // Every other member stands at least as far from the point, and none of their boxes, nor the asker's, reaches
    // farther from its position than this.
    constexpr double rounding = 1e-6;
    const Vec2 corner{std::max(last.point.x - box.left, box.right - last.point.x),
                      std::max(last.point.y - box.top, box.bottom - last.point.y)};
    const double spread = length(corner) + index.reach() * std::numbers::sqrt2 + rounding;
    if (std::sqrt(last.squared_distance) - spread > std::sqrt(squared_range)) return false;
    return std::nullopt;
}

double Census::reach_of(const Instance& instance) {
    const Box& extent = instance.extent_;
    return std::max({-extent.left, -extent.top, extent.right, extent.bottom});
}

Quadrant Census::quadrant_for(const Instance& instance) const {
    return quadrants_.at(quadrants_.level_for(reach_of(instance)), instance.position());
}

void Census::add(Instance& instance) {
    ++changes_;
    instance.quadrant_ = quadrant_for(instance);
    groups_[index_of(instance.kind())].exactly.add(instance);
    for (const Kind group : kinds_.groups_of(instance.kind())) {
        Group& entry = groups_[index_of(group)];
        entry.members.add(instance);
        if (entry.index) entry.index->insert(instance, instance.quadrant_, reach_of(instance));
        if (entry.lines) entry.lines->add(instance);
    }
}

void Census::drop(const Instance& instance) {
    ++changes_;
    groups_[index_of(instance.kind())].exactly.drop(instance);
    for (const Kind group : kinds_.groups_of(instance.kind())) {
        Group& entry = groups_[index_of(group)];
        entry.members.drop(instance);
        if (entry.index) entry.index->erase(instance, instance.quadrant_);
        if (entry.lines) entry.lines->drop(instance);
    }
}

/// A packed index holds positions only, and a new shape leaves the position as it was.
void Census::note_reshaped(Instance& instance) {
    ++changes_;
    refile(instance, quadrant_for(instance));
    if ((copies_[index_of(instance.kind())] & in_line_grid) != 0) relist(instance);
}

void Census::update_copies(Instance& instance) {
    std::uint8_t& copies = copies_[index_of(instance.kind())];
    if ((copies & in_line_grid) != 0) relist(instance);
    if ((copies & in_packed_index) == 0) return;
    for (const Kind group : kinds_.groups_of(instance.kind())) {
        if (SpatialIndex* index = groups_[index_of(group)].index.get()) index->unpack();
    }
    // Other kinds of the same classes keep their mark until they change, and then find nothing left to unpack.
    copies &= ~in_packed_index;
}

void Census::pack(Kind group) const {
    const Group& entry = groups_[index_of(group)];
    // A class of a few keeps its index only for when it grows again, and no search reads it meanwhile.
    SpatialIndex* index = entry.members.size() > few ? entry.index.get() : nullptr;
    if (index == nullptr || index->packed()) return;
    index->pack();
    mark_copies(group, in_packed_index);
}

void Census::mark_copies(Kind group, Copy copy) const {
    for (std::size_t row = 0; row < kinds_.size(); ++row) {
        if (kinds_.counts_as(static_cast<Kind>(row), group)) copies_[row] |= copy;
    }
}

void Census::relist(Instance& instance) {
    for (const Kind group : kinds_.groups_of(instance.kind())) {
        if (LineGrid* lines = groups_[index_of(group)].lines.get()) lines->refresh(instance);
    }
}

void Census::refile(Instance& instance, Quadrant quadrant) {
    for (const Kind group : kinds_.groups_of(instance.kind())) {
        SpatialIndex* index = groups_[index_of(group)].index.get();
        if (index == nullptr) continue;
        if (quadrant == instance.quadrant_) {
            index->allow_reach(quadrant.level, reach_of(instance));
        } else {
            index->erase(instance, instance.quadrant_);
            index->insert(instance, quadrant, reach_of(instance));
        }
    }
    instance.quadrant_ = quadrant;
}

void Census::drop_indexes() {
    ++changes_;
    for (Group& group : groups_) {
        group.index.reset();
        group.lines.reset();
    }
    copies_.assign(copies_.size(), 0);
}

void Census::resize(Vec2 room_size) {
    drop_indexes();
    quadrants_ = Quadrants(room_size);
    for (const Group& group : groups_) {
        for (Instance& member : group.exactly.walk()) member.quadrant_ = quadrant_for(member);
    }
}

void Census::tidy() {
    for (Group& group : groups_) {
        group.members.tidy();
        group.exactly.tidy();
    }
}

}  // namespace qx

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qx {

/// A row of the kind list. A kind that others count as is also called a class.
enum class Kind : std::uint16_t {};
inline constexpr Kind no_kind{0xffff};

/// Layers are drawn from the lowest number up.
enum class Layer : std::uint8_t {};

constexpr std::size_t index_of(Kind kind) {
    return static_cast<std::size_t>(kind);
}

struct KindRow {
    std::string_view name;
    Kind parent = no_kind;  ///< the class it counts as
    Kind set = no_kind;     ///< its save set, which the kinds below it do not inherit
    Layer layer{};          ///< where it is created unless the creator says otherwise
};

/// Who counts as whom.
class KindTree {
public:
    explicit KindTree(std::span<const KindRow> rows);

    std::size_t size() const { return rows_.size(); }
    const KindRow& operator[](Kind kind) const { return rows_[index_of(kind)]; }

    /// The kind of that name, or `no_kind`.
    Kind find(std::string_view name) const;

    bool counts_as(Kind kind, Kind group) const {
        const Span& span = spans_[index_of(group)];
        const int place = spans_[index_of(kind)].first;
        return (place >= span.first && place <= span.last) || (*this)[kind].set == group;
    }

    /// The kind itself, then its classes from the most specific up, then its save set.
    std::span<const Kind> groups_of(Kind kind) const { return groups_[index_of(kind)]; }

    /// The topmost class that the kind counts as.
    Kind family_of(Kind kind) const { return families_[index_of(kind)]; }

private:
    /// A kind's place in a depth-first walk, and the last place below it.
    struct Span {
        int first = 0;
        int last = 0;
    };

    /// Numbers the kind and all below it from `next` on, and gives the number after theirs.
    int number(Kind kind, int next);

    std::vector<KindRow> rows_;
    std::vector<Span> spans_;
    std::vector<std::vector<Kind>> groups_;
    std::vector<Kind> families_;
    std::vector<Kind> by_name_;
};

}  // namespace qx

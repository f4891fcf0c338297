#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/instance/instance.h"

namespace qx {

/// Instances in creation order. One that leaves makes a hole, so a roster may change while it is walked.
class Roster {
public:
    /// Those that are on the roster when the walk begins and still are when their turn comes.
    template <class T>
    class Walk {
    public:
        struct End {};

        explicit Walk(const Roster& roster) : roster_(&roster), end_(roster.members_.size()) { skip_holes(); }

        Walk begin() const { return *this; }
        End end() const { return {}; }
        bool operator==(End /*end*/) const { return place_ == end_; }
        T& operator*() const { return roster_->members_[place_]->template as<T>(); }
        Walk& operator++() {
            ++place_;
            skip_holes();
            return *this;
        }

    private:
        void skip_holes() {
            while (place_ < end_ && roster_->members_[place_] == nullptr) ++place_;
        }

        const Roster* roster_;
        std::size_t place_ = 0;
        std::size_t end_;
    };

    template <class T = Instance>
    Walk<T> walk() const {
        return Walk<T>(*this);
    }

    int size() const { return size_; }
    void add(Instance& instance);
    void drop(const Instance& instance);

    /// Closes the holes once there are many. No walk may be under way.
    void tidy() {
        if (members_.size() * 3 > static_cast<std::size_t>(size_) * 4) close_holes();
    }

private:
    void close_holes();

    std::vector<Instance*> members_;
    std::vector<std::uint32_t> ids_;
    int size_ = 0;
};

}  // namespace qx

#pragma once

#include <map>
#include <string>

#include "runtime/files.h"

namespace qx {

/// A save folder in memory, whose writes, renames and removals can be made to fail.
class MemoryFiles final : public Files {
public:
    using Contents = std::map<std::string, std::string, std::less<>>;

    bool exists(std::string_view name) const override { return contents.contains(name); }
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool rename(std::string_view from, std::string_view to) override;
    bool remove(std::string_view name) override;

    /// Lets `successes` more changes through and fails the next one alone. A failed write leaves half of its bytes.
    void fail_once_after(int successes) { plan_failure(successes, false); }
    /// The same, but every later change fails too and does nothing, as if the program had been killed there.
    void die_after(int successes) { plan_failure(successes, true); }
    void recover() { first_failure_.reset(); }

    Contents contents;

private:
    enum class Fate { succeeds, fails, never_runs };

    void plan_failure(int successes, bool fatal);
    Fate next_change();

    int changes_ = 0;
    std::optional<int> first_failure_;
    bool fatal_ = false;
};

}  // namespace qx

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

/// The save folder. Names are plain: one with a path in it fails. Each operation reports whether it succeeded.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(std::string_view name) const = 0;
    /// Nothing if the file is missing or cannot be read.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// Succeeds once the bytes are on the disk. A failure may leave the file cut short, so write under a spare name
    /// and rename.
    [[nodiscard]] virtual bool write(std::string_view name, std::string_view bytes) = 0;
    /// Replaces `to` in one step: whatever happens, it is the whole old file or the whole new one.
    [[nodiscard]] virtual bool rename(std::string_view from, std::string_view to) = 0;
    /// Succeeds if the file is gone afterwards, so also if there was none.
    virtual bool remove(std::string_view name) = 0;

protected:
    static bool is_plain(std::string_view name) {
        return !name.empty() && name != "." && name != ".." &&
               name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
    }
};

}  // namespace qx

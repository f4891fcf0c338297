#pragma once

#include <functional>
#include <string_view>

#include "asset_build/files.h"

namespace qx::asset_build {

/// Keeps what is slow to make under a hash of what it is made from. Any number of builds may share one at a time.
class Cache {
public:
    explicit Cache(const fs::path& folder);

    /// The folder that holds what `make` makes of `ingredients`. Only if there is none yet is `make` called, to fill
    /// an empty one. The ingredients include a version of the recipe, to be raised when `make` changes its ways.
    fs::path entry(std::string_view label, std::string_view ingredients,
                   const std::function<void(const fs::path&)>& make) const;

private:
    fs::path folder_;
};

}  // namespace qx::asset_build

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "asset_build/files.h"

namespace qx::asset_build {

/// Runs a program, without a shell, and gives what it printed. If it fails, that is an AssetError of `source`.
std::string run_program(const std::vector<std::string>& command, const fs::path& source);

/// Calls `job` with 0 to `count` - 1 on all cores. Once all are done, what any threw is thrown as one error.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace qx::asset_build

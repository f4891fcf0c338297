/*
 * Builds the path by joining folder and name with one slash.
 */
#include "platform/headless_host.h"

#include "platform/folder_files.h"

namespace qx {

std::optional<std::string> HeadlessHost::read_asset(std::string_view name) const {
    return read_file(asset_folder_ + '/' + std::string(name));
}

}  // namespace qx

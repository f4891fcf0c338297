#pragma once

#include <string>

#include "runtime/files.h"

namespace qx {

/// A save folder on disk. Its path is UTF-8 on every system, and it is made at the first write.
class FolderFiles final : public Files {
public:
    explicit FolderFiles(std::string folder) : folder_(std::move(folder)) {}

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool rename(std::string_view from, std::string_view to) override;
    bool remove(std::string_view name) override;

private:
    std::string folder_;
};

/// The whole file at a UTF-8 path; nothing if it cannot be read.
std::optional<std::string> read_file(std::string_view path);

}  // namespace qx

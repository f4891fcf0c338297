#include "platform/folder_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace qx {
namespace {

namespace fs = std::filesystem;

/// Going through char8_t keeps Windows from reading the bytes in its ANSI code page.
fs::path to_path(std::string_view utf8) {
    return std::u8string(utf8.begin(), utf8.end());
}

fs::path in_folder(std::string_view folder, std::string_view name) {
    return to_path(folder) / to_path(name);
}

#ifdef _WIN32

std::FILE* open_for_writing(const fs::path& path) {
    return _wfopen(path.c_str(), L"wb");
}

bool flush_to_disk(std::FILE* file) {
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

/// Windows has no such call: it writes a folder's changes in their order.
void flush_folder(const fs::path& /*folder*/) {}

bool replace(const fs::path& from, const fs::path& to) {
    // A file that is open cannot be moved or replaced, and virus scanners and indexers open each new one for a moment.
    constexpr DWORD longest_pause_ms = 256;
    for (DWORD pause = 1;; pause *= 2) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
        const DWORD error = GetLastError();
        const bool in_use = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
        if (!in_use || pause > longest_pause_ms) return false;
        Sleep(pause);
    }
}

#else

std::FILE* open_for_writing(const fs::path& path) {
    return std::fopen(path.c_str(), "wb");
}

bool flush_to_disk(std::FILE* file) {
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

/// A change of names survives a power cut only once its folder is flushed. Not every file system can, and the change
/// stands.
void flush_folder(const fs::path& folder) {
    if (const int handle = open(folder.c_str(), O_RDONLY); handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

bool replace(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    flush_folder(to.parent_path());
    return true;
}

#endif

std::optional<std::string> read_whole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::string> read_file(std::string_view path) {
    return read_whole(to_path(path));
}

bool FolderFiles::exists(std::string_view name) const {
    std::error_code error;
    return is_plain(name) && fs::exists(in_folder(folder_, name), error);
}

std::optional<std::string> FolderFiles::read(std::string_view name) const {
    if (!is_plain(name)) return std::nullopt;
    return read_whole(in_folder(folder_, name));
}

bool FolderFiles::write(std::string_view name, std::string_view bytes) {
    if (!is_plain(name)) return false;
    std::error_code error;
    fs::create_directories(to_path(folder_), error);
    std::FILE* file = open_for_writing(in_folder(folder_, name));
    if (!file) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool flushed = flush_to_disk(file);
    return std::fclose(file) == 0 && written && flushed;
}

bool FolderFiles::rename(std::string_view from, std::string_view to) {
    return is_plain(from) && is_plain(to) && replace(in_folder(folder_, from), in_folder(folder_, to));
}

bool FolderFiles::remove(std::string_view name) {
    if (!is_plain(name)) return false;
    std::error_code error;
    if (fs::remove(in_folder(folder_, name), error)) flush_folder(to_path(folder_));
    return !error;
}

}  // namespace qx

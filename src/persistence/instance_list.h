#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/save_store.h"
#include "runtime/geometry.h"

// The bytes of an instance list file: the JSON text {"ROOT": [record, …]} and one zero byte.
namespace qx {

/// Which keys the records of a file have.
struct ListForm {
    std::string_view set_key{};    ///< holds the kind
    std::string_view value_key{};  ///< holds the form's own number, if it has one
    bool placed = true;            ///< with position, angle, scales and layer
};

struct Record {
    std::string room{};
    std::string kind{};  ///< without the prefix that it has in the file
    Vec2 position{};
    double angle = 0;
    Vec2 scale{1, 1};
    int layer = -1;  ///< -1 where the file has no layer's number
    double value = 0;

    bool operator==(const Record&) const = default;
};

struct InstanceList {
    std::vector<Record> records{};
    int malformed = 0;  ///< how many were left out for a missing key, a wrong type or an absurd number
};

/// The JSON text.
std::string encode_instance_list(std::span<const Record> records, const ListForm& form);

/// Takes any bytes. Nothing unless they are JSON, up to the first zero byte if any, with a list under "ROOT".
std::optional<InstanceList> decode_instance_list(std::string_view bytes, const ListForm& form);

/// Makes the text and its zero byte a file of the save, with which it will reach the disk.
void SaveStringToFile(Save& save, std::string name, std::string text);
/// Nothing if the file is missing or unreadable.
std::optional<InstanceList> LoadJSONFromFile(const SaveStore& store, const std::string& name, const ListForm& form);

}  // namespace qx

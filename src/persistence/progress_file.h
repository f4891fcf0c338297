#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The bytes of Roduza's progress file: fifteen INI sections, each with one number as the base64 of its text.
namespace qx {

/// The numbers by the names of their sections. One that is left out is 0.
using Progress = std::map<std::string_view, double>;

std::string encode_progress(Progress progress);

/// Takes any bytes. A value that is missing, does not decode or is absurdly large reads as 0. Nothing if the file has
/// none of the fifteen keys, and so is no progress file at all.
std::optional<Progress> decode_progress(std::string_view bytes);

}  // namespace qx

#pragma once

#include <string_view>

// Any bytes as a save file, from the reader through to a scene that plays. Each throws if that scene is not sound.
namespace qx {

/// The bytes stand for every list at once, each of which takes the records with its own keys. They are a camp if they
/// name it, and otherwise a slot. Gives the number of instances that came from them.
int try_instance_list(std::string_view bytes);

/// Starts a camp on them. Gives the material that it started with.
double try_progress(std::string_view bytes);

}  // namespace qx

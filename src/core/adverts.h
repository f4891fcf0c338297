#pragma once

namespace qx {

class AdNetwork;

/// Initialises the network with the build's ad units, or with its test units.
void set_up_adverts(AdNetwork& ads, bool testing);

}  // namespace qx

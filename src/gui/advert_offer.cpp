/*
 * Checks the network at each request: a loaded video plays at once, otherwise the player has to
 * ask again later.
 */
#include "gui/advert_offer.h"

#include "runtime/ad_network.h"
#include "runtime/host.h"

namespace qx {

void ask_for_rewarded_video(Host& host) {
    AdNetwork& ads = host.ads();
    if (ads.loaded(AdFormat::rewarded_video)) return ads.show(AdFormat::rewarded_video);

    host.show_message("Ad Still loading, try again soon");
    ads.load(AdFormat::rewarded_video);
}

}  // namespace qx

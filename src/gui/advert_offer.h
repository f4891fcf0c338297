#pragma once

namespace qx {

class Host;

/// Shows the rewarded video, or says that it is not ready and has it loaded.
void ask_for_rewarded_video(Host& host);

}  // namespace qx

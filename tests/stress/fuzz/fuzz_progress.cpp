/*
 * Tries progress files on the loader: `mutate` makes about half of the changes through
 * `change_progress`, which replaces one decoded number, and the fuzzer's own byte changes make the
 * rest.
 */
#include "persistence/progress_file.h"
#include "stress/fuzz/mutation.h"
#include "stress/save_trials.h"

namespace qx {
namespace {

std::string change_progress(std::string_view text, Random& random) {
    auto progress = decode_progress(text);
    // An empty result makes `mutate` fall back to byte changes.
    if (!progress) return "";
    std::next(progress->begin(), random.integer(0, static_cast<int>(progress->size()) - 1))->second =
        any_number(random);
    return encode_progress(*progress);
}

}  // namespace
}  // namespace qx

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    return qx::mutate(data, size, room, seed, qx::change_progress);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qx::try_progress(qx::as_text(data, size));
    return 0;
}

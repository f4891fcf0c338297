/*
 * Finds Csound files, works out their length from the score and renders them to Ogg Vorbis through
 * the cache. read_sounds needs no rendering, as score_seconds adds up the notes in the text.
 * write_sounds renders in parallel, and cut_to_length holds the samples to that same length before
 * they are encoded. The output folder is touched only once every render has succeeded.
 */
#include "asset_build/sound_source.h"

#include <fmt/core.h>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "asset_build/jobs.h"

namespace qx::asset_build {
namespace {

constexpr std::string_view recipe = "sound 2\n";
constexpr int sample_rate = 44100;

/// When the last note of the score ends.
double score_seconds(const std::string& text) {
    double end = 0;
    // Without a score section find gives npos, which min turns into an empty rest and so a length
    // of 0.
    std::istringstream lines(text.substr(std::min(text.find("<CsScore>"), text.size())));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        char statement = 0;
        std::string instrument;
        double start = 0;
        double length = 0;
        // `i1 0 2` and `i 1 0 2` read alike, as the statement is a single character. A line whose
        // start or length is no plain number, such as `+`, is passed over. Notes at 0 for 2 and at
        // 1.5 for 3 give 4.5.
        if (words >> statement >> instrument >> start >> length && statement == 'i')
            end = std::max(end, start + length);
    }
    return end;
}

std::vector<std::string> included_files(std::string_view text) {
    std::vector<std::string> names;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string directive;
        std::string name;
        if (words >> directive >> std::quoted(name) && directive == "#include") names.push_back(name);
    }
    return names;
}

/// The game tells by `seconds` whether a sound is playing, so a note that rings on past the score's end is cut.
void cut_to_length(const SoundSource& sound, const fs::path& samples) {
    constexpr int bytes_per_instant = 4;  // two channels of 16 bits
    constexpr double tolerance = 0.02;
    const double seconds = static_cast<double>(fs::file_size(samples)) / bytes_per_instant / sample_rate;
    if (seconds < sound.seconds - tolerance) {
        throw AssetError(sound.file, fmt::format("lasts {:.2f} s, but its score ends at {} s", seconds, sound.seconds));
    }
    // Rounding before the multiplication keeps whole instants: 1.5 s is 66,150 of them, or 264,600
    // bytes. The min keeps a file that is slightly short from being padded.
    fs::resize_file(samples, std::lround(std::min(seconds, sound.seconds) * sample_rate) * bytes_per_instant);
}

/// Leaves sound.ogg in the folder.
void render_into(const SoundSource& sound, const fs::path& folder) {
    const fs::path samples = folder / "sound.raw";
    const std::string rate = std::to_string(sample_rate);
    run_program(
        {"csound", "--nodisplays", "--messagelevel=0", "--format=raw:short", "--nchnls=2", "--sample-rate=" + rate,
         "--env:INCDIR=" + fs::absolute(sound.file).parent_path().string(), "-o", samples, sound.file},
        sound.file);
    cut_to_length(sound, samples);
    // The samples have no header, so the encoder must be told their rate. A fixed serial number,
    // in place of a random one, lets equal samples give an equal file.
    run_program({"oggenc", "--quiet", "--raw", "--raw-rate=" + rate, "--quality=5", "--serial=1", "-o",
                 folder / "sound.ogg", samples},
                sound.file);
    fs::remove(samples);
}

fs::path render(const SoundSource& sound, const Cache& cache) {
    const std::string ingredients = std::string(recipe) + text_with_references(sound.file, included_files);
    const auto make = [&](const fs::path& folder) { render_into(sound, folder); };
    return cache.entry(sound.name, ingredients, make) / "sound.ogg";
}

}  // namespace

std::vector<SoundSource> read_sounds(const fs::path& folder) {
    std::vector<SoundSource> sounds;
    for (const fs::path& file : find_sources(folder, ".csd")) {
        const double seconds = score_seconds(read_file(file));
        if (seconds <= 0) throw AssetError(file, "its score has no note with a plain start and length");
        // For music only the folder that directly holds the file counts: `music/a.csd` is music,
        // `music/old/a.csd` is not.
        sounds.push_back({file, file.stem(), seconds, file.parent_path().filename() == "music"});
    }
    return sounds;
}

void write_sounds(const std::vector<SoundSource>& sounds, const Cache& cache, const fs::path& folder) {
    // Each job writes to an element of its own, so the vector must have its full size before the
    // threads start.
    std::vector<fs::path> rendered(sounds.size());
    in_parallel(sounds.size(), [&](std::size_t index) { rendered[index] = render(sounds[index], cache); });

    OutputFolder output(folder);
    for (std::size_t index = 0; index < sounds.size(); ++index)
        output.copy(sounds[index].name + ".ogg", rendered[index]);
    output.remove_the_rest();
}

}  // namespace qx::asset_build

/*
 * Sets up a session from the command line and feeds it commands from a script or from standard
 * input. Options come in pairs and are used up first; a single argument left over is the script. A
 * script stops at its first error and makes the exit status a failure, while standard input goes
 * on after errors. Failures outside a command are printed to the error stream.
 */
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <span>

#include "playtest/interpreter.h"

namespace qx::playtest {
namespace {

constexpr const char* usage = "playtest [--seed N] [--saves DIR] [--system windows|android] [--display WxH] [SCRIPT]";

/// An empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device random;
        do {
            // The loop ends when create_directory makes a new folder. It returns false for one
            // that exists, so a folder already in use is not taken over and later removed.
            path_ = std::filesystem::temp_directory_path() / ("playtest-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    // A copy would remove the same folder a second time, perhaps while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The overload with an error code reports failure without throwing, as a destructor must
        // not throw.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::string path() const {
        const std::u8string text = path_.u8string();
        return {text.begin(), text.end()};
    }

private:
    std::filesystem::path path_;
};

std::uint64_t seed(const std::string& digits) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The digits must reach the string's closing null: "12x" stops at the x and is refused, as are
    // an empty text and a number too large for 64 bits.
    if (error != std::errc{} || *end != '\0') refuse("not a seed: " + digits);
    return number;
}

Vec2 display_size(std::string size) {
    constexpr int largest = 16384;
    // "1920x1080" becomes "1920 1080", two words; the braces below read them in order, width
    // first.
    std::ranges::replace(size, 'x', ' ');
    Words words(size);
    return {static_cast<double>(words.whole(1, largest)), static_cast<double>(words.whole(1, largest))};
}

void set_option(Options& options, std::string_view name, const std::string& value) {
    if (name == "--seed") {
        options.seed = seed(value);
    } else if (name == "--saves") {
        options.saves = value;
    } else if (name == "--system") {
        options.system = Words(value).either("windows", "android") ? System::windows : System::android;
    } else if (name == "--display") {
        options.display = display_size(value);
    } else {
        refuse(std::string("usage: ") + usage);
    }
}

bool play(std::span<char*> arguments) {
    Options options;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) set_option(options, arguments[0], arguments[1]);
    // Declared before the session, so destroyed after it: the folder outlasts the game that saves
    // into it.
    std::optional<TemporaryFolder> fresh_saves;
    if (options.saves.empty()) options.saves = fresh_saves.emplace().path();
    Session session(options);
    if (arguments.empty()) return converse(session, std::cin, std::cout, OnError::go_on);
    std::ifstream script(arguments[0]);
    if (!script) refuse(std::string("cannot read ") + arguments[0] + "; usage: " + usage);
    return converse(session, script, std::cout, OnError::stop);
}

}  // namespace
}  // namespace qx::playtest

int main(int argc, char** argv) {
    try {
        return qx::playtest::play({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

#include <fstream>
#include <iostream>
#include <span>

#include "playtest/interpreter.h"

namespace qx::playtest {
namespace {

constexpr const char* usage = "playtest [--seed N] [--saves DIR] [--system windows|android] [--display WxH] [SCRIPT]";

Vec2 display_size(std::string size) {
    constexpr int largest = 16384;
    std::ranges::replace(size, 'x', ' ');
    Words words(size);
    return {static_cast<double>(words.whole(1, largest)), static_cast<double>(words.whole(1, largest))};
}

void set_option(Options& options, std::string_view name, const std::string& value) {
    if (name == "--seed") {
        options.seed = std::stoull(value);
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

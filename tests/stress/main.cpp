/*
 * Sends the random player through all rooms from the command line and reports what it met. Rooms
 * are visited in turn, starting over after the last. Any exception, from an unreadable number to
 * an unsound frame, ends the run with exit code 1; wrong usage gives 2.
 */
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "stress/monkey.h"

int main(int count, char** values) try {
    using namespace qx;
    const std::vector<std::string> arguments(values + 1, values + count);
    if (arguments.size() != 4 || (arguments[0] != "windows" && arguments[0] != "android")) {
        std::cerr << "usage: monkey windows|android SEED FRAMES STAY\n"
                     "Goes from room to room, for STAY frames in each. Run it in the project's root.\n";
        return 2;
    }
    Monkey monkey(arguments[0] == "android" ? System::android : System::windows, std::stoull(arguments[1]));
    const int frames = std::stoi(arguments[2]);
    const int stay = std::stoi(arguments[3]);

    const Monkey::Tally& tally = monkey.tally();
    // FRAMES is a minimum: with 100 frames, a stay of 50 and ten rooms, each room still gets its
    // visit, which makes at least 500.
    for (std::size_t visit = 0; tally.frames < frames || visit < all_rooms.size(); ++visit) {
        const Room room = all_rooms[visit % all_rooms.size()];
        std::cout << "frame " << tally.frames << ": " << room.name << std::endl;
        monkey.play(room, stay);
    }
    std::cout << tally.frames << " frames, " << tally.rooms.size() << " rooms, " << tally.kinds.size() << " kinds, "
              << tally.saves << " files saved, " << tally.loads << " loads, slowest frame " << tally.slowest_frame
              << " s\n";
    for (const Room room : all_rooms) {
        if (!tally.rooms.contains(room.name)) throw std::runtime_error("never reached " + std::string(room.name));
    }
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}

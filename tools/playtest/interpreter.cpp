/*
 * Finds the command a line names, runs it and reports the result as JSON, one line for each
 * command. The execute() function handles a single line and throws on failure; converse() loops
 * over a stream and turns those exceptions into answers. The checks defined here, expect and
 * await, run a query inside a claim and compare what it leaves, which is why they look in
 * queries() alone.
 */
#include "playtest/interpreter.h"

#include <iostream>

#include "playtest/commands.h"
#include "playtest/targets.h"

namespace qx::playtest {
namespace {

/// The game's texts need not be valid UTF-8.
std::string print(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Command* find(std::span<const Command> commands, std::string_view name) {
    const auto found = std::ranges::find(commands, name, &Command::name);
    return found == commands.end() ? nullptr : &*found;
}

/// Whether a list holds the value, or a record one of whose fields is the value.
bool has(const Json& list, const Json& wanted) {
    // In an empty list nothing matches, so "has" fails and "lacks" holds.
    if (!list.is_array()) refuse("not a list: " + print(list));
    return std::ranges::any_of(list, [&](const Json& item) {
        // Iterating over an object visits its values: {"id": 3, "kind": "a"} has 3 and has "a",
        // but the key "id" does not count.
        return item.is_object() ? std::find(item.begin(), item.end(), wanted) != item.end() : item == wanted;
    });
}

bool equal(const Json& found, const Json& wanted) {
    // The type of the found value decides. Numbers and booleans are compared as numbers, the rest
    // as they are, so a found text "1" does not equal the number 1.
    return found.is_number() || found.is_boolean() ? about(to_number(found), to_number(wanted)) : found == wanted;
}

bool compare(const Json& found, const std::string& op, const Json& wanted) {
    if (op == "==") return equal(found, wanted);
    if (op == "!=") return !equal(found, wanted);
    if (op == "<") return below(to_number(found), to_number(wanted));
    if (op == "<=") return at_most(to_number(found), to_number(wanted));
    if (op == ">") return above(to_number(found), to_number(wanted));
    if (op == ">=") return at_least(to_number(found), to_number(wanted));
    if (op == "has") return has(found, wanted);
    if (op == "lacks") return !has(found, wanted);
    refuse("no such comparison: " + op);
}

/// Tests "QUERY OP VALUE". Returns what was found instead, or nothing if it holds.
std::optional<std::string> objection(Session& session, Words words) {
    const std::string name = words.word();
    const Command* query = find(queries(), name);
    if (!query) refuse("no such query: " + name);
    Json found;
    try {
        // Some queries empty the record they report. With those, each try of an await sees just
        // what was added since the try before.
        query->run(session, words, found);
    } catch (const NoInstance& absence) {
        // A missing instance is an objection, not a failure, so await can wait for it to appear.
        // The comparison is never reached, so even "!=" does not hold.
        return absence.what();
    }
    const std::string op = words.word();
    if (compare(found, op, words.value())) return std::nullopt;
    return "found " + print(found);
}

void expect(Session& session, Words& words, Json&) {
    const std::string claim = words.text();
    if (const auto why = objection(session, Words(claim))) refuse("expected " + claim + ", but " + *why);
}

void await(Session& session, Words& words, Json& answer) {
    const int most = words.whole(0);
    const std::string claim = words.text();
    int frames = 0;
    // The claim is tested before a frame is run, so one that already holds answers 0. With a limit
    // of 3 it is tested after 0, 1, 2 and 3 frames, then refused.
    for (; const auto why = objection(session, Words(claim)); ++frames) {
        if (frames == most) refuse("waited " + std::to_string(most) + " frames for " + claim + ", but " + *why);
        session.run(1);
    }
    answer = frames;
}

constexpr Command checks[] = {{"expect", expect}, {"await", await}};

}  // namespace

Json execute(Session& session, std::string_view line) {
    Words words(line);
    const std::string name = words.word();
    // The order settles shared names: "room" is both a game command and a query, and here the
    // former wins.
    for (const auto commands : {game_commands(), input_commands(), queries(), std::span<const Command>(checks)}) {
        if (const Command* command = find(commands, name)) {
            Json answer;
            command->run(session, words, answer);
            words.end();
            return answer;
        }
    }
    refuse("no such command: " + name);
}

bool converse(Session& session, std::istream& commands, std::ostream& answers, OnError on_error) {
    std::string line;
    for (int number = 1; std::getline(commands, line); ++number) {
        // Peeks at the first word in a parse of its own; execute() parses the line afresh. Blank
        // lines and comments get no answer but still count towards the line number.
        if (Words words(line); words.empty() || words.word().starts_with('#')) continue;
        try {
            // Flushed at once, since whoever sends the commands may be waiting for this answer
            // before the next one.
            answers << print({{"ok", true}, {"value", execute(session, line)}}) + '\n' << std::flush;
        } catch (const std::exception& error) {
            const bool stop = on_error == OnError::stop;
            const std::string place = stop ? "line " + std::to_string(number) + ": " : "";
            answers << print({{"ok", false}, {"error", place + error.what()}}) + '\n' << std::flush;
            if (stop) return false;
        }
    }
    return true;
}

}  // namespace qx::playtest

/*
 * Reports on the game without stepping it, each handler leaving its findings in the answer.
 * Several of them hand over a record and empty it, so asking is not always free of effects: a
 * second question gets just what has come since. The text finder at the end is shared with the
 * input commands, which use it to point at a text by what it says.
 */
#include <utility>

#include "playtest/commands.h"
#include "playtest/targets.h"
#include "runtime/drawing/text_layout.h"
#include "runtime/world/catalog.h"

namespace qx::playtest {
namespace {

Vec2 centre_of(const Text& text) {
    const TextStyle& style = text.style;
    const Vec2 size = text_size(text.characters, *style.font);
    // The middle as seen from the text's anchor: a size of 100 by 20 whose corner is at (-50, 0)
    // gives (0, 10).
    const Vec2 middle = aligned_corner(size, style.align, style.valign) + size / 2;
    // Scaled along the text's own axes before it is turned about the anchor. At scale 2 and
    // unturned, (0, 10) puts the centre at text.at + (0, 20).
    return text.at + turned({middle.x * style.scale.x, middle.y * style.scale.y}, heading(style.angle));
}

void room(Session& session, Words&, Json& answer) {
    answer = session.game().room().name;
}

void running(Session& session, Words&, Json& answer) {
    answer = !session.host().has_quit;
}

void count(Session& session, Words& words, Json& answer) {
    answer = session.game().world.count(kind_named(words.word()));
}

void get(Session& session, Words& words, Json& answer) {
    answer = read_value(session.game(), words.word());
}

void list(Session& session, Words& words, Json& answer) {
    answer = Json::array();
    for (const Instance* instance : instances_named(session.game(), words.word())) {
        // An instance without a sprite gets a null there, so the field is present in every record.
        answer.push_back({{"id", instance->id()},
                          {"kind", kind_tree()[instance->kind()].name},
                          {"x", instance->position().x},
                          {"y", instance->position().y},
                          {"layer", name_of(instance->layer())},
                          {"sprite", instance->sprite() ? Json(instance->sprite()->name) : Json()}});
    }
}

void texts(Session& session, Words&, Json& answer) {
    answer = drawn_texts(session.picture());
}

void sounds(Session& session, Words&, Json& answer) {
    answer = std::exchange(session.sounds, {});
}

// The record is a template argument, so each use in the table is a plain function that fits
// Command::run, with no captured state.
template <std::vector<std::string> HeadlessHost::*Record>
void recorded(Session& session, Words&, Json& answer) {
    answer = std::exchange(session.host().*Record, {});
}

void kinds(Session& session, Words&, Json& answer) {
    answer = Json::array();
    for (std::size_t index = 0; index < kind_tree().size(); ++index) {
        const auto kind = static_cast<Kind>(index);
        if (session.game().world.catalog().can_create(kind)) answer.push_back(kind_tree()[kind].name);
    }
}

void rooms(Session&, Words&, Json& answer) {
    // The answer arrives as null, and the first push_back makes it an array.
    for (const Room each : all_rooms) answer.push_back(each.name);
}

constexpr Command commands[] = {
    {"room", room},
    {"running", running},
    {"count", count},
    {"get", get},
    {"list", list},
    {"texts", texts},
    {"sounds", sounds},
    {"log", recorded<&HeadlessHost::log_lines>},
    {"dialogs", recorded<&HeadlessHost::dialogs>},
    {"links", recorded<&HeadlessHost::links>},
    {"kinds", kinds},
    {"rooms", rooms},
};

}  // namespace

std::span<const Command> queries() {
    return commands;
}

Json drawn_texts(const DrawList& picture) {
    Json found = Json::array();
    // The room's texts come first, and the search for a text to point at relies on this order when
    // both hold the same one.
    for (const bool gui : {false, true}) {
        for (const Draw& draw : gui ? picture.gui : picture.world) {
            const auto* record = std::get_if<TextDraw>(&draw);
            if (!record) continue;
            const Text& text = picture.texts[record->index];
            // GUI texts are already in GUI pixels; those in the room go through the camera the
            // picture was drawn with.
            const Vec2 centre = gui ? centre_of(text) : picture.camera.to_gui(centre_of(text));
            found.push_back({{"text", text.characters}, {"x", centre.x}, {"y", centre.y}, {"gui", gui}});
        }
    }
    return found;
}

}  // namespace qx::playtest

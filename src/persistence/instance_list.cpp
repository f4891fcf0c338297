/*
 * Turns records into JSON text and back. Writing formats the text directly; reading lets the
 * parser feed ListReader, which gathers one Draft at a time and has Draft::finish accept or reject
 * it. A bad entry is counted and skipped while the others survive, but broken JSON loses the whole
 * list. The ListForm steers both directions, so a file has to be read with the form it was written
 * with.
 */
#include "persistence/instance_list.h"

#include <fmt/format.h>

#include <cstdint>
#include <nlohmann/json.hpp>

namespace qx {
namespace {

using nlohmann::json;

constexpr std::string_view kind_prefix = "obj_";
constexpr std::string_view room_key = "Current Room";

// No game comes near these, and they keep all later arithmetic finite and within an int.
constexpr double farthest = 1e6;
constexpr double largest_scale = 1e3;
constexpr double largest_number = 1e9;

/// A record as far as it has been read. A number that is missing or of the wrong type stays not-a-number.
struct Draft {
    std::string room;
    std::string kind;
    double x = NAN, y = NAN, angle = NAN, xscale = NAN, yscale = NAN, layer = NAN, value = NAN;

    // Null for a key that the form does not know, whose number is then ignored.
    double* number_at(std::string_view key, const ListForm& form) {
        const std::pair<std::string_view, double*> fields[] = {{"x", &x},
                                                               {"y", &y},
                                                               {"image_angle", &angle},
                                                               {"image_xscale", &xscale},
                                                               {"image_yscale", &yscale},
                                                               {"layer", &layer},
                                                               {form.value_key, &value}};
        for (const auto& [name, field] : fields) {
            if (name == key) return field;
        }
        return nullptr;
    }

    std::optional<Record> finish(const ListForm& form) const {
        // A comparison with not-a-number is false, so this one test turns away a number that is
        // missing, of the wrong type or too large.
        const auto sane = [](double number, double bound) { return std::abs(number) <= bound; };
        // A record without a kind fails here as well, since its kind is still empty. A kind
        // "obj_x" is kept as "x", and append_record puts the prefix back.
        if (!kind.starts_with(kind_prefix)) return std::nullopt;
        Record record{.room = room, .kind = kind.substr(kind_prefix.size())};
        if (!form.value_key.empty()) {
            if (!sane(value, largest_number)) return std::nullopt;
            record.value = value;
        }
        // A form without placement stops here, so the numbers it never writes are not demanded of
        // it.
        if (!form.placed) return record;

        if (!sane(x, farthest) || !sane(y, farthest) || !sane(angle, largest_number)) return std::nullopt;
        if (!sane(xscale, largest_scale) || !sane(yscale, largest_scale)) return std::nullopt;
        record.position = {x, y};
        record.angle = angle;
        record.scale = {xscale, yscale};
        // A bad layer does not cost the record: 3.0 gives 3, while 3.5, a string or a missing key
        // leaves -1. The bound keeps the cast within an int.
        if (sane(layer, largest_number) && layer == std::floor(layer)) record.layer = static_cast<int>(layer);
        return record;
    }
};

/// Picks the records out of the parser's events. It builds no document, so depth costs it nothing and a long list
/// little.
class ListReader final : public json::json_sax_t {
public:
    explicit ListReader(const ListForm& form) : form_(form) {}

    bool null() override { return pass_over(); }
    bool boolean(bool /*value*/) override { return pass_over(); }
    bool binary(binary_t& /*value*/) override { return pass_over(); }
    bool number_integer(std::int64_t value) override { return number(static_cast<double>(value)); }
    bool number_unsigned(std::uint64_t value) override { return number(static_cast<double>(value)); }
    bool number_float(double value, const std::string& /*text*/) override { return number(value); }

    bool string(std::string& value) override {
        // A key that occurs twice in a record takes its last string. A string under a number's key
        // is not stored, so that number stays missing.
        if (at_field() && key_ == room_key) draft_.room = value;
        if (at_field() && key_ == form_.set_key) draft_.kind = value;
        return pass_over();
    }

    bool key(std::string& name) override {
        // Holds the latest key at whatever depth, so it means something only together with the
        // depth tests.
        key_ = name;
        return true;
    }

    bool start_array(std::size_t /*size*/) override {
        // Without in_object_, a document that is itself an array could get this far. A second
        // "ROOT" array starts the list over.
        if (depth_ == document_depth && in_object_ && key_ == "ROOT") {
            list.emplace();
            in_list_ = true;
        }
        return descend();
    }

    bool start_object(std::size_t /*size*/) override {
        if (depth_ == 0) in_object_ = true;
        return descend();
    }

    bool end_array() override {
        // Taking one off first gives the depth at which the array was opened. In {"ROOT":[[1]]}
        // the inner array goes from 3 back to 2 and counts as one malformed entry; the 1 inside
        // it, met at depth 3, is not counted again.
        if (at_entry_of(--depth_)) ++list->malformed;
        if (depth_ == document_depth) in_list_ = false;
        return true;
    }

    bool end_object() override {
        // An object nested in a record comes back to depth 3 or more and is passed over. Only a
        // return to depth 2 completes a record.
        if (!at_entry_of(--depth_)) return true;
        if (auto record = draft_.finish(form_)) {
            list->records.push_back(std::move(*record));
        } else {
            ++list->malformed;
        }
        return true;
    }

    bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const json::exception& /*error*/) override {
        // Makes sax_parse return false, so records gathered before the error are dropped too.
        return false;
    }

    std::optional<InstanceList> list;

private:
    // Counts the containers now open. In {"ROOT":[{"x":5}]} the 5 arrives at depth 3, inside the
    // document, the list and the record.
    enum Depth : std::size_t { document_depth = 1, list_depth, record_depth };

    bool at_entry_of(std::size_t depth) const { return in_list_ && depth == list_depth; }
    bool at_field() const { return in_list_ && depth_ == record_depth; }

    bool descend() {
        // The depth is tested before it grows, so a container opened directly in the list starts
        // with a fresh draft and inherits no field from the record before it.
        if (at_entry_of(depth_++)) draft_ = {};
        return true;
    }

    bool number(double value) {
        // Numbers outside a record or under an unknown key are dropped here; pass_over still
        // counts one that stands in the list itself.
        if (double* field = at_field() ? draft_.number_at(key_, form_) : nullptr) *field = value;
        return pass_over();
    }

    /// A plain value in the list itself is no record.
    bool pass_over() {
        if (at_entry_of(depth_)) ++list->malformed;
        return true;
    }

    // Held by reference, so the form must outlive the reader.
    const ListForm& form_;
    std::size_t depth_ = 0;
    bool in_object_ = false;
    bool in_list_ = false;
    std::string key_;
    Draft draft_;
};

// Writes its own leading comma, so it must follow a member already written.
void append_number(std::string& text, std::string_view key, double number) {
    // JSON has no word for a number that is not finite, and one such must not cost the whole file.
    fmt::format_to(std::back_inserter(text), R"(,"{}":{})", key, std::isfinite(number) ? number : 0);
}

void append_record(std::string& text, const Record& record, const ListForm& form) {
    // The room and the kind are quoted and escaped by dump, which throws unless they are valid
    // UTF-8. The keys go in as they are, so a form's keys must need no escaping.
    fmt::format_to(std::back_inserter(text), R"({{"{}":{},"{}":{})", room_key, json(record.room).dump(), form.set_key,
                   json(std::string(kind_prefix) + record.kind).dump());
    if (form.placed) {
        append_number(text, "y", record.position.y);
        append_number(text, "x", record.position.x);
        append_number(text, "image_angle", record.angle);
        append_number(text, "image_xscale", record.scale.x);
        append_number(text, "image_yscale", record.scale.y);
        append_number(text, "layer", record.layer);
    }
    if (!form.value_key.empty()) append_number(text, form.value_key, record.value);
    text += '}';
}

}  // namespace

std::string encode_instance_list(std::span<const Record> records, const ListForm& form) {
    std::string text = R"({"ROOT":[)";
    for (const Record& record : records) {
        // The first record is known by its address and takes no comma before it.
        if (&record != records.data()) text += ',';
        append_record(text, record, form);
    }
    text += "]}";
    return text;
}

std::optional<InstanceList> decode_instance_list(std::string_view bytes, const ListForm& form) {
    ListReader reader(form);
    // The parser would reject the closing zero byte, so the text is cut there. Without one, find
    // gives npos and the whole text is parsed.
    if (!json::sax_parse(bytes.substr(0, bytes.find('\0')), &reader)) return std::nullopt;
    // Still empty if the JSON was well formed but had no array under "ROOT".
    return std::move(reader.list);
}

void SaveStringToFile(Save& save, std::string name, std::string text) {
    text += '\0';
    save.push_back({std::move(name), std::move(text)});
}

std::optional<InstanceList> LoadJSONFromFile(const SaveStore& store, const std::string& name, const ListForm& form) {
    const auto bytes = store.read(name);
    return bytes ? decode_instance_list(*bytes, form) : std::nullopt;
}

}  // namespace qx

// JSON text both ways, standard library only: the writer's string escaping, and a small
// strict reader for what a face hands the core (RFC 8259 and nothing more: no comments,
// no trailing commas, UTF-8 only, lone surrogates refused).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nazorio {

// The JSON text of a string: quotes, backslashes and control characters escaped;
// other UTF-8 passes as it is.
std::string JsonString(std::string_view utf8);

struct JsonMember;

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    std::string text;  // String: the value, UTF-8; Number: the number as written
    std::vector<JsonValue> items;                             // Array
    std::vector<JsonMember> members;  // Object, in text order, repeats kept
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// Arrays and objects nest at most this deep: a reader on a small stack (the page's)
// must never run out of it on hostile input.
constexpr int kJsonMaxDepth = 32;

struct JsonParseResult {
    std::optional<JsonValue> value;
    std::size_t errorOffset = 0;  // without a value: the byte where the text stopped being JSON
};

JsonParseResult ParseJson(std::string_view text);

// A number written as a whole number (no fraction, no exponent) within int64; none otherwise.
std::optional<std::int64_t> JsonInteger(const JsonValue& value);

}  // namespace nazorio

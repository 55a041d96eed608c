/*
 * Escapes strings for JSON output, and parses JSON text into a tree of JsonValue by recursive
 * descent. The parser has one cursor, pos_, which only moves forward; Value looks at one character
 * and hands over to the method for that type. A method that returns false leaves pos_ where it
 * gave up, the callers return at once, and Run reports that position as errorOffset. Numbers stay
 * text in the tree until JsonInteger converts them.
 */
#include "puzzle/Json.h"

#include <charconv>
#include <cstdio>

#include "platform/Cp932.h"

namespace nazorio {

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (const char ch : utf8) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                char buffer[8];
                // Only 0x00 to 0x1F get here, so the cast never sees a negative char, and six
                // characters with the closing NUL fit the buffer.
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(ch));
                out += buffer;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

namespace {

// Holds a view, so the text must outlive the parser. The methods that read a value start with pos_
// on its first character and, on success, leave it just past the last.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    JsonParseResult Run() {
        JsonValue value;
        SkipBlanks();
        if (!Value(value, 0)) return {std::nullopt, pos_};
        SkipBlanks();
        // Only blanks may follow the one top-level value: "1 2" fails with offset 2.
        if (pos_ != text_.size()) return {std::nullopt, pos_};
        return {std::move(value), 0};
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' given at the end matches nothing the grammar accepts, so a text that stops early
    // runs into the callers' ordinary refusals.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    unsigned char Byte(std::size_t at) const { return static_cast<unsigned char>(text_[at]); }

    // Steps over the closing character of a value that has just ended well.
    bool Take() {
        ++pos_;
        return true;
    }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
    }

    bool Literal(std::string_view word) {
        // substr shortens itself at the end of the text, so a cut "tru" compares unequal, and pos_
        // moves only on a full match.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool Value(JsonValue& out, int depth) {
        switch (Peek()) {
        case '{': return Object(out, depth + 1);
        case '[': return Array(out, depth + 1);
        case '"': out.type = JsonValue::Type::String; return String(out.text);
        case 't': out.type = JsonValue::Type::Bool; out.boolean = true; return Literal("true");
        // boolean keeps its default of false, which holds because each caller passes a fresh
        // JsonValue.
        case 'f': out.type = JsonValue::Type::Bool; return Literal("false");
        case 'n': out.type = JsonValue::Type::Null; return Literal("null");
        // Any other character, and the end of the text, goes to Number, which refuses whatever is
        // not a minus or a digit.
        default: out.type = JsonValue::Type::Number; return Number(out.text);
        }
    }

    bool Object(JsonValue& out, int depth) {
        // Bounds the recursion through Value. The outermost bracket has depth 1, so 32 levels pass
        // and the 33rd is refused with pos_ still on it.
        if (depth > kJsonMaxDepth) return false;
        out.type = JsonValue::Type::Object;
        ++pos_;
        SkipBlanks();
        if (Peek() == '}') return Take();
        for (;;) {
            std::string name;
            // After a comma a name must follow, so {"a":1,} is refused at the brace; the empty
            // object was taken before the loop.
            if (Peek() != '"' || !String(name)) return false;
            SkipBlanks();
            if (Peek() != ':') return false;
            ++pos_;
            SkipBlanks();
            JsonValue member;
            if (!Value(member, depth)) return false;
            out.members.push_back(JsonMember{std::move(name), std::move(member)});
            SkipBlanks();
            if (Peek() == '}') return Take();
            if (Peek() != ',') return false;
            ++pos_;
            SkipBlanks();
        }
    }

    bool Array(JsonValue& out, int depth) {
        if (depth > kJsonMaxDepth) return false;
        out.type = JsonValue::Type::Array;
        ++pos_;
        SkipBlanks();
        if (Peek() == ']') return Take();
        for (;;) {
            JsonValue item;
            // A bracket right after a comma lands here and fails in Number, which is how [1,] is
            // refused.
            if (!Value(item, depth)) return false;
            out.items.push_back(std::move(item));
            SkipBlanks();
            if (Peek() == ']') return Take();
            if (Peek() != ',') return false;
            ++pos_;
            SkipBlanks();
        }
    }

    bool Digits() {
        const std::size_t from = pos_;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++pos_;
        return pos_ > from;
    }

    bool Number(std::string& out) {
        const std::size_t from = pos_;
        if (Peek() == '-') ++pos_;
        // A leading zero stands alone: in 01 the number ends after the 0, and the caller then
        // refuses the 1.
        if (Peek() == '0') {
            ++pos_;
        } else if (!Digits()) {
            return false;
        }
        if (Peek() == '.') {
            ++pos_;
            if (!Digits()) return false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!Digits()) return false;
        }
        out.assign(text_.substr(from, pos_ - from));
        return true;
    }

    bool Hex4(char32_t& unit) {
        // pos_ never passes the size of the text, so the subtraction cannot wrap.
        if (text_.size() - pos_ < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return false;
            unit = unit * 16 + static_cast<char32_t>(digit);
        }
        return true;
    }

    bool Escape(std::string& out) {
        if (AtEnd()) return false;  // a text cut after its backslash: the fault is at its end
        const char c = Peek();
        ++pos_;
        switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        char32_t unit = 0;
        // A low surrogate cannot come first, and a high one must be followed at once by an escaped
        // low one, since neither half is a character by itself.
        if (!Hex4(unit) || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            char32_t low = 0;
            if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // D83D with DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        out += text::CharToUtf8(unit);
        return true;
    }

    // One UTF-8 character, shortest form, no surrogates, at most U+10FFFF.
    bool Utf8(std::string& out) {
        const unsigned char lead = Byte(pos_);
        // The count of continuation bytes. C0 and C1 could only start overlong forms, and F5
        // upwards lies beyond U+10FFFF.
        const int extra = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : -1;
        if (extra < 0 || text_.size() - pos_ <= static_cast<std::size_t>(extra)) return false;
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three more
        // bytes. E3 81 82 gives 3, then 0xC1, then 0x3042.
        char32_t c = lead & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i) {
            const unsigned char next = Byte(pos_ + static_cast<std::size_t>(i));
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // The byte patterns alone would let overlong forms through: E0 9F BF decodes to 0x7FF,
        // below the 0x800 that three bytes must reach.
        if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        out.append(text_.substr(pos_, static_cast<std::size_t>(extra) + 1));
        // Moved only once the whole character has passed, so a fault is reported at its lead byte.
        pos_ += static_cast<std::size_t>(extra) + 1;
        return true;
    }

    // Starts on the opening quote and appends to out, which must come in empty. Raw control
    // characters below 0x20 are refused and have to be escaped.
    bool String(std::string& out) {
        ++pos_;
        for (;;) {
            if (AtEnd()) return false;
            const unsigned char c = Byte(pos_);
            if (c == '"') return Take();
            if (c < 0x20) return false;
            if (c == '\\') {
                ++pos_;
                if (!Escape(out)) return false;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++pos_;
            } else if (!Utf8(out)) {
                return false;
            }
        }
    }
};

}  // namespace

JsonParseResult ParseJson(std::string_view text) { return Parser(text).Run(); }

std::optional<std::int64_t> JsonInteger(const JsonValue& value) {
    // In a text that Number accepted, this leaves an optional minus and digits, so from_chars can
    // fail only on range: 9223372036854775808 gives no value.
    if (value.type != JsonValue::Type::Number || value.text.find_first_of(".eE") != std::string::npos) return std::nullopt;
    std::int64_t n = 0;
    const char* end = value.text.data() + value.text.size();
    const auto [ptr, ec] = std::from_chars(value.text.data(), end, n);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return n;
}

}  // namespace nazorio

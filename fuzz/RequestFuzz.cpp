// A face's request as fuzzed JSON text: the reader and the two request readers give a
// value or a message, never a crash; what they take is within range, and every string
// the reader takes comes back the same through the writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "puzzle/Json.h"
#include "puzzle/PuzzleRequest.h"
#include "puzzle/RequestJson.h"

namespace {

using nazorio::JsonValue;

// Walks the whole value depth first, so strings nested in arrays and objects are tested too; the
// recursion goes as deep as the value nests.
void CheckStrings(const JsonValue& value) {
    if (value.type == JsonValue::Type::String) {
        // A written string is a complete JSON text by itself, so it can go straight back to the
        // reader.
        const nazorio::JsonParseResult again = nazorio::ParseJson(nazorio::JsonString(value.text));
        FUZZ_CHECK(again.value && again.value->text == value.text, "a string read comes back through the writer");
    }
    for (const JsonValue& item : value.items) CheckStrings(item);
    for (const auto& [name, member] : value.members) CheckStrings(member);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A view of the fuzzer's buffer, which has no closing NUL: a reader that goes by anything but
    // the size runs off its end.
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const nazorio::JsonParseResult parsed = nazorio::ParseJson(json);
    // The offset may equal the size, since a text that breaks off early fails at its end: 3 for a
    // cut-off text of 3 bytes.
    if (parsed.value) CheckStrings(*parsed.value);
    else FUZZ_CHECK(parsed.errorOffset <= size, "a refusal says where, inside the text");

    nazorio::PuzzlesRequest request;
    if (const auto error = nazorio::ReadPuzzlesRequest(json, request)) {
        FUZZ_CHECK(!error->empty(), "a fault says something");
    } else {
        // The request reader must not be more lenient than ParseJson on the same bytes.
        FUZZ_CHECK(parsed.value.has_value(), "a request is JSON");
        FUZZ_CHECK(request.copies >= 1 && request.copies <= nazorio::kMaxCopies, "copies within 1..40");
        nazorio::WorksheetSettings settings;
        // A request that was read may still be refused here; either outcome passes, provided a
        // refusal has a message.
        if (const auto fault = nazorio::MakeSettings(request.puzzle, settings)) {
            FUZZ_CHECK(!nazorio::RequestErrorMessage(*fault).empty(), "settings refused say why");
        }
    }

    nazorio::SheetRequest sheet;
    if (const auto error = nazorio::ReadSheetRequest(json, sheet)) {
        FUZZ_CHECK(!error->empty(), "a fault says something");
    } else {
        FUZZ_CHECK(sheet.width >= 1 && sheet.width <= 65536 && sheet.height >= 1 && sheet.height <= 65536,
                   "a page within 1..65536 each way");
        // The puzzle index counts from 0, so it stays below the largest number of copies.
        FUZZ_CHECK(sheet.puzzle < static_cast<std::size_t>(nazorio::kMaxCopies), "a puzzle of a class set");
        FUZZ_CHECK(!sheet.color || *sheet.color <= 0xFFFFFFu, "a colour of three bytes");
    }
    return 0;
}

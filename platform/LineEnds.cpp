/*
 * Copies the bytes in one pass, writing CR LF at each line end it meets.
 */
#include "LineEnds.h"

namespace nazorio::text {

std::string NormalizeLineEnds(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char b = bytes[i];
        if (b == '\r' || b == '\n') {
            out += "\r\n";
            // Without this skip the LF of a CR LF would count as a second line end.
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            out += b;
        }
    }
    return out;
}

}  // namespace nazorio::text

// Line ends of word-list text: CR LF, a lone CR and a lone LF each end a line.
#pragma once

#include <string>
#include <string_view>

namespace nazorio::text {

// Every CR LF, lone CR and lone LF becomes CR LF; all other bytes stay.
// Safe on code page 932 and UTF-8 alike: neither uses 0x0D or 0x0A inside a character.
std::string NormalizeLineEnds(std::string_view bytes);

}  // namespace nazorio::text

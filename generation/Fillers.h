// The filler characters of each kind, as code page 932 bytes.
#pragma once

#include <string_view>

#include "generation/Worksheet.h"

namespace nazorio {

// The set's characters concatenated: 26, 26, 82, 85 or 1006 characters.
std::string_view FillerSet(KindOfCharacter kind);
int FillerCount(KindOfCharacter kind);

}  // namespace nazorio

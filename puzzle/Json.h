// The JSON text of a string: quotes, backslashes and control characters escaped;
// other UTF-8 passes as it is.
#pragma once

#include <string>
#include <string_view>

namespace nazorio {

std::string JsonString(std::string_view utf8);

}  // namespace nazorio

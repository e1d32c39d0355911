#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "xmp/value_kind.h"

namespace qvk {

// What a row of this kind stores for a host's text; nothing when the text has the wrong form.
// Every kind takes the empty text.
std::optional<std::string> CheckedValue(XmpValueKind kind, std::string_view text);

}  // namespace qvk

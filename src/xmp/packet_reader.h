#pragma once

#include <string_view>

#include "xmp/rows.h"

namespace qvk {

// Fills the rows that the packet mentions, as far as it can be read; the others keep their values.
// With textGiven the packet is UTF-8, whatever it says of itself.
void ReadXmpPacket(std::string_view packet, bool textGiven, XmpRows& rows);

// The same for a host's text. When memory runs out, no row is changed.
void ParseXmpText(std::string_view text, XmpRows& rows);

}  // namespace qvk

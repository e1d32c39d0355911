#pragma once

#include <string>

#include "core/status.h"
#include "xmp/rows.h"

namespace qvk {

// The rows that have a value, as a complete packet: one line of UTF-8.
std::string WriteXmpPacket(const XmpRows& rows);

// Only that packet's rdf:Description element, padded with blanks. When the packet is longer than a
// host need expect, the result is kErrWriteFailed and packetText stays as it was.
Status SerializeXmpPacket(const XmpRows& rows, std::string& packetText);

}  // namespace qvk

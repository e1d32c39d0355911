// Documents of about a given size in bytes, each made of as many small pieces as fit.
#pragma once

#include "core/bytes.h"

namespace qvk::bench {

Bytes XmpWithKeywords(size_t size);
Bytes MrkWithSections(size_t size);
Bytes StbWithRecords(size_t size);
Bytes ProfileWithSmallItems(size_t size);

// A profile whose bulk is in two tables of 16-bit values, as in a version-3 file.
Bytes ProfileWithTables(size_t size);

// About 10 KB as an editor writes it: indented, with properties of ours and many of its own.
Bytes TypicalXmpPacket();

}  // namespace qvk::bench

#pragma once

#include <memory>

#include "parsers/file_parser.h"

namespace qvk {

// The parser for a kind code, or null. writable tells that a path was opened for writing.
std::unique_ptr<CQvkFileParser> MakeFileParser(uint32_t kindCode, bool writable);

}  // namespace qvk

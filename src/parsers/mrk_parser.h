#pragma once

#include <string>
#include <vector>

#include "parsers/file_parser.h"

namespace qvk {

// An MRK text: sections that begin with a '[' line, whose "IMG SRC" and "DAT SRC" lines name
// source files.
class CQvkFileParserMRK final : public ReadOnlyFileParser {
 public:
  Status Parse(CQvkStream& stream) override;
  Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size) override;
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) override;

 private:
  std::vector<std::string> values_;  // section by section, images before data
};

}  // namespace qvk

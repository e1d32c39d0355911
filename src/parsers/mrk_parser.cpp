#include "parsers/mrk_parser.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "parsers/property_value.h"
#include "qvklxp/properties.h"
#include "stream/document_io.h"

namespace qvk {
namespace {

constexpr std::string_view kImageKey = "IMG SRC = ";
constexpr std::string_view kDataKey = "DAT SRC = ";
constexpr size_t kLongestLine = 511;
constexpr size_t kLongestValue = 255;
constexpr uint32_t kNoCameraModel = 0;

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Takes the next line off the text; the line may be empty.
std::string_view TakeLine(std::string_view& text) {
  const auto length = static_cast<size_t>(std::ranges::find_if(text, IsLineBreak) - text.begin());
  const std::string_view line = text.substr(0, std::min(length, kLongestLine));
  text.remove_prefix(std::min(length + 1, text.size()));
  return line;
}

// Drops tabs and angle brackets; a backslash keeps the character after it.
void FilterLine(std::string_view line, std::string& filtered) {
  filtered.clear();
  bool escaped = false;
  for (const char c : line) {
    const bool dropped = c == '\\' || c == '\t' || c == '<' || c == '>';
    if (escaped || !dropped) filtered += c;
    escaped = !escaped && c == '\\';
  }
}

void CollectValue(std::string_view line, std::string_view key, std::vector<std::string>& values) {
  if (!line.starts_with(key)) return;
  std::string_view value = line.substr(key.size());
  if (value.starts_with('"')) {
    value.remove_prefix(1);
    value = value.substr(0, value.find('"'));
  }
  values.emplace_back(value.substr(0, kLongestValue));
}

// Takes the lines of a section off the text, and the line that opens the next one.
void CollectSection(std::string_view& text, std::vector<std::string>& values) {
  std::vector<std::string> dataValues;
  std::string filtered;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    if (line.starts_with('[')) break;
    FilterLine(line, filtered);
    CollectValue(filtered, kImageKey, values);
    CollectValue(filtered, kDataKey, dataValues);
  }
  std::ranges::move(dataValues, std::back_inserter(values));
}

}  // namespace

Status CQvkFileParserMRK::Parse(CQvkStream& stream) {
  Bytes file;
  if (const Status status = ReadDocument(stream, file)) return status;
  std::string_view text = TextUpToNul(file);
  bool inSection = false;
  while (!text.empty() && !inSection) inSection = TakeLine(text).starts_with('[');
  while (!text.empty()) CollectSection(text, values_);
  return kErrNone;
}

Status CQvkFileParserMRK::GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType,
                                          uint32_t& size) {
  dataType = size = 0;
  switch (id) {
    case kPropCameraModelId:
      return ReportSize(dataType, size, kDataTypeUInt32, sizeof kNoCameraModel);
    case kPropSourceName:
      dataType = kDataTypeString;
      if (param >= values_.size()) return kErrPropertyUnavailable;
      return ReportSize(dataType, size, kDataTypeString, values_[param].size() + 1);
    default:
      return kErrPropertyUnavailable;
  }
}

Status CQvkFileParserMRK::GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) {
  switch (id) {
    case kPropCameraModelId:
      return CopyOutNumber(kNoCameraModel, out);
    case kPropSourceName:
      if (param >= values_.size()) return kErrPropertyUnavailable;
      return CopyOutText(values_[param], out);
    default:
      return kErrPropertyUnavailable;
  }
}

}  // namespace qvk

#include "xmp/xml/tag_syntax.h"

#include <algorithm>
#include <array>

namespace qvk {
namespace {

constexpr size_t npos = std::string_view::npos;

// The marks that tell a tag's kind count as part of its name.
constexpr auto kIsNameByte = [] {
  std::array<bool, UINT8_MAX + 1> table{};
  for (int byte = 0; byte <= UINT8_MAX; ++byte) {
    table[byte] = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                  (byte >= '0' && byte <= '9') || byte > INT8_MAX;
  }
  for (const char byte : std::string_view("_:-.?!/[]")) table[byte] = true;
  return table;
}();

std::string_view LeadingName(std::string_view text) {
  const auto end =
      std::find_if_not(text.begin(), text.end(), [](uint8_t byte) { return kIsNameByte[byte]; });
  return {text.begin(), end};
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsXmlBlank(text.back())) text.remove_suffix(1);
  return SkipBlanks(text);
}

bool StartsWithQuote(std::string_view text) {
  return text.starts_with('"') || text.starts_with('\'');
}

// Takes one attribute from the front of rest and returns what follows it. A value that is not
// properly quoted is lost, and with it the rest of the tag.
std::string_view ParseAttribute(std::string_view rest, CQvkXmlNode& node) {
  const size_t equals = rest.find('=');
  if (equals == npos) return {};
  const std::string_view quoted = SkipBlanks(rest.substr(equals + 1));
  const size_t end = StartsWithQuote(quoted) ? quoted.find(quoted[0], 1) : npos;
  if (end == npos) return {};
  const std::string_view value = quoted.substr(1, end - 1);
  if (!value.empty()) {
    const size_t index = node.AddAttribute(TrimBlanks(rest.substr(0, equals)));
    node.attributes[index].SetValue(value);
  }
  return quoted.substr(end + 1);
}

// What a DOCTYPE may hold, with any bracket or quote inside.
constexpr XmlSection kDocumentTypeSections[] = {kComment, kInstruction, {"\"", "\""}, {"'", "'"}};

}  // namespace

size_t XmlSection::LengthIn(std::string_view text) const {
  const size_t end = text.find(closer, opener.size());
  return end == npos ? npos : end + closer.size();
}

size_t FindDocumentTypeEnd(std::string_view text) {
  bool inBrackets = false;
  for (std::string_view rest = text; !rest.empty();) {
    if (rest[0] == '>' && !inBrackets) return text.size() - rest.size();
    if (rest[0] == '[' || rest[0] == ']') inBrackets = rest[0] == '[';
    size_t step = 1;
    for (const XmlSection& section : kDocumentTypeSections) {
      if (rest.starts_with(section.opener)) step = section.LengthIn(rest);
    }
    if (step == npos) break;
    rest.remove_prefix(step);
  }
  return npos;
}

std::string_view NameOfBareTag(std::string_view text) {
  text.remove_prefix(1);
  const std::string_view name = LeadingName(text);
  const bool isBare = text.substr(name.size()).starts_with('>') && !name.ends_with('/');
  return isBare ? name : std::string_view();
}

size_t FindTagEnd(std::string_view text) {
  size_t end = text.find('>');
  size_t scanned = 0;
  while (end != npos) {
    // Only a quote after '=' opens a value: an instruction may hold a lone apostrophe.
    const size_t equals = text.substr(0, end).find('=', scanned);
    if (equals == npos) break;
    const std::string_view quoted = SkipBlanks(text.substr(equals + 1));
    scanned = text.size() - quoted.size();
    if (!StartsWithQuote(quoted)) continue;
    scanned = text.find(quoted[0], scanned + 1);
    if (scanned > end) end = text.find('>', scanned);
  }
  return end;
}

bool ParseTag(std::string_view text, CQvkXmlNode& node) {
  const bool selfClosing = text.ends_with("/>");
  text.remove_suffix(selfClosing ? 2 : 1);
  text = SkipBlanks(text.substr(1));
  const std::string_view name = LeadingName(text);
  if (name.empty()) {
    node.SetValue({});
    return false;
  }
  node.Reset(name);
  node.selfClosing = selfClosing;
  text.remove_prefix(name.size());
  while (!text.empty()) text = ParseAttribute(text, node);
  return true;
}

}  // namespace qvk

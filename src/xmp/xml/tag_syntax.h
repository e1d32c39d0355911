// Where a tag ends, and what its name and attributes are.
#pragma once

#include <string_view>

#include "xmp/xml/items.h"

namespace qvk {

inline constexpr auto IsXmlBlank = [](char byte) {
  return byte <= ' ' && (byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n');
};

constexpr std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && IsXmlBlank(text.front())) text.remove_prefix(1);
  return text;
}

// Markup that runs to its closer, whatever it holds.
struct XmlSection {
  std::string_view opener;
  std::string_view closer;

  // Of the section that the text begins with; npos when it lacks its closer.
  size_t LengthIn(std::string_view text) const;
  std::string_view ContentOf(std::string_view section) const {
    return section.substr(opener.size(), section.size() - opener.size() - closer.size());
  }
};

inline constexpr XmlSection kComment = {"<!--", "-->"};
inline constexpr XmlSection kCData = {"<![CDATA[", "]]>"};
inline constexpr XmlSection kInstruction = {"<?", "?>"};

// The position of the '>' that ends a DOCTYPE, behind its inner declarations; or npos.
size_t FindDocumentTypeEnd(std::string_view text);

// Most tags are only '<', a name and '>', and need neither of the functions below. This gives the
// name when the text begins with such a tag, and is empty when it begins with any other.
std::string_view NameOfBareTag(std::string_view text);

// The position of the first '>' that is not inside an attribute's value, or npos.
size_t FindTagEnd(std::string_view text);

// Fills the node from a tag, given from its '<' to its '>'. Values stay as they are written, and
// empty ones are left out. A tag without a name gives false and only clears the node's value.
bool ParseTag(std::string_view text, CQvkXmlNode& node);

}  // namespace qvk

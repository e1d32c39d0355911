#include "xmp/xml/entities.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "os/code_page.h"
#include "os/utf8.h"

namespace qvk {
namespace {

struct Entity {
  char character;
  std::string_view reference;
};

constexpr Entity EntityTable[] = {
    {'&', "&amp;"},   {'<', "&lt;"},   {'>', "&gt;"},   {'"', "&quot;"},
    {'\'', "&apos;"}, {'\r', "&#xD;"}, {'\n', "&#xA;"},
};

// Other readers turn a bare tab in an attribute into a blank.
constexpr Entity kAttributeTab = {'\t', "&#x9;"};

constexpr std::string_view kDecimalLead = "&#";
constexpr std::string_view kHexadecimalLead = "&#x";

struct Reference {
  char32_t character;
  size_t length;
};

std::optional<Reference> LeadingNumber(std::string_view text, std::string_view lead, int base) {
  if (!text.starts_with(lead)) return std::nullopt;
  uint32_t number = 0;  // stays 0 without digits, and with too many
  const char* const end =
      std::from_chars(text.data() + lead.size(), text.data() + text.size(), number, base).ptr;
  const size_t length = end - text.data();
  if (number == 0 || !os::IsCharacter(number)) return std::nullopt;
  if (!text.substr(length).starts_with(';')) return std::nullopt;
  return Reference{number, length + 1};
}

std::optional<Reference> LeadingReference(std::string_view text) {
  if (const auto reference = LeadingNumber(text, kHexadecimalLead, 16)) return reference;
  if (const auto reference = LeadingNumber(text, kDecimalLead, 10)) return reference;
  for (const Entity& entity : EntityTable) {
    if (text.starts_with(entity.reference)) {
      return Reference{static_cast<char32_t>(entity.character), entity.reference.size()};
    }
  }
  return std::nullopt;
}

void AppendCharacter(std::string& text, char32_t character, TextCoding coding) {
  if (coding == TextCoding::kUtf8 || character <= INT8_MAX) return os::AppendUtf8(text, character);
  std::string utf8;
  os::AppendUtf8(utf8, character);
  text += os::Utf8ToAnsi(utf8);
}

}  // namespace

std::string Escape(std::string_view text, XmlPlace place) {
  std::string result;
  result.reserve(text.size());
  for (const char byte : text) {
    const Entity* const entity = std::ranges::find(EntityTable, byte, &Entity::character);
    if (entity != std::end(EntityTable)) {
      result += entity->reference;
    } else if (byte == kAttributeTab.character && place == XmlPlace::kAttribute) {
      result += kAttributeTab.reference;
    } else {
      result += byte;
    }
  }
  return result;
}

std::string Unescape(std::string_view text, TextCoding coding) {
  std::string result;
  result.reserve(text.size());
  while (true) {
    const size_t ampersand = text.find('&');
    result += text.substr(0, ampersand);
    if (ampersand == std::string_view::npos) return result;
    text.remove_prefix(ampersand);
    const Reference reference = LeadingReference(text).value_or(Reference{'&', 1});
    AppendCharacter(result, reference.character, coding);
    text.remove_prefix(reference.length);
  }
}

}  // namespace qvk

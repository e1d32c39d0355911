// Entity and character references.
#pragma once

#include <string>
#include <string_view>

namespace qvk {

enum class XmlPlace { kText, kAttribute };
enum class TextCoding { kUtf8, kAnsi };

std::string Escape(std::string_view text, XmlPlace place);

// Replaces each reference once, by its character in the text's own coding. A reference that names
// no character, or an entity that XML does not predefine, stays as it is.
std::string Unescape(std::string_view text, TextCoding coding);

}  // namespace qvk

// The names that both the packet reader and the packet writer know.
#pragma once

#include <string_view>

namespace qvk {

inline constexpr std::string_view kDescriptionElement = "rdf:Description";
inline constexpr std::string_view kContactElement = "Iptc4xmpCore:CreatorContactInfo";
inline constexpr std::string_view kItemElement = "rdf:li";
inline constexpr std::string_view kLanguageAttribute = "xml:lang";
inline constexpr std::string_view kDefaultLanguage = "x-default";

}  // namespace qvk

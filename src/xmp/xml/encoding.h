// How a text tells its encoding.
#pragma once

#include <string_view>

namespace qvk {

inline constexpr std::string_view kUtf8Name = "UTF-8";
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// XMP's own wrappers. The first says it with the mark as its "begin"; the second by being there.
inline constexpr std::string_view kPacketInstruction = "?xpacket";
inline constexpr std::string_view kMetaElement = "x:xmpmeta";

// By its byte-order mark, or by its first '<'.
constexpr bool IsUtf16(std::string_view text) {
  using namespace std::string_view_literals;
  const std::string_view start = text.substr(0, 2);
  return start == "\xFF\xFE" || start == "\xFE\xFF" || start == "<\0"sv || start == "\0<"sv;
}

}  // namespace qvk

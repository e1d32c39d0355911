// How a text says that it is UTF-8.
#pragma once

#include <string_view>

namespace qvk {

inline constexpr std::string_view kUtf8Name = "UTF-8";
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// XMP's own wrappers. The first says it with the mark as its "begin"; the second by being there.
inline constexpr std::string_view kPacketInstruction = "?xpacket";
inline constexpr std::string_view kMetaElement = "x:xmpmeta";

}  // namespace qvk

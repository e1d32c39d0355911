// The kind of a document, told by its path. Hosts rely on the two rules being as they are.
#pragma once

#include <cstdint>
#include <string_view>

namespace qvk {

inline constexpr uint32_t kNoKind = 0;

// The text from the last '.' on must be a known extension, in any case.
uint32_t KindOfNarrowPath(std::string_view path);

// The file's name may begin a known extension at its first '.'; otherwise the narrow rule decides.
uint32_t KindOfWidePath(std::u16string_view path);

}  // namespace qvk

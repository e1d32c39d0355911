// Moves property values into and out of a host's buffer, which need not be aligned.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/bytes.h"
#include "core/status.h"

namespace qvk {

// Answers a size query.
inline Status ReportSize(uint32_t& dataTypeOut, uint32_t& sizeOut, uint32_t dataType, size_t size) {
  dataTypeOut = dataType;
  sizeOut = static_cast<uint32_t>(size);
  return kErrNone;
}

// The CopyOut functions write nothing, and give kErrInvalidParameter, when the value does not fit.
inline Status CopyOutBytes(ByteView value, MutableBytes out) {
  if (value.size() > out.size()) return kErrInvalidParameter;
  std::copy(value.begin(), value.end(), out.begin());
  return kErrNone;
}

template <std::unsigned_integral Number>
Status CopyOutNumber(Number value, MutableBytes out) {
  if (sizeof value > out.size()) return kErrInvalidParameter;
  std::memcpy(out.data(), &value, sizeof value);
  return kErrNone;
}

// Adds the NUL.
inline Status CopyOutText(std::string_view text, MutableBytes out) {
  if (text.size() >= out.size()) return kErrInvalidParameter;
  *std::copy(text.begin(), text.end(), out.begin()) = 0;
  return kErrNone;
}

// The number at the front of a host's data, if the data is long enough.
template <std::unsigned_integral Number>
std::optional<Number> NumberIn(ByteView in) {
  Number value = 0;
  if (sizeof value > in.size()) return std::nullopt;
  std::memcpy(&value, in.data(), sizeof value);
  return value;
}

}  // namespace qvk

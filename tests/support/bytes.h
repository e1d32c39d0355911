// Small builders for the bytes of documents and values.
#pragma once

#include <doctest/doctest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvk::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Be16(uint32_t value) { return {uint8_t(value >> 8), uint8_t(value)}; }
inline Bytes Le16(uint32_t value) { return {uint8_t(value), uint8_t(value >> 8)}; }
inline Bytes Zeros(size_t count) { return Bytes(count); }
inline Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

inline Bytes Join(std::initializer_list<Bytes> pieces) {
  Bytes all;
  for (const Bytes& piece : pieces) {
    for (const uint8_t byte : piece) all.push_back(byte);
  }
  return all;
}

inline Bytes Be32(uint32_t value) { return Join({Be16(value >> 16), Be16(value)}); }
inline Bytes Le32(uint32_t value) { return Join({Le16(value), Le16(value >> 16)}); }

// Cut, or filled up with zeros.
inline Bytes Sized(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

inline Bytes Slice(const Bytes& bytes, size_t offset, size_t size) {
  REQUIRE(offset + size <= bytes.size());
  return {bytes.data() + offset, bytes.data() + offset + size};
}

}  // namespace qvk::test

template <typename Element>
struct doctest::StringMaker<std::vector<Element>> {
  static String convert(const std::vector<Element>& elements) {
    constexpr size_t kMostShown = 130;
    String text = "{";
    for (size_t i = 0; i < elements.size() && i < kMostShown; ++i) {
      text += (i == 0 ? String() : String(", ")) + toString(elements[i]);
    }
    return text + (elements.size() > kMostShown ? ", ...}" : "}");
  }
};

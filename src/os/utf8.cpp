#include "os/utf8.h"

#include <cstdint>

namespace qvk::os {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr int kSurrogateBits = 10;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

constexpr uint8_t kFirstNonAscii = 0x80;
constexpr uint8_t kTrailMark = 0x80;
constexpr uint8_t kTrailPayload = 0x3F;
constexpr int kTrailBits = 6;

// The sequences of more than one byte, longest first.
struct Sequence {
  size_t length;
  uint8_t leadMark;
  uint8_t leadPayload;
  char32_t firstCharacter;
};
constexpr Sequence kSequences[] = {
    {4, 0xF0, 0x07, kFirstSupplementary},
    {3, 0xE0, 0x0F, 0x800},
    {2, 0xC0, 0x1F, kFirstNonAscii},
};

bool IsHighSurrogate(char32_t unit) {
  return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}

bool IsLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit < kSurrogatesEnd; }

bool StartsWithSequence(std::string_view text, const Sequence& sequence) {
  const auto lead = static_cast<uint8_t>(text[0]);
  if ((lead & ~sequence.leadPayload) != sequence.leadMark) return false;
  if (text.size() < sequence.length) return false;
  char32_t character = lead & sequence.leadPayload;
  for (const char unit : text.substr(1, sequence.length - 1)) {
    const auto trail = static_cast<uint8_t>(unit);
    if ((trail & ~kTrailPayload) != kTrailMark) return false;
    character = (character << kTrailBits) | (trail & kTrailPayload);
  }
  return character >= sequence.firstCharacter && IsCharacter(character);
}

// The length of the character at the front of a text that is not empty; 0 when it is malformed.
size_t CharacterLength(std::string_view text) {
  if (static_cast<uint8_t>(text[0]) < kFirstNonAscii) return 1;
  for (const Sequence& sequence : kSequences) {
    if (StartsWithSequence(text, sequence)) return sequence.length;
  }
  return 0;
}

}  // namespace

bool IsCharacter(char32_t number) {
  return number <= kLastCharacter && !IsHighSurrogate(number) && !IsLowSurrogate(number);
}

size_t ValidUtf8Length(std::string_view text) {
  size_t valid = 0;
  while (valid < text.size()) {
    const size_t length = CharacterLength(text.substr(valid));
    if (length == 0) break;
    valid += length;
  }
  return valid;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacementCharacter;
  for (const Sequence& sequence : kSequences) {
    if (character < sequence.firstCharacter) continue;
    int shift = kTrailBits * static_cast<int>(sequence.length - 1);
    text += static_cast<char>(sequence.leadMark | (character >> shift));
    while (shift > 0) {
      shift -= kTrailBits;
      text += static_cast<char>(kTrailMark | ((character >> shift) & kTrailPayload));
    }
    return;
  }
  text += static_cast<char>(character);
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    if (IsHighSurrogate(character) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      character = kFirstSupplementary + ((character - kFirstHighSurrogate) << kSurrogateBits) +
                  (text[++i] - kFirstLowSurrogate);
    }
    AppendUtf8(result, character);
  }
  return result;
}

}  // namespace qvk::os

// Builders of colour-profile files, items and camera blobs, which share no code with the library.
#pragma once

#include <array>
#include <numeric>

#include "../../src/profile/scrambler_keys.h"
#include "support/document.h"

namespace qvk::test {

inline constexpr uint32_t kClass7Model = 0x12345;
inline constexpr uint32_t kShortBlob = 0x20000001;
inline constexpr uint32_t kLongBlob = 0x20000008;

inline constexpr uint32_t kModelOfClass[] = {0,
                                             kProfileClass1Model01,
                                             kProfileClass2Model02,
                                             kProfileClass3Model03,
                                             kProfileClass4Model05,
                                             kProfileClass5Model19,
                                             kProfileClass6Model05,
                                             kClass7Model,
                                             kProfileClass8Model01,
                                             kProfileClass9Model13,
                                             kProfileClass10Model05};

constexpr uint32_t Raw(uint32_t item) { return kPropRawItemBase + item; }

inline Bytes Scrambled(Bytes bytes, size_t position) {
  for (uint8_t& byte : bytes) {
    byte ^= static_cast<uint8_t>(KivKeyTableA[position % 512] ^ KivKeyTableB[position % 513] ^
                                 KivKeyByte);
    ++position;
  }
  return bytes;
}

inline void Put(Bytes& bytes, size_t offset, const Bytes& piece) {
  for (const uint8_t byte : piece) bytes.at(offset++) = byte;
}

inline Bytes Words(std::initializer_list<uint32_t> words) {
  Bytes bytes;
  for (const uint32_t word : words) bytes = Join({bytes, Le32(word)});
  return bytes;
}

// Bytes that differ from place to place and from seed to seed.
inline Bytes Pattern(size_t size, uint32_t seed) {
  Bytes bytes(size);
  for (uint8_t& byte : bytes)
    byte = static_cast<uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
  return bytes;
}

inline Bytes Record(uint32_t id, uint32_t type, const Bytes& data) {
  return Join({Be16(id), Be16(type), Be32(static_cast<uint32_t>(data.size())), data});
}

inline Bytes Sealed(const Bytes& records) {
  const uint32_t sum = std::accumulate(records.begin(), records.end(), 0u);
  return Join({records, Record(0xFFFE, 4, Be32(sum)), Record(0xFFFF, 0xFFFF, {})});
}

inline Bytes ProfileFile(uint32_t version, const Bytes& payload) {
  return Join({Be32(version), Sized(Text("ZQN"), 4), Be32(static_cast<uint32_t>(payload.size())),
               Scrambled(payload, 12)});
}

// A document of version 2 or 3 without items.
inline Document Blank(int version) {
  return Document::FromBuffer(kKindGX2, ProfileFile(version << 12, {}));
}

// A channel table in which row n is input rows[n] times the factor.
inline Bytes LinearTable(std::array<size_t, 3> rows, uint32_t factor = 65536) {
  Bytes table(240);
  for (size_t row = 0; row < 3; ++row) Put(table, 4 * (20 * row + rows[row]), Le32(factor));
  return table;
}

inline const Bytes kSwapRedAndBlue = LinearTable({2, 1, 0});

inline size_t SegmentOffset(uint32_t version, size_t segment) {
  return 4 + segment * (version == kShortBlob ? 1496 : 2464);
}

// In the given segment both channels are enabled and have the table.
inline Bytes CameraBlob(uint32_t version, size_t segment, const Bytes& table = kSwapRedAndBlue) {
  Bytes blob = Sized(Le32(version), version == kShortBlob ? 7492 : 14796);
  Put(blob, SegmentOffset(version, segment) + 492,
      Join({Le16(1), Le16(1), Scrambled(table, kScramblePosBlobTableA),
            Scrambled(table, kScramblePosBlobTableB)}));
  return blob;
}

// A document with all that its grids need, which leave channel 1 as it is.
inline Document ReadyProfile(int version, uint32_t model, uint32_t baseCode = 130) {
  Document document = Blank(version);
  for (const uint32_t table : {0x1018, 0x1019}) REQUIRE(document.Set(Raw(table), Zeros(300)) == 0);
  for (const uint32_t word : {0x1070, 0x1071, 0x100C})
    REQUIRE(document.Set(Raw(word), Le16(0)) == 0);
  REQUIRE(document.Set(kPropItem1009, Le32(baseCode)) == kErrNone);
  REQUIRE(document.Set(kPropCameraModelId, Le32(model)) == kErrNone);
  return document;
}

inline uint32_t BuildStatus(const Document& document, uint32_t id = kPropCameraData) {
  return document.GetStatus(id, document.Size(id).size);
}

}  // namespace qvk::test

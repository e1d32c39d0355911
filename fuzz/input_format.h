// How the fuzzer's bytes are read, all numbers little-endian:
//
//   u8 index into kKinds, u8 Source, u8 index into the camera models, blob document,
//   then calls until the bytes end: u8 Call, u8 index into the kind's ids, u8 param, its arguments.
//
// A blob is a u16 count and that many bytes. Indexes wrap, and missing bytes read as zeros.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "qvklxp/qvklxp.h"

namespace qvk::fuzz {

struct Kind {
  uint32_t code;
  std::string_view family;
};

inline constexpr Kind kKinds[] = {
    {kKindTCD, "small"},   {kKindWBD, "small"},   {kKindMRK, "small"}, {kKindSTB, "flash"},
    {kKindGX2, "profile"}, {kKindGX3, "profile"}, {kKindXMP, "xmp"},
};

enum class Source : uint8_t {
  kEmpty,
  kBuffer,
  kStream,
  kTricklingStream,
  kForwardOnlyStream,
  kSealedProfile,  // the document is item records, which get header, checksum and scrambling
  kCount,
};

enum class Call : uint8_t {
  kGet,       // at the size that the library reports
  kGetSized,  // u16 size
  kDescribe,
  kSet,         // blob value
  kSetPatched,  // u16 size, then patches to that many zeros
  kSetBack,     // patches to the value that a get gives
  kSetModel,    // param is an index into the camera models
  kSave,
  kCount,
};
// Patches are a u8 count, then for each a u16 offset and a u8 to XOR into the byte there.

inline constexpr uint8_t kLargestParam = 0xFF;  // stands for 0xFFFFFFFF

const std::vector<uint32_t>& CameraModels();
const std::vector<uint32_t>& IdsOf(uint32_t kindCode);

}  // namespace qvk::fuzz

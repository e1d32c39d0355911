// What the flash settings need to know about a camera model.
#pragma once

#include <cstdint>

namespace qvk::flash {

enum class Category : uint8_t {
  kOrdinary = 0,
  kTolvane = 1,  // its built-in unit has the Tolvane layouts
  // The old record types, by how far their signed levels reach.
  kOldTwoStops = 0x82,
  kOldThreeStops = 0x83,
};

enum class OldTypeClass : uint8_t { kNewType = 0, kOld1 = 1, kOld2 = 2, kOld3 = 3 };

Category FlashCategory(uint32_t cameraModelId);
OldTypeClass GetOldTypeClass(uint32_t cameraModelId);
bool HidesDescOf2034(uint32_t cameraModelId);

}  // namespace qvk::flash

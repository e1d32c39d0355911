// The binding to the colour module, which is loaded at run time and may be absent.
#pragma once

#include <type_traits>

#include "os/module.h"

namespace qvk {

enum ColourSlot {
  kSlotCalcOrvikEx,
  kSlotCalcOrvikExForGX3,
  kSlotCalcOrvikExForGX3Camera,
  kSlotCalcOrvikFromLUT,
  kSlotCalcOrvikFromFileLUT,
  kSlotCreateCustomQuorDataEX,
  kSlotReleaseCustomQuorData,
  kSlotConvertLABtoRGB,
  kSlotConvertRGBtoLAB,
  kSlotCalcSplineArray,
  kSlotNeverBound,
  kSlotCalcRGB,
  kColourSlotCount,
};

// True when the module was found with all of its entries.
bool LoadColourLibrary();
void UnloadColourLibrary();

os::ModuleEntry ColourEntry(ColourSlot slot);

// An entry that is not bound does nothing and returns 0.
template <typename Function, typename... Arguments>
auto CallColourLibrary(ColourSlot slot, Arguments... arguments) {
  using Result = std::invoke_result_t<Function, Arguments...>;
  auto* const entry = reinterpret_cast<Function*>(ColourEntry(slot));
  return entry ? entry(arguments...) : Result();
}

}  // namespace qvk

// The binding to the colour module, which is loaded at run time and may be absent.
#pragma once

#include <type_traits>

#include "os/module.h"
#include "profile/colour_entries.h"

namespace qvk {

struct ColourLibraryTable {
  os::Module module = nullptr;
  quor::CalcOrvikEx* calcOrvikEx = nullptr;
  quor::CalcOrvikExForGX3* calcOrvikExForGX3 = nullptr;
  quor::CalcOrvikExForGX3* calcOrvikExForGX3Camera = nullptr;
  quor::Unused* calcOrvikFromLUT = nullptr;
  quor::CalcOrvikFromFileLUT* calcOrvikFromFileLUT = nullptr;
  quor::CreateCustomQuorDataEX* createCustomQuorDataEX = nullptr;
  quor::ReleaseCustomQuorData* releaseCustomQuorData = nullptr;
  quor::Unused* convertLABtoRGB = nullptr;
  quor::Unused* convertRGBtoLAB = nullptr;
  quor::Unused* calcSplineArray = nullptr;
  quor::Unused* neverBound = nullptr;
  quor::CalcRGB* calcRGB = nullptr;
};

// Changes only while the library starts or stops.
extern constinit ColourLibraryTable colourLibrary;

// True when the module was found with all of its entries.
bool LoadColourLibrary();
void UnloadColourLibrary();

// An entry that is not bound does nothing and returns 0.
template <typename Result, typename... Parameters>
Result CallColourLibrary(Result (*entry)(Parameters...),
                         std::type_identity_t<Parameters>... arguments) {
  return entry ? entry(arguments...) : Result();
}

// For the entries that fill a grid or a colour. False, with nothing filled, when it is not bound.
template <typename... Parameters>
[[nodiscard]] bool ComputeByColourLibrary(int32_t (*entry)(Parameters...),
                                          std::type_identity_t<Parameters>... arguments) {
  CallColourLibrary(entry, arguments...);
  return entry != nullptr;
}

}  // namespace qvk

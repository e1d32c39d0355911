#include "profile/colour_library.h"

#include <array>

namespace qvk {
namespace {

constexpr std::array<const char*, kColourSlotCount> kEntryNames = {
    "QUORcalcOrvikEx",
    "QUORcalcOrvikExForGX3",
    "QUORcalcOrvikExForGX3_Camera",
    "QUORcalcOrvikFromLUT",
    "QUORcalcOrvikFromFileLUT",
    "QUORcreateCustomQuorDataEX",
    "QUORreleaseCustomQuorData",
    "QUORconvertLABtoRGB",
    "QUORconvertRGBtoLAB",
    "QUORcalcSplineArray",
    nullptr,
    "QUORcalcRGB",
};

struct ColourLibraryTable {
  os::Module module = nullptr;
  std::array<os::ModuleEntry, kColourSlotCount> entries{};
};

ColourLibraryTable table;

}  // namespace

bool LoadColourLibrary() {
  UnloadColourLibrary();
  table.module = os::LoadLibraryBesideModule("Quor");
  if (!table.module) return false;
  bool complete = true;
  for (size_t slot = 0; slot < kEntryNames.size(); ++slot) {
    if (!kEntryNames[slot]) continue;
    table.entries[slot] = os::FindModuleEntry(table.module, kEntryNames[slot]);
    complete = complete && table.entries[slot] != nullptr;
  }
  return complete;
}

void UnloadColourLibrary() {
  if (table.module) os::UnloadModule(table.module);
  table = {};
}

os::ModuleEntry ColourEntry(ColourSlot slot) { return table.entries[slot]; }

}  // namespace qvk

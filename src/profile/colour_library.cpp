/*
 * Loads the colour module and fills one shared table with pointers to its entries. The module
 * handle must be stored before the first Bind, which looks names up through it. When some entries
 * are missing, loading reports false but leaves the module loaded and the found entries bound;
 * callers then meet null for the others.
 */
#include "profile/colour_library.h"

namespace qvk {
namespace {

template <typename Function>
bool Bind(Function*& entry, const char* name) {
  // The field's own type decides the cast, so a signature is stated just once, in the table.
  entry = reinterpret_cast<Function*>(os::FindModuleEntry(colourLibrary.module, name));
  return entry != nullptr;
}

}  // namespace

constinit ColourLibraryTable colourLibrary;

bool LoadColourLibrary() {
  UnloadColourLibrary();
  colourLibrary.module = os::LoadLibraryBesideModule("Quor");
  if (!colourLibrary.module) return false;
  // Unlike &&, &= still runs each later Bind after one has failed.
  bool complete = Bind(colourLibrary.calcOrvikEx, "QUORcalcOrvikEx");
  complete &= Bind(colourLibrary.calcOrvikExForGX3, "QUORcalcOrvikExForGX3");
  complete &= Bind(colourLibrary.calcOrvikExForGX3Camera, "QUORcalcOrvikExForGX3_Camera");
  complete &= Bind(colourLibrary.calcOrvikFromLUT, "QUORcalcOrvikFromLUT");
  complete &= Bind(colourLibrary.calcOrvikFromFileLUT, "QUORcalcOrvikFromFileLUT");
  complete &= Bind(colourLibrary.createCustomQuorDataEX, "QUORcreateCustomQuorDataEX");
  complete &= Bind(colourLibrary.releaseCustomQuorData, "QUORreleaseCustomQuorData");
  complete &= Bind(colourLibrary.convertLABtoRGB, "QUORconvertLABtoRGB");
  complete &= Bind(colourLibrary.convertRGBtoLAB, "QUORconvertRGBtoLAB");
  complete &= Bind(colourLibrary.calcSplineArray, "QUORcalcSplineArray");
  complete &= Bind(colourLibrary.calcRGB, "QUORcalcRGB");
  return complete;
}

void UnloadColourLibrary() {
  if (colourLibrary.module) os::UnloadModule(colourLibrary.module);
  // Clears the entries as well, which would otherwise point into an unloaded module.
  colourLibrary = {};
}

}  // namespace qvk

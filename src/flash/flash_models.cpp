/*
 * Sorts camera models by the flash behaviour they need. One switch gives all the traits of a
 * model, and each public function picks out one of them. Category and record type vary
 * independently: kFlashModel01 and kFlashModel04 are both kOld1, yet their levels reach two and
 * three stops.
 */
#include "flash/flash_models.h"

#include "qvklxp/camera_models.h"

namespace qvk::flash {
namespace {

struct Traits {
  Category category = Category::kOrdinary;
  OldTypeClass oldTypeClass = OldTypeClass::kNewType;
  bool hidesDescOf2034 = false;
};

// Every property call asks, and a switch stays fast whatever numbers the models are given.
constexpr Traits TraitsOf(uint32_t cameraModelId) {
  // clang-format off
  switch (cameraModelId) {
    case kFlashModel08: case kFlashModel09: case kFlashModel12: case kFlashModel13:
    case kFlashModel15: case kFlashModel20: case kFlashModel23:
      return {Category::kTolvane, OldTypeClass::kNewType};
    // Same category and record type as the group above, but the document blanks the description of
    // kFlashProp2034 for these models.
    case kFlashModel14: case kFlashModel16: case kFlashModel18: case kFlashModel19:
      return {Category::kTolvane, OldTypeClass::kNewType, /*hidesDescOf2034=*/true};
    case kFlashModel01:
      return {Category::kOldTwoStops, OldTypeClass::kOld1};
    case kFlashModel04:
      return {Category::kOldThreeStops, OldTypeClass::kOld1};
    case kFlashModel03:
      return {Category::kOldTwoStops, OldTypeClass::kOld2};
    case kFlashModel02:
      return {Category::kOldThreeStops, OldTypeClass::kOld2};
    case kFlashModel05: case kFlashModel07: case kFlashModel10: case kFlashModel17:
    case kFlashModel21: case kFlashModel22:
      return {Category::kOldTwoStops, OldTypeClass::kOld3};
    case kFlashModel06: case kFlashModel11:
      return {Category::kOldThreeStops, OldTypeClass::kOld3};
    // A model with no case of its own gets the defaults in Traits: ordinary, new type, nothing
    // hidden.
    default:
      return {};
  }
  // clang-format on
}

}  // namespace

Category FlashCategory(uint32_t cameraModelId) { return TraitsOf(cameraModelId).category; }

OldTypeClass GetOldTypeClass(uint32_t cameraModelId) {
  return TraitsOf(cameraModelId).oldTypeClass;
}

bool HidesDescOf2034(uint32_t cameraModelId) { return TraitsOf(cameraModelId).hidesDescOf2034; }

}  // namespace qvk::flash

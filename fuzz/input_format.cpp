/*
 * Holds the lists that turn the one-byte indexes of a fuzz input into property ids and camera
 * models. IdsOf picks the id list for a document's kind, and CameraModels gives the models. Each
 * list is built once, as a function-local static, so the returned references stay valid. The seed
 * writer looks up its indexes in the same lists, so moving or inserting an entry changes what
 * saved inputs mean.
 */
#include "input_format.h"

#include "profile/items/item_types.h"
#include "xmp/property_table.h"

namespace qvk::fuzz {
namespace {

using Ids = std::vector<uint32_t>;

Ids FlashIds() {
  Ids ids = {kFlashPropRecord, kFlashPropWirelessRecord};
  // Runs from 0x2000 to 0x2035, which takes in unnamed numbers such as 0x2002 and one id beyond
  // each end.
  for (uint32_t id = kFlashProp2001 - 1; id <= kFlashProp2034 + 1; ++id) ids.push_back(id);
  return ids;
}

Ids ProfileIds() {
  Ids ids = {kPropCameraModelId, kPropMakeCustomData, kPropTransferData,
             kPropCameraData,    kPropCameraImport,   kPropFileVersion};
  for (const uint32_t id : {kPropItem1009, kPropItems1030To1035, kPropItem1002Text}) {
    ids.insert(ids.end(), {id, id | kSecondItemFlag});
  }
  for (const KivItemType& item : KivItemTypeTable) ids.push_back(kPropRawItemBase + item.id);
  // The bare base asks for item id 0. The other is the second item of kItemText: 0x40000000 +
  // 0x8000 + 0x1002 = 0x40009002.
  ids.insert(ids.end(), {kPropRawItemBase, kPropRawItemBase + kSecondItemFlag + kItemText});
  return ids;
}

Ids XmpIds() {
  Ids ids = {kXmpPropPacket, 0};
  for (const XmpProperty& property : XmpPropertyTable) ids.push_back(property.propertyId);
  return ids;
}

}  // namespace

// One model for each combination of rules.
const Ids& CameraModels() {
  // 0 is in none of the model enums, so colour profiles put it in class 7.
  static const Ids models = {0,
                             kCameraModelWbd01,
                             kCameraModelWbd06,
                             kCameraModelWbd09,
                             kFlashModel01,
                             kFlashModel02,
                             kFlashModel03,
                             kFlashModel04,
                             kFlashModel05,
                             kFlashModel06,
                             kFlashModel08,
                             kFlashModel14,
                             kProfileRefusedModel01,
                             kProfileClass1Model01,
                             kProfileClass2Model01,
                             kProfileClass3Model01,
                             kProfileClass4Model01,
                             kProfileClass5Model01,
                             kProfileClass5Model03,
                             kProfileClass5Model20,
                             kProfileClass5Model26,
                             kProfileClass6Model01,
                             kProfileClass8Model01,
                             kProfileClass9Model01,
                             kProfileClass10Model01};
  return models;
}

const Ids& IdsOf(uint32_t kindCode) {
  static const Ids flash = FlashIds();
  static const Ids profile = ProfileIds();
  static const Ids xmp = XmpIds();
  static const Ids small = {kPropCameraModelId, kPropDataBlock,  kPropDataBlock20,
                            kPropDataName,      kPropSourceName, 0};
  if (kindCode == kKindSTB) return flash;
  if (kindCode == kKindGX2 || kindCode == kKindGX3) return profile;
  // TCD, WBD and MRK share the small list, as does a kind not named here.
  return kindCode == kKindXMP ? xmp : small;
}

}  // namespace qvk::fuzz

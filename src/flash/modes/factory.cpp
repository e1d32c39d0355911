#include "flash/modes/factory.h"

#include "flash/flash_models.h"
#include "flash/modes/ardisk_bremix.h"
#include "flash/modes/builtin.h"
#include "flash/modes/builtin_wireless.h"
#include "flash/modes/external.h"
#include "flash/modes/external_group.h"
#include "flash/modes/external_radio.h"
#include "flash/modes/old_type_01.h"

namespace qvk::flash {
namespace {

enum FlashUnitKind {
  kUnitBuiltin = 0x00,
  kUnitBuiltinKind1 = 0x10,
  kUnitExternal = 0x01,
  kUnitExternalKind1 = 0x11,
  kUnitArdisk = 0x21,
  kUnitBremix = 0x31,
};

enum FlashModeCode {
  kModeAuto = 0,
  kModeManual = 1,
  kModeMulti = 2,
  kModeManual3 = 3,
  kModeAuto4 = 4,
  kModeAuto5 = 5,
  kModeGroup = 6,
  kModeAuto7 = 7,
};

// Built-in and external units number these differently.
enum FlashWirelessCode {
  kBuiltinNormalFiring = 0,
  kBuiltinTolvane = 1,
  kBuiltinAutoWireless = 2,
  kBuiltinAlone = 3,
  kBuiltinWireless = 4,

  kExternalAlone = 0,
  kExternalOptical = 1,
  kExternalRadio = 2,
};

using Maker = std::unique_ptr<CFlashParser> (*)(FlashRecord& record);

template <typename Mode>
std::unique_ptr<CFlashParser> Make(FlashRecord& record) {
  return std::make_unique<Mode>(record);
}

Maker ByMode(int mode, Maker automatic, Maker manual = nullptr, Maker multi = nullptr) {
  switch (mode) {
    case kModeAuto:
      return automatic;
    case kModeManual:
      return manual;
    case kModeMulti:
      return multi;
    default:
      return nullptr;
  }
}

Maker ForBuiltinUnit(int wireless, int mode) {
  switch (wireless) {
    case kNoWirelessCode:
      return Make<CFlashParser>;
    case kBuiltinNormalFiring:
      return Make<FBuiltin06AMTRNomalFiring>;
    case kBuiltinAutoWireless:
      return ByMode(mode, Make<FBuiltin04AMTRWireless>);
    case kBuiltinAlone:
      return ByMode(mode, Make<FBuiltin01AMTR>, Make<FBuiltin02Manual>, Make<FBuiltin03Multi>);
    case kBuiltinWireless:
      return ByMode(mode, Make<FBuiltin04AMTRWireless>, Make<FBuiltin05ManualWireless>);
    default:
      return nullptr;
  }
}

Maker ForTolvaneUnit(int wireless, int mode) {
  switch (wireless) {
    case kNoWirelessCode:
      return Make<CFlashParser>;
    case kBuiltinNormalFiring:
      return Make<FBuiltin06AMTRNomalFiring>;
    case kBuiltinTolvane:
      return Make<FBuiltin07AMTRTolvane>;
    case kBuiltinAlone:
      return Make<FBuiltin01AMTR>;
    default:
      return ByMode(mode, Make<FBuiltin07AMTRTolvane>, Make<FBuiltin08ManualTolvane>);
  }
}

Maker ForExternalUnit(int wireless, int mode) {
  switch (wireless) {
    case kNoWirelessCode:
      return Make<CFlashParser>;
    case kExternalAlone:
      if (mode == kModeAuto4 || mode == kModeAuto5 || mode == kModeAuto7) mode = kModeAuto;
      if (mode == kModeManual3) mode = kModeManual;
      return ByMode(mode, Make<FExternal01AMTR>, Make<FExternal02Manual>, Make<FExternal03Multi>);
    case kExternalOptical:
      return ByMode(mode, Make<FExternal04AMTRWlOptical>, Make<FExternal05ManualWlOptical>,
                    Make<FExternal06MultiWlOptical>);
    case kExternalRadio:
      if (mode == kModeGroup) return Make<FExternal10GroupWlRadio>;
      if (mode == kModeAuto4 || mode == kModeAuto5) mode = kModeAuto;
      return ByMode(mode, Make<FExternal07AMTRWlRadio>, Make<FExternal08ManualWlRadio>,
                    Make<FExternal09MultiWlRadio>);
    default:
      return nullptr;
  }
}

Maker ForNewType(const FlashRecord& record, uint32_t cameraModelId) {
  const int mode = record.ReadByte(kModeCodePosition);
  const int wireless = record.ReadByte(kWirelessCodePosition);
  switch (record.ReadByte(kUnitKindPosition)) {
    case kUnitBuiltin:
    case kUnitBuiltinKind1:
      return FlashCategory(cameraModelId) == Category::kTolvane ? ForTolvaneUnit(wireless, mode)
                                                                : ForBuiltinUnit(wireless, mode);
    case kUnitExternal:
    case kUnitExternalKind1:
      return ForExternalUnit(wireless, mode);
    case kUnitArdisk:
      return ByMode(mode, Make<FExternal11AMTRArdisk>, Make<FExternal12ManualArdisk>);
    case kUnitBremix:
      return ByMode(mode, Make<FExternal13AMTRBremix>, Make<FExternal14ManualBremix>);
    default:
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<CFlashParser> CreateFlashParser(FlashRecord& record, uint32_t cameraModelId) {
  const OldTypeClass type = GetOldTypeClass(cameraModelId);
  if (type == OldTypeClass::kOld1) {
    return std::make_unique<FOldTypeVersion01>(record, cameraModelId);
  }
  if (type != OldTypeClass::kNewType) {
    return std::make_unique<FOldTypeVersion>(record, cameraModelId);
  }
  const Maker make = ForNewType(record, cameraModelId);
  if (!make) return nullptr;
  const bool disabled = (record.ReadByte(kCommonFlagsPosition) & kDisabledFlag) != 0;
  return disabled ? Make<CFlashParser>(record) : make(record);
}

}  // namespace qvk::flash

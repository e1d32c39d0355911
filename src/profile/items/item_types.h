// The types of items, and the type and size that each known item has.
#pragma once

#include <cstdint>

#include "qvklxp/profile_properties.h"

namespace qvk {

// Bytes, texts and raw data keep their byte order wherever items are loaded, set or written; only
// the two integer types are converted.
inline constexpr uint16_t kKivTypeBytes = 1;
// The one type whose data may be shorter than the table's fixed size when it is set.
inline constexpr uint16_t kKivTypeText = 2;
// Elements take 2 bytes, so data of 5 bytes holds two of them and its last byte becomes zero.
inline constexpr uint16_t kKivTypeUInt16 = 3;
// Elements take 4 bytes: the fixed size 300 means 75 numbers, as in Table300, and 240 means 60, as
// in ChannelTable.
inline constexpr uint16_t kKivTypeUInt32 = 4;
// The store reports no data type for it. Records that consist of a header alone, such as the end
// record, are written with it too.
inline constexpr uint16_t kKivTypeRaw = 0xFFFF;

// Accepts 1 to 4 and 0xFFFF, so 0 and 5 are refused. RecordReader stops at a refused type without
// counting it as an overrun, which lets its callers keep what came before.
constexpr bool IsItemType(uint16_t type) {
  return (type >= kKivTypeBytes && type <= kKivTypeUInt32) || type == kKivTypeRaw;
}

// A set skips the size test for this value, so a row cannot use 0 to demand empty data.
inline constexpr uint32_t kAnySize = 0;

// The type applies to items created from the table. A loaded item keeps the type of its record,
// but a later set still holds it to the fixed size found by its id.
struct KivItemType {
  uint32_t id;
  uint16_t type;
  uint32_t fixedSize;  // for a text, the most that can be set
};

// clang-format off
inline constexpr KivItemType KivItemTypeTable[] = {
    {kItemModelId,            kKivTypeUInt32, 4},
    {kItemText,               kKivTypeText,   32},
    {0x1003,                  kKivTypeRaw,    252},
    {kItemBlockTable300,      kKivTypeUInt32, 300},
    {kItemBlockChannelTable,  kKivTypeUInt32, 240},
    {kItemBlockValues,        kKivTypeUInt16, 1460},
    {0x1008,                  kKivTypeRaw,    kAnySize},
    {kItemBaseCode,           kKivTypeUInt16, 2},
    {kItemBlockFlags,         kKivTypeUInt16, 4},
    {kItemCustomFlag,         kKivTypeUInt16, 2},
    {kItemGrid2,              kKivTypeUInt32, kAnySize},
    {kItemGrid1,              kKivTypeUInt32, kAnySize},
    {kItemNestedFirst,        kKivTypeText,   kAnySize},
    {kItemNestedSecond,       kKivTypeText,   kAnySize},
    {kItemFirstTable,         kKivTypeUInt32, 300},
    {kItemLastTable,          kKivTypeUInt32, 300},
    {kItemCustomDataFallback, kKivTypeUInt32, kAnySize},
    {kItemDefaultsToOne,      kKivTypeUInt32, 4},
    {0x1012,                  kKivTypeUInt32, 4},
    {kItemCustomData1,        kKivTypeUInt32, kAnySize},
    {kItemCustomData2,        kKivTypeUInt32, kAnySize},
    {kItemMadeCustomData1,    kKivTypeRaw,    kAnySize},
    {kItemMadeCustomData2,    kKivTypeRaw,    kAnySize},
    {kItemChannelTable1,      kKivTypeUInt32, 240},
    {kItemChannelTable2,      kKivTypeUInt32, 240},
    {kItemNestedFirstAlias,   kKivTypeText,   kAnySize},
    {kItemEnd,                kKivTypeRaw,    kAnySize},
    {kItemScrambledBlock,     kKivTypeRaw,    kAnySize},
    {0x1080,                  kKivTypeUInt32, 4},
    {kItemChecksum,           kKivTypeUInt32, 4},
    {kItemWord1030,           kKivTypeUInt32, 4},
    {kItemWord1031,           kKivTypeUInt32, 4},
    {kItemWord1032,           kKivTypeUInt32, 4},
    {kItemWord1033,           kKivTypeUInt32, 4},
    {kItemWord1034,           kKivTypeUInt32, 4},
    {kItemWord1035,           kKivTypeUInt32, 4},
    {kItemCameraBlob,         kKivTypeRaw,    kAnySize},
    {kItemComputedGrid1,      kKivTypeUInt32, kAnySize},
    {kItemComputedGrid2,      kKivTypeUInt32, kAnySize},
    {kItemExtraGrid,          kKivTypeUInt32, kAnySize},
    {kItemGrid33For2,         kKivTypeUInt16, kAnySize},
    {kItemGrid33For1,         kKivTypeUInt16, kAnySize},
    {0x1055,                  kKivTypeUInt32, kAnySize},
    {0x1054,                  kKivTypeUInt32, kAnySize},
    {0x1060,                  kKivTypeUInt32, 4},
    {kItemCustomDataGX3For1,  kKivTypeUInt32, kAnySize},
    {kItemCustomDataGX3For2,  kKivTypeUInt32, kAnySize},
    {kItemMiddleTable,        kKivTypeUInt32, kAnySize},
    {kItemFileTable1,         kKivTypeUInt16, kAnySize},
    {kItemFileTable2,         kKivTypeUInt16, kAnySize},
};
// clang-format on

// The id whose rules a second item shares.
constexpr uint32_t FirstItemId(uint32_t id) { return id & ~kSecondItemFlag; }

// Null for an unknown id, and for kItemChecksum and kItemEnd, which look like second items: so a
// host cannot create those.
constexpr const KivItemType* FindItemType(uint32_t id) {
  // The first matching row decides, so a second row with the same id would have no effect.
  for (const KivItemType& row : KivItemTypeTable) {
    // The flag is cleared in the id sought but not in the row's, so a row whose own id carries the
    // flag is never found.
    if (row.id == FirstItemId(id)) return &row;
  }
  // For such an id the store creates nothing and a set fails, but an item already loaded from a
  // file can still be set, in the size it was loaded with.
  return nullptr;
}

}  // namespace qvk

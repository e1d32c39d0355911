// The items that grids are made from, as copies that the colour module cannot read beyond.
#pragma once

#include <optional>
#include <vector>

#include "profile/colour_entries.h"
#include "profile/items/item_store.h"

namespace qvk {

// A profile has two channels, each with items of its own.
struct Channel {
  uint32_t number;
  uint32_t tableItem;
  uint32_t customDataItem;
  uint32_t customDataGX3Item;
  uint32_t fileTableItem;
  uint32_t madeCustomDataItem;
  uint32_t gridItem;
  uint32_t computedGridItem;
  uint32_t grid33Item;
};

inline constexpr std::array<Channel, 2> kChannels = {{
    {1, kItemChannelTable1, kItemCustomData1, kItemCustomDataGX3For1, kItemFileTable1,
     kItemMadeCustomData1, kItemGrid1, kItemComputedGrid1, kItemGrid33For1},
    {2, kItemChannelTable2, kItemCustomData2, kItemCustomDataGX3For2, kItemFileTable2,
     kItemMadeCustomData2, kItemGrid2, kItemComputedGrid2, kItemGrid33For2},
}};

// A table that keeps R, G and B apart and multiplies each by the 16.16 factor.
constexpr ChannelTable DiagonalTable(int32_t factor) {
  ChannelTable table{};
  table[0] = table[21] = table[42] = factor;
  return table;
}

// Without a usable item this is the channel's default, which also mends an item that exists.
ChannelTable GetChannelTable(ItemStore& items, const Channel& channel);

struct Tables300 {
  Table300 first;
  std::optional<Table300> middle;
  Table300 last;
};

// Nothing unless the first and the last table are there.
std::optional<Tables300> GetTables300(const ItemStore& items);

// The first word of the version-3 custom data that stands in for a missing item.
enum class CustomDataUse : uint32_t { kGrid = 0, kCalcRgb = 2 };

// These have at least kLeastCustomDataSize bytes.
Bytes GetCustomData(const ItemStore& items, const Channel& channel);
Bytes GetCustomDataGX3(const ItemStore& items, const Channel& channel, CustomDataUse use);

// Whether the second word of the channel's custom data is set.
bool HasCustomFlag(const ItemStore& items, const Channel& channel);

// Nothing for a file table that is missing or not whole.
std::optional<std::vector<uint16_t>> GetLutTable(const ItemStore& items, const Channel& channel);

}  // namespace qvk

/*
 * Reads a channel's tables and custom data out of the item store and hands them on as copies of a
 * known size. Fixed-size tables must match their type exactly, custom data is padded to a least
 * size, and a file table must pass a check of its contents. What happens without a usable item
 * differs: the channel table and custom data have defaults, while the other tables come back as
 * nothing. Only GetChannelTable also writes to the store.
 */
#include "profile/makers/maker_inputs.h"

#include <algorithm>

#include "parsers/property_value.h"

namespace qvk {
namespace {

// clang-format off
constexpr std::array<ChannelTable, 2> DefaultChannelTables = {
    DiagonalTable(65536),
    ChannelTable{
         74665,     32,  -9161, -28717, -18880,  -5275,  11789,  14994,  26083,  26024,
          8919,  13972, -18500,  -2726,     45,  11816, -17498,  -8801, -13251,      0,

         -7975,  86474, -12963,  22380,   1625,   3460, -50855,   3591,  19804, -11835,
         -1848,  -6848, -19156,   7707,   2319,  45554,   3709,   5347, -24949,      0,

        -13447,  11521,  67462,  22452,  11101,  -1572,   3774, -11010, -24746,  -4318,
        -21004,  -8572,    924,  -4358,   6206,   1730,   2588,  -2123,  28927,      0,
    },
};
// clang-format on

template <typename Table>
std::optional<Table> ReadTable(const ItemStore& items, uint32_t id) {
  const CKivItem* item = items.FindItem(id);
  // The size must match exactly, so an item that is too long is refused just like one that is too
  // short.
  if (!item || item->Data().size() != sizeof(Table)) return std::nullopt;
  Table table{};
  CopyOutBytes(item->Data(), WritableBytesOf(table));
  return table;
}

Bytes ReadCustomData(const ItemStore& items, uint32_t id, uint32_t firstWordIfMissing) {
  const CKivItem* item = items.FindItem(id);
  // The default word is used only for a missing item. One that exists but is empty or short keeps
  // what it has and is padded, and a longer one is kept whole.
  const ByteView stored = item ? item->Data() : BytesOf(firstWordIfMissing);
  Bytes data(std::max(stored.size(), kLeastCustomDataSize));
  CopyOutBytes(stored, data);
  return data;
}

}  // namespace

ChannelTable GetChannelTable(ItemStore& items, const Channel& channel) {
  if (const auto table = ReadTable<ChannelTable>(items, channel.tableItem)) return *table;
  // Channel numbers start at 1, the defaults at 0. kFail keeps the write from creating a missing
  // item, and its result is ignored, because the caller gets the default either way.
  const ChannelTable& table = DefaultChannelTables[channel.number - 1];
  items.SetItemData(channel.tableItem, BytesOf(table), kOrderNative, IfMissing::kFail);
  return table;
}

std::optional<Tables300> GetTables300(const ItemStore& items) {
  const auto first = ReadTable<Table300>(items, kItemFirstTable);
  const auto last = ReadTable<Table300>(items, kItemLastTable);
  if (!first || !last) return std::nullopt;
  // The middle table may be missing without failing the others, and callers decide what its
  // absence means.
  return Tables300{*first, ReadTable<Table300>(items, kItemMiddleTable), *last};
}

Bytes GetCustomData(const ItemStore& items, const Channel& channel) {
  return ReadCustomData(items, channel.customDataItem, 0);
}

Bytes GetCustomDataGX3(const ItemStore& items, const Channel& channel, CustomDataUse use) {
  return ReadCustomData(items, channel.customDataGX3Item, static_cast<uint32_t>(use));
}

bool HasCustomFlag(const ItemStore& items, const Channel& channel) {
  const Bytes data = GetCustomData(items, channel);
  // Skipping the first word relies on the padding, as the stored item may be shorter than that or
  // missing.
  return NumberIn<uint32_t>(ByteView(data).subspan(sizeof(uint32_t))) != 0u;
}

std::optional<std::vector<uint16_t>> GetLutTable(const ItemStore& items, const Channel& channel) {
  const CKivItem* item = items.FindItem(channel.fileTableItem);
  if (!item) return std::nullopt;
  // An odd last byte is dropped: 7 bytes give 3 values, and the copy below is cut to the same 6
  // bytes.
  std::vector<uint16_t> table(item->Data().size() / sizeof(uint16_t));
  const MutableBytes room = WritableBytesOf(table);
  CopyOutBytes(item->Data().first(room.size()), room);
  if (!IsWholeFileTable(table)) return std::nullopt;
  return table;
}

}  // namespace qvk

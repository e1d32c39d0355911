/*
 * Finds, reads and replaces items in a deque that is searched from the front. A set prepares the
 * new data in an alias and then moves it over the item, so refused data leaves the old value
 * intact. While Atomically runs, the old item is kept in undo_, from which RollBack restores the
 * store.
 */
#include "profile/items/item_store.h"

#include <algorithm>

#include "parsers/property_value.h"
#include "qvklxp/types.h"

namespace qvk {
namespace {

constexpr uint32_t kNoDataType = 0;

uint32_t DataTypeOf(const CKivItem& item) {
  const size_t size = item.Data().size();
  // A single element reports the plain number type, and any other size, even 0, the block or array
  // type: a UInt16 item of 2 bytes is a number, one of 4 bytes an array.
  switch (item.Type()) {
    case kKivTypeBytes:
      return size == sizeof(uint8_t) ? kDataTypeUInt8 : kDataTypeByteBlock;
    case kKivTypeText:
      return kDataTypeString;
    case kKivTypeUInt16:
      return size == sizeof(uint16_t) ? kDataTypeUInt16 : kDataTypeUInt16Array;
    case kKivTypeUInt32:
      return size == sizeof(uint32_t) ? kDataTypeUInt32 : kDataTypeUInt32Array;
    default:
      return kNoDataType;
  }
}

}  // namespace

std::optional<CKivItem> CreateItemFromTable(uint32_t id) {
  const KivItemType* row = FindItemType(id);
  if (!row) return std::nullopt;
  // The item keeps the full id, including a second item's flag, though its type comes from the
  // first item's row.
  return CKivItem(static_cast<uint16_t>(id), row->type);
}

const CKivItem* ItemStore::FindItem(uint32_t id) const {
  const auto found = std::ranges::find(items_, id, &CKivItem::Id);
  return found == items_.end() ? nullptr : &*found;
}

CKivItem* ItemStore::Locate(uint32_t id, IfMissing ifMissing) {
  if (const CKivItem* item = FindItem(id)) return const_cast<CKivItem*>(item);
  if (ifMissing == IfMissing::kFail) return nullptr;
  std::optional<CKivItem> created = CreateItemFromTable(id);
  // Growing a deque at its end leaves the other items' addresses valid, which the pointers in
  // undo_ rely on.
  return created ? &items_.emplace_back(std::move(*created)) : nullptr;
}

Status ItemStore::GetRawItemSize(uint32_t id, uint32_t& dataType, uint32_t& size) const {
  dataType = size = 0;
  const CKivItem* item = FindItem(id);
  if (!item) return kErrPropertyUnavailable;
  return ReportSize(dataType, size, DataTypeOf(*item), item->Data().size());
}

Status ItemStore::GetItemData(uint32_t id, MutableBytes out, uint32_t order) const {
  const CKivItem* item = FindItem(id);
  if (!item) return kErrPropertyUnavailable;
  if (out.size() < item->Data().size()) return kErrBadDataSize;
  // A buffer that is too large fails here, except for a text. For a 4-byte number, 2 bytes give
  // kErrBadDataSize and 8 give kErrPropertyUnavailable.
  return item->ItemGetData(out, order) ? kErrNone : kErrPropertyUnavailable;
}

Status ItemStore::SetItemData(uint32_t id, ByteView data, uint32_t order, IfMissing ifMissing) {
  CKivItem* item = Locate(id, ifMissing);
  if (!item) return kErrPropertyUnavailable;
  CKivItem changed = item->Alias();
  if (!changed.ItemSetData(data, order)) return kErrBadDataSize;
  // Moving the old item keeps its storage alive for a rollback. Without an undo, the assignment
  // below frees storage it owned, and views from Data() end with it.
  if (undo_) undo_->replaced.emplace_back(item, std::move(*item));
  *item = std::move(changed);
  return kErrNone;
}

void ItemStore::RollBack() noexcept {
  // Goes from newest to oldest, so an item set from A to B to C returns to B and then A. Created
  // items are removed afterwards, since entries may point to them.
  for (auto& replaced = undo_->replaced; !replaced.empty(); replaced.pop_back()) {
    *replaced.back().first = std::move(replaced.back().second);
  }
  while (items_.size() > undo_->itemCount) items_.pop_back();
  undo_.reset();
}

}  // namespace qvk

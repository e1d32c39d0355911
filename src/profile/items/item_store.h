#pragma once

#include <deque>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/status.h"
#include "parsers/byte_order.h"
#include "profile/items/item.h"
#include "profile/items/item_types.h"

namespace qvk {

// The bytes of a number, or of a record or array of numbers.
template <typename Value>
requires std::has_unique_object_representations_v<Value> ByteView BytesOf(const Value& value) {
  return {reinterpret_cast<const uint8_t*>(&value), sizeof value};
}

template <typename Number>
ByteView BytesOf(const std::vector<Number>& numbers) {
  return {reinterpret_cast<const uint8_t*>(numbers.data()), numbers.size() * sizeof(Number)};
}

template <typename Value>
MutableBytes WritableBytesOf(Value& value) {
  const ByteView bytes = BytesOf(value);
  return {const_cast<uint8_t*>(bytes.data()), bytes.size()};
}

enum class IfMissing { kFail, kCreate };

// An empty item; nothing for an id that KivItemTypeTable does not know.
std::optional<CKivItem> CreateItemFromTable(uint32_t id);

// A document's items, in the order in which they were loaded or created, and will be written.
class ItemStore {
 public:
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  void Append(CKivItem item) { items_.push_back(std::move(item)); }
  // The first item of the id, or null.
  const CKivItem* FindItem(uint32_t id) const;
  // Appends an empty item unless there is one of the id.
  void EnsureItem(uint32_t id) { Locate(id, IfMissing::kCreate); }

  Status GetRawItemSize(uint32_t id, uint32_t& dataType, uint32_t& size) const;
  Status GetItemData(uint32_t id, MutableBytes out, uint32_t order = kOrderNative) const;
  // A created item stays, empty, when it refuses the data.
  Status SetItemData(uint32_t id, ByteView data, uint32_t order = kOrderNative,
                     IfMissing ifMissing = IfMissing::kCreate);

  // The item's value; 0 when it cannot be read as one such number.
  template <typename Number>
  Number NumberOrZero(uint32_t id) const {
    Number value = 0;
    GetItemData(id, WritableBytesOf(value));
    return value;
  }

  // Runs the operation, and takes back all that it did to the items if it throws.
  template <typename Operation>
  Status Atomically(Operation operation) {
    undo_ = Undo{items_.size(), {}};
    try {
      const Status status = operation();
      undo_.reset();
      return status;
    } catch (...) {
      RollBack();
      throw;
    }
  }

 private:
  struct Undo {
    size_t itemCount;
    std::vector<std::pair<CKivItem*, CKivItem>> replaced;
  };

  CKivItem* Locate(uint32_t id, IfMissing ifMissing);
  void RollBack() noexcept;

  std::deque<CKivItem> items_;  // grows without moving an item
  std::optional<Undo> undo_;
};

}  // namespace qvk

#include "xmp/rows.h"

#include <algorithm>
#include <array>

namespace qvk {
namespace {

// Every name in a packet is looked up, so names have a hash table of row numbers.
constexpr size_t kSlotCount = 512;
constexpr uint8_t kFreeSlot = UINT8_MAX;
static_assert(kXmpPropertyCount < kFreeSlot);

constexpr size_t FirstSlot(std::string_view name) {
  constexpr size_t kFactor = 31;
  if (name.empty()) return 0;
  const auto last = static_cast<uint8_t>(name.back());
  const auto middle = static_cast<uint8_t>(name[name.size() / 2]);
  return ((name.size() * kFactor + last) * kFactor + middle) % kSlotCount;
}

constexpr size_t NextSlot(size_t slot) { return (slot + 1) % kSlotCount; }

constexpr auto kSlots = [] {
  std::array<uint8_t, kSlotCount> slots{};
  slots.fill(kFreeSlot);
  for (uint8_t row = 0; row < kXmpPropertyCount; ++row) {
    size_t slot = FirstSlot(XmpPropertyTable[row].qualifiedName);
    while (slots[slot] != kFreeSlot) slot = NextSlot(slot);
    slots[slot] = row;
  }
  return slots;
}();

}  // namespace

XmpRows::XmpRows() : rows_(std::begin(XmpPropertyTable), std::end(XmpPropertyTable)) {}

XmpPropertyRow* XmpRows::FindById(uint32_t propertyId) {
  const auto row = std::ranges::find(rows_, propertyId, &XmpProperty::propertyId);
  return row == rows_.end() ? nullptr : &*row;
}

XmpPropertyRow* XmpRows::FindByName(std::string_view name) {
  for (size_t slot = FirstSlot(name); kSlots[slot] != kFreeSlot; slot = NextSlot(slot)) {
    XmpPropertyRow& row = rows_[kSlots[slot]];
    if (row.qualifiedName == name) return &row;
  }
  return nullptr;
}

XmpPropertyRow* XmpRows::SetValueByName(std::string_view name, std::string_view value) {
  XmpPropertyRow* const row = FindByName(name);
  if (row) row->value = value;
  return row;
}

bool XmpRows::HasValueWithPrefix(std::string_view prefix) const {
  return std::ranges::any_of(rows_, [&](const XmpPropertyRow& row) {
    return !row.value.empty() && row.qualifiedName.starts_with(prefix);
  });
}

}  // namespace qvk

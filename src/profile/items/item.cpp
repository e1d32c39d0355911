/*
 * Keeps an item's data in machine order and converts it where it enters or leaves. A loaded item
 * is converted once, in the buffer it came from; a set builds a converted copy and then switches
 * to it. Reading and writing copy first and convert the copy, so the held data stays in machine
 * order.
 */
#include "profile/items/item.h"

#include <algorithm>
#include <cstring>

#include "profile/items/item_record.h"

namespace qvk {
namespace {

template <typename Element, Element (*Swap)(Element, uint32_t)>
void ConvertElements(MutableBytes data, uint32_t order) {
  // Runs for either order, before the early return: 10 bytes of 32-bit elements keep two elements
  // and lose the last two bytes to zeros.
  const MutableBytes stray = data.last(data.size() % sizeof(Element));
  std::fill(stray.begin(), stray.end(), uint8_t{0});
  if (!IsBigEndian(order)) return;
  for (size_t offset = 0; offset < data.size() - stray.size(); offset += sizeof(Element)) {
    Element element = 0;
    // The data may start at an address that is not aligned for the element, so it is copied rather
    // than cast.
    std::memcpy(&element, &data[offset], sizeof element);
    element = Swap(element, kOrderBigEndian);
    std::memcpy(&data[offset], &element, sizeof element);
  }
}

// Between the machine's order and the given one. Bytes that make no whole element become zero.
void Convert(uint16_t type, MutableBytes data, uint32_t order) {
  if (type == kKivTypeUInt16) ConvertElements<uint16_t, SwapU16ByOrder>(data, order);
  if (type == kKivTypeUInt32) ConvertElements<uint32_t, SwapU32ByOrder>(data, order);
}

}  // namespace

CKivItem::CKivItem(uint16_t id, uint16_t type, MutableBytes loaded, uint32_t order)
    : id_(id), type_(type), loadedSize_(static_cast<uint32_t>(loaded.size())), data_(loaded) {
  Convert(type_, loaded, order);
}

// The alias owns no storage, so it must not outlive this item's data unless it is set first.
CKivItem CKivItem::Alias() const {
  CKivItem alias(id_, type_);
  alias.loadedSize_ = loadedSize_;
  alias.data_ = data_;
  return alias;
}

// An item that the table does not know keeps the size that it was loaded with.
size_t CKivItem::FixedSize() const {
  // An unknown item loaded empty yields 0, which equals kAnySize, so it then takes data of any
  // size.
  const KivItemType* row = FindItemType(id_);
  return row ? row->fixedSize : loadedSize_;
}

bool CKivItem::ItemSetData(ByteView data, uint32_t order) {
  size_t size = data.size();
  if (const size_t fixedSize = FixedSize(); fixedSize != kAnySize) {
    if (type_ == kKivTypeText ? size > fixedSize : size != fixedSize) return false;
    // Only a text can be shorter here. Five bytes set on an empty kItemText become 32, with 27
    // zeros from make_unique; five set over a loaded text of five stay five.
    if (size != data_.size()) size = fixedSize;
  }
  auto storage = std::make_unique<uint8_t[]>(size);
  const MutableBytes fresh(storage.get(), size);
  std::copy(data.begin(), data.end(), fresh.begin());
  Convert(type_, fresh, order);
  // The old storage goes only after the copy, so data may point into this same item.
  storage_ = std::move(storage);
  data_ = fresh;
  return true;
}

bool CKivItem::ItemGetData(MutableBytes out, uint32_t order) const {
  if (type_ == kKivTypeText ? out.size() < data_.size() : out.size() != data_.size()) return false;
  std::copy(data_.begin(), data_.end(), out.begin());
  Convert(type_, out, order);
  return true;
}

void CKivItem::WriteItem(Bytes& out, uint32_t order) const {
  ByteWriter record(out, order);
  WriteRecordHeader(record, id_, type_, data_.size());
  record.Put(data_);
  // Only the appended data is converted, because the writer has already put the header in the
  // given order.
  Convert(type_, MutableBytes(out).last(data_.size()), order);
}

}  // namespace qvk

#pragma once

#include <memory>

#include "core/bytes.h"

namespace qvk {

// Typed data under a 16-bit id, in the machine's byte order.
//
// A loaded item leaves its data where the file's bytes lie, so that opening allocates nothing for
// it. Data is never changed in place: each set gives the item fresh storage of its own.
class CKivItem {
 public:
  // An empty item; the type is one that IsItemType accepts.
  CKivItem(uint16_t id, uint16_t type) : id_(id), type_(type) {}
  // Converts the data where it lies, and goes on referring to it.
  CKivItem(uint16_t id, uint16_t type, MutableBytes loaded, uint32_t order);

  uint32_t Id() const { return id_; }
  uint16_t Type() const { return type_; }
  ByteView Data() const { return data_; }

  // The same item, which refers to this one's data until it is set.
  CKivItem Alias() const;

  // False for a size that the item's fixed size refuses.
  bool ItemSetData(ByteView data, uint32_t order);
  // False unless out has the item's size; a text also fills the front of a longer buffer.
  bool ItemGetData(MutableBytes out, uint32_t order) const;
  // Appends the item's record.
  void WriteItem(Bytes& out, uint32_t order) const;

  // Reserved; it has no effect.
  void Hook0(uint32_t) {}

 private:
  size_t FixedSize() const;

  uint16_t id_;
  uint16_t type_;
  uint32_t loadedSize_ = 0;
  ByteView data_;
  std::unique_ptr<uint8_t[]> storage_;
};

}  // namespace qvk

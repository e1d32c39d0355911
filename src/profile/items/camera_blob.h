// The camera's own settings, kept in kItemCameraBlob: a little-endian u32 version, one segment for
// each base code, and a tail.
#pragma once

#include "profile/items/item_store.h"

namespace qvk {

struct BlobForm {
  static constexpr size_t kVersionSize = 4;
  static constexpr size_t kTailSize = 8;

  size_t segmentCount;
  size_t segmentSize;
  bool hasListB;

  constexpr size_t SegmentOffset(size_t index) const { return kVersionSize + index * segmentSize; }
  constexpr size_t Size() const { return SegmentOffset(segmentCount) + kTailSize; }
};

inline constexpr BlobForm kShortBlobForm{5, 1496, false};
inline constexpr BlobForm kLongBlobForm{6, 2464, true};
static_assert(kShortBlobForm.Size() == 7492 && kLongBlobForm.Size() == 14796);

// The form that the blob's version selects, or null. The blob may yet be too short for it.
const BlobForm* BlobFormOf(ByteView blob);

// Stores the blob with its tables descrambled.
Status ImportCameraBlob(ItemStore& items, ByteView blob);

}  // namespace qvk

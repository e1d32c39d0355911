/*
 * Selects a blob's layout by its version and stores a descrambled copy as an item. The import
 * first makes sure that the version can be read, then that the blob holds the whole form, and only
 * then cuts segments and tables out of it. The caller's bytes are not changed.
 */
#include "profile/items/camera_blob.h"

#include "parsers/byte_reader.h"
#include "profile/scrambler.h"

namespace qvk {
namespace {

constexpr size_t kTableSize = 240;

struct ScrambledTable {
  size_t offset;  // in its segment
  uint32_t position;
};

// The first two tables adjoin, as 12 + 240 = 252. They end at 492, so four bytes stay untouched
// before the next pair, which ends at 976, inside even the 1496 bytes of a short segment.
constexpr ScrambledTable kTables[] = {
    {12, kScramblePosBlobTableA},
    {252, kScramblePosBlobTableB},
    {496, kScramblePosBlobTableA},
    {736, kScramblePosBlobTableB},
};

// Both ends are inclusive. A version between the ranges, such as 0x20000002, has no form.
struct VersionRange {
  uint32_t first;
  uint32_t last;
  const BlobForm* form;
};

// clang-format off
constexpr VersionRange kVersions[] = {
    {0x20000001, 0x20000001, &kShortBlobForm},
    {0x20000003, 0x20000007, &kShortBlobForm},
    {0x20000008, 0x20000009, &kLongBlobForm},
    {0x2000000A, 0x2000000A, &kShortBlobForm},
    {0x2000000B, 0xFFFFFFFF, &kLongBlobForm},
};
// clang-format on

}  // namespace

const BlobForm* BlobFormOf(ByteView blob) {
  // A blob too short for a version reads as 0, which lies in no range and gives null.
  const uint32_t version = ByteReader(blob, kOrderLittleEndian).U32().value_or(0);
  for (const VersionRange& range : kVersions) {
    if (version >= range.first && version <= range.last) return range.form;
  }
  return nullptr;
}

Status ImportCameraBlob(ItemStore& items, ByteView blob) {
  if (blob.size() < BlobForm::kVersionSize) return kErrPropertyUnavailable;
  const BlobForm* form = BlobFormOf(blob);
  if (!form) return kErrBuildFailed;
  if (blob.size() < form->Size()) return kErrPropertyUnavailable;
  // Bytes behind the form are dropped: a short form of 7500 bytes is stored as 7492.
  const ByteView used = blob.first(form->Size());
  Bytes plain(used.begin(), used.end());
  for (size_t index = 0; index < form->segmentCount; ++index) {
    const MutableBytes segment = MutableBytes(plain).subspan(form->SegmentOffset(index));
    for (const ScrambledTable& table : kTables) {
      DescrambleBuffer(segment.subspan(table.offset, kTableSize), table.position);
    }
  }
  return items.SetItemData(kItemCameraBlob, plain, kOrderLittleEndian);
}

}  // namespace qvk

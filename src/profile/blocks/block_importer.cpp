/*
 * Takes a camera data block apart and stores its contents as items, the reverse of building one.
 * It checks the size and the header, descrambles a copy of the frame and loads the nested items,
 * and stores the first item only when all of this has succeeded. From then on a failing item adds
 * to the status but does not stop the rest.
 */
#include "profile/blocks/block_importer.h"

#include <algorithm>

#include "parsers/byte_reader.h"
#include "parsers/property_value.h"
#include "profile/blocks/block_layout.h"
#include "profile/blocks/nested_block.h"
#include "profile/model_sets.h"
#include "profile/scrambler.h"

namespace qvk {
namespace {

constexpr uint32_t kClassWithoutHeaderCheck = 10;

bool HasRightHeader(const BlockLayout& layout, ByteView block) {
  ByteReader in(block, kOrderLittleEndian);
  // The mark is read before the size, in the order of the preamble. A class 1 block, for example,
  // has to start with 1 and then 8164 - 40 = 8124.
  return layout.cameraClass == kClassWithoutHeaderCheck ||
         (in.U32() == kCameraBlockMark && in.U32() == layout.FrameSize());
}

Bytes PlainFrame(const BlockLayout& layout, ByteView block) {
  const ByteView scrambled = block.subspan(layout.preambleSize);
  // The block belongs to the host and is read-only, so descrambling works on a copy.
  Bytes frame(scrambled.begin(), scrambled.end());
  for (const Region& region : layout.regions) {
    if (region.scrambledFrom == kNotScrambled) continue;
    DescrambleBuffer(region.In(MutableBytes(frame)), region.scrambledFrom);
  }
  return frame;
}

std::optional<ItemStore> ReadNestedItems(const BlockLayout& layout, ByteView frame) {
  NestedBlockLocator locator = layout.Locator();
  // A locator in the block overrides the one from the layout. Class 1 has no such field and uses
  // the layout's.
  if (const Region* stored = layout.Find(Content::kLocator)) {
    CopyOutBytes(stored->In(frame), WritableBytesOf(locator));
  }
  ByteReader in(frame, kOrderLittleEndian);
  // The first Take skips to the nested block. Either one gives nothing when the locator reaches
  // past the end of the frame, and the import is then refused.
  const auto nested = in.Take(locator.offset) ? in.Take(locator.length) : std::nullopt;
  if (!nested) return std::nullopt;
  return LoadScrambledItems(*nested, kOrderLittleEndian);
}

void StoreWord(ItemStore& items, uint32_t id, ByteView place) {
  uint32_t word = *ByteReader(place, kOrderLittleEndian).U32();
  if (id == kItemWord1030) word = std::min(word, kLargestWord1030);
  items.SetItemData(id, BytesOf(word));
}

}  // namespace

Status ImportCameraData(ItemStore& items, uint32_t cameraModelId, ByteView block) {
  const BlockLayout layout = CameraDataBlock(cameraModelId);
  if (block.size() != layout.Size()) return kErrPropertyUnavailable;
  if (!HasRightHeader(layout, block)) {
    // Hosts hand the template back, and expect success.
    return HasNinePointGrids(layout.cameraClass) ? kErrPropertyUnavailable : kErrNone;
  }
  const Bytes frame = PlainFrame(layout, block);
  const std::optional<ItemStore> nested = ReadNestedItems(layout, frame);
  if (!nested) return kErrPropertyUnavailable;

  const ByteView text = block.first(kCameraPreambleSize).subspan(kPreambleTextOffset);
  Status status = items.SetItemData(kItemText, text, kOrderLittleEndian);
  // Later regions overwrite earlier ones with the same item, so the text in the frame replaces the
  // one from the preamble. Regions with kBuiltItem are passed over.
  for (const Region& region : layout.regions) {
    const ByteView place = region.In(ByteView(frame));
    if (region.content == Content::kItem || region.content == Content::kImportedItem) {
      status |= items.SetItemData(region.item, place, kOrderLittleEndian);
    } else if (region.content == Content::kWord) {
      StoreWord(items, region.item, place);
    } else if (region.content == Content::kNested) {
      // The status of these items, like that of the words, does not enter the result.
      for (const CKivItem& item : *nested) items.SetItemData(item.Id(), item.Data());
    }
  }
  return status;
}

}  // namespace qvk

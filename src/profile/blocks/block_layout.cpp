/*
 * Describes each camera class's frame as a table of regions that the builder and the importer both
 * walk, so the two agree on every offset. Small pieces shared by several classes are joined at
 * compile time, and static assertions check that each finished table has neither gaps nor
 * overlaps. Offsets count from the start of a camera data block, preamble included, even where a
 * transfer block uses the same frame behind a preamble of another size. A model id leads to a
 * class, and the class to its table.
 */
#include "profile/blocks/block_layout.h"

#include <algorithm>
#include <array>

#include "profile/concat.h"
#include "profile/model_sets.h"
#include "profile/scrambler_keys.h"
#include "qvklxp/profile_properties.h"

namespace qvk {
namespace {

using enum Content;
using enum GridStep;

// Where scrambling starts for the first and the second grid of a pair. Computed and stored grids
// use the same two positions.
constexpr uint32_t kFirst = kScramblePosGridFirst;
constexpr uint32_t kSecond = kScramblePosGridSecond;

// clang-format off
//   offset  size    content        item        scrambled from, step, computed item
constexpr auto kHeader16 = std::to_array<Region>({
    {40,     2,      kFrameSize},
    {42,     2,      kItem,         kItemBaseCode},
    {44,     32,     kItem,         kItemText},
});

// Used from class 8 on, where the frame size no longer fits 16 bits: class 8 has 78980 - 40 =
// 78940 bytes. The zeros bring the end from 78 to 80, so that the words after it start at a
// multiple of 4.
constexpr auto kHeader32 = std::to_array<Region>({
    {40,     4,      kFrameSize},
    {44,     2,      kItem,         kItemBaseCode},
    {46,     32,     kItem,         kItemText},
    {78,     2,      kZeros},
});

// Takes 24 bytes from the given offset, so 76 leads on to 100. The word 1031 comes before 1030, so
// position does not follow the item id here.
constexpr auto FirstWords(uint32_t at) {
  return std::to_array<Region>({
    {at,      4,     kWord,         kItemWord1031},
    {at + 4,  4,     kWord,         kItemWord1030},
    {at + 8,  4,     kWord,         kItemWord1032},
    {at + 12, 4,     kWord,         kItemWord1033},
    {at + 16, 4,     kFiller},
    {at + 20, 4,     kFiller},
  });
}

// Adds two words and so takes 32 bytes: from 76 to 108, or from 80 to 112.
constexpr auto AllWords(uint32_t at) {
  return Concat(FirstWords(at), std::to_array<Region>({
    {at + 24, 4,     kWord,         kItemWord1034},
    {at + 28, 4,     kWord,         kItemWord1035},
  }));
}

// Takes 4 + 252 + 2 + 2 = 260 bytes, so 76 leads on to 336. A caller that passes kBuiltItem for
// the flag has it written into blocks but not read back from them.
constexpr auto NestedAndFlag(uint32_t at, Content flag = kItem) {
  return std::to_array<Region>({
    {at,       4,    kLocator},
    {at + 4,   252,  kNested},
    {at + 256, 2,    flag,          kItemCustomFlag},
    {at + 258, 2,    kZeros},
  });
}

// The one class without a locator field; its nested block is found through the table alone.
constexpr auto kClass1 = Concat(kHeader16, std::to_array<Region>({
    {76,     1460,   kItem,         kItemBlockValues},
    {1536,   300,    kItem,         kItemBlockTable300},
    {1836,   240,    kItem,         kItemBlockChannelTable, kScramblePosTable240},
    {2076,   252,    kNested},
    {2328,   4,      kItem,         kItemBlockFlags},
    {2332,   2916,   kItem,         kItemGrid1,             kScramblePosGrid9First},
    {5248,   2916,   kItem,         kItemGrid2,             kScramblePosGrid9Second},
}));

constexpr auto kClass2 = Concat(kHeader16, std::to_array<Region>({
    {76,     4,      kLocator},
    {80,     252,    kNested},
    {332,    1460,   kItem,         kItemBlockValues},
    {1792,   300,    kItem,         kItemBlockTable300},
    {2092,   240,    kItem,         kItemBlockChannelTable, kScramblePosTable240},
    {2332,   4,      kItem,         kItemBlockFlags},
    {2336,   2916,   kItem,         kItemGrid1,             kScramblePosGrid9First},
    {5252,   2916,   kItem,         kItemGrid2,             kScramblePosGrid9Second},
}));

constexpr auto kClass3 = Concat(kHeader16, NestedAndFlag(76), std::to_array<Region>({
    {336,    4096,   kItem,         kItemGrid1, kFirst},
    {4432,   4096,   kItem,         kItemGrid2, kSecond},
}));

// The first pair of grids is filled from the stored items and then replaced by the computed ones,
// while the second pair stays as stored. An import takes just the second pair, so computed grids
// do not overwrite the stored ones.
constexpr auto kClass4 = Concat(kHeader16, NestedAndFlag(76), std::to_array<Region>({
    {336,    4096,   kBuiltItem,    kItemGrid1, kFirst,  kGrids4096,    kItemComputedGrid1},
    {4432,   4096,   kBuiltItem,    kItemGrid2, kSecond, kGrids4096,    kItemComputedGrid2},
    {8528,   4096,   kItem,         kItemGrid1, kFirst},
    {12624,  4096,   kItem,         kItemGrid2, kSecond},
}));

constexpr auto kClass5 = Concat(
    kHeader16, FirstWords(76), NestedAndFlag(100), std::to_array<Region>({
    {360,    4096,   kBuiltItem,    kItemGrid1, kFirst,  kGrids4096,    kItemComputedGrid1},
    {4456,   4096,   kBuiltItem,    kItemGrid2, kSecond, kGrids4096,    kItemComputedGrid2},
    {8552,   4096,   kItem,         kItemGrid1, kFirst},
    {12648,  4096,   kItem,         kItemGrid2, kSecond},
}));

// Both steps deliver into the same two computed items, so the regions of one step have to stay
// together and ahead of the other's.
constexpr auto kClass6And7 = Concat(
    kHeader16, AllWords(76), NestedAndFlag(108), std::to_array<Region>({
    {368,    4096,   kBuiltItem,    kItemGrid1, kFirst,  kGrids4096,    kItemComputedGrid1},
    {4464,   4096,   kBuiltItem,    kItemGrid2, kSecond, kGrids4096,    kItemComputedGrid2},
    {8560,   4096,   kItem,         kItemGrid1, kFirst,  kGridsNeutral, kItemComputedGrid1},
    {12656,  4096,   kItem,         kItemGrid2, kSecond, kGridsNeutral, kItemComputedGrid2},
}));

// One step delivers all four grids. The last two go into the stored grid items themselves, and an
// import reads those two back.
constexpr auto kClass8 = Concat(
    kHeader32, AllWords(80), NestedAndFlag(112), std::to_array<Region>({
    {372,    19652,  kZeros,        0,          kFirst,  kGrids17,      kItemComputedGrid1},
    {20024,  19652,  kZeros,        0,          kSecond, kGrids17,      kItemComputedGrid2},
    {39676,  19652,  kImportedItem, kItemGrid1, kFirst,  kGrids17,      kItemGrid1},
    {59328,  19652,  kImportedItem, kItemGrid2, kSecond, kGrids17,      kItemGrid2},
}));

// The added grid starts at 78980, where class 8 ends, so a change to the length of class 8 moves
// it.
constexpr auto kClass9 = Concat(kClass8, std::to_array<Region>({
    {78980,  4096,   kZeros,        0,          kFirst,  kGrid1F02,     kItemExtraGrid},
}));

// The large grids are not scrambled, and an import takes neither them nor the flag.
constexpr auto kClass10 = Concat(
    kHeader32, AllWords(80), NestedAndFlag(112, kBuiltItem), std::to_array<Region>({
    {372,    215622, kZeros,        0,          kNotScrambled, kGrids33, kItemGrid33For1},
    {215994, 215622, kZeros,        0,          kNotScrambled, kGrids33, kItemGrid33For2},
}));
// clang-format on

constexpr bool Fills(std::span<const Region> regions, uint32_t blockSize) {
  // Each region has to start where the one before it ended, beginning right after the preamble.
  // The first wrong offset or size makes the result false.
  uint32_t next = kCameraPreambleSize;
  for (const Region& region : regions) {
    if (region.offset != next) return false;
    next += region.size;
  }
  return next == blockSize;
}

// The sizes include the 40 bytes of the preamble. A table edit that shifts anything has to change
// the later offsets and the total here, or the code does not compile.
static_assert(Fills(kClass1, 8164) && Fills(kClass2, 8168) && Fills(kClass3, 8528));
static_assert(Fills(kClass4, 16720) && Fills(kClass5, 16744) && Fills(kClass6And7, 16752));
static_assert(Fills(kClass8, 78980) && Fills(kClass9, 83076) && Fills(kClass10, 431616));

// Indexed by class minus 1. Classes 6 and 7 share a frame.
constexpr std::span<const Region> kFrameOfClass[] = {kClass1, kClass2,     kClass3,     kClass4,
                                                     kClass5, kClass6And7, kClass6And7, kClass8,
                                                     kClass9, kClass10};

// The names give the whole size with the shorter preamble: 16744 - 40 + 24 = 16728, and 16752 - 40
// + 32 = 16744.
constexpr BlockLayout kTransfer16728{.cameraClass = 5, .preambleSize = 24, .regions = kClass5};
constexpr BlockLayout kTransfer16744{.cameraClass = 6, .preambleSize = 32, .regions = kClass6And7};

}  // namespace

// The end of the last region is the end of the frame, which holds because Fills has checked the
// order.
uint32_t BlockLayout::FrameSize() const {
  return regions.back().offset + regions.back().size - kCameraPreambleSize;
}

// The pointer leads into the constant tables, so it stays valid after the BlockLayout is gone.
const Region* BlockLayout::Find(Content content) const {
  const auto found = std::ranges::find(regions, content, &Region::content);
  return found == regions.end() ? nullptr : &*found;
}

// Every table has a nested region, so the result of Find is not null. The offset is relative to
// the frame: class 1 gives 2076 - 40 = 2036, the largest of them, which fits 16 bits easily.
NestedBlockLocator BlockLayout::Locator() const {
  const Region& nested = *Find(kNested);
  return {static_cast<uint16_t>(nested.offset - kCameraPreambleSize),
          static_cast<uint16_t>(nested.size)};
}

// The class is used as an index without a check, so CameraClass has to give 1 to 10.
BlockLayout CameraDataBlock(uint32_t cameraModelId) {
  const uint32_t cameraClass = CameraClass(cameraModelId);
  return {cameraClass, kCameraPreambleSize, kFrameOfClass[cameraClass - 1]};
}

// Every model id but one gets the longer block, so BuildTransferBlock turns away unsupported
// models before it calls this.
BlockLayout TransferBlock(uint32_t cameraModelId) {
  return cameraModelId == kCameraModelTransfer16728 ? kTransfer16728 : kTransfer16744;
}

}  // namespace qvk

// The blocks that go to a camera: a preamble, then a frame whose layout depends on the model.
// Their numbers are little-endian.
#pragma once

#include <cstdint>
#include <span>

#include "core/bytes.h"

namespace qvk {

// The preamble of a camera data block: u32 kCameraBlockMark, u32 size of the frame, kItemText.
inline constexpr uint32_t kCameraBlockMark = 1;
inline constexpr uint32_t kPreambleFrameSizeOffset = 4;
inline constexpr uint32_t kPreambleTextOffset = 8;
inline constexpr uint32_t kCameraPreambleSize = 40;

// No block holds a larger kItemWord1030.
inline constexpr uint32_t kLargestWord1030 = 7;

enum class Content {
  kZeros,
  kFrameSize,
  kFiller,        // 0xDEADBEEF
  kLocator,       // a NestedBlockLocator
  kNested,        // the nested item block
  kWord,          // the item or its default; built and imported, and never part of the status
  kItem,          // built and imported
  kBuiltItem,     // not imported
  kImportedItem,  // not built, unless it is computed
};

enum class GridStep { kNone, kGrids4096, kGridsNeutral, kGrids17, kGrid1F02, kGrids33 };

inline constexpr uint32_t kNotScrambled = 0xFFFFFFFF;

struct Region {
  uint32_t offset = 0;  // in a camera data block
  uint32_t size = 0;
  Content content = Content::kZeros;
  uint32_t item = 0;
  uint32_t scrambledFrom = kNotScrambled;
  // When this step succeeds, the item that it computed replaces the content.
  GridStep step = GridStep::kNone;
  uint32_t computedItem = 0;

  template <typename Byte>
  std::span<Byte> In(std::span<Byte> frame) const {
    return frame.subspan(offset - kCameraPreambleSize, size);
  }
};

// Where in the frame the nested item block lies.
struct NestedBlockLocator {
  uint16_t offset;
  uint16_t length;
};

struct BlockLayout {
  uint32_t cameraClass;  // whose frame this is
  uint32_t preambleSize;
  std::span<const Region> regions;  // they fill the frame, in order

  uint32_t FrameSize() const;
  uint32_t Size() const { return preambleSize + FrameSize(); }
  // The first region with the content, or null.
  const Region* Find(Content content) const;
  NestedBlockLocator Locator() const;
};

BlockLayout CameraDataBlock(uint32_t cameraModelId);

// The frame of class 5 or 6, behind a copy of its words.
BlockLayout TransferBlock(uint32_t cameraModelId);

}  // namespace qvk

/*
 * Assembles the blocks for a camera from stored items, following the region table of the model's
 * layout. A build makes three passes over the regions: it fills them from the items, runs the grid
 * computations and puts their results over the filled places, and finally scrambles the regions
 * that ask for it. Camera and transfer blocks share these passes and differ in their preambles.
 * The template follows the same table, but writes just the few fields that do not depend on stored
 * items.
 */
#include "profile/blocks/block_builder.h"

#include <algorithm>
#include <array>

#include "parsers/property_value.h"
#include "profile/blocks/block_layout.h"
#include "profile/blocks/nested_block.h"
#include "profile/items/base_code.h"
#include "profile/model_sets.h"
#include "profile/scrambler.h"

namespace qvk {
namespace {

constexpr uint32_t kFillerWord = 0xDEADBEEF;
constexpr uint16_t kTemplateBaseCode = 0xFFFF;
constexpr uint32_t kSmallestLastWord = 1;
constexpr uint32_t kLargestLastWord = 5;

// By item id, from kItemWord1030 on.
using Words = std::array<uint32_t, 6>;

// One word that cannot be read gives its whole group the defaults.
Words ReadWords(const BlockSources& sources, const BlockLayout& layout) {
  Words words{};
  const auto read = [&](uint32_t id) {
    // An id minus kItemWord1030 is the index in the array, so the six ids have to be consecutive.
    return sources.items.GetItemData(id, WritableBytesOf(words[id - kItemWord1030])) == kErrNone;
  };
  auto& [word1030, word1031, word1032, word1033, word1034, word1035] = words;
  const BaseCodeRules& rules = BaseCodeRulesOf(sources.items);
  // Reading stops at the first failure, and words that were already read are replaced as well, so
  // stored words and defaults never mix within the group.
  if (!(read(kItemWord1030) && read(kItemWord1031) && read(kItemWord1032) && read(kItemWord1033))) {
    word1030 = rules.word1030;
    word1031 = word1032 = word1033 = 0;
  }
  // This holds for a default as well as for a stored word: 9 becomes 7.
  word1030 = std::min(word1030, kLargestWord1030);
  if (!(read(kItemWord1034) && read(kItemWord1035))) {
    const LastWords defaults = rules.DefaultLastWords(HasLargeGrids(layout.cameraClass));
    word1034 = defaults.word1034;
    word1035 = defaults.word1035;
  } else if (sources.limitLastWords) {
    // Limits just the words that were read, not the defaults: 0 becomes 1 and 9 becomes 5.
    word1034 = std::clamp(word1034, kSmallestLastWord, kLargestLastWord);
    word1035 = std::clamp(word1035, kSmallestLastWord, kLargestLastWord);
  }
  return words;
}

class FrameBuilder {
 public:
  FrameBuilder(const BlockSources& sources, const BlockLayout& layout, MutableBytes block)
      : sources_(sources), layout_(layout), frame_(block.subspan(layout.preambleSize)) {}

  // Collects the status instead of stopping, so one unreadable item does not keep the others out.
  // BuildCameraBlock also calls this for the preamble before Build, whose result then includes
  // that status.
  void ReadItem(uint32_t id, MutableBytes place) {
    status_ |= sources_.items.GetItemData(id, place, kOrderLittleEndian);
  }

  // The items go in as they are before the computation, which may change some of them.
  Status Build() {
    const Words words = ReadWords(sources_, layout_);
    for (const Region& region : layout_.regions) Fill(region, words);
    bool computed = true;
    GridStep last = GridStep::kNone;
    for (const Region& region : layout_.regions) {
      // Neighbouring regions with the same step share one run, so the table has to keep the
      // regions of a step together. The &= evaluates Compute even after a failure, so the later
      // steps still run.
      if (region.step != last && IsWanted(region.step)) computed &= Compute(region.step);
      last = region.step;
    }
    // Scrambling has to come last, because Compute writes plain data over whole regions. A region
    // whose computation failed is scrambled too, with the content that Fill gave it.
    for (const Region& region : layout_.regions) Scramble(region);
    return computed ? status_ : kErrBuildFailed;
  }

 private:
  void Fill(const Region& region, const Words& words) {
    const MutableBytes place = region.In(frame_);
    switch (region.content) {
      case Content::kFrameSize:
        // The field has 2 or 4 bytes, and the first bytes of the number are its low ones on a
        // little-endian host, which this relies on.
        CopyOutBytes(BytesOf(layout_.FrameSize()).first(place.size()), place);
        break;
      case Content::kFiller:
        CopyOutNumber(kFillerWord, place);
        break;
      case Content::kLocator:
        CopyOutBytes(BytesOf(layout_.Locator()), place);
        break;
      case Content::kNested:
        WriteScrambledItems(sources_.items, place, kOrderLittleEndian);
        break;
      case Content::kWord:
        CopyOutNumber(words[region.item - kItemWord1030], place);
        break;
      case Content::kItem:
      case Content::kBuiltItem:
        ReadItem(region.item, place);
        sources_.trace.TraceTable(region.item, place);
        break;
      case Content::kZeros:
      // These places keep the caller's zeros. For kImportedItem that lasts until a successful step
      // puts its result there.
      case Content::kImportedItem:
        break;
    }
  }

  bool IsWanted(GridStep step) const {
    // When the neutral step is skipped, its regions in classes 6 and 7 keep the stored grids from
    // Fill.
    return step == GridStep::kGridsNeutral ? sources_.neutralMaker != nullptr
                                           : step != GridStep::kNone;
  }

  // Makes sure that the step's items exist, runs the maker once, and copies the results into the
  // frame. In classes 6 and 7 two steps deliver through the same computed items, so each result
  // has to be copied before the next step runs. If the maker fails, the regions keep what they
  // had.
  bool Compute(GridStep step) {
    for (const Region& region : layout_.regions) {
      if (region.step == step) sources_.items.EnsureItem(region.computedItem);
    }
    if (!RunMaker(step)) return false;
    for (const Region& region : layout_.regions) {
      if (region.step != step) continue;
      const MutableBytes place = region.In(frame_);
      ReadItem(region.computedItem, place);
      sources_.trace.TraceNamedTable(region.computedItem, place);
      if (step == GridStep::kGrids33) {
        sources_.trace.TraceGrid("Grid33_", region.computedItem, place);
      }
    }
    return true;
  }

  bool RunMaker(GridStep step) {
    switch (step) {
      case GridStep::kGrids4096:
        return sources_.maker.BuildGrids4096();
      case GridStep::kGridsNeutral:
        // IsWanted lets this step through only when there is a neutral maker, so the pointer is
        // not null here.
        return sources_.neutralMaker->BuildGridsNeutral();
      case GridStep::kGrids17:
        return sources_.maker.BuildGrids17();
      case GridStep::kGrid1F02:
        return sources_.maker.BuildGrid1F02();
      case GridStep::kGrids33:
        return sources_.maker.BuildGrids33();
      case GridStep::kNone:
        break;
    }
    return true;
  }

  void Scramble(const Region& region) {
    if (region.scrambledFrom == kNotScrambled) return;
    const MutableBytes place = region.In(frame_);
    sources_.trace.TraceScramble("BeforeCipher_", region.offset, place, region.scrambledFrom);
    // The importer makes the same call with the same start position to get the plain data back, so
    // both sides have to take the region's bounds and start from the one table.
    DescrambleBuffer(place, region.scrambledFrom);
    sources_.trace.TraceScramble("AfterCipher_", region.offset, place, region.scrambledFrom);
  }

  const BlockSources& sources_;
  const BlockLayout& layout_;
  MutableBytes frame_;
  Status status_ = kErrNone;
};

}  // namespace

Status BuildCameraBlock(const BlockSources& sources, uint32_t cameraModelId, MutableBytes out) {
  const BlockLayout layout = CameraDataBlock(cameraModelId);
  // An exact match is required before the first write, so a refused buffer stays untouched.
  if (out.size() != layout.Size()) return kErrPropertyUnavailable;
  CopyOutNumber(kCameraBlockMark, out);
  CopyOutNumber(layout.FrameSize(), out.subspan(kPreambleFrameSizeOffset));
  FrameBuilder builder(sources, layout, out);
  builder.ReadItem(kItemText, out.first(kCameraPreambleSize).subspan(kPreambleTextOffset));
  return builder.Build();
}

Status BuildTransferBlock(const BlockSources& sources, uint32_t cameraModelId, MutableBytes out) {
  if (IsIn(TransferUnsupportedModels, cameraModelId)) return kErrPropertyUnavailable;
  const BlockLayout layout = TransferBlock(cameraModelId);
  if (out.size() != layout.Size()) return kErrPropertyUnavailable;
  const Status status = FrameBuilder(sources, layout, out).Build();
  // The preamble is a copy of the frame's words, fillers included: 6 * 4 = 24 bytes for class 5
  // and 8 * 4 = 32 for class 6, starting at the first word. It is taken after Build, when the
  // words are in place.
  const Region words{.offset = layout.Find(Content::kWord)->offset, .size = layout.preambleSize};
  CopyOutBytes(words.In(out.subspan(layout.preambleSize)), out);
  return status;
}

// The template lacks kCameraBlockMark, so only class 10, which does not look for that, imports it.
Status GetCameraDataTemplate(uint32_t cameraModelId, MutableBytes out) {
  const BlockLayout layout = CameraDataBlock(cameraModelId);
  if (HasNinePointGrids(layout.cameraClass)) {
    // Nothing is written for these classes, so the host gets back the zeros it passed in.
    return out.size() >= kCameraPreambleSize ? kErrNone : kErrPropertyUnavailable;
  }
  if (out.size() != layout.Size()) return kErrPropertyUnavailable;
  // The preamble gets the full number, unlike the frame below. For class 10 that is 431616 - 40 =
  // 431576 here, and its low 16 bits, 38360, there.
  CopyOutNumber(layout.FrameSize(), out.subspan(kPreambleFrameSizeOffset));
  for (const Region& region : layout.regions) {
    const MutableBytes place = region.In(out.subspan(layout.preambleSize));
    if (region.content == Content::kFrameSize) {
      // Only 16 bits of it, even where the field has 32.
      CopyOutNumber(static_cast<uint16_t>(layout.FrameSize()), place);
    } else if (region.content == Content::kLocator) {
      CopyOutBytes(BytesOf(layout.Locator()), place);
    } else if (region.item == kItemBaseCode) {
      CopyOutNumber(kTemplateBaseCode, place);
    }
  }
  return kErrNone;
}

}  // namespace qvk

#include "profile/makers/camera_settings.h"

#include "parsers/byte_reader.h"
#include "parsers/property_value.h"
#include "profile/colour_library.h"
#include "profile/items/base_code.h"

namespace qvk {
namespace {

// Where a field lies in a segment, for channel 1 and for channel 2.
using Offsets = std::array<size_t, kChannels.size()>;

constexpr Offsets kFlagOffsets = {492, 494};
constexpr Offsets kTableOffsets = {496, 736};

// A list: u16 mode, u16 count, then entries made of groups of u16, s16, s16, s16.
struct ListLayout {
  Offsets offsets;
  uint32_t groups;
  size_t leastRecordSize;
};

constexpr ListLayout kListA{{976, 1236}, 4, 0};
constexpr ListLayout kListB{{1496, 1980}, 5, 2688};
constexpr size_t kGroupValues = 4;
constexpr uint32_t kGrid10Entries = 8;
constexpr int32_t kNeutralFactor = 0xFFFF;

ByteView FieldOf(ByteView segment, const Offsets& offsets, const Channel& channel) {
  return segment.subspan(offsets[channel.number - 1]);
}

class List {
 public:
  List(ByteView segment, const ListLayout& layout, const Channel& channel)
      : layout_(layout),
        entries_(FieldOf(segment, layout.offsets, channel), kOrderNative),
        mode_(*entries_.U16()),
        count_(*entries_.U16()) {}

  bool Fits() const {
    return size_t{count_} * layout_.groups * kGroupValues * sizeof(uint16_t) <=
           entries_.Rest().size();
  }

  // The list in 32-bit words: mode, count, and for each entry its number of groups and its values.
  // The count never claims more entries than the record has.
  std::vector<uint32_t> Record(std::optional<uint32_t> fixedEntries = std::nullopt) const {
    const uint32_t entries = fixedEntries.value_or(count_);
    std::vector<uint32_t> record = {mode_, std::min(count_, entries)};
    ByteReader in = entries_;
    for (uint32_t entry = 0; entry < entries; ++entry) {
      record.push_back(layout_.groups);
      for (size_t i = 0; i < layout_.groups * kGroupValues; ++i) {
        const uint16_t value = in.U16().value_or(0);
        record.push_back(i % kGroupValues == 0 ? value : static_cast<int16_t>(value));
      }
    }
    record.resize(std::max(record.size(), layout_.leastRecordSize / sizeof(uint32_t)));
    return record;
  }

 private:
  const ListLayout& layout_;
  ByteReader entries_;
  uint32_t mode_;
  uint32_t count_;
};

using CameraRecordA = std::vector<uint32_t>;
using CameraRecordB = std::vector<uint32_t>;

size_t BlobSegmentIndex(const ItemStore& items) { return BaseCodeRulesOf(items).blobSegment; }

}  // namespace

std::optional<CameraSettings> CameraSettings::Find(const ItemStore& items) {
  const CKivItem* blob = items.FindItem(kItemCameraBlob);
  CameraSettings settings;
  if (!blob || !settings.SetBlobForm(blob->Data())) return std::nullopt;
  const BlobForm& form = *settings.blobForm_;
  const size_t index = BlobSegmentIndex(items);
  if (index >= form.segmentCount) return std::nullopt;
  settings.segment_ = blob->Data().subspan(form.SegmentOffset(index), form.segmentSize);
  if (!settings.CountsFit()) return std::nullopt;
  return settings;
}

bool CameraSettings::SetBlobForm(ByteView blob) {
  blobForm_ = BlobFormOf(blob);
  return blobForm_ && blob.size() >= blobForm_->Size();
}

bool CameraSettings::CountsFit() const {
  return std::ranges::all_of(kChannels, [this](const Channel& channel) {
    return List(segment_, kListA, channel).Fits() &&
           (!blobForm_->hasListB || List(segment_, kListB, channel).Fits());
  });
}

bool CameraSettings::BlobChannelEnabled(const Channel& channel) const {
  return NumberIn<uint16_t>(FieldOf(segment_, kFlagOffsets, channel)) == 1;
}

ChannelTable CameraSettings::TableOf(const Channel& channel) const {
  ChannelTable table{};
  CopyOutBytes(FieldOf(segment_, kTableOffsets, channel).first(sizeof table),
               WritableBytesOf(table));
  return table;
}

template <typename SomeGrid>
std::optional<SomeGrid> CameraSettings::CalcGrid(const Channel& channel, const ChannelTable& table,
                                                 const uint32_t* recordA, const uint32_t* recordB,
                                                 GridMode mode) const {
  SomeGrid grid;
  const bool computed =
      blobForm_->hasListB
          ? ComputeByColourLibrary(colourLibrary.calcOrvikExForGX3Camera, nullptr, nullptr, nullptr,
                                   &table, channel.number, 0, recordB, recordA, 1,
                                   grid.Describe(mode))
          : ComputeByColourLibrary(colourLibrary.calcOrvikEx, nullptr, nullptr, &table,
                                   channel.number, recordA, 1, grid.Describe(mode));
  if (!computed) return std::nullopt;
  return grid;
}

std::optional<Grid10> CameraSettings::CameraGrid10(const Channel& channel) const {
  const CameraRecordA recordA = List(segment_, kListA, channel).Record(kGrid10Entries);
  CameraRecordB recordB;
  if (blobForm_->hasListB) recordB = List(segment_, kListB, channel).Record(kGrid10Entries);
  return CalcGrid<Grid10>(channel, TableOf(channel), recordA.data(), recordB.data(), kGridMode1);
}

std::optional<Grid10> CameraSettings::NeutralCameraGrid10(const Channel& channel) const {
  return CalcGrid<Grid10>(channel, DiagonalTable(kNeutralFactor), nullptr, nullptr, kGridMode1);
}

std::optional<Grid17> CameraSettings::CameraGrid17(const Channel& channel) const {
  if (!blobForm_->hasListB) return std::nullopt;
  const CameraRecordA recordA = List(segment_, kListA, channel).Record();
  const CameraRecordB recordB = List(segment_, kListB, channel).Record();
  return CalcGrid<Grid17>(channel, TableOf(channel), recordA.data(), recordB.data(), kGridMode17);
}

}  // namespace qvk

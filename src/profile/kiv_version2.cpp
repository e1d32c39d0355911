#include <algorithm>
#include <span>

#include "parsers/property_value.h"
#include "profile/items/base_code.h"
#include "profile/kiv_versions.h"
#include "profile/makers/profile_maker.h"
#include "profile/model_sets.h"
#include "qvklxp/properties.h"
#include "stream/document_io.h"

namespace qvk {
namespace {

constexpr uint32_t kWrittenItems[] = {0x1002, 0x1008, 0x1009, 0x100A, 0x100D, 0x1018, 0x1019,
                                      0x1011, 0x1012, 0x100C, 0x1021, 0x1029, 0x1023, 0x102B,
                                      0x1030, 0x1031, 0x1032, 0x1033, 0x1080, 0x1055, 0x1054};

constexpr uint32_t kLongItemList[] = {
    kItemBaseCode, kItemText,       kItemBlockValues, kItemBlockTable300, kItemBlockChannelTable,
    0x1003,        kItemBlockFlags, kItemGrid1,       kItemGrid2};
constexpr uint32_t kShortItemList[] = {kItemBaseCode, kItemText, kItemCustomFlag, kItemGrid1,
                                       kItemGrid2};

struct WordItem {
  uint32_t id;
  uint32_t ProfileWords::*word;
  bool canBeLeftOut;
};

// In the order in which a set creates them.
constexpr WordItem kWordItems[] = {
    {kItemWord1030, &ProfileWords::Item1030, false},
    {kItemWord1031, &ProfileWords::Item1031, false},
    {kItemWord1032, &ProfileWords::Item1032, false},
    {kItemWord1033, &ProfileWords::Item1033, false},
    {kItemWord1034, &ProfileWords::Item1034, true},
    {kItemWord1035, &ProfileWords::Item1035, true},
};

bool IsCustomDataProperty(uint32_t id) {
  return id == (kPropRawItemBase | kItemCustomData1) || id == (kPropRawItemBase | kItemCustomData2);
}

template <typename Number>
Status StatusOfReading(const ItemStore& items, uint32_t id) {
  Number value = 0;
  return items.GetItemData(id, WritableBytesOf(value));
}

}  // namespace

bool CKivInterfaceVer2::DefaultsToOne(uint32_t id) const {
  return id == (kPropRawItemBase | kItemDefaultsToOne) && version_ >= kVersion2;
}

Status CKivInterfaceVer2::GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType,
                                          uint32_t& size) {
  if (id == kPropItems1030To1035) {
    return ReportSize(dataType, size, kDataTypeRecord32, sizeof(ProfileWords));
  }
  const Status status = CKivInterface::GetPropertySize(id, param, dataType, size);
  if (status == kErrNone) return status;
  if (IsCustomDataProperty(id)) {
    return items_.GetRawItemSize(kItemCustomDataFallback, dataType, size);
  }
  if (DefaultsToOne(id)) return ReportSize(dataType, size, kDataTypeUInt32, sizeof(uint32_t));
  return status;
}

Status CKivInterfaceVer2::GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) {
  if (checkState_ == CheckState::kMismatch) return kErrChecksumMismatch;
  if (id == kPropItems1030To1035) return GetWords(out);
  const Status status = CKivInterface::GetPropertyData(id, param, out);
  if (status == kErrNone) return status;
  if (IsCustomDataProperty(id)) return items_.GetItemData(kItemCustomDataFallback, out);
  if (DefaultsToOne(id) && out.size() == sizeof(uint32_t)) return CopyOutNumber(uint32_t{1}, out);
  return status;
}

Status CKivInterfaceVer2::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  if (checkState_ == CheckState::kMismatch) return kErrChecksumMismatch;
  switch (id) {
    case kPropMakeCustomData:
      return MakeCustomData();
    case kPropItems1030To1035:
    case kPropItems1030To1035 | kSecondItemFlag:
      return SetWords(id & kSecondItemFlag, in);
    case kPropCameraModelId:
      return ChangeModel(in);
    default:
      return CKivInterface::SetPropertyData(id, param, in);
  }
}

// The last word of each group decides whether the group takes its defaults.
Status CKivInterfaceVer2::GetWords(MutableBytes out) const {
  if (out.size() != sizeof(ProfileWords)) return kErrInvalidParameter;
  const BaseCodeRules& rules = BaseCodeRulesOf(items_);
  ProfileWords words{};
  for (const WordItem& item : kWordItems) words.*item.word = items_.NumberOrZero<uint32_t>(item.id);
  if (StatusOfReading<uint32_t>(items_, kItemWord1033) != kErrNone) {
    words.Item1030 = rules.word1030;
    words.Item1031 = words.Item1032 = 0;
  }
  Status status = kErrNone;
  if (StatusOfReading<uint32_t>(items_, kItemWord1035) != kErrNone) {
    const LastWords defaults = rules.DefaultLastWords(HasLargeGrids(CameraClass(cameraModelId_)));
    words.Item1034 = defaults.word1034;
    words.Item1035 = defaults.word1035;
    status = StatusOfReading<uint16_t>(items_, kItemBaseCode);
  }
  CopyOutBytes(BytesOf(words), out);
  return status;
}

Status CKivInterfaceVer2::SetWords(uint32_t secondItemFlag, ByteView in) {
  if (in.size() != sizeof(ProfileWords)) return kErrInvalidParameter;
  ProfileWords words{};
  CopyOutBytes(in, WritableBytesOf(words));
  Status status = kErrNone;
  for (const WordItem& item : kWordItems) {
    const uint32_t word = words.*item.word;
    if (item.canBeLeftOut && word == kProfileWordUnchanged) continue;
    status = items_.SetItemData(item.id | secondItemFlag, BytesOf(word));
  }
  return status;
}

Status CKivInterfaceVer2::MakeCustomData() {
  for (const Channel& channel : kChannels) items_.EnsureItem(channel.madeCustomDataItem);
  return CProfileMaker(items_).MakeCustomData() ? kErrNone : kErrPropertyUnavailable;
}

Status CKivInterfaceVer2::ChangeModel(ByteView in) {
  if (const Status status = items_.SetItemData(kItemModelId, in)) return status;
  const auto model = items_.NumberOrZero<uint32_t>(kItemModelId);
  EnsureModelItems(model);
  if (!HasLargeGrids(CameraClass(model))) InitDefaults();
  // Last, since an exception takes back the items only.
  cameraModelId_ = model;
  return StatusOfReading<uint16_t>(items_, kItemBaseCode);
}

bool CKivInterfaceVer2::EnsureModelItems(uint32_t cameraModelId) {
  if (IsIn(KivRefusedModels, cameraModelId)) return false;
  using List = std::span<const uint32_t>;
  const List ids = IsIn(KivFullItemModels, cameraModelId) ? List(kLongItemList) : kShortItemList;
  for (const uint32_t id : ids) items_.EnsureItem(id);
  return true;
}

void CKivInterfaceVer2::InitDefaults() { CProfileMaker(items_).InitDefaults(); }

size_t CKivInterfaceVer2::Load(MutableBytes payload, uint32_t order) {
  const ChecksumState checksum = CheckPayload(payload, order);
  const size_t used = CKivInterface::Load(payload, order);
  if (checksum == ChecksumState::kDiffers) {
    checkState_ = CheckState::kMismatch;
  } else if (checksum == ChecksumState::kNotReached && used < payload.size()) {
    checkState_ = CheckState::kCutShort;
  }
  return used;
}

bool CKivInterfaceVer2::IsItemWritten(uint32_t id) const {
  return std::ranges::find(kWrittenItems, FirstItemId(id)) != std::end(kWrittenItems);
}

Status CKivInterfaceVer2::Write(CQvkStream& stream) {
  // Writing what was cut short would destroy the rest, and seal the loss with a fresh checksum.
  if (checkState_ != CheckState::kSound) return kErrChecksumMismatch;
  Bytes file = BeginKivFile(WrittenVersion(), GetSerializedSize());
  Serialize(file, kOrderBigEndian);
  FinishKivFile(file);
  return WriteDocument(stream, file);
}

}  // namespace qvk

/*
 * Makes a document's grids by gathering inputs from its items, having the colour module compute,
 * and packing and storing the result. InitDefaults makes the profile's own grids. The Build
 * methods make the computed ones, either straight from the profile or by passing a camera grid
 * through it. That second way may read the grid item, so it depends on a grid having been stored
 * there first. CalcProfileGrid is virtual, and the steps here that compute a profile grid go
 * through it, so a derived class can change the computation and keep the rest.
 */
#include "profile/makers/profile_maker.h"

#include <algorithm>
#include <memory>

#include "parsers/property_value.h"
#include "profile/colour_library.h"
#include "profile/items/base_code.h"
#include "profile/makers/grid_interpolation.h"
#include "profile/model_sets.h"

namespace qvk {
namespace {

// Lets a unique_ptr give the data back to the colour module that made it.
struct CustomQuorDataReleaser {
  void operator()(CustomQuorData* made) const {
    CallColourLibrary(colourLibrary.releaseCustomQuorData, made);
  }
};

}  // namespace

// The store is kept by reference and must outlive the maker. The model is read once, here, and
// counts as 0 if its item gives no number.
CProfileMaker::CProfileMaker(ItemStore& items)
    : items_(items), cameraModelId_(items.NumberOrZero<uint32_t>(kItemModelId)) {}

bool CProfileMaker::InitDefaults() {
  std::optional<Tables300> tables = GetTables300(items_);
  if (!tables) return false;
  if (HasNinePointGrids(CameraClass(cameraModelId_))) return InitNinePointDefaults(*tables);
  // The mode goes by group A here, while the computed grids take theirs from Grid4096Mode, which
  // has a model list of its own.
  const GridMode mode = IsGroupA() ? kGridMode0 : kGridMode1;
  bool stored = false;
  for (const Channel& channel : kChannels) {
    stored = StoreProfileGrid10(*tables, channel, mode, channel.gridItem);
  }
  // The flag comes first in the condition, so it is stored even if the grid was not.
  return StoreCustomFlag(HasCustomFlag(items_, kChannels.back())) && stored;
}

// Both channels share one copy of the tables, which the colour module receives by pointer and may
// change. The first table is therefore stored only after the loop.
bool CProfileMaker::InitNinePointDefaults(Tables300& tables) {
  Grid9 grid;
  bool computed = false;
  for (const Channel& channel : kChannels) {
    computed = CalcProfileGrid(tables, channel, grid.Describe(kGridMode0));
    if (computed) Store(channel.gridItem, BytesOf(PackGrid9Ycc(grid)));
  }
  // As the colour module has left it.
  Store(kItemBlockTable300, BytesOf(tables.first));
  Store(kItemBlockChannelTable, BytesOf(GetChannelTable(items_, kChannels.back())));
  return StoreBlockFlags(HasCustomFlag(items_, kChannels.back())) && computed;
}

bool CProfileMaker::MakeCustomData() {
  const std::optional<Tables300> tables = GetTables300(items_);
  if (!tables) return false;
  bool stored = false;
  for (const Channel& channel : kChannels) {
    // Starts zeroed, so the part of the custom data field beyond the copied bytes is 0.
    const auto record = std::make_unique<CustomDataRecord>();
    record->firstTable = tables->first;
    record->lastTable = tables->last;
    record->channelTable = GetChannelTable(items_, channel);
    record->channel = channel.number;
    const Bytes customData = GetCustomData(items_, channel);
    // Custom data that cannot be copied into the record's field ends the step before the module is
    // called.
    if (CopyOutBytes(customData, record->customData) != kErrNone) return false;
    const std::unique_ptr<CustomQuorData, CustomQuorDataReleaser> made(
        CallColourLibrary(colourLibrary.createCustomQuorDataEX, record.get(),
                          static_cast<uint32_t>(customData.size()), 1));
    if (!made) return false;
    // The bytes belong to the module's data, so they must be stored before made goes out of scope
    // at the end of this turn.
    stored = Store(channel.madeCustomDataItem, {made->data, made->size});
  }
  return stored;
}

bool CProfileMaker::BuildGrids4096() {
  const std::optional<CameraSettings> camera = CameraSettings::Find(items_);
  // Stops at the first channel that fails, and what an earlier channel stored stays. A document
  // without camera settings takes the same path as a channel that is not enabled in them.
  return std::ranges::all_of(kChannels, [&](const Channel& channel) {
    return camera && camera->BlobChannelEnabled(channel) ? BuildGridWithCamera(*camera, channel)
                                                         : BuildGridWithoutCamera(channel);
  });
}

bool CProfileMaker::BuildGridWithCamera(const CameraSettings& camera, const Channel& channel) {
  const std::optional<Grid10> grid = camera.CameraGrid10(channel);
  if (!grid) return false;
  return StoreGrid(channel.computedGridItem,
                   IsGroupA() ? ComposeThroughGridItem(*grid, channel)
                              : ConvertByCalcRgb(*grid, channel, /*withGX3Data=*/false));
}

bool CProfileMaker::BuildGridWithoutCamera(const Channel& channel) {
  std::optional<Tables300> tables = GetTables300(items_);
  if (!tables || !StoreProfileGrid10(*tables, channel, Grid4096Mode(), channel.computedGridItem)) {
    return false;
  }
  // The outcome of storing the flag does not count here, whereas ComputeGrid makes it part of its
  // result.
  StoreCustomFlag(HasCustomFlag(items_, channel));
  return true;
}

bool CProfileMaker::BuildGrids17() {
  const std::optional<CameraSettings> camera = CameraSettings::Find(items_);
  if (!camera) return false;
  for (const Channel& channel : kChannels) {
    const std::optional<Grid17> cameraGrid = camera->CameraGrid17(channel);
    Grid17 profile;
    if (!cameraGrid || !ComputeGrid17(channel, profile)) return false;
    const YccSet set = ChannelYccSet(channel);
    // The computed item gets the camera's colours passed through the profile, and the grid item
    // gets the profile alone. Both use the same set, so they stay comparable.
    Store(channel.computedGridItem,
          BytesOf(PackGrid17Ycc(ComposeGrid17(*cameraGrid, profile), set)));
    Store(channel.gridItem, BytesOf(PackGrid17Ycc(profile, set)));
  }
  return true;
}

bool CProfileMaker::BuildGrid1F02() {
  const Channel& channel = kChannels.front();
  const std::optional<CameraSettings> camera = CameraSettings::Find(items_);
  const std::optional<Tables300> tables = GetTables300(items_);
  if (!camera || !tables) return false;
  // The middle table decides whether the version-3 data takes part. Only the first channel has
  // this grid.
  const bool withGX3Data = tables->middle.has_value();
  const std::optional<Grid10> grid = camera->CameraGrid10(channel);
  return grid && StoreGrid(kItemExtraGrid, ConvertByCalcRgb(*grid, channel, withGX3Data));
}

bool CProfileMaker::BuildGrids33() {
  // One grid serves both channels, as it holds over 100,000 doubles. Describe writes the
  // descriptor afresh before each computation.
  Grid33 grid;
  for (const Channel& channel : kChannels) {
    if (!ComputeGrid33(channel, grid)) return false;
    Store(channel.grid33Item, BytesOf(RoundGrid33(grid)));
  }
  return true;
}

// The descriptor must be the one at the start of a Grid, since the values follow it in the same
// storage. The table and custom data are local copies that live until the call is over.
bool CProfileMaker::CalcProfileGrid(Tables300& tables, const Channel& channel,
                                    GridDescriptor* grid) {
  const ChannelTable table = GetChannelTable(items_, channel);
  const Bytes customData = GetCustomData(items_, channel);
  return ComputeByColourLibrary(colourLibrary.calcOrvikEx, &tables.first, &tables.last, &table,
                                channel.number, customData.data(), 1, grid);
}

bool CProfileMaker::StoreProfileGrid10(Tables300& tables, const Channel& channel, GridMode mode,
                                       uint32_t id) {
  Grid10 grid;
  // Nothing is packed or stored unless the computation succeeded. The set depends on the model
  // here, not on the channel as for the 17-point grids.
  return CalcProfileGrid(tables, channel, grid.Describe(mode)) &&
         Store(id, BytesOf(PackGrid10Ycc(grid, ModelYccSet())));
}

bool CProfileMaker::ComputeGrid(const Channel& channel, GridDescriptor* grid) {
  // The tables are read again for each channel, so a change that the module makes to them does not
  // carry over to the next one.
  std::optional<Tables300> tables = GetTables300(items_);
  if (!tables || !CalcProfileGrid(*tables, channel, grid)) return false;
  return StoreCustomFlag(HasCustomFlag(items_, channel));
}

bool CProfileMaker::ComputeGrid17(const Channel& channel, Grid17& grid) {
  return ComputeGrid(channel, grid.Describe(kGridMode17));
}

bool CProfileMaker::ComputeGrid33(const Channel& channel, Grid33& grid) {
  return ComputeGrid(channel, grid.Describe(kGridMode33));
}

bool CProfileMaker::ReadGridItem(const Channel& channel, PackedGrid& words) const {
  // The size is set before reading, so that there are kPackedGrid10Words words even on failure.
  // ComposeThroughGridItem relies on that.
  words.assign(kPackedGrid10Words, 0);
  return items_.GetItemData(channel.gridItem, WritableBytesOf(words)) == kErrNone;
}

PackedGrid CProfileMaker::ComposeThroughGridItem(const Grid10& camera,
                                                 const Channel& channel) const {
  PackedGrid words;
  // The result is not needed: an unreadable item leaves zeros, and the composed grid is then all
  // zeros too.
  ReadGridItem(channel, words);
  const IntGrid10 lut = UnpackGrid10(std::span(words).first<kPackedGrid10Words>());
  // Group A drops the fractions of the camera's colours. Other models, which come here only from a
  // derived class, round them.
  return PackGrid10(
      ComposeGrid10Int(camera, lut, IsGroupA() ? Rounding::kTruncate : Rounding::kNearest));
}

std::optional<PackedGrid> CProfileMaker::ConvertByCalcRgb(const Grid10& camera,
                                                          const Channel& channel,
                                                          bool withGX3Data) {
  const std::optional<Tables300> tables = GetTables300(items_);
  if (!tables) return std::nullopt;
  const ChannelTable table = GetChannelTable(items_, channel);
  const Bytes customData = GetCustomData(items_, channel);
  const Bytes customDataGX3 = GetCustomDataGX3(items_, channel, CustomDataUse::kCalcRgb);
  // The middle table is passed only along with the version-3 data, and null stands for its
  // absence.
  const Table300* middle = withGX3Data && tables->middle ? &*tables->middle : nullptr;
  const double scale = GridScale();
  const YccSet set = ChannelYccSet(channel);
  IntGrid10 converted;
  for (size_t index = 0; index < Grid10::kCount; ++index) {
    const auto [r, g, b] = camera.At(index);
    Triple<double> rgb{};
    // The module works on colours divided by the scale, and its results are multiplied by the same
    // number below. One failed point gives up the whole grid, so no partly filled grid is stored.
    const bool computed = ComputeByColourLibrary(
        colourLibrary.calcRGB, r / scale, g / scale, b / scale, &tables->first, middle,
        &tables->last, &table, channel.number, 0, withGX3Data ? customDataGX3.data() : nullptr,
        customData.data(), &rgb[0], &rgb[1], &rgb[2]);
    if (!computed) return std::nullopt;
    // Keeps the result between 0 and the grid's last point. A value that is not a number becomes
    // 0.
    for (double& value : rgb) value = Limit(value * scale, 0, kGrid10Top);
    converted.Set(index, ToIntGridPoint(rgb, set));
  }
  return PackGrid10(converted);
}

bool CProfileMaker::Store(uint32_t id, ByteView data) {
  return items_.SetItemData(id, data, kOrderNative, IfMissing::kFail) == kErrNone;
}

bool CProfileMaker::StoreGrid(uint32_t id, const std::optional<PackedGrid>& grid) {
  return grid && Store(id, BytesOf(*grid));
}

bool CProfileMaker::StoreBlockFlags(bool customFlag) {
  // The first flag is set for custom data or for a base code that is not plain. The second is 1 in
  // either case.
  const std::array<uint16_t, 2> flags = {customFlag || !BaseCodeRulesOf(items_).plain, 1};
  return Store(kItemBlockFlags, BytesOf(flags));
}

bool CProfileMaker::StoreCustomFlag(bool customFlag) {
  // A flag already set counts as success without a write. When the first channel stores 1 and the
  // second passes false, the item stays 1, so it tells whether either channel asked for it.
  return items_.NumberOrZero<uint16_t>(kItemCustomFlag) != 0 ||
         Store(kItemCustomFlag, BytesOf(uint16_t{customFlag}));
}

bool CProfileMaker::IsGroupA() const { return IsIn(KivGroupAModels, cameraModelId_); }

GridMode CProfileMaker::Grid4096Mode() const {
  return IsIn(KivGrid4096Mode0Models, cameraModelId_) ? kGridMode0 : kGridMode1;
}

// Used both to divide the colours going into calcRGB and to multiply those coming out, so the two
// must agree.
double CProfileMaker::GridScale() const {
  return IsIn(KivScale255Models, cameraModelId_) ? kGridFullScale - 1 : kGridFullScale;
}

YccSet CProfileMaker::ModelYccSet() const { return IsGroupA() ? YccSet::kFirst : YccSet::kSecond; }

YccSet CProfileMaker::ChannelYccSet(const Channel& channel) const {
  // Only channel 1 under a plain base code has the second set. Unlike ModelYccSet, this ignores
  // the camera model.
  return channel.number == 1 && BaseCodeRulesOf(items_).plain ? YccSet::kSecond : YccSet::kFirst;
}

}  // namespace qvk

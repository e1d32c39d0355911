#pragma once

#include "profile/makers/camera_settings.h"
#include "profile/makers/grid_packing.h"
#include "profile/makers/maker_inputs.h"

namespace qvk {

// Computes a document's grids from its items, through the colour module. It lives for one
// computation, and stores its results only in items that exist. Each step is true on success.
// A grid that the module cannot compute is not stored, and fails its step.
class CProfileMaker {
 public:
  explicit CProfileMaker(ItemStore& items);
  virtual ~CProfileMaker() = default;

  // The grid items and flags that the camera model needs.
  virtual bool InitDefaults();
  bool MakeCustomData();

  // The computed grids of the camera data and transfer blocks.
  virtual bool BuildGrids4096();
  bool BuildGrids17();
  bool BuildGrid1F02();
  bool BuildGrids33();

 protected:
  // The channel's own colours, without the camera's settings.
  virtual bool CalcProfileGrid(Tables300& tables, const Channel& channel, GridDescriptor* grid);

  bool Store(uint32_t id, ByteView data);
  bool StoreGrid(uint32_t id, const std::optional<PackedGrid>& grid);
  bool StoreBlockFlags(bool customFlag);
  // Leaves a flag that is set as it is.
  bool StoreCustomFlag(bool customFlag);

  bool IsGroupA() const;
  GridMode Grid4096Mode() const;
  YccSet ModelYccSet() const;
  YccSet ChannelYccSet(const Channel& channel) const;

  // Zeros, and false, unless the channel's grid item has 10 points.
  bool ReadGridItem(const Channel& channel, PackedGrid& words) const;
  // Two ways to pass the camera's colours through the profile, each giving a packed grid.
  PackedGrid ComposeThroughGridItem(const Grid10& camera, const Channel& channel) const;
  std::optional<PackedGrid> ConvertByCalcRgb(const Grid10& camera, const Channel& channel,
                                             bool withGX3Data);

  ItemStore& items_;
  const uint32_t cameraModelId_;

 private:
  bool InitNinePointDefaults(Tables300& tables);
  bool BuildGridWithCamera(const CameraSettings& camera, const Channel& channel);
  bool BuildGridWithoutCamera(const Channel& channel);
  bool StoreProfileGrid10(Tables300& tables, const Channel& channel, GridMode mode, uint32_t id);
  bool ComputeGrid(const Channel& channel, GridDescriptor* grid);
  bool ComputeGrid17(const Channel& channel, Grid17& grid);
  bool ComputeGrid33(const Channel& channel, Grid33& grid);
  double GridScale() const;
};

}  // namespace qvk

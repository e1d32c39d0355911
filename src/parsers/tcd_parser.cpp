/*
 * Reads a document whose version word selects a table row; the row gives the camera model and says
 * how many values follow. Parse fills both members, and the property calls then answer from them
 * without going back to the stream. The values leave as the payload of a data block with an empty
 * name, so a host's buffer needs room for the block header too.
 */
#include "parsers/tcd_parser.h"

#include <utility>

#include "parsers/data_block.h"
#include "parsers/property_value.h"
#include "qvklxp/camera_models.h"
#include "qvklxp/properties.h"
#include "stream/document_io.h"

namespace qvk {
namespace {

struct TcdVersion {
  uint32_t version;
  uint32_t cameraModelId;
  ValueRun values;
};

// The values are given as count and width: 24 * 4 bytes after the 4-byte version make a file of
// 100 bytes, and 75 * 2 bytes make one of 154.
constexpr TcdVersion kTcdVersions[] = {
    {1, kCameraModelWbd01, {24, sizeof(uint32_t)}},
    {2, kCameraModelWbd03, {75, sizeof(uint16_t)}},
};

}  // namespace

Status CQvkFileParserTCD::Parse(CQvkStream& stream) {
  Bytes file;
  if (const Status status = ReadDocument(stream, file)) return status;
  ByteReader in(file, kOrderBigEndian);
  const std::optional<uint32_t> version = in.U32();
  for (const TcdVersion& row : kTcdVersions) {
    // A missing or unknown version matches no row, so Parse succeeds and leaves both members as
    // they were.
    if (version != row.version) continue;
    cameraModelId_ = row.cameraModelId;
    // Only a file of exactly the version's length has values.
    std::optional<Bytes> values = ReadValueRun(in, row.values, kOrderNative);
    if (values && in.AtEnd()) data_ = std::move(*values);
  }
  return kErrNone;
}

Status CQvkFileParserTCD::GetPropertySize(uint32_t id, uint32_t, uint32_t& dataType,
                                          uint32_t& size) {
  dataType = size = 0;
  switch (id) {
    case kPropCameraModelId:
      return ReportSize(dataType, size, kDataTypeUInt32, sizeof cameraModelId_);
    case kPropDataBlock:
      return ReportSize(dataType, size, kDataTypeByteBlock, kDataBlockHeaderSize + data_.size());
    default:
      return kErrPropertyUnavailable;
  }
}

Status CQvkFileParserTCD::GetPropertyData(uint32_t id, uint32_t, MutableBytes out) {
  switch (id) {
    case kPropCameraModelId:
      return CopyOutNumber(cameraModelId_, out);
    case kPropDataBlock:
      return CopyOutBytes(MakeDataBlock({}, data_), out);
    default:
      return kErrPropertyUnavailable;
  }
}

}  // namespace qvk

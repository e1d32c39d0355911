/*
 * Keeps a camera model, its values and a name in memory, loads them from a stream and lets a host
 * read or change them as properties. One table row ties together the version, the model and the
 * size of the data, so choosing a model also fixes the size of the block that a host must pass.
 * Parse holds the stream, and Reflect later writes the current state back to it in the file's own
 * byte order.
 */
#include "parsers/wbd_parser.h"

#include <algorithm>

#include "parsers/byte_writer.h"
#include "parsers/property_value.h"
#include "qvklxp/camera_models.h"
#include "qvklxp/properties.h"
#include "stream/document_io.h"

namespace qvk {
namespace {

// clang-format off
constexpr WbdVersion WbdVersionTable[] = {
    // version, model,      data, extra
    {1,  kCameraModelWbd01, 48,   0},
    {2,  kCameraModelWbd02, 8,    0},
    {3,  kCameraModelWbd03, 8,    0},
    {4,  kCameraModelWbd04, 8,    0},
    {5,  kCameraModelWbd05, 8,    0},
    {6,  kCameraModelWbd06, 8,    12},
    {7,  kCameraModelWbd07, 8,    0},
    {8,  kCameraModelWbd08, 8,    0},
    {9,  kCameraModelWbd09, 8,    0},
    {10, kCameraModelWbd10, 8,    0},
    {11, kCameraModelWbd11, 8,    0},
    {12, kCameraModelWbd12, 8,    0},
    {13, kCameraModelWbd13, 8,    0},
    {14, kCameraModelWbd14, 8,    0},
    {15, kCameraModelWbd15, 8,    0},
};
// clang-format on

constexpr uint32_t kWideWordVersion = 1;
constexpr uint32_t kFirstNamedVersion = 8;
// Counted from the start of the file, so the version word and the values lie within these 480
// bytes.
constexpr size_t kFileNameOffset = 480;
constexpr size_t kDataBlock20Size = 20;
constexpr size_t kLongestBlockName = 30;

// Searches by version or by model, whichever member the caller names. An empty value equals no
// number, so input that is too short gives null just as an unknown number does.
const WbdVersion* FindRow(uint32_t WbdVersion::*column, std::optional<uint32_t> value) {
  for (const WbdVersion& row : WbdVersionTable) {
    if (value == row.*column) return &row;
  }
  return nullptr;
}

// The first version has 32-bit words in the file, and its hosts get the values big-endian.
std::optional<Bytes> ReadValues(ByteReader& in, const WbdVersion& row) {
  // dataSize counts bytes of 16-bit values: 48 means 24 values and 8 means 4. In the first version
  // those 24 values take 96 bytes of the file.
  const size_t count = row.dataSize / sizeof(uint16_t);
  return row.version == kWideWordVersion
             ? ReadValueRun(in, {count, sizeof(uint32_t)}, kOrderBigEndian)
             : ReadValueRun(in, {count, sizeof(uint16_t)}, kOrderLittleEndian);
}

}  // namespace

Status CQvkFileParserWBD::Parse(CQvkStream& stream) {
  // Reflect needs this stream, so it is held before anything can return early.
  stream_ = Hold(stream);
  Bytes file;
  if (const Status status = ReadDocument(stream, file)) return status;
  // An empty file is accepted without a version. A host can then choose one by setting the camera
  // model.
  if (file.empty()) return kErrNone;
  if (const Status status = Decode(file)) return status;
  if (row_.version < kFirstNamedVersion) return kErrNone;
  if (file.size() > kFileNameOffset) StoreName(ByteView(file).subspan(kFileNameOffset));
  return RewindIfSeekable(stream);
}

Status CQvkFileParserWBD::Decode(ByteView file) {
  ByteReader in(file, kOrderBigEndian);
  const WbdVersion* row = FindRow(&WbdVersion::version, in.U32());
  const std::optional<Bytes> values = row ? ReadValues(in, *row) : std::nullopt;
  // Nothing has been stored yet, so an unknown version or too few values leave the members
  // unchanged.
  if (!values) return kErrInvalidParameter;
  row_ = *row;
  ByteWriter data(data_, kOrderNative);
  // Version 6 gets 12 zeros and then its 8 bytes, which makes the 20 bytes that kPropDataBlock20
  // asks for.
  data.PadTo(row_.extraSize);
  data.Put(*values);
  return kErrNone;
}

Status CQvkFileParserWBD::Reflect() {
  if (row_.version < kFirstNamedVersion) return kErrNotSupported;
  Bytes file;
  ByteWriter out(file, kOrderBigEndian);
  out.U32(row_.version);
  // In the versions that get here data_ holds little-endian words, so the bytes 34 12 go out as 12
  // 34.
  ByteReader values(data_, kOrderLittleEndian);
  while (const std::optional<uint16_t> value = values.U16()) out.U16(*value);
  // The version and the values take 4 + 8 = 12 bytes, so 468 zeros come before the name.
  out.PadTo(kFileNameOffset);
  out.Put(name_);
  return WriteDocument(*stream_, file);
}

Status CQvkFileParserWBD::GetPropertySize(uint32_t id, uint32_t, uint32_t& dataType,
                                          uint32_t& size) {
  dataType = size = 0;
  switch (id) {
    case kPropCameraModelId:
      return ReportSize(dataType, size, kDataTypeUInt32, sizeof row_.cameraModelId);
    case kPropDataBlock20:
      if (data_.size() != kDataBlock20Size) return kErrInvalidParameter;
      [[fallthrough]];
    case kPropDataBlock:
      return ReportSize(dataType, size, kDataTypeByteBlock, BlockSize());
    case kPropDataName:
      return ReportSize(dataType, size, kDataTypeString, Name().size() + 1);
    default:
      return kErrPropertyUnavailable;
  }
}

Status CQvkFileParserWBD::GetPropertyData(uint32_t id, uint32_t, MutableBytes out) {
  if (out.data() == nullptr) return kErrInvalidParameter;
  switch (id) {
    case kPropCameraModelId:
      return CopyOutNumber(row_.cameraModelId, out);
    case kPropDataBlock:
    case kPropDataBlock20:
      if (out.size() != BlockSize()) return kErrInvalidParameter;
      return CopyOutBytes(MakeDataBlock(Name(), data_), out);
    case kPropDataName:
      return CopyOutText(Name(), out);
    default:
      return kErrPropertyUnavailable;
  }
}

Status CQvkFileParserWBD::SetPropertyData(uint32_t id, uint32_t, ByteView in) {
  if (in.data() == nullptr) return kErrInvalidParameter;
  switch (id) {
    case kPropCameraModelId:
      return SetCameraModel(in);
    case kPropDataBlock:
    case kPropDataBlock20:
      return SetDataBlock(in);
    case kPropDataName:
      // The text must be shorter than name_, which leaves room for a NUL. StoreName alone would
      // cut a longer one instead of refusing it.
      if (TextUpToNul(in).size() >= name_.size()) return kErrInvalidParameter;
      StoreName(AsBytes(TextUpToNul(in)));
      return kErrNone;
    default:
      return kErrPropertyUnavailable;
  }
}

Status CQvkFileParserWBD::SetDataBlock(ByteView block) {
  // The expected size follows from the current model, so a host has to set the model before the
  // block. The check also guarantees that the copy below fills data_ exactly.
  if (block.size() != BlockSize()) return kErrInvalidParameter;
  std::ranges::copy(block.subspan(kDataBlockHeaderSize), data_.begin());
  const std::string_view name =
      TextUpToNul(block.subspan(kDataBlockNameOffset, kDataBlockNameSize));
  // A name of 30 characters is kept; one of 31 is not cut but dropped, and the stored name becomes
  // empty.
  StoreName(name.size() <= kLongestBlockName ? AsBytes(name) : ByteView());
  return kErrNone;
}

Status CQvkFileParserWBD::SetCameraModel(ByteView in) {
  const WbdVersion* row = FindRow(&WbdVersion::cameraModelId, NumberIn<uint32_t>(in));
  if (!row) return kErrInvalidParameter;
  // data_ and row_ have to change together, because BlockSize goes by data_ while Reflect goes by
  // row_.
  data_.resize(row->dataSize + row->extraSize);
  row_ = *row;
  return kErrNone;
}

void CQvkFileParserWBD::StoreName(ByteView name) {
  // Without this, the end of a longer old name would remain behind a shorter new one.
  name_.fill(0);
  std::copy_n(name.begin(), std::min(name.size(), name_.size()), name_.begin());
}

}  // namespace qvk

#include "parsers/data_block.h"

#include "parsers/byte_writer.h"

namespace qvk {
namespace {

constexpr uint32_t kDataBlockMark = 1;

}  // namespace

Bytes MakeDataBlock(std::string_view name, ByteView data) {
  Bytes block;
  ByteWriter out(block, kOrderNative);
  out.U32(kDataBlockMark);
  out.U32(static_cast<uint32_t>(data.size()));
  out.Put(AsBytes(name.substr(0, kDataBlockNameSize)));
  out.PadTo(kDataBlockHeaderSize);
  out.Put(data);
  return block;
}

std::optional<Bytes> ReadValueRun(ByteReader& in, ValueRun run, uint32_t order) {
  Bytes values;
  ByteWriter out(values, order);
  for (size_t i = 0; i < run.count; ++i) {
    const std::optional<uint32_t> word =
        run.wordSize == sizeof(uint32_t) ? in.U32() : std::optional<uint32_t>(in.U16());
    if (!word) return std::nullopt;
    out.U16(static_cast<uint16_t>(*word));
  }
  return values;
}

}  // namespace qvk

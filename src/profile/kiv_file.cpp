/*
 * Writes the frame around a file's item records, reads its header and checks its sums. To write,
 * call BeginKivFile, append exactly recordsSize bytes of records, then call FinishKivFile: the
 * payload size is stored before the records exist. The checksum is taken over plain bytes, so a
 * payload must be descrambled before CheckPayload sees it.
 */
#include "profile/kiv_file.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/status.h"
#include "profile/items/item_record.h"
#include "profile/scrambler.h"

namespace qvk {
namespace {

constexpr std::array<uint8_t, 4> kSignature = {'Z', 'Q', 'N', 0};
// A checksum record and an empty end record: 8 + 4 + 8 = 20 bytes.
constexpr uint32_t kTrailerSize = kRecordHeaderSize + sizeof(uint32_t) + kRecordHeaderSize;
constexpr uint32_t kEmptyChecksum = 0xFFFFFFFF;

uint32_t SumBytes(ByteView bytes) {
  // A run's sum fits 16 bits, and its constant size turns the loop into vector instructions.
  constexpr size_t kRunSize = 256;
  uint32_t sum = 0;
  for (; bytes.size() >= kRunSize; bytes = bytes.subspan(kRunSize)) {
    // At most 256 * 255 = 65280, so a longer run could overflow this type.
    uint16_t runSum = 0;
    for (size_t i = 0; i < kRunSize; ++i) runSum = static_cast<uint16_t>(runSum + bytes[i]);
    sum += runSum;
  }
  for (const uint8_t byte : bytes) sum += byte;
  return sum;
}

// The record's type sets how much is read: a whole number for the integer types, 0 if it is cut
// short, and otherwise just the first byte.
uint32_t StoredChecksum(const KivItemRecord& record, uint32_t order) {
  ByteReader in(record.data, order);
  if (in.AtEnd()) return kEmptyChecksum;
  if (record.type == kKivTypeUInt32) return in.U32().value_or(0);
  if (record.type == kKivTypeUInt16) return in.U16().value_or(0);
  return record.data.front();
}

}  // namespace

std::optional<KivFileHeader> ReadKivFileHeader(ByteView file) {
  // The reads below take 2 + 2 + 4 + 4 bytes and are dereferenced unchecked, so they depend on
  // this test.
  if (file.size() < kKivHeaderSize) return std::nullopt;
  ByteReader in(file, kOrderBigEndian);
  const uint16_t firstWord = *in.U16();
  const uint16_t version = *in.U16();
  const ByteView signature = *in.Take(kSignature.size());
  const uint32_t payloadSize = *in.U32();
  if (firstWord != 0 || !std::ranges::equal(signature, kSignature)) return std::nullopt;
  // Bytes behind the payload are allowed; a payload longer than the file is not.
  if (payloadSize > in.Rest().size()) return std::nullopt;
  return KivFileHeader{version, payloadSize};
}

Bytes BeginKivFile(uint16_t version, uint64_t recordsSize) {
  const uint64_t fileSize = kKivHeaderSize + recordsSize + kTrailerSize;
  if (fileSize > std::numeric_limits<uint32_t>::max()) throw CQvkException(kErrOutOfMemory);
  Bytes file;
  file.reserve(static_cast<size_t>(fileSize));
  ByteWriter out(file, kOrderBigEndian);
  out.U16(0);
  out.U16(version);
  out.Put(kSignature);
  out.U32(static_cast<uint32_t>(fileSize - kKivHeaderSize));
  return file;
}

void FinishKivFile(Bytes& file) {
  // Taken before the trailer is appended, so it covers the records alone.
  const uint32_t checksum = SumBytes(ByteView(file).subspan(kKivHeaderSize));
  ByteWriter out(file, kOrderBigEndian);
  WriteRecordHeader(out, kItemChecksum, kKivTypeUInt32, sizeof checksum);
  out.U32(checksum);
  WriteRecordHeader(out, kItemEnd, kKivTypeRaw, 0);
  // Comes last, because the sum needs plain bytes. The header stays readable.
  DescrambleBuffer(MutableBytes(file).subspan(kKivHeaderSize), kKivHeaderSize);
}

ChecksumState CheckPayload(ByteView payload, uint32_t order) {
  ChecksumState state = ChecksumState::kNotReached;
  uint32_t sum = 0;
  size_t summed = 0;
  RecordReader records(payload, order);
  // The step runs before the next read, so start is where the current record begins.
  for (size_t start = 0; const auto record = records.Next(); start = records.Offset()) {
    if (record->id != kItemChecksum) continue;
    // Adds only the bytes since the last checksum record, and that record itself. With such
    // records at 100 and 150, the first sum covers bytes 0 to 99 and the second 0 to 149.
    sum += SumBytes(payload.subspan(summed, start - summed));
    summed = start;
    if (sum != StoredChecksum(*record, order)) return ChecksumState::kDiffers;
    state = ChecksumState::kMatches;
  }
  // Bytes behind the last checksum record do not affect the result.
  return state;
}

}  // namespace qvk

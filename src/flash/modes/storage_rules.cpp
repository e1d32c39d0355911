#include "flash/modes/storage_rules.h"

#include "flash/modes/value_lists.h"

namespace qvk::flash {
namespace {

// The ordinary external units share it. It is its own inverse, and a stored 3 is no index.
constexpr int kBremixIndexMap2010[] = {0, 2, 1, -1};

}  // namespace

int ReadWord(const CFlashParser& mode, uint32_t id) { return mode.ReadWord(mode.index(id)); }

void WriteWord(CFlashParser& mode, uint32_t id, int value) {
  const int position = mode.index(id);
  mode.WriteByte(position, value >> 8);
  mode.WriteByte(position + 1, value);
}

int ReadLevelStep(const CFlashParser& mode, uint32_t) { return mode.LevelStep(); }

int DecodeCode2005(int stored) {
  if (stored % 2 == 0) return kNeutralCode2005;
  const int rank = stored / 2;
  return rank < kNeutralCode2005 ? rank : rank + 1;
}

int EncodeCode2005(int code) {
  if (code == kNeutralCode2005) return 0;
  const int rank = code < kNeutralCode2005 ? code : code - 1;
  return rank * 2 + 1;
}

int ReadCode2005(const CFlashParser& mode, uint32_t id) {
  return DecodeCode2005(static_cast<uint8_t>(mode.ValueByte(id)));
}

void WriteCode2005(CFlashParser& mode, uint32_t id, int code) {
  mode.WriteByte(mode.index(id), EncodeCode2005(code));
}

bool HasThreeCodes2009(const CFlashParser& mode) {
  return (mode.ReadByte(kCommonFlagsPosition) & k2009ThreeCodesMask) != 0;
}

int ReadCode2009(const CFlashParser& mode, uint32_t) {
  return (mode.ReadByte(kCommonFlagsPosition) >> k2009Shift) & (HasThreeCodes2009(mode) ? 3 : 1);
}

int ReadSwappedIndex(const CFlashParser& mode, uint32_t id) {
  return kBremixIndexMap2010[ReadField<4, 5>(mode, id)];
}

void WriteSwappedIndex(CFlashParser& mode, uint32_t id, int listIndex) {
  WriteField<4, 5>(mode, id, kBremixIndexMap2010[listIndex]);
}

int ReadIndexed2012(const CFlashParser& mode, uint32_t id) {
  return CodeAt(Codes2012(mode), ReadField<0, 2>(mode, id)).value_or(kUnknownCode2012);
}

void WriteIndexed2012(CFlashParser& mode, uint32_t id, int code) {
  WriteField<0, 2>(mode, id, IndexOf(Codes2012(mode), code));
}

void WriteIndexed2012AsByte(CFlashParser& mode, uint32_t id, int code) {
  mode.WriteByte(mode.index(id), IndexOf(Codes2012(mode), code));
}

}  // namespace qvk::flash

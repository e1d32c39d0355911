#include "flash/modes/value_lists.h"

#include <algorithm>
#include <array>

namespace qvk::flash {
namespace {

// The codes from first on, where each stop has its rungs at the same eighths.
template <size_t Size>
constexpr std::array<uint8_t, Size> MakeLadder(int first, int direction,
                                               std::initializer_list<int> eighths) {
  std::array<uint8_t, Size> ladder{};
  size_t count = 0;
  for (int code = first; count < Size; code += direction) {
    for (const int eighth : eighths) {
      if ((code & (kOneStop - 1)) == eighth) ladder[count++] = static_cast<uint8_t>(code);
    }
  }
  return ladder;
}

constexpr int kRising = 1;
constexpr int kFalling = -1;
constexpr int kLevelReach = 14 * kOneStop;
constexpr int kHighestOutput = 0x48;
constexpr int kUsualHighestOutput = 0x38;

// A level's first third is 3 eighths, an output's 2.
constexpr auto kLevelThirds = MakeLadder<85>(-kLevelReach, kRising, {0, 3, 5});
constexpr auto kLevelHalves = MakeLadder<57>(-kLevelReach, kRising, {0, 4});
constexpr auto kOutputThirds = MakeLadder<28>(kHighestOutput, kFalling, {0, 2, 5});
constexpr auto kOutputStops = MakeLadder<10>(kHighestOutput, kFalling, {0});
static_assert(kLevelThirds.back() == kLevelReach && kLevelHalves.back() == kLevelReach);
static_assert(kOutputThirds.back() == 0 && kOutputStops.back() == 0);

constexpr MaskedCode kModeCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 8}};

// The ladder's end stands in for a first code that is not on it and for a last that is not met.
void MakeWalk(PropertyDesc& desc, ByteView ladder, int first, int last) {
  MakeList(desc);
  auto rung = std::find(ladder.begin(), ladder.end() - 1, static_cast<uint8_t>(first));
  for (; rung != ladder.end(); ++rung) {
    Append(desc, *rung);
    if (*rung == static_cast<uint8_t>(last)) break;
  }
}

int CountStep(int count) { return count < 20 ? 1 : count < 50 ? 5 : 10; }

int LongCountStep(int count) { return count <= kHighestFineCount ? CountStep(count) : 50; }

void AppendCounts(PropertyDesc& desc, int first, int last, int (*step)(int)) {
  for (int count = first; count < last; count += step(count)) Append(desc, count);
  Append(desc, last);
}

// The record's header numbers two of the modes differently from kFlashPropMode.
int ModeOfModeCode(int modeCode) { return modeCode == 6 ? 8 : modeCode == 7 ? 6 : modeCode; }

}  // namespace

void Append(PropertyDesc& desc, int value) {
  if (desc.Count < kDescMaxValues) desc.Values[desc.Count++] = static_cast<uint32_t>(value);
}

int IndexOf(const PropertyDesc& desc, uint32_t value) {
  const std::span<const uint32_t> values(desc.Values, desc.Count);
  const auto found = std::ranges::find(values, value);
  return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

int IndexOf(MaskedCodes codes, int code) {
  const auto found = std::ranges::find(codes, code, &MaskedCode::code);
  return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

std::optional<int> CodeAt(MaskedCodes codes, int listIndex) {
  if (listIndex < 0 || listIndex >= std::ssize(codes)) return std::nullopt;
  return codes[listIndex].code;
}

void MakeSingleDesc(PropertyDesc& desc, int value) {
  desc = {};
  Append(desc, value);
}

void MakeList(PropertyDesc& desc, std::initializer_list<int> values) {
  desc = {};
  desc.Access = kDescAccessList;
  for (const int value : values) Append(desc, value);
}

void MakeMaskedList(PropertyDesc& desc, int mask, MaskedCodes codes) {
  MakeList(desc);
  for (const MaskedCode& entry : codes) {
    if (BitOf(mask, entry.bit)) Append(desc, entry.code);
  }
}

void MakeRunList(PropertyDesc& desc, int first, int last) {
  MakeList(desc);
  for (int value = first; value <= last; ++value) Append(desc, value);
}

void MakeCountList(PropertyDesc& desc, int maximum) {
  MakeList(desc);
  AppendCounts(desc, 0, maximum, CountStep);
}

void MakeLongCountList(PropertyDesc& desc, int maximum) {
  constexpr int kFirstCoarseCount = 250;
  MakeList(desc);
  if (maximum <= kHighestFineCount) {
    // kOutside becomes 65,535 here, and its walk takes 200 rather than 199.
    AppendCounts(desc, 1, static_cast<uint16_t>(maximum), LongCountStep);
  } else {
    AppendCounts(desc, 1, kHighestFineCount, LongCountStep);
    AppendCounts(desc, kFirstCoarseCount, maximum, LongCountStep);
  }
}

void MakeLevelWalk(PropertyDesc& desc, int first, int last, bool thirdSteps) {
  MakeWalk(desc, thirdSteps ? ByteView(kLevelThirds) : ByteView(kLevelHalves), first, last);
}

void MakeUpToList(PropertyDesc& desc, uint8_t maximum, bool thirdSteps) {
  desc = {};
  if (maximum != 0) MakeLevelWalk(desc, 0, maximum, thirdSteps);
}

void MakeLevelList(const CFlashParser& mode, PropertyDesc& desc, int position, bool useRange,
                   uint8_t single) {
  const auto [first, last] = mode.ReadBounds(position);
  if (!useRange || first == last) return MakeSingleDesc(desc, single);
  MakeLevelWalk(desc, first, last, mode.LevelStep() != 0);
}

ByteView OutputLadder(bool thirdSteps) {
  return thirdSteps ? ByteView(kOutputThirds) : ByteView(kOutputStops);
}

void MakeOutputList(const CFlashParser& mode, PropertyDesc& desc, int position) {
  const auto [first, last] = mode.ReadBounds(position);
  const int step = mode.OutputStep();
  if (first == last || step < 0) return MakeSingleDesc(desc, mode.ValueOf(kFlashProp200A));
  const int start = first > kHighestOutput ? kUsualHighestOutput : first;
  MakeWalk(desc, OutputLadder(step == 1), start, last);
}

void MakeSpanList(const CFlashParser& mode, PropertyDesc& desc, int position) {
  const auto [high, low] = mode.ReadBounds(position);
  desc = {};
  if (high == low) return;
  MakeRunList(desc, low, high < low || high > kHighestSpanCode ? kHighestSpanCode : high);
}

void MakeModeList(const CFlashParser& mode, PropertyDesc& desc, int mask) {
  MakeMaskedList(desc, mask, kModeCodes);
  if (mode.HasMode6()) Append(desc, 6);
  if (desc.Count == 0) MakeSingleDesc(desc, ModeOfModeCode(mode.ReadByte(kModeCodePosition)));
}

MaskedCodes Codes2012(const CFlashParser& mode) {
  if (!mode.IsBuiltin()) return kLowCodes2012;
  const int code2010 = mode.GetValue2010();
  return code2010 == 2 || code2010 == 5 ? kHighCodes2012 : kLowCodes2012;
}

void MakeList2012(const CFlashParser& mode, PropertyDesc& desc, int mask) {
  MakeMaskedList(desc, mask, Codes2012(mode));
}

}  // namespace qvk::flash

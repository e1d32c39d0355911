// Builders of property descriptions. Each Make function overwrites the whole description.
#pragma once

#include <initializer_list>
#include <optional>

#include "flash/modes/flash_parser.h"

namespace qvk::flash {

inline constexpr int kOneStop = 8;          // levels and outputs count in eighths of a stop
inline constexpr int kNeutralCode2005 = 8;  // the one code that is stored as an even number
inline constexpr int kHighestSpanCode = 12;
inline constexpr int kHighestFineCount = 199;

// Drops what does not fit. kOutside enters as 0xFFFFFFFF.
void Append(PropertyDesc& desc, int value);

// Where the value is listed, or -1.
int IndexOf(const PropertyDesc& desc, uint32_t value);
int IndexOf(MaskedCodes codes, int code);
std::optional<int> CodeAt(MaskedCodes codes, int listIndex);

void MakeSingleDesc(PropertyDesc& desc, int value);
void MakeList(PropertyDesc& desc, std::initializer_list<int> values = {});
void MakeMaskedList(PropertyDesc& desc, int mask, MaskedCodes codes);
// first, first + 1, ..., last.
void MakeRunList(PropertyDesc& desc, int first, int last);

// From 0 to the maximum, in steps that widen from 1 to 10.
void MakeCountList(PropertyDesc& desc, int maximum);
// From 1 to the maximum, in steps that widen from 1 to 50; 199 stands in for 200 on the way.
void MakeLongCountList(PropertyDesc& desc, int maximum);

// Rising levels, each as the unsigned byte of its signed code. A first level that is not on the
// ladder counts as +14 stops, and a last one that is not met lets the list run up to there.
void MakeLevelWalk(PropertyDesc& desc, int first, int last, bool thirdSteps);
// The levels from 0 to the maximum; no list at all for a maximum of 0.
void MakeUpToList(PropertyDesc& desc, uint8_t maximum, bool thirdSteps);
// The levels between the two bytes at the position, or else the single one.
void MakeLevelList(const CFlashParser& mode, PropertyDesc& desc, int position, bool useRange,
                   uint8_t single);

// Falling output codes.
ByteView OutputLadder(bool thirdSteps);
// The outputs between the two bytes at the position, or else the value of kFlashProp200A, whichever
// property is being described.
void MakeOutputList(const CFlashParser& mode, PropertyDesc& desc, int position);

// From the byte after the position up to the byte at it, within 0 to 12; no list when they agree.
void MakeSpanList(const CFlashParser& mode, PropertyDesc& desc, int position);

void MakeModeList(const CFlashParser& mode, PropertyDesc& desc, int mask);

// The codes of kFlashProp2012. Built-in units have a second set, chosen by kFlashProp2010.
inline constexpr MaskedCode kLowCodes2012[] = {{0, 0}, {1, 1}, {2, 2}};
inline constexpr MaskedCode kHighCodes2012[] = {{0, 3}, {1, 4}, {2, 5}};
MaskedCodes Codes2012(const CFlashParser& mode);
void MakeList2012(const CFlashParser& mode, PropertyDesc& desc, int mask);

// The codes of kFlashProp2010 in most external units.
inline constexpr MaskedCode kExternalCodes2010[] = {{0, 0}, {2, 8}, {1, 7}};

}  // namespace qvk::flash

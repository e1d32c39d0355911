// The ways of keeping a value that several layouts share: their "stored as" column.
#pragma once

#include "flash/modes/flash_parser.h"

namespace qvk::flash {

inline constexpr int kUnknownCode2012 = 0xFF;

template <int First, int Last>
inline constexpr int kLargestInField = (2 << (Last - First)) - 1;

// Outside the record a field that reaches bit 7 reads 0xFF, and any other all of its own bits.
template <int First, int Last>
int ReadField(const CFlashParser& mode, uint32_t id) {
  const int shifted = mode.ValueByte(id) >> First;
  return Last == 7 ? shifted : shifted & kLargestInField<First, Last>;
}

template <int First, int Last>
void WriteField(CFlashParser& mode, uint32_t id, int value) {
  mode.WriteBits(mode.index(id), ~(kLargestInField<First, Last> << First), value << First);
}

template <int First, int Last = First>
inline constexpr Storage kBits = {.read = ReadField<First, Last>,
                                  .write = WriteField<First, Last>,
                                  .largest = kLargestInField<First, Last>};

template <int First, int Last = First>
inline constexpr Storage kReadOnlyBits = {ReadField<First, Last>};

inline constexpr Storage kByte = kBits<0, 7>;

int ReadWord(const CFlashParser& mode, uint32_t id);
void WriteWord(CFlashParser& mode, uint32_t id, int value);
inline constexpr Storage kWord = {ReadWord, WriteWord, /*is16Bits=*/true};

int ReadLevelStep(const CFlashParser& mode, uint32_t id);
inline constexpr Storage kLevelStep = {ReadLevelStep};

// Code 8 is any even number; the odd numbers are the other codes, in their order.
int DecodeCode2005(int stored);
int EncodeCode2005(int code);
int ReadCode2005(const CFlashParser& mode, uint32_t id);
void WriteCode2005(CFlashParser& mode, uint32_t id, int code);
inline constexpr Storage kCode2005 = {ReadCode2005, WriteCode2005};

// It lies in the common flags byte, whose top two bits say whether it has two values or three.
bool HasThreeCodes2009(const CFlashParser& mode);
int ReadCode2009(const CFlashParser& mode, uint32_t id);
inline constexpr Storage kCode2009 = {ReadCode2009};

// External units keep the index of kFlashProp2010 in bits 4-5, with 1 and 2 exchanged.
int ReadSwappedIndex(const CFlashParser& mode, uint32_t id);
void WriteSwappedIndex(CFlashParser& mode, uint32_t id, int listIndex);
inline constexpr Storage kSwappedIndex = {ReadSwappedIndex, WriteSwappedIndex};

// Bits 0-2 hold an index into Codes2012. Some layouts clear the rest of the byte when they write.
int ReadIndexed2012(const CFlashParser& mode, uint32_t id);
void WriteIndexed2012(CFlashParser& mode, uint32_t id, int code);
void WriteIndexed2012AsByte(CFlashParser& mode, uint32_t id, int code);
inline constexpr Storage kIndexed2012 = {ReadIndexed2012, WriteIndexed2012};
inline constexpr Storage kIndexed2012Byte = {ReadIndexed2012, WriteIndexed2012AsByte};

}  // namespace qvk::flash

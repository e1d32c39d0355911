/* The properties of colour profiles (GX2 and GX3).
 *
 * A profile is a list of items, and a file keeps only some of them: not the camera model, the
 * camera's import blob or any grid. So open the file, set kPropCameraModelId, and then ask for
 * blocks. Set the model again after changing what the grids are made from.
 *
 * - Opening a file or stream whose length is 0 writes a fresh profile into it at once.
 * - QvkLxpCreateEmptyRef makes a version-2 profile for both kinds. Its write-back gives
 *   kErrFileNotFound.
 * - A profile with a wrong checksum opens, and then gives kErrChecksumMismatch for everything but
 *   sizes and reading its version. One damaged before its checksum gives it on write-back only.
 * - The status of a block is the bitwise OR of its items' statuses, so it can be 116.
 * - Without the colour module no grid is computed, so a block that needs one fails. */
#ifndef QVKLXP_PROFILE_PROPERTIES_H
#define QVKLXP_PROFILE_PROPERTIES_H

#include "linkage.h"

/* Profiles also have kPropCameraModelId. Setting it gives kErrPropertyUnavailable while
 * kPropItem1009 has no value, but sets the model all the same. */
enum QvkProfileProperty QVK_U32 {
  /* Set only, with any data: makes kItemMadeCustomData1 and kItemMadeCustomData2. */
  kPropMakeCustomData = 0x103,
  /* uint32_t, of which 16 bits are kept: kItemBaseCode. */
  kPropItem1009 = 0x114,
  /* ProfileWords. Missing words read as defaults. */
  kPropItems1030To1035 = 0x115,
  /* 32 bytes of text, with a NUL only if it is shorter: kItemText. */
  kPropItem1002Text = 0x200,
  /* Get only: the transfer block for the camera model. */
  kPropTransferData = 0xFF0001,
  /* The camera data block for the camera model. Setting it stores the block's items. */
  kPropCameraData = 0x1000203,
  /* Set only: the camera's own settings, which the grids of later blocks take in. */
  kPropCameraImport = 0x1000210,
  /* uint16_t. Setting it writes the document at once, and does not check the value. */
  kPropFileVersion = 0x40008001
};

/* Plus an item's id: that item as a property, at its exact size. */
#define kPropRawItemBase 0x40000000u

/* Added to an item's id, names a second item of the same type and size. In a set it can also be
 * added to kPropItem1009, kPropItems1030To1035 and kPropItem1002Text. */
#define kSecondItemFlag 0x8000u

/* As the param of a kPropCameraData get: the empty template in place of the block. */
#define kParamCameraDataTemplate 0xFFFFFFFFu

typedef struct ProfileWords {
  uint32_t Item1031;
  uint32_t Item1030;
  uint32_t Item1032;
  uint32_t Item1033;
  uint32_t Reserved[2];
  uint32_t Item1034; /* in a set, kProfileWordUnchanged leaves these two alone */
  uint32_t Item1035;
} ProfileWords;

#define kProfileWordUnchanged 0xFFFFFFFFu

/* The items that the library itself uses. A name that ends in 1 or 2 is that channel's. */
enum QvkProfileItem QVK_U32 {
  kItemCameraBlob = 0x0210,
  kItemModelId = 0x1001,
  kItemText = 0x1002,
  kItemBaseCode = 0x1009, /* uint16_t; picks defaults and the segment of the camera's blob */
  kItemNestedFirst = 0x100A,
  kItemNestedSecond = 0x100D,
  kItemNestedFirstAlias = 0x2001,
  kItemCustomFlag = 0x100C,

  /* Only in the blocks of classes 1 and 2. */
  kItemBlockTable300 = 0x1004,
  kItemBlockChannelTable = 0x1005,
  kItemBlockValues = 0x1007,
  kItemBlockFlags = 0x100B,

  kItemWord1030 = 0x1030,
  kItemWord1031 = 0x1031,
  kItemWord1032 = 0x1032,
  kItemWord1033 = 0x1033,
  kItemWord1034 = 0x1034,
  kItemWord1035 = 0x1035,

  /* What the grids are made from. */
  kItemFirstTable = 0x1018,  /* 300 bytes, required */
  kItemMiddleTable = 0x1065, /* 300 bytes, optional */
  kItemLastTable = 0x1019,   /* 300 bytes, required */
  kItemChannelTable1 = 0x1021,
  kItemChannelTable2 = 0x1029,
  kItemCustomData1 = 0x1023,
  kItemCustomData2 = 0x102B,
  kItemCustomDataFallback = 0x1010, /* answers a get of the two above that fails */
  kItemDefaultsToOne = 0x1011,      /* uint32_t; reads as 1 while it is missing */
  kItemCustomDataGX3For1 = 0x1061,
  kItemCustomDataGX3For2 = 0x1062,
  kItemFileTable1 = 0x1070,
  kItemFileTable2 = 0x1071,

  /* What is computed. */
  kItemMadeCustomData1 = 0x1020,
  kItemMadeCustomData2 = 0x1028,
  kItemGrid1 = 0x1022,
  kItemGrid2 = 0x102A,
  kItemComputedGrid1 = 0x1F00,
  kItemComputedGrid2 = 0x1F01,
  kItemExtraGrid = 0x1F02,
  kItemGrid33For1 = 0x1F04,
  kItemGrid33For2 = 0x1F03,

  /* The marks in a run of item records. */
  kItemScrambledBlock = 0x2FFF,
  kItemChecksum = 0xFFFE,
  kItemEnd = 0xFFFF
};

#endif

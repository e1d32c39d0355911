/* The handle, and the records and codes that the functions take. */
#ifndef QVKLXP_TYPES_H
#define QVKLXP_TYPES_H

#include "linkage.h"

typedef struct QvkLxpObject* QvkLxpRef;

/* A document kind: its extension's four characters, the first in the most significant byte. */
enum KindCode QVK_U32 {
  kKindSTB = 0x2E535442, /* flash settings */
  kKindGX2 = 0x2E475832, /* colour profile, version 2 */
  kKindGX3 = 0x2E475833, /* colour profile, version 3 */
  kKindTCD = 0x2E544344,
  kKindWBD = 0x2E574244,
  kKindMRK = 0x2E4D524B,
  kKindXMP = 0x2E584D50
};

/* How a path is opened, and the status when that fails. */
enum FileDisposition QVK_U32 {
  kFileCreateNew = 0,       /* kErrFileExists */
  kFileCreateAlways = 1,    /* kErrFileOpenFailed */
  kFileOpenExisting = 2,    /* kErrFileNotFound */
  kFileOpenAlways = 3,      /* kErrFileOpenFailed */
  kFileTruncateExisting = 4 /* kErrFileNotFound */
};

enum FileAccess QVK_U32 { kFileAccessRead = 0, kFileAccessWrite = 1, kFileAccessReadWrite = 2 };

enum QvkSeekOrigin QVK_U32 { kSeekCurrent = 0, kSeekBegin = 1, kSeekEnd = 2 };

enum QvkDataType QVK_U32 {
  kDataTypeString = 2,
  kDataTypeUInt8 = 6,
  kDataTypeUInt16 = 7,
  kDataTypeUInt32 = 9,
  kDataTypeByteBlock = 14,
  kDataTypeUInt16Array = 32,
  kDataTypeUInt32Array = 33,
  kDataTypeRecord32 = 102 /* a record of 32 bytes */
};

enum QvkDescAccess QVK_U32 {
  kDescAccessFixed = 0,     /* one fixed value, or none */
  kDescAccessList = 2,      /* Values lists what is allowed */
  kDescAccessRange = 0x1001 /* Values holds minimum, maximum and step */
};

enum QvkDescLimit QVK_U32 { kDescMaxValues = 128 };

/* The values that a property may take. */
typedef struct PropertyDesc {
  uint32_t Form; /* always 0 */
  uint32_t Access;
  uint32_t Count;
  uint32_t Values[kDescMaxValues];
} PropertyDesc;

/* A stream that the host implements. Each callback gets context and returns a status.
 *
 * read and write may handle fewer bytes than asked, and are then called again; a count of 0 is a
 * failure. Any callback may be null. Without getLength the stream counts as empty. Without seek it
 * can be written once, provided that nothing was read. A callback must not throw: that can end the
 * process. */
typedef struct StreamCallbacks {
  void* context;
  uint32_t(QVK_CALL* read)(void* context, uint32_t size, void* buffer, uint32_t* bytesRead);
  uint32_t(QVK_CALL* write)(void* context, uint32_t size, const void* buffer,
                            uint32_t* bytesWritten);
  uint32_t(QVK_CALL* seek)(void* context, int32_t offset, uint32_t origin);
  uint32_t(QVK_CALL* tell)(void* context, uint32_t* position);
  uint32_t(QVK_CALL* getLength)(void* context, uint32_t* length);
} StreamCallbacks;

#endif

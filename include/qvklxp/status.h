/* The statuses that the functions return. A failing host callback's own status is passed on. */
#ifndef QVKLXP_STATUS_H
#define QVKLXP_STATUS_H

#include "linkage.h"

enum QvkStatus QVK_U32 {
  kErrNone = 0,
  kErrCreateNewUnsupported = 1, /* the kind has no empty document */
  kErrWrongState = 2,           /* not initialised, initialised twice, or nothing to write */
  kErrOutOfMemory = 3,
  kErrNotSupported = 7,
  kErrNoContent = 10,
  kErrFileNotFound = 34,
  kErrFileExists = 43,
  kErrUnknownFormat = 44,
  kErrChecksumMismatch = 45,
  kErrPropertyUnavailable = 80,
  kErrBuildFailed = 81, /* a block could not be computed, or a value has the wrong form */
  kErrRecordMismatch = 83,
  kErrInvalidParameter = 96,
  kErrCannotEnumerate = 97,
  kErrBadDataSize = 100,
  kErrStreamCallbackMissing = 101,
  kErrFileNotOpen = 161,
  kErrFileOpenFailed = 163,
  kErrSeekFailed = 165,
  kErrTellFailed = 166,
  kErrReadFailed = 167,
  kErrWriteFailed = 168,
  kErrInvalidOpenMode = 171,
  kErrEndOfStream = 172
};

/* What QvkLxpRetain and QvkLxpRelease return in place of a count when they refuse. */
#define kRefCountInvalid 0xFFFFFFFFu

#endif

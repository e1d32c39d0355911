/* Writes one small document of each kind into the current folder. */
#include <stdio.h>
#include <stdlib.h>

#include "qvklxp/qvklxp.h"

/* One property to set. The value is borrowed, and its size is in bytes, with the terminating zero
   counted for texts. */
typedef struct {
  uint32_t id;
  uint32_t size;
  const void* value;
} Setting;

/* Works on true arrays only; for a pointer it would divide the pointer's own size. */
#define COUNT(array) (sizeof(array) / sizeof(array)[0])

/* Creates the document, applies the settings in order and saves it. The first failure ends the
   work and is the status reported. The file is created anew and no kind is passed, so the path is
   all that tells the library which kind to make. */
static int Save(const char* path, const Setting* settings, size_t count) {
  QvkLxpRef document = NULL;
  uint32_t status = QvkLxpCreateRef(path, kFileCreateAlways, kFileAccessWrite, &document);
  for (size_t i = 0; i < count && status == kErrNone; ++i) {
    status =
        QvkLxpSetPropertyData(document, settings[i].id, 0, settings[i].size, settings[i].value);
  }
  if (status == kErrNone) status = QvkLxpReflectProperty(document);
  /* Runs after success and failure alike, so a document that was opened is not leaked when a
     setting is refused. */
  QvkLxpRelease(document);
  if (status != kErrNone) fprintf(stderr, "%s: cannot save, status %u\n", path, status);
  return status == kErrNone;
}

/* For the kinds that the library only reads. */
static int WriteBytes(const char* path, const void* bytes, size_t size) {
  FILE* file = fopen(path, "wb");
  if (!file) return 0;
  const size_t written = fwrite(bytes, 1, size, file);
  /* Buffered bytes may reach the disk only on closing, so the result of fclose counts too. It
     stands first so that the file is closed even after a short write. */
  return fclose(file) == 0 && written == size;
}

int main(void) {
  /* These values are static because the static tables below hold their addresses, and C wants
     constant initialisers there. */
  static const uint8_t kManualMode = 1;
  static const uint32_t kBaseCode = 129;
  static const uint32_t kModel = kCameraModelWbd09;
  static const Setting kFlash[] = {{kFlashPropMode, sizeof kManualMode, &kManualMode}};
  static const Setting kProfile[] = {{kPropItem1002Text, sizeof "Evening", "Evening"},
                                     {kPropItem1009, sizeof kBaseCode, &kBaseCode}};
  static const Setting kWbd[] = {{kPropCameraModelId, sizeof kModel, &kModel},
                                 {kPropDataName, sizeof "Shade", "Shade"}};
  static const Setting kXmp[] = {{kXmpPropDcTitle, sizeof "Untitled", "Untitled"},
                                 {kXmpPropDcCreator, sizeof "Doe, Jane", "Doe, Jane"}};
  /* Big-endian: 4 bytes of version and 75 values of 2 bytes make 154. The first three values are
     16, 32 and 64, and the rest are zero. */
  static const uint8_t kTcd[154] = {0, 0, 0, 2, 0, 16, 0, 32, 0, 64}; /* version 2, 75 values */
  static const char kMrk[] = "[JOB]\n<IMG SRC = \"harbour.jpg\">\n<DAT SRC = \"harbour.txt\">\n";

  /* The chain stops at the first failure, so the files after it are not written. */
  const int saved = QvkLxpInitialize() == kErrNone && Save("flash.stb", kFlash, COUNT(kFlash)) &&
                    Save("evening.gx2", kProfile, COUNT(kProfile)) &&
                    Save("evening.gx3", kProfile, COUNT(kProfile)) &&
                    Save("shade.wbd", kWbd, COUNT(kWbd)) && Save("photo.xmp", kXmp, COUNT(kXmp)) &&
                    WriteBytes("curve.tcd", kTcd, sizeof kTcd) &&
                    WriteBytes("order.mrk", kMrk, sizeof kMrk - 1);
  QvkLxpTerminate();
  return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}

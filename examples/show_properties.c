/* Prints the properties of documents of any kind.  usage: show_properties FILE... */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qvklxp/qvklxp.h"

enum { kMostBytesShown = 16 };

/* The ids worth asking for. A document answers only those of its own kind. */
static const struct {
  /* Both ends belong to the range. */
  uint32_t first;
  uint32_t last;
  const char* label;
} kRanges[] = {
    {kPropCameraModelId, kPropCameraModelId, "camera model"},
    {kPropDataName, kPropDataName, "name"},
    {kPropDataBlock, kPropDataBlock, "data block"},
    {kFlashPropMode, kFlashPropUnitKind, "flash setting"},
    {kPropFileVersion, kPropFileVersion, "file version"},
    {kPropRawItemBase, kPropRawItemBase + kSecondItemFlag - 1, "profile item"},
    {kXmpPropDcContributor, kXmpPropIptcExtRegOrgId, "XMP property"},
};

static void PrintValue(uint32_t type, const unsigned char* value, uint32_t size) {
  if (type == kDataTypeString) {
    /* The precision bounds the read, so the text need not end in a zero within its size. */
    printf(" \"%.*s\"", (int)size, (const char*)value);
  } else if (type == kDataTypeUInt8 || type == kDataTypeUInt16 || type == kDataTypeUInt32) {
    /* The bytes fill the number from its low end, which holds on a little-endian host: a 16-bit
       0x0102 is stored as 02 01 and prints as 0x102. Starting from zero clears the bytes that a
       shorter value leaves out. */
    uint32_t number = 0;
    memcpy(&number, value, size < sizeof number ? size : sizeof number);
    printf(" 0x%X", (unsigned)number);
  } else {
    for (uint32_t i = 0; i < size && i < kMostBytesShown; ++i) printf(" %02X", value[i]);
    if (size > kMostBytesShown) printf(" ... (%u bytes)", (unsigned)size);
  }
  printf("\n");
}

/* Prints the property unless it is an empty text. Returns 0 when the document does not have it. */
static int PrintProperty(QvkLxpRef document, uint32_t id, uint32_t param, const char* label) {
  uint32_t type = 0;
  uint32_t size = 0;
  /* A size of zero counts as not having the property, so the allocation below is never empty and
     value[0] can be read. */
  if (QvkLxpGetPropertySize(document, id, param, &type, &size) != kErrNone || size == 0) return 0;
  unsigned char* value = malloc(size);
  /* Running out of memory also counts as not found; free accepts the null pointer. */
  const int found = value && QvkLxpGetPropertyData(document, id, param, size, value) == kErrNone;
  /* An empty text is skipped in print but still returns 1, so an empty source name does not end
     the loop in PrintDocument that counts through them. */
  if (found && (type != kDataTypeString || value[0] != 0)) {
    printf("  %-13s 0x%08X =", label, (unsigned)id);
    PrintValue(type, value, size);
  }
  free(value);
  return found;
}

static uint32_t PrintDocument(const char* path) {
  QvkLxpRef document = NULL;
  const uint32_t status = QvkLxpCreateRef(path, kFileOpenExisting, kFileAccessRead, &document);
  if (status != kErrNone) return status;
  printf("%s\n", path);
  for (size_t i = 0; i < sizeof kRanges / sizeof kRanges[0]; ++i) {
    /* Asks for every id in the range and ignores refusals, as most ids belong to other kinds. The
       last id must be below UINT32_MAX, or the loop would not end. */
    for (uint32_t id = kRanges[i].first; id <= kRanges[i].last; ++id) {
      PrintProperty(document, id, 0, kRanges[i].label);
    }
  }
  /* Source names share one id and are told apart by the parameter. Their number is not asked for;
     the first index without a name ends the loop. */
  uint32_t index = 0;
  while (PrintProperty(document, kPropSourceName, index, "source name")) ++index;
  QvkLxpRelease(document);
  return kErrNone;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: show_properties FILE...\n");
    return EXIT_FAILURE;
  }
  uint32_t status = QvkLxpInitialize();
  /* The first file that cannot be opened ends the run, so the files after it are not shown and the
     exit code is a failure. */
  for (int i = 1; i < argc && status == kErrNone; ++i) {
    status = PrintDocument(argv[i]);
    if (status != kErrNone) fprintf(stderr, "%s: cannot open, status %u\n", argv[i], status);
  }
  QvkLxpTerminate();
  return status == kErrNone ? EXIT_SUCCESS : EXIT_FAILURE;
}

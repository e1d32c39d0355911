/* Prints the properties of a document.  usage: show_properties FILE */
#include <stdio.h>
#include <stdlib.h>

#include "qvklxp/qvklxp.h"

/* Returns 0 when the document has no such property. */
static int PrintProperty(QvkLxpRef document, uint32_t id, uint32_t param) {
  uint32_t type = 0;
  uint32_t size = 0;
  if (QvkLxpGetPropertySize(document, id, param, &type, &size) != kErrNone || size == 0) return 0;
  unsigned char* value = malloc(size);
  const int found = value && QvkLxpGetPropertyData(document, id, param, size, value) == kErrNone;
  if (found) {
    printf("  0x%07X:", (unsigned)id);
    if (type == kDataTypeString) {
      printf(" \"%.*s\"", (int)size, (const char*)value);
    } else {
      for (uint32_t i = 0; i < size; ++i) printf(" %02X", value[i]);
    }
    printf("\n");
  }
  free(value);
  return found;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: show_properties FILE\n");
    return EXIT_FAILURE;
  }
  QvkLxpRef document = NULL;
  uint32_t status = QvkLxpInitialize();
  if (status == kErrNone) {
    status = QvkLxpCreateRef(argv[1], kFileOpenExisting, kFileAccessRead, &document);
  }
  if (status == kErrNone) {
    PrintProperty(document, kPropCameraModelId, 0);
    PrintProperty(document, kPropDataName, 0);
    PrintProperty(document, kPropDataBlock, 0);
    for (uint32_t i = 0; PrintProperty(document, kPropSourceName, i);) ++i;
    QvkLxpRelease(document);
  } else {
    fprintf(stderr, "%s: cannot be opened (status %u)\n", argv[1], (unsigned)status);
  }
  QvkLxpTerminate();
  return status == kErrNone ? EXIT_SUCCESS : EXIT_FAILURE;
}

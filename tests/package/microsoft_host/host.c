#include <qvklxp/qvklxp.h>

/* The exit code when all went well: not 0, which a program that never ran could give too. */
enum { kPassed = 42 };

/* There is no C runtime, so the system starts the program here. */
int Start(void) {
  QvkLxpRef ref = NULL;
  uint32_t model = 0;
  uint32_t status = QvkLxpInitialize();
  if (!status) status = QvkLxpCreateEmptyRef(kKindGX2, kProfileClass3Model01, &ref);
  if (!status) status = QvkLxpGetPropertyData(ref, kPropCameraModelId, 0, sizeof model, &model);
  if (!status) status = QvkLxpRelease(ref);
  if (!status) status = QvkLxpTerminate();
  return status == kErrNone && model == kProfileClass3Model01 ? kPassed : 1;
}

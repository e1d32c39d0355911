#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "qvklxp/qvklxp.h"

// Every test starts with the library initialised, and must leave it so.
int main(int argc, char** argv) {
  if (QvkLxpInitialize() != kErrNone) return EXIT_FAILURE;
  const int result = doctest::Context(argc, argv).run();
  QvkLxpTerminate();
  return result;
}

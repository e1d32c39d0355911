#include "os/debugger.h"

namespace qvk::os {
namespace {

DebuggerListener testListener = nullptr;

DebuggerListener Channel() { return testListener ? testListener : SystemDebuggerChannel(); }

}  // namespace

bool DebuggerMayListen() { return Channel() != nullptr; }

void WriteToDebugger(const char* line) {
  if (const DebuggerListener channel = Channel()) channel(line);
}

void SetDebuggerListener(DebuggerListener listener) { testListener = listener; }

}  // namespace qvk::os

#include "support/debugger_log.h"

#include "os/debugger.h"

namespace qvk::test {
namespace {

DebuggerLog* current = nullptr;

}  // namespace

DebuggerLog::DebuggerLog() {
  current = this;
  os::SetDebuggerListener([](const char* line) { current->lines.emplace_back(line); });
}

DebuggerLog::~DebuggerLog() { os::SetDebuggerListener(nullptr); }

}  // namespace qvk::test

#pragma once

#include <string>
#include <vector>

namespace qvk::test {

// Collects the lines sent to the debugger channel while it lives. Only in internal_tests.
struct DebuggerLog {
  DebuggerLog();
  DebuggerLog(const DebuggerLog&) = delete;
  DebuggerLog& operator=(const DebuggerLog&) = delete;
  ~DebuggerLog();

  std::vector<std::string> lines;
};

}  // namespace qvk::test

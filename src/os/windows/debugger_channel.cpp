#include <windows.h>

#include "os/debugger.h"

namespace qvk::os {

// Monitors read the channel without attaching to the process, so somebody may always be listening.
DebuggerListener SystemDebuggerChannel() {
  return [](const char* line) { OutputDebugStringA(line); };
}

}  // namespace qvk::os

#include "os/debugger.h"

namespace qvk::os {

DebuggerListener SystemDebuggerChannel() { return nullptr; }

}  // namespace qvk::os

#pragma once

namespace qvk::os {

// False when a line would reach nobody, so that it need not be formatted.
bool DebuggerMayListen();

void WriteToDebugger(const char* line);

// Lets a test take the lines in place of the system's channel; null ends that.
using DebuggerListener = void (*)(const char* line);
void SetDebuggerListener(DebuggerListener listener);

// The system's own channel, or null where it has none.
DebuggerListener SystemDebuggerChannel();

}  // namespace qvk::os

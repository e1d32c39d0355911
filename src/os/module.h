#pragma once

#include <string_view>

namespace qvk::os {

// A plain handle, so that no static destructor unloads a module under the system's loader lock.
using Module = struct LoadedModule*;
using ModuleEntry = void (*)();

// Loads NAME.dll or libNAME.so by its full path in this library's folder; the system's search
// path is never consulted. The name is ASCII. Null when that fails.
Module LoadLibraryBesideModule(std::string_view name);

ModuleEntry FindModuleEntry(Module module, const char* name);

void UnloadModule(Module module);

}  // namespace qvk::os

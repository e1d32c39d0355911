#include "os/module.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <string>

namespace qvk::os {
namespace {

// The absolute folder of the file that holds this code, or an empty text.
std::string OwnFolder() {
  Dl_info info{};
  link_map* self = nullptr;
  if (dladdr1(reinterpret_cast<void*>(&OwnFolder), &info, reinterpret_cast<void**>(&self),
              RTLD_DL_LINKMAP) == 0) {
    return {};
  }
  std::array<char, PATH_MAX + 1> path{};
  const bool isProgram = self->l_name[0] == '\0';
  if (!isProgram) {
    // Unlike the module's name, its origin is still right after the host has changed directory.
    return dlinfo(self, RTLD_DI_ORIGIN, path.data()) == 0 ? path.data() : "";
  }
  if (readlink("/proc/self/exe", path.data(), PATH_MAX) <= 0) return {};
  const std::string_view program = path.data();
  return std::string(program.substr(0, program.rfind('/')));
}

}  // namespace

Module LoadLibraryBesideModule(std::string_view name) {
  std::string path = OwnFolder();
  if (!path.starts_with('/')) return nullptr;
  path.append("/lib").append(name).append(".so");
  return static_cast<Module>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

ModuleEntry FindModuleEntry(Module module, const char* name) {
  return reinterpret_cast<ModuleEntry>(dlsym(module, name));
}

void UnloadModule(Module module) { dlclose(module); }

}  // namespace qvk::os

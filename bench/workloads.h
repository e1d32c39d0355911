#pragma once

#include <cstdint>
#include <string>

#include "core/bytes.h"

namespace qvk::bench {

// The kinds whose cost must grow in step with their input.
struct GrowingKind {
  const char* name;
  uint32_t code;
  Bytes (*make)(size_t size);
};

std::span<const GrowingKind> GrowingKinds();

// Opens the document from memory and releases it; ends the program when it does not open.
void OpenAndRelease(uint32_t kind, Bytes& document);

// Registers every benchmark, under the names that the report asks for.
void RegisterWorkloads();

}  // namespace qvk::bench

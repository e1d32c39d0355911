#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "core/internal_ref.h"
#include "core/status.h"
#include "qvklxp/types.h"
#include "stream/stream.h"

namespace qvk {

// One document. It gets either CreateNew or Parse, once, and then any of the other calls.
// Exceptions may leave it: the parse handle turns them into statuses.
class CQvkFileParser {
 public:
  virtual ~CQvkFileParser() = default;

  virtual Status CreateNew(uint32_t /*cameraModelId*/) { return kErrCreateNewUnsupported; }
  virtual Status Parse(CQvkStream& stream) = 0;
  virtual Status Reflect() = 0;
  virtual Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType,
                                 uint32_t& size) = 0;
  // out arrives filled with zeros.
  virtual Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) = 0;
  virtual Status GetPropertyDesc(uint32_t /*id*/, PropertyDesc& /*desc*/) {
    return kErrNotSupported;
  }
  virtual Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) = 0;

 protected:
  // Held from Parse on by the parsers that write back.
  InternalRef<CQvkStream> stream_;
};

// A document that is never written: it keeps no stream, and accepts and ignores every set.
class ReadOnlyFileParser : public CQvkFileParser {
 public:
  Status Reflect() final { return kErrNotSupported; }
  Status SetPropertyData(uint32_t, uint32_t, ByteView) final { return kErrNone; }
};

}  // namespace qvk

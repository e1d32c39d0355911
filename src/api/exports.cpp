// The exported functions. A host's pointers are checked here and go on as references and spans.
#include <memory>
#include <string>
#include <utility>

#include "api/object_registry.h"
#include "api/parse_handle.h"
#include "profile/colour_library.h"
#include "qvklxp/qvklxp.h"
#include "stream/callback_stream.h"
#include "stream/memory_stream.h"

namespace qvk {
namespace {

// Null while the library is not initialised. A plain pointer, so that it outlives the static
// destructors of a host that releases its handles from one.
ObjectRegistry* registry = nullptr;

CQvkParse* AsParseHandle(QvkLxpRef ref) {
  auto* const object = reinterpret_cast<CQvkObject*>(ref);
  if (!object || object->GetObjectType() != kObjectTypeParse) return nullptr;
  return static_cast<CQvkParse*>(object);
}

// The steps that all create functions share.
template <typename Initializer>
Status CreateHandle(QvkLxpRef* out, Initializer initialize) {
  if (!out) return kErrInvalidParameter;
  *out = nullptr;
  if (!registry) return kErrWrongState;
  return Guarded([&]() -> Status {
    const InternalRef<CQvkParse> handle = MakeObject<CQvkParse>();
    if (const Status status = initialize(*handle)) return status;
    registry->Add(handle.get());
    handle->Retain();
    *out = reinterpret_cast<QvkLxpRef>(static_cast<CQvkObject*>(handle.get()));
    return kErrNone;
  });
}

// The steps that all property functions share.
template <typename Call>
Status CallHandle(QvkLxpRef ref, bool pointersAreValid, Call call) {
  if (!registry) return kErrWrongState;
  CQvkParse* const handle = AsParseHandle(ref);
  if (!handle || !pointersAreValid) return kErrInvalidParameter;
  return call(*handle);
}

InternalRef<CQvkStream> CreateUserStream(const StreamCallbacks& callbacks) {
  return MakeObject<CQvkIStream>(callbacks);
}

std::u16string ToUtf16(std::basic_string_view<QvkWideChar> text) {
  return {text.begin(), text.end()};
}

}  // namespace
}  // namespace qvk

using namespace qvk;

uint32_t QVK_CALL QvkLxpInitialize() {
  if (registry) return kErrWrongState;
  return Guarded([] {
    auto fresh = std::make_unique<ObjectRegistry>();
    LoadColourLibrary();
    registry = fresh.release();
    return kErrNone;
  });
}

uint32_t QVK_CALL QvkLxpTerminate() {
  const std::unique_ptr<ObjectRegistry> old(std::exchange(registry, nullptr));
  UnloadColourLibrary();
  return kErrNone;
}

uint32_t QVK_CALL QvkLxpRetain(QvkLxpRef ref) {
  CQvkParse* const handle = AsParseHandle(ref);
  return handle ? handle->Retain() : kRefCountInvalid;
}

uint32_t QVK_CALL QvkLxpRelease(QvkLxpRef ref) {
  CQvkParse* const handle = AsParseHandle(ref);
  if (!handle) return kRefCountInvalid;
  // Before the handle goes: afterwards another thread's new handle may have the same address.
  if (registry && handle->GetRefCount() == 1) registry->Remove(handle);
  return handle->Release();
}

uint32_t QVK_CALL QvkLxpCreateRef(const char* path, uint32_t disposition, uint32_t access,
                                  QvkLxpRef* out) {
  return CreateHandle(out, [&](CQvkParse& handle) {
    return path ? handle.Initialize(path, disposition, access) : kErrInvalidParameter;
  });
}

uint32_t QVK_CALL QvkLxpCreateRefEx(const QvkWideChar* path, uint32_t disposition, uint32_t access,
                                    QvkLxpRef* out) {
  return CreateHandle(out, [&](CQvkParse& handle) {
    return path ? handle.Initialize(ToUtf16(path), disposition, access) : kErrInvalidParameter;
  });
}

uint32_t QVK_CALL QvkLxpCreateEmptyRef(uint32_t kindCode, uint32_t cameraModelId, QvkLxpRef* out) {
  return CreateHandle(
      out, [&](CQvkParse& handle) { return handle.InitializeEmpty(kindCode, cameraModelId); });
}

uint32_t QVK_CALL QvkLxpCreateRefWithStream(const StreamCallbacks* callbacks, uint32_t kindCode,
                                            QvkLxpRef* out) {
  return CreateHandle(out, [&](CQvkParse& handle) -> Status {
    if (!callbacks) return kErrInvalidParameter;
    return handle.Initialize(kindCode, *CreateUserStream(*callbacks));
  });
}

uint32_t QVK_CALL QvkLxpCreateRefFromUserBuffer(void* buffer, uint32_t size, uint32_t kindCode,
                                                uint32_t /*reserved*/, QvkLxpRef* out) {
  if (!buffer || size == 0) return kErrInvalidParameter;
  return Guarded([&] {
    const auto stream =
        MakeObject<CQvkMemoryStream>(MutableBytes(static_cast<uint8_t*>(buffer), size));
    return CreateHandle(out,
                        [&](CQvkParse& handle) { return handle.Initialize(kindCode, *stream); });
  });
}

uint32_t QVK_CALL QvkLxpGetPropertySize(QvkLxpRef ref, uint32_t id, uint32_t param,
                                        uint32_t* dataType, uint32_t* size) {
  return CallHandle(ref, dataType && size, [&](CQvkParse& handle) {
    return handle.GetPropertySize(id, param, *dataType, *size);
  });
}

uint32_t QVK_CALL QvkLxpGetPropertyData(QvkLxpRef ref, uint32_t id, uint32_t param, uint32_t size,
                                        void* data) {
  return CallHandle(ref, data || size == 0, [&](CQvkParse& handle) {
    return handle.GetPropertyData(id, param, {static_cast<uint8_t*>(data), size});
  });
}

uint32_t QVK_CALL QvkLxpSetPropertyData(QvkLxpRef ref, uint32_t id, uint32_t param, uint32_t size,
                                        const void* data) {
  return CallHandle(ref, data || size == 0, [&](CQvkParse& handle) {
    return handle.SetPropertyData(id, param, {static_cast<const uint8_t*>(data), size});
  });
}

uint32_t QVK_CALL QvkLxpGetPropertyDesc(QvkLxpRef ref, uint32_t id, PropertyDesc* desc) {
  return CallHandle(ref, desc != nullptr,
                    [&](CQvkParse& handle) { return handle.GetPropertyDesc(id, *desc); });
}

uint32_t QVK_CALL QvkLxpReflectProperty(QvkLxpRef ref) {
  CQvkParse* const handle = AsParseHandle(ref);
  return handle ? handle->ReflectProperty() : kErrInvalidParameter;
}

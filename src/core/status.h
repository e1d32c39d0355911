#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>

#include "qvklxp/status.h"

namespace qvk {

// One of QvkStatus, or whatever a host's callback returned. Only kErrNone is 0.
using Status = uint32_t;

// Carries a status out of code that has no result to return it in.
class CQvkException : public std::exception {
 public:
  explicit CQvkException(Status status) : code(status) {}

  Status code;
};

// Runs an operation that returns a status, and turns whatever it throws into one.
template <typename Operation>
Status Guarded(Operation&& operation) noexcept {
  try {
    return operation();
  } catch (const CQvkException& exception) {
    return exception.code;
  } catch (const std::bad_alloc&) {
    return kErrOutOfMemory;
  } catch (const std::length_error&) {
    return kErrOutOfMemory;
  } catch (...) {
    return kErrWrongState;
  }
}

}  // namespace qvk

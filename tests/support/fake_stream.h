#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "qvklxp/qvklxp.h"

namespace qvk::test {

// A host's stream over bytes in memory, which can be told to misbehave.
struct FakeStream {
  // A status that the library never makes up by itself.
  static constexpr uint32_t kHostFailure = 0x7001;

  explicit FakeStream(std::vector<uint8_t> initial = {});
  FakeStream(const FakeStream&) = delete;
  FakeStream& operator=(const FakeStream&) = delete;

  StreamCallbacks callbacks;  // set a member to null before the document is opened to leave it out
  std::vector<uint8_t> content;
  size_t position = 0;

  uint32_t readStatus = kErrNone;
  uint32_t writeStatus = kErrNone;
  uint32_t seekStatus = kErrNone;
  uint32_t lengthStatus = kErrNone;
  uint32_t mostPerCall = UINT32_MAX;  // bytes that one read or write moves
  uint32_t countSurplus = 0;          // added to the count that a read or write reports
  std::optional<uint32_t> claimedLength;

  int calls = 0;
  int writes = 0;
  int failingCall = -1;  // the call, counted from 0, that gives kHostFailure
};

}  // namespace qvk::test

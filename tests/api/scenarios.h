// One whole piece of a host's work for each kind of document: open, change, read and save.
#pragma once

#include <string>
#include <vector>

#include "support/bytes.h"
#include "support/fake_stream.h"

namespace qvk::test {

struct Step {
  enum Action { kSet, kGet, kSave };

  Action action;
  uint32_t id = 0;
  Bytes value = {};
};

struct Scenario {
  std::string label;
  uint32_t kind;
  Bytes file;
  std::vector<Step> steps;
  uint32_t emptyForModel = 0;  // other than 0: the document starts empty, without a stream
};

std::vector<Scenario> Scenarios();

// Plays a scenario once, like a host that repeats a call which has failed. It takes all of its own
// memory beforehand and makes no assertion, so that it can run under faults and on any thread.
class Player {
 public:
  explicit Player(const Scenario& scenario);

  // False when some call failed twice.
  bool Play();

  FakeStream stream;
  Bytes answers;  // what the gets gave, one after the other
  int failedCalls = 0;

 private:
  uint32_t Open();
  uint32_t Perform(const Step& step);
  uint32_t Get(uint32_t id);

  const Scenario& scenario_;
  QvkLxpRef document_ = nullptr;
};

}  // namespace qvk::test

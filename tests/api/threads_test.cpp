/*
 * Plays each scenario on four threads at once, 20 rounds each, and compares every round with a
 * reference played beforehand. The threads just count their good rounds, and the test's own thread
 * checks the counts.
 */
#include <thread>

#include "api/scenarios.h"

namespace qvk::test {

TEST_CASE("threads that each use their own handles do not disturb one another") {
  constexpr int kThreads = 4;
  constexpr int kRounds = 20;
  for (const Scenario& scenario : Scenarios()) {
    CAPTURE(scenario.label);
    Player reference(scenario);
    REQUIRE(reference.Play());

    const auto playRounds = [&](int& goodRounds) {
      for (int round = 0; round < kRounds; ++round) {
        Player player(scenario);
        goodRounds += player.Play() && player.failedCalls == 0 &&
                      player.answers == reference.answers &&
                      player.stream.content == reference.stream.content;
      }
    };
    std::vector<int> goodRounds(kThreads);
    std::vector<std::jthread> threads;
    for (int& count : goodRounds) threads.emplace_back(playRounds, std::ref(count));
    // Destroying a jthread joins it, so the counts are final before they are read.
    threads.clear();
    CHECK(goodRounds == std::vector<int>(kThreads, kRounds));
  }
}

}  // namespace qvk::test

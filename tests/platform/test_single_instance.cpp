/*
 * Checks that a TlvSingleInstance keyed by a name and a folder lets only its first holder claim
 * it. A later copy can signal that holder, which sees the request exactly once, and the claim is
 * free again after the holder is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/lvSingleInstance.h"

namespace glyphora {
namespace {

TEST(SingleInstance, SecondCopyFindsTheFirstAndAsksItToComeForward) {
  // The folder name carries the process id, so runs of the test at the same time use different
  // folders.
  auto dir = std::filesystem::temp_directory_path() / ("glyphora-si-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    TlvSingleInstance first("Glyphora test", dir);
    ASSERT_TRUE(first.First());
    // Before any copy has signalled, there is no request to see.
    EXPECT_FALSE(first.PollRaiseRequest());
    TlvSingleInstance second("Glyphora test", dir);
    EXPECT_FALSE(second.First());
    EXPECT_TRUE(second.SignalFirst());
    EXPECT_TRUE(first.PollRaiseRequest());
    // Polling consumes the request, so a second poll right after finds none.
    EXPECT_FALSE(first.PollRaiseRequest());
  }
  TlvSingleInstance again("Glyphora test", dir);  // the lock is free once the first ends
  EXPECT_TRUE(again.First());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace glyphora

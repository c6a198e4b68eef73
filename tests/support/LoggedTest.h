#pragma once
// A test fixture whose logs go to a fresh folder for each test.

#include "GDebugEngine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace testsupport
{
class LoggedTest : public ::testing::Test
{
  protected:
    void SetUp() override { GetDebug().Initialise(Home.Path); }
    void TearDown() override { GetDebug().Shutdown(); }
    std::string DebugText() const { return ReadFile(Home / "debug/debug.txt"); }
    std::string ErrorText() const { return ReadFile(Home / "debug/errors.txt"); }
    TempFolder Home;
};
} // namespace testsupport

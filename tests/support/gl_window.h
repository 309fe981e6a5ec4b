// A 640x480 OpenGL window for tests that draw: opened once per test program
// (SDL 1.2 has one window per process), with the game's rest GL state set
// again before each test.
#pragma once
#include <gtest/gtest.h>

class GlWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
};

// Opens the window if no test opened it yet; returns 0 on success.
int open_test_window();

/*
 * Each test runs on a fresh headless platform driven by the fixture's fake clock, with the
 * recorded message boxes emptied first.
 */
#pragma once
// Shared fixture pieces: the headless platform with a fake clock.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/headless/display_headless.h"
#include "platform/headless/msgbox_headless.h"
#include "platform/headless/window_headless.h"
#include "platform/platform.h"

class HeadlessTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::Init(platform::Backend::Headless);
    platform::SetClock(&clock);
    // Boxes recorded by earlier tests would otherwise still be counted by this one.
    platform::RecordedBoxes().clear();
  }
  void TearDown() override {
    // The platform holds the address of this fixture's clock, so it is dropped before the fixture
    // goes away.
    platform::SetClock(nullptr);
    platform::Shutdown();
  }
  platform::HeadlessWindow& Window() { return *platform::GetHeadlessWindow(); }
  platform::HeadlessDisplay& Display() { return *platform::GetHeadlessDisplay(); }

  platform::FakeClock clock{1000000};  // starts at 1 s
};

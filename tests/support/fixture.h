// Every test starts from a fresh process state: the runtime on the virtual clock and every
// singleton reset. Derive test fixtures from GameTest.
#pragma once

#include <gtest/gtest.h>

#include "support/process_state.h"

namespace support {

// Gives the display layer the skin's image index, as start-up does.
void installSkinImageIndex();

// Moves the runtime's virtual clock on by ms, running the frames and timers that fall due.
void advance(double ms);

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }
    void TearDown() override { resetProcessState(); }
};

}  // namespace support

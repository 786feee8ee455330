#pragma once
// Every GUI test runs on a simulated machine of its own.
#include <gtest/gtest.h>

#include "TestMachine.h"

namespace testing_support {

class GuiTest : public testing::Test {
 protected:
  TestMachine machine_{"sata-ssd"};
};

}  // namespace testing_support

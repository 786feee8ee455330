/*
 * Runs the GoogleTest suite inside one GUI application object.
 */
#include <gtest/gtest.h>

#include "support/GuiTestApplication.h"

// The application is a local, so it outlives the tests.
int main(int argc, char** argv) {
  testing_support::GuiTestApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

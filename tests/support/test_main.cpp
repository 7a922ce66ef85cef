// Common test entry: every test starts headless with a virtual clock and a fixed seed.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/headless.h"
#include "shared/basic.h"

namespace {
class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        plat::UseHeadless();
        plat::UseVirtualClock(true);
        bb::rng::Seed(12345);
    }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);
    return RUN_ALL_TESTS();
}

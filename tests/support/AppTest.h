#pragma once

#include <gmock/gmock.h>

#include "support/Harness.h"

namespace volleyn {

/// A test inside a running Application, whose scene is empty unless the fixture's constructor has filled
/// `options.scenes`. It fails on any fault that it has not taken.
class AppTest : public testing::Test, public Harness {
protected:
    void SetUp() override { Launch(); }

    void TearDown() override {
        ShutDown();
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }
};

}  // namespace volleyn

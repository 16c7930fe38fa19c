/*
 * platform_environment.cpp --
 *
 *	Starts the platform once for the test program, before any test:
 *	with the default 24-bit device, or with a palette device when the
 *	program is built with ZEL_TEST_PALETTE_DEVICE.
 */
#include "port_fixture.h"

namespace {

class Platform : public ::testing::Environment {
  public:
    void SetUp() override
    {
#ifdef ZEL_TEST_PALETTE_DEVICE
        StartPlatform(true);
#else
        StartPlatform(false);
#endif
    }
};

const auto *platform = ::testing::AddGlobalTestEnvironment(new Platform);

} // namespace

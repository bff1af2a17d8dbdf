/*
 * Checks the split of display names into local and remote, then points $DISPLAY at a remote, an
 * unserved and an unset display and expects the probe to report no GLX for them.
 */
#include "basictools/platform/DisplayProbe.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::Platform {
namespace {

TEST(DisplayProbe, OnlyAnotherMachinesNameMakesADisplayRemote)
{
    // In "::1:0" the host itself holds colons, so it counts as loopback only if the last colon
    // ends the host.
    const struct {
        const char* display;
        bool remote;
    } cases[] = {
        {":0", false},
        {":1.0", false},
        {"unix:0", false},
        {"localhost:10.0", false},
        {"127.0.0.1:0", false},
        {"[::1]:0", false},
        {"::1:0", false},
        {"tcp/localhost:0", false},
        {"workstation:0", false},
        {"WorkStation.example.org:0.0", false},
        {"workstation.example.org:1", false},
        {"far.example.org:0", true},
        {"tcp/far:0", true},
        {"far::0", true},
        {"10.1.2.3:0", true},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRemoteDisplay(c.display, "workstation.example.org"), c.remote) << c.display;
    // An unknown local name must not make other hosts local.
    EXPECT_TRUE(IsRemoteDisplay("far:0", "")) << "this machine without a name";
}

TEST(DisplayProbe, ARemoteDisplayIsNotAskedAndAnAbsentOneHasNoGlx)
{
    Testing::ScopedEnvironment environment;
    environment.Set("DISPLAY", "far.example.org:0");
    DisplayFacts facts = ProbeDisplay();
    EXPECT_EQ(facts.name, "far.example.org:0");
    EXPECT_TRUE(facts.remote);
    EXPECT_FALSE(facts.glx);

    // The empty host makes this display local; the missing GLX relies on no X server running under
    // that number.
    environment.Set("DISPLAY", ":98765");
    facts = ProbeDisplay();
    EXPECT_FALSE(facts.remote);
    EXPECT_FALSE(facts.glx);

    environment.Set("DISPLAY", std::nullopt);
    facts = ProbeDisplay();
    EXPECT_EQ(facts.name, "");
    EXPECT_FALSE(facts.glx);
}

}  // namespace
}  // namespace Velmara::Platform

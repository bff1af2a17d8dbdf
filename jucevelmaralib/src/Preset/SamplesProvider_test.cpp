/*
 * Checks that asking for the samples folder creates it below the user data folder, and that the
 * provider hands back the manager pointer it was given. The data folder is redirected to a
 * temporary one through XDG_DATA_HOME.
 */
#include "jucevelmaralib/src/Preset/SamplesProvider.h"

#include "jucevelmaralib/src/Preset/testing/FakeSamplesManager.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(SamplesProvider, TheSampleRootIsMadeInTheUserDataFolderWhenAskedFor)
{
    Velmara::Testing::TempFolder root;
    Velmara::Testing::ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", root.Path().string());
    const SamplesProvider provider;
    const std::filesystem::path expected = root.Path() / "Velmara/TessaroCenter/Samples";
    // Constructing the provider must not create the folder; only with this check does the later
    // is_directory show that GetSamplesFolder made it.
    EXPECT_FALSE(std::filesystem::exists(expected));
    EXPECT_EQ(provider.GetSamplesFolder(), expected.generic_string());
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    EXPECT_EQ(provider.GetSamplesManager(), nullptr);
}

TEST(SamplesProvider, AnswersTheManagerItWasGiven)
{
    Testing::FakeSamplesManager manager;
    EXPECT_EQ(SamplesProvider(&manager).GetSamplesManager(), &manager);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

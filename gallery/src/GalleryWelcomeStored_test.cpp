// The tutorial runner's welcome flags kept in the gallery's preferences file, as the control center
// keeps its own, over starts of the window answered with the X server's pointer: a first start
// welcomes and writes them, the next start offers nothing, and a file that an earlier version left
// (another "StartNewsTuto") brings the update popup, whose "Yes" starts the news tour.
#include "gallery/src/testing/GalleryTutorialsTest.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include "tscc/src/Controller/preferences/Preferences.h"

#include "basictools/testing/TestEnvironment.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Velmara::Gallery::Testing {
namespace {

// The program's own file, below the user configuration folder.
constexpr const char* kPreferencesFile = "ToolkitGallery/preferences.xml";

class GalleryWelcomeStoredTest : public GalleryTutorialsTest {
protected:
    // The window goes before the store it keeps its numbers in.
    ~GalleryWelcomeStoredTest() override { mView.reset(); }

    // A start: the preferences read from the file, then the window over them showing the page.
    void Start()
    {
        mView.reset();
        mStore = std::make_unique<Tessaro::Preferences>(kPreferencesFile, mConfig.Path().string());
        if (std::filesystem::exists(mStore->GetPreferenceFilePath())) {
            ASSERT_TRUE(mStore->Load());
        }
        ShowPageTitled(OpenShipped({}, false, mStore.get()), "Tutorials");
    }
    // The global preference of that name in the file; none without one.
    std::optional<std::string> InTheFile(const std::string& name) const
    {
        Tessaro::Preferences stored(kPreferencesFile, mConfig.Path().string());
        stored.Load();
        for (const Tessaro::PreferenceEntry& entry : stored.GetEntries())
            if (entry.name == name && !entry.device)
                return entry.value;
        return std::nullopt;
    }
    // As an earlier version left the file: the number of its news.
    void StoreAnEarlierNewsNumber() const
    {
        Tessaro::Preferences earlier(kPreferencesFile, mConfig.Path().string());
        earlier.Load();
        earlier.Set("StartNewsTuto", "3.000000");
        earlier.Save();
    }

    Velmara::Testing::TempFolder mConfig;
    std::unique_ptr<Tessaro::Preferences> mStore;
};

TEST_F(GalleryWelcomeStoredTest, TheFlagsInTheFileWelcomeOnceAndThankForAnUpdateOnce)
{
    Start();
    ExpectOffered("Welcome", kWelcomeMessage);
    EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        return InTheFile("StartTutoOnLaunch") == "0.000000";
    })) << "once on the screen";
    EXPECT_EQ(InTheFile("StartNewsTuto"), "0.000000") << "the product's number";
    PointerClick(Part("Buttons 2"));

    Start();
    EXPECT_FALSE(Welcome().isVisible()) << "the next start offers nothing";

    mView.reset();
    StoreAnEarlierNewsNumber();
    Start();
    ExpectOffered("Thank You For Updating!", kUpdateMessage);
    EXPECT_TRUE(
        JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return InTheFile("StartNewsTuto") == "0.000000"; }));
    PointerClick(Part("Buttons 1"));
    EXPECT_EQ(Smart("TutoClicked Shown").GetText(), "emitted");
    ASSERT_TRUE(TourRuns());
    EXPECT_EQ(Counter(), "1/3");

    Start();
    EXPECT_FALSE(Welcome().isVisible()) << "thanked once for this number";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

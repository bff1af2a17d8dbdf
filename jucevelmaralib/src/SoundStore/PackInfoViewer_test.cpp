/*
 * Drives the pack page through a GUI built from XML: SetUp builds the elements, a test hands the
 * viewer a pack or a state, and the outcome is read back from the named child components. The
 * tests that use SetPack need no catalogue, as the pack is a plain value made by Pack() and
 * adjusted on the spot. The retry test is different: it loads a pack into the store and opens its
 * page, since it watches the store's queue react to a click. The icon tests write image files
 * below the fixture's folder, because the icon path depends on which files exist.
 */
#include "jucevelmaralib/src/SoundStore/PackInfoViewer.h"

#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/SoundStore/PackIcon.h"
#include "jucevelmaralib/src/SoundStore/testing/StoreWidgetsFixture.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PackInfoViewerTest : public Testing::StoreWidgetsTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the accessors below never
        // look for parts of a GUI that failed to build.
        ASSERT_TRUE(BuildElements(Testing::PackInfoViewerXml())) << builder->GetLastError();
    }
    PackInfoViewer& Viewer() { return Built<PackInfoViewer>("Pack Info Viewer"); }
    DeclarativeUI::SmartComponent& Part(const std::string& name) { return Component(name); }
    Button& Action() { return Built<Button>("Pack Action Button"); }

    // The icons folder and the instruments stay empty, so a test sets only what it is about. The
    // product id 7 is also the file name of the pack's own icon, "7.png".
    PresetPackInfo Pack(std::int32_t presets = 3) const
    {
        PresetPackInfo pack;
        pack.productId = 7;
        pack.name = "Pack A";
        pack.baseline = "Warm pads";
        pack.description = "Pads for long evenings";
        pack.presetCount = presets;
        pack.state = kPackAvailable;
        return pack;
    }
    // A one-pixel PNG file below the test folder; its path.
    std::string WriteIcon(const std::string& relative)
    {
        const std::filesystem::path path = folder.Path() / relative;
        // The output stream does not create missing folders, so the parent has to exist before the
        // file is opened.
        std::filesystem::create_directories(path.parent_path());
        juce::Image image(juce::Image::ARGB, 1, 1, true);
        // The stream closes when it goes out of scope on return, so the file is complete before a
        // caller looks for it.
        juce::FileOutputStream out(juce::File(path.string()));
        EXPECT_TRUE(juce::PNGImageFormat().writeImageToStream(image, out)) << path;
        return path.string();
    }
    std::string IconsFolder() const { return (folder.Path() / "icons").string(); }
};

TEST_F(PackInfoViewerTest, ThePackPageShowsTheTextsOfThePack)
{
    Viewer().SetPack(Pack());
    // One description feeds both the long and the short label, unshortened.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Pack Info Name", "Pack A"},
        {"Pack Info Baseline", "Warm pads"},
        {"Pack Info Description", "Pads for long evenings"},
        {"Pack Info Description Short", "Pads for long evenings"},
        {"Pack Info Count", "3 Sounds"}};
    for (const auto& [child, text] : texts)
        EXPECT_EQ(Part(child).GetText(), text) << child;
}

TEST_F(PackInfoViewerTest, TheStoreLooksComeFromTheConstantsAndAMissingOneIsLogged)
{
    using Fonts = std::map<std::string, std::string>;
    using Colours = std::map<std::string, juce::Colour>;
    // A missing constant keeps its key with an empty value instead of dropping out of the map, so
    // a lookup by name still finds an entry.
    EXPECT_EQ(Viewer().GetStoreLooks().fonts, (Fonts{{"STORE_BOLD_FONT", ""}, {"STORE_FONT", ""}}))
        << "built without the constants";
    for (const char* name : {"STORE_FONT", "STORE_BOLD_FONT"})
        EXPECT_EQ(storeLog.LinesWith(std::string("String constant is missing : ") + name).size(), 1u) << name;
    EXPECT_EQ(Viewer().GetStoreLooks().colours.at("STORE_TEXT_COLOR"), juce::Colours::transparentBlack);

    // The looks belong to the viewer built with them, so the constants need a second build;
    // Viewer() is asked again afterwards instead of keeping a reference across it.
    ASSERT_TRUE(BuildElements(Testing::PackInfoViewerXml(),
                              R"(<constants><string name="STORE_FONT" value="Regular.ttf"/>)"
                              R"(<string name="STORE_BOLD_FONT" value="Bold.ttf"/>)"
                              R"(<color name="STORE_TEXT_COLOR" value="FF123456"/>)"
                              R"(<color name="STORE_BRIGHT_TEXT_COLOR" value="FFFFFFFF"/></constants>)"))
        << builder->GetLastError();
    EXPECT_EQ(Viewer().GetStoreLooks().fonts,
              (Fonts{{"STORE_BOLD_FONT", "Bold.ttf"}, {"STORE_FONT", "Regular.ttf"}}));
    // The colour text has alpha first: "FF123456" is opaque, with red 12, green 34 and blue 56.
    EXPECT_EQ(Viewer().GetStoreLooks().colours,
              (Colours{{"STORE_BRIGHT_TEXT_COLOR", juce::Colour(0xFFFFFFFF)},
                       {"STORE_TEXT_COLOR", juce::Colour(0xFF123456)}}));
}

TEST_F(PackInfoViewerTest, TheCountSaysSoundForOneAndSoundsFromTwo)
{
    // Zero takes the singular form, so the plural starts above one and not at "other than one".
    const std::vector<std::pair<int, std::string>> counts = {
        {0, "0 Sound"}, {1, "1 Sound"}, {2, "2 Sounds"}, {12, "12 Sounds"}};
    for (const auto& [presets, text] : counts) {
        Viewer().SetPack(Pack(presets));
        EXPECT_EQ(Part("Pack Info Count").GetText(), text) << presets;
    }
}

TEST_F(PackInfoViewerTest, TheActionButtonFollowsThePackState)
{
    // One state and what the button and the busy indicator show after it.
    struct Case {
        int state;
        const char* caption;
        bool enabled, visible, busy;
    };
    // In this order: a busy pack that becomes installed shows its button again.
    const Case cases[] = {
        {kPackAvailable, "Install", true, true, false},
        {kPackBusy, "Install", true, false, true},
        {kPackInstalled, "Installed", false, true, false},
        {kPackInstalling, "Installing...", false, true, false},
        {kPackDownloading, "Syncing...", false, true, false},
        {kPackStalled, "Retry", true, true, false},
        {9, "Retry", true, true, false},
    };
    // One viewer goes through the rows in turn. The busy row has the caption and enabled flag of
    // the available row before it and differs in visibility alone. State 9 has no PackState name
    // and is expected to look like a stalled pack.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Viewer().SetPackState(c.state);
        EXPECT_EQ(Action().GetText(), c.caption);
        EXPECT_EQ(Action().isEnabled(), c.enabled);
        EXPECT_EQ(Action().isVisible(), c.visible);
        EXPECT_EQ(Part("Pack Action Busy").isVisible(), c.busy);
    }
}

TEST_F(PackInfoViewerTest, TheIconIsThePacksOwnElseTheDefaultElseNone)
{
    PresetPackInfo pack = Pack();
    pack.iconsFolder = IconsFolder();
    const std::string fallback = WriteIcon("icons/default.png");
    // No "7.png" exists yet, so the lookup for product 7 falls back to "default.png".
    EXPECT_EQ(GetPackIconPath(pack), fallback);
    Viewer().SetPack(pack);
    EXPECT_EQ(Part("Pack Info Icon").GetBackgroundImageName(), fallback);

    const std::string own = WriteIcon("icons/7.png");
    // With both files present the one named after the product id wins.
    EXPECT_EQ(GetPackIconPath(pack), own);

    std::filesystem::remove_all(IconsFolder());
    // With the folder set but its files gone the path is empty, and showing the pack again clears
    // the image.
    EXPECT_EQ(GetPackIconPath(pack), "");
    Viewer().SetPack(pack);
    EXPECT_EQ(Part("Pack Info Icon").GetBackgroundImageName(), "");
}

TEST_F(PackInfoViewerTest, APackWithoutIconsFolderLeavesTheIconAsItIs)
{
    PresetPackInfo pack = Pack();
    pack.iconsFolder = IconsFolder();
    const std::string fallback = WriteIcon("icons/default.png");
    Viewer().SetPack(pack);

    // An empty folder name is not the same as a folder without files: here the earlier image
    // stays, whereas missing files clear it.
    pack.iconsFolder.clear();
    Viewer().SetPack(pack);

    EXPECT_EQ(Part("Pack Info Icon").GetBackgroundImageName(), fallback);
}

TEST_F(PackInfoViewerTest, TheInstrumentsAreNamedAndGetAnIconEach)
{
    PresetPackInfo pack = Pack();
    pack.iconsFolder = "icons";
    pack.instruments = {{.id = 4301, .name = "Synth"}, {.id = 12, .name = "Piano"}};
    Viewer().SetPack(pack);
    auto& icons = Built<SmartFilledComponent>("Pack Info Inst Icons");
    EXPECT_EQ(Part("Pack Info Instruments").GetText(), "Synth, Piano");
    // An icon name is the folder, the instrument's id and ".png", in the pack's instrument order:
    // id 4301 gives "icons/4301.png". This test writes no such files.
    EXPECT_THAT(icons.GetFilledNames(), ElementsAre("icons/4301.png", "icons/12.png"));

    // Showing a pack without instruments must clear what the previous one left behind, both names
    // and icons.
    pack.instruments.clear();
    Viewer().SetPack(pack);
    EXPECT_EQ(Part("Pack Info Instruments").GetText(), "");
    EXPECT_THAT(icons.GetFilledNames(), IsEmpty());
}

TEST_F(PackInfoViewerTest, TheInstrumentIconsSitJustAboveTheBusyIndicator)
{
    Viewer().LayoutOwnedChildren();
    const juce::Rectangle<int> busy = Part("Pack Action Busy").getBounds();
    const juce::Rectangle<int> icons = Part("Pack Info Inst Icons").getBounds();
    EXPECT_EQ(icons.getX(), busy.getX());
    // The gap is 10 pixels: a busy indicator starting at y 200 puts the bottom of the icons at
    // 190.
    EXPECT_EQ(icons.getBottom(), busy.getY() - 10);
}

TEST_F(PackInfoViewerTest, TheActionButtonRetriesAStalledPackAndLeavesAnInstalledOne)
{
    AddPack(7, "Pack A");
    store->LoadPacks();
    store->OpenPackPage("Pack A");
    // Without the right current pack the clicks below would prove nothing, so the test stops here
    // if the page did not open.
    ASSERT_EQ(store->GetCurrentPack().productId, 7);
    for (const int state : {int{kPackInstalled}, int{kPackStalled}}) {
        SCOPED_TRACE(state);
        store->GetTimer(SoundStoreController::kQueueTimer).Stop();
        store->SetPackState(7, state);
        // Read after the state change and just before the click, so the comparison covers the
        // click alone.
        const int countdown = store->GetQueueCountdown();
        Testing::Click(Action());
        // A stalled pack's click sets the countdown to its full value; an installed pack's click
        // leaves it as it was.
        EXPECT_EQ(store->GetQueueCountdown(),
                  state == kPackStalled ? SoundStoreController::kQueueCountdown : countdown);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

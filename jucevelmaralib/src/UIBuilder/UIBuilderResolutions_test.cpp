/*
 * Builds small GUI files and checks what the builder makes of their resolution and skin sections.
 * Tests on ResolutionTest start from the three sizes of kResolutions, call SetResolution and read
 * the effect on the root's bounds, the shared scale factor, the image folder, the listeners and
 * the popup menus. SkinTest writes its skin files before the build, because the build itself scans
 * them and picks one. Tests placed directly on BuilderTest bring their own XML. The image manager
 * and the look and feel are reached through process-wide instances, so what one test sets there
 * has to be set again or undone for the next.
 */
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/graphics/testing/PopupMenuTestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;

// The sizes grow from entry to entry, and the tests lean on that order: the last one, 1200 by 600,
// is the reference for the scale. The 90% entry has no path and so uses its name as image folder,
// while 120% deliberately has the path 200%, which tells the folder apart from the name.
constexpr const char* kResolutions = R"(<resolutions>
    <res name="90%" w="900" h="450"/>
    <res name="100%" path="100%" w="1000" h="500"/>
    <res name="120%" path="200%" w="1200" h="600"/>
</resolutions><components/>)";

// The image folder the image manager puts in place of "__SIZE__".
std::string ImageSize()
{
    // Resolving the bare macro gives a path that ends in the current image folder, so its last
    // part is the folder name the builder last chose.
    return std::filesystem::path(VelmaraImageManager::GetInstance()->ResolvePath("__SIZE__"))
        .filename()
        .string();
}

// Gives each test a builder that has read kResolutions but has had no resolution selected by the
// test yet.
class ResolutionTest : public BuilderTest {
protected:
    void SetUp() override
    {
        // The image manager is shared by the whole process, so the folder of an earlier test would
        // still be set. The marker "unset" also lets a test show that no folder was chosen.
        VelmaraImageManager::GetInstance()->SetImageSize("unset");
        ASSERT_TRUE(Build(GuiFile(kResolutions)));
    }
};

// The scale is the chosen width over the width of the last entry: 900 / 1200 = 0.75 for 90%, and
// 1200 / 1200 = 1 for 120%. The name plays no part in it, as 90% does not give 0.9.
TEST_F(ResolutionTest, TheLastEntryIsTheReferenceOfTheScale)
{
    builder->SetResolution("90%");
    EXPECT_FLOAT_EQ(builder->GetShared().scaleFactor, 0.75f);
    EXPECT_EQ(root->getBounds().getWidth(), 900);
    EXPECT_EQ(root->getBounds().getHeight(), 450);
    EXPECT_FLOAT_EQ(root->IDrawable::GetScaleFactor(), 0.75f);  // what the drawables scale by
    builder->SetResolution("120%");
    EXPECT_FLOAT_EQ(builder->GetShared().scaleFactor, 1.0f);
}

// The wanted percentage is the resolution times the display scale, and the first folder at least
// that large wins. 100% on a display of scale 2 needs 200, which passes over 90% and 100% and
// takes the folder "200%"; 90% at scale 1 needs 90 and stops at the first entry.
TEST_F(ResolutionTest, TheImageFolderIsTheFirstThatCoversTheDisplayScale)
{
    // The lookup replaces the real display, so the result does not depend on the screen of the
    // machine that runs the test.
    builder->SetDisplayScaleLookup([](juce::Point<int>) { return std::optional<double>(2.0); });
    builder->SetResolution("100%");
    EXPECT_EQ(ImageSize(), "200%");
    builder->SetDisplayScaleLookup([](juce::Point<int>) { return std::optional<double>(1.0); });
    builder->SetResolution("90%");
    EXPECT_EQ(ImageSize(), "90%");
}

// No lookup is set here, so the scale comes from JUCE's own display list.
TEST_F(ResolutionTest, JucesDisplayOfScaleOneChoosesTheResolutionsOwnFolder)
{
    // A precondition rather than the point of the test: on a display of another scale the expected
    // folder would differ, so the test stops here.
    ASSERT_EQ(FindJuceDisplayScale(root->getScreenPosition()), std::optional<double>(1.0));
    builder->SetResolution("100%");
    EXPECT_EQ(ImageSize(), "100%");
}

TEST_F(ResolutionTest, AnUnknownNameIsLoggedAndTakesTheReferenceSize)
{
    // A size that no entry has, so that the width of 1200 below can only come from the call.
    root->setSize(10, 10);
    builder->SetResolution("75%");
    EXPECT_EQ(Lines("Resolution 75% not found in UIBuilder").size(), 1u);
    EXPECT_EQ(root->getWidth(), 1200);
}

// Choosing the same resolution a second time still notifies, hence a count of 2 and not 1.
// Listeners must therefore cope with a call that changes nothing.
TEST_F(ResolutionTest, ListenersHearOfEveryChange)
{
    struct Counter : IResolutionListener {
        void ResolutionChanged() override { ++count; }
        int count = 0;
    } counter;
    builder->AddResolutionListener(&counter);
    builder->SetResolution("100%");
    builder->SetResolution("100%");
    EXPECT_EQ(counter.count, 2);
}

// A listener may be destroyed without being removed first; the one registered after it must still
// get its call.
TEST_F(ResolutionTest, ADeletedListenerIsNotTold)
{
    struct Counter : IResolutionListener {
        void ResolutionChanged() override { ++count; }
        int count = 0;
    };
    auto gone = std::make_unique<Counter>();
    Counter stays;
    builder->AddResolutionListener(gone.get());
    builder->AddResolutionListener(&stays);
    // Destroyed while still registered. The next SetResolution has to pass over this entry and go
    // on to the second listener.
    gone.reset();
    builder->SetResolution("100%");
    EXPECT_EQ(stays.count, 1);
}

// The menu font height is the constant "popupmenu-item-height" times the scale factor, and the
// item height follows from the font. Both must change with each SetResolution.
TEST_F(ResolutionTest, PopupMenusOfTheDefaultLookAndFeelFollowTheScale)
{
    BaseLookAndFeel lookAndFeel("default");
    // The builder reaches this object only as JUCE's default, so it has to be installed before the
    // first SetResolution.
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    builder->SetResolution("90%");
    const float scaledFont = lookAndFeel.getPopupMenuFont().getHeight();
    const int scaledItem = GraphicsTest::IdealPopupMenuItemHeight(lookAndFeel);
    builder->SetResolution("120%");
    const int referenceItem = GraphicsTest::IdealPopupMenuItemHeight(lookAndFeel);
    // The look and feel lives on the stack, so JUCE must let go of it before the test returns.
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    EXPECT_FLOAT_EQ(scaledFont, 24.0f);  // "popupmenu-item-height" 32 at 0.75
    EXPECT_EQ(scaledItem, 31);           // JUCE's 1.3 times the font height
    // At scale 1 the font is 32 high, and 32 * 1.3 = 41.6 rounds to 42; above, 24 * 1.3 = 31.2
    // rounds to 31.
    EXPECT_EQ(referenceItem, 42);
}

// No resolution is selected here: reading the section is enough to give the font its height of 20.
TEST_F(BuilderTest, ALookAndFeelSectionSetsThePopupMenuFontAtOnce)
{
    ASSERT_TRUE(
        Build(GuiFile(R"(<lookandfeel><constants name="popupmenu-item-height" value="20"/></lookandfeel>
        <components/>)")));
    EXPECT_FLOAT_EQ(ALookAndFeel::GetInstance()->getPopupMenuFont().getHeight(), 20.0f);
    // The instance is process-wide; without this, later tests would start with a font height of
    // 20.
    ALookAndFeel::DestroyInstance();
}

// Without displays (no X server, or a display list that is empty) the image folder stays.
TEST_F(ResolutionTest, NoDisplayLeavesTheImageFolder)
{
    // An empty optional stands for "no display found", which is different from a scale of 1.
    builder->SetDisplayScaleLookup([](juce::Point<int>) { return std::optional<double>(); });
    builder->SetResolution("100%");
    EXPECT_EQ(ImageSize(), "unset");
    // Only the folder choice depends on a display; the root still takes the size of the
    // resolution.
    EXPECT_EQ(root->getWidth(), 1000);
}

// The name has to be a percentage because the folder choice calculates with it. A name such as
// "small" passes the build and is only reported in the log, without an exception.
TEST_F(BuilderTest, AResolutionNameThatIsNotAPercentageIsLoggedAndIgnored)
{
    ASSERT_TRUE(Build(GuiFile(R"(<resolutions><res name="small" w="10" h="5"/><res name="100%" w="20" h="10"/>
        </resolutions><components/>)")));
    builder->SetDisplayScaleLookup([](juce::Point<int>) { return std::optional<double>(1.0); });
    EXPECT_NO_THROW(builder->SetResolution("small"));
    EXPECT_EQ(Lines("Resolution small Invalid name, should be of type 90% ").size(), 2u);
}

// The included file takes the place of the entries read so far and ends the reading: 10% is
// dropped, 20% is never reached, and only 50% remains.
TEST_F(BuilderTest, AnXmlFileReplacesTheResolutionsAndEndsTheSection)
{
    Write("sizes.xml", GuiFile(R"(<resolutions><res name="50%" w="1" h="1"/></resolutions>)"));
    ASSERT_TRUE(Build(GuiFile(R"(<resolutions><res name="10%" w="1" h="1"/><xmlfile filename="sizes.xml"/>
        <res name="20%" w="1" h="1"/></resolutions><components/>)")));
    ASSERT_EQ(builder->GetResolutions().size(), 1u);
    EXPECT_EQ(builder->GetResolutions()[0].name, "50%");
    // The entry has no path attribute, so the path falls back to the name.
    EXPECT_EQ(builder->GetResolutions()[0].path, "50%");
}

TEST_F(BuilderTest, AResolutionWithoutHeightFails)
{
    EXPECT_FALSE(Build(GuiFile(R"(<resolutions><res name="10%" w="1"/></resolutions><components/>)")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Attribute (h) required not defined"));
}

// When __SIZE__ is tied to a parameter, the items of that parameter must match the resolution
// names in order. Here the first pair agrees and the second, "100%" against "110%", ends the
// build.
TEST_F(BuilderTest, TheSizeParameterMustListTheResolutions)
{
    builder->parameterItems[7] = {"90%", "100%"};
    EXPECT_FALSE(Build(GuiFile(R"(<constants><string name="__SIZE__" param="7"/></constants>
        <resolutions><res name="90%" w="1" h="1"/><res name="110%" w="1" h="1"/></resolutions><components/>)")));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr(" : The resolutions node doesn't match the size parameter: Got \"100%\" in param, "
                          "\"110%\" in resolution node."));
}

TEST_F(BuilderTest, SelectingAResolutionMovesTheSizeParameter)
{
    builder->parameterItems[7] = {"90%", "100%", "120%"};
    ASSERT_TRUE(Build(GuiFile(std::string(R"(<constants><string name="__SIZE__" param="7"/></constants>)") +
                              kResolutions)));
    builder->SetResolution("100%");
    // The parameter takes a normalised value: item 1 of the items 0 to 2 gives 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(builder->lastValueSet, 0.5f);
}

// Sets up a skins folder with one case for each rule of the scan: a skin with a display name and a
// subskin, the subskin's own file, an extension in capitals, a file of another syntax version and
// a file that is not XML.
class SkinTest : public BuilderTest {
protected:
    void SetUp() override
    {
        Write("gui_xml/skins/Dark.xml",
              GuiFile(R"(<skin display-name="Dark mode"><subskin filename="DarkBlue"/></skin>)"));
        Write("gui_xml/skins/DarkBlue.xml", GuiFile("<skin/>"));
        Write("gui_xml/skins/Light.XML", GuiFile("<skin/>"));
        Write("gui_xml/skins/Old.xml", GuiFile("<skin/>", 1));
        Write("gui_xml/skins/notes.txt", "not a skin");
    }
    // Joins name and display name as "name/display", so that one comparison covers both fields and
    // the order of the list.
    std::vector<std::string> SkinNames() const
    {
        std::vector<std::string> names;
        for (const SkinEntry& skin : builder->GetSkins())
            names.push_back(skin.name + "/" + skin.displayName);
        return names;
    }
};

TEST_F(SkinTest, TheScanListsSkinsOfTheSameSyntaxWithoutSubskins)
{
    ASSERT_TRUE(Build(GuiFile(R"(<constants><string name="__SKIN__" value="Light"/></constants>
        <components><smartcomponent title="In ${__SKIN__}" x="0" y="0" w="10" h="10"/></components>)")));
    // DarkBlue is missing as a subskin of Dark, Old for its syntax version and notes.txt for its
    // extension. Light has no display-name and shows its file name instead.
    EXPECT_EQ(SkinNames(), (std::vector<std::string>{"Dark/Dark mode", "Light/Light"}));
    EXPECT_NE(builder->FindComponent("In Light"), nullptr);
    // The skin the build settled on is also written to the preferences, although none was stored
    // before.
    EXPECT_EQ(builder->preferences["__SKIN__"], "Light");
}

// The stored preference wins over the constant's value "Light". As DarkBlue is only a subskin, the
// macro takes the name of the skin that lists it, Dark.
TEST_F(SkinTest, APreferenceNamingASubskinSelectsItsSkin)
{
    builder->preferences["__SKIN__"] = "DarkBlue";
    ASSERT_TRUE(Build(GuiFile(R"(<constants><string name="__SKIN__" value="Light"/></constants>
        <components><smartcomponent title="In ${__SKIN__}" x="0" y="0" w="10" h="10"/></components>)")));
    EXPECT_NE(builder->FindComponent("In Dark"), nullptr);
}

// A stored name that is neither a skin nor a subskin is not replaced by a default; it ends the
// build, even when the GUI file does not mention __SKIN__.
TEST_F(SkinTest, APreferenceNamingNoSkinFailsTheBuild)
{
    builder->preferences["__SKIN__"] = "Gone";
    EXPECT_FALSE(Build(GuiFile("<components/>")));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr(" : [UIBuilder] Default value for __SKIN__ macro is not a valid skin (Gone)"));
}

// An unknown name is refused with false, and a known one is written to the preferences.
TEST_F(SkinTest, SetSkinStoresTheChoice)
{
    ASSERT_TRUE(Build(GuiFile("<components/>")));
    EXPECT_FALSE(builder->SetSkin("Gone"));
    EXPECT_TRUE(builder->SetSkin("Dark"));
    EXPECT_EQ(builder->preferences["__SKIN__"], "Dark");
}

TEST_F(BuilderTest, ASkinConstantWithoutSkinsIsIgnored)
{
    // An empty skins folder beside the GUI file comes before the program's own.
    std::filesystem::create_directories(folder / "gui_xml/skins");
    ASSERT_TRUE(
        Build(GuiFile(R"(<constants><string name="__SKIN__" value="Light"/></constants><components/>)")));
    EXPECT_EQ(
        Lines("[UIBuilder] Found __SKIN__ macro definition but no skins are available. Let's ignore it.")
            .size(),
        1u);
    EXPECT_EQ(Lines("Found skin folder: " + folder / "gui_xml/skins/").size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

/*
 * Covers a build from start to end: the XML goes in through Build or BuildUI, and the tests read
 * the component tree, the last error, the log lines and the shared context that result. Failing
 * files matter as much as good ones, since the exact error texts and the components left behind by
 * a broken build are checked. Further tests follow the constants that place a component relative
 * to its parent and its previous sibling. A few replace the builder or register their own
 * component class, which must happen before the build.
 */
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/PresetManager/BasicPresetManager.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include "basictools/core/CException.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The caption's width shows that PW is the width of the direct parent: Panel is 100 wide, so PW-10
// gives 90 and not 390.
TEST_F(BuilderTest, BuildsTheComponentsUnderTheRootAndReportsSuccess)
{
    ASSERT_TRUE(Build(GuiFile(R"(<components w="400" h="300">
        <smartcomponent title="Panel" x="10" y="20" w="100" h="50">
            <label title="Caption" x="5" y="5" w="PW-10" h="20" text="Hello"/>
        </smartcomponent>
    </components>)")));
    SmartComponent& panel = Component("Panel");
    EXPECT_EQ(panel.getParentComponent(), root.get());
    EXPECT_EQ(panel.getBounds(), juce::Rectangle<int>(10, 20, 100, 50));
    SmartComponent& caption = Component("Caption");
    EXPECT_EQ(caption.getParentComponent(), &panel);
    EXPECT_EQ(caption.getWidth(), 90);
    EXPECT_EQ(caption.GetText(), "Hello");
    EXPECT_EQ(builder->FindComponent("View Component"), root.get());
    // The count of three fits Panel, Caption and the root, which is itself registered as "View
    // Component".
    EXPECT_EQ(Lines("[XML] Parse file OK. (3 Components)").size(), 1u);
    EXPECT_EQ(Lines("[CONSTANTS] BuildUI Loading time : ").size(), 1u);
}

// A manager whose configurations have other sizes than the widgets assume.
class MismatchedMidiManager : public BasicMidiAssignmentManager {
public:
    // Refuses every pair of sizes, which is all the constructor of the builder needs to reject the
    // manager.
    bool CheckMidiAssignmentLimits(int, int) const override { return false; }
};

// The fixture's builder uses the process-wide instance, while a manager passed to the constructor
// is used in its place.
TEST_F(BuilderTest, CarriesTheProcessWideMidiManager)
{
    EXPECT_EQ(builder->GetMidiAssignmentManager(), BasicMidiAssignmentManager::GetInstance());
    SmartComponent other("other");
    BasicMidiAssignmentManager own;
    EXPECT_EQ(TestBuilder(&other, &own).GetMidiAssignmentManager(), &own);
}

// Both a mismatched manager and a null one make the constructor throw, so no half-made builder
// exists.
TEST_F(BuilderTest, AMidiManagerOfOtherSizesOrNoneIsRefusedAndTheRootLeftAlone)
{
    SmartComponent other("other");
    MismatchedMidiManager mismatched;
    // Written as try and catch because the message is checked too; FAIL covers the case where
    // nothing is thrown.
    try {
        TestBuilder refused(&other, &mismatched);
        FAIL() << "built with a mismatched MIDI manager";
    } catch (const CException& error) {
        EXPECT_THAT(
            error.what(),
            StartsWith("MidiAssignmentConfig NbChannels/kNbControllersPerChannel not linked to values "
                       "on VST3 side("));
    }
    EXPECT_THROW(TestBuilder(&other, nullptr), CException);
    // The root keeps no pointer into a builder that was never made.
    EXPECT_EQ(other.GetScaleProvider(), nullptr);
}

// The file is checked before any parsing, so the text has no "Error on parse file" prefix and can
// be compared in full.
TEST_F(BuilderTest, AMissingFileIsReportedWithoutBuilding)
{
    const std::string path = folder / "absent.xml";
    EXPECT_FALSE(builder->BuildUI(path));
    EXPECT_EQ(builder->GetLastError(), "[XML] File not existing " + path);
    EXPECT_EQ(Lines("[XML] File not existing " + path).size(), 1u);
}

// The components node is the one a GUI file has to have. Only the start of the text is compared,
// as more follows the bracket.
TEST_F(BuilderTest, AFileWithoutComponentsFailsWithTheRequiredNodeText)
{
    EXPECT_FALSE(Build(GuiFile("<constants/>")));
    EXPECT_THAT(builder->GetLastError(),
                StartsWith("[XML] Error on parse file gui.xml : Node (components) required not defined ("));
    EXPECT_EQ(Lines("[XML] Error on parse file gui.xml : Node (components) required not defined (").size(),
              1u);
}

// The root element's name is not checked, and a file that gives no syntax version counts as
// version 1.
TEST_F(BuilderTest, AnyRootElementNameAndNoSyntaxVersionBuild)
{
    ASSERT_TRUE(
        Build(R"(<gui><components><smartcomponent title="A" w="1" h="1" x="0" y="0"/></components></gui>)"));
    EXPECT_EQ(builder->GetShared().syntaxVersion, 1);
}

// The depth counts from 0 for a direct child of the components node: A is at 0, B at 1 and the
// unknown element at 2.
TEST_F(BuilderTest, AnUnknownElementAtDepthTwoNamesItsDepth)
{
    EXPECT_FALSE(Build(GuiFile(R"(<components>
        <smartcomponent title="A" x="0" y="0" w="10" h="10"><smartcomponent title="B" x="0" y="0" w="10" h="10"><mystery title="M"/></smartcomponent></smartcomponent>
    </components>)")));
    EXPECT_THAT(
        builder->GetLastError(),
        StartsWith("[XML] Error on parse file gui.xml : [XML]         (2) Failed to create component using "
                   "an unknown xml node named 'mystery' with title = 'M'("));
    // Components built before the error stay.
    EXPECT_NE(builder->FindComponent("B"), nullptr);
}

// "label" is a known element but "Label" is not, and it is reported like any other unknown name.
TEST_F(BuilderTest, ElementNamesAreCaseSensitive)
{
    EXPECT_FALSE(Build(GuiFile(R"(<components><Label title="L"/></components>)")));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr("(0) Failed to create component using an unknown xml node named "
                          "'Label' with title = 'L'"));
}

// The second Knob1 is already a child of Panel when its title is refused, hence the one child
// below. The registry keeps the first one, whose parent is the root.
TEST_F(BuilderTest, ADuplicateTitleFailsAfterAttachingTheSecondComponent)
{
    EXPECT_FALSE(Build(GuiFile(R"(<components>
        <smartcomponent title="Knob1" x="0" y="0" w="10" h="10"/>
        <smartcomponent title="Panel" x="0" y="0" w="10" h="10"><smartcomponent title="Knob1" x="0" y="0" w="10" h="10"/></smartcomponent>
    </components>)")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(" : Component Knob1 already found.("));
    EXPECT_EQ(Component("Knob1").getParentComponent(), root.get());
    EXPECT_EQ(Component("Panel").getNumChildComponents(), 1);
}

// The stray tag comes after a complete document. It is reported once with a hint and the full
// path, and once in the usual form with the file name.
TEST_F(BuilderTest, AStrayClosingTagLogsBothLines)
{
    const std::string path = Write("gui.xml", "<rootnode><components/></rootnode></extra>");
    EXPECT_FALSE(builder->BuildUI(path));
    EXPECT_EQ(
        Lines(" Error parsing the XML document, you might have too many closing brackets " + path).size(),
        1u);
    EXPECT_EQ(Lines("[XML] Error on parse file gui.xml : ").size(), 1u);
}

// Without a title the element cannot be named in the error, so its class and its parent help to
// find it.
TEST_F(BuilderTest, AMissingTitleNamesTheParent)
{
    EXPECT_FALSE(Build(GuiFile(
        R"(<components><smartcomponent title="Panel" x="0" y="0" w="10" h="10"><label/></smartcomponent></components>)")));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr(" : label: Attribute (title) required not defined. Parent: Panel("));
}

// These elements are data for the component around them. The build must neither reject them as
// unknown nor make child components of them.
TEST_F(BuilderTest, ChildrenThatTheirParentReadsAreNotBuilt)
{
    for (const char* child : {"multiple_params", "zone", "magnet-values"}) {
        // A fresh builder for each pass, since a second Panel in the same one would collide with
        // the first title.
        ReplaceBuilder([](SmartComponent* fresh) { return std::make_unique<TestBuilder>(fresh); });
        EXPECT_TRUE(Build(
            GuiFile(std::string(R"(<components><smartcomponent title="Panel" x="0" y="0" w="10" h="10"><)") +
                    child + R"(/></smartcomponent></components>)")))
            << child << ": " << builder->GetLastError();
        EXPECT_EQ(Component("Panel").GetOwnedChildCount(), 0u) << child;
    }
}

// Three cases in one file: a macro inside a title, a generic element that names its class, and a
// graphics element, which makes no component even with a title.
TEST_F(BuilderTest, TitlesResolveConstantsAndGenericElementsNameTheirClass)
{
    ASSERT_TRUE(Build(GuiFile(R"(
        <constants><string name="NAME" value="Main"/></constants>
        <components>
            <component title="${NAME} Panel" x="0" y="0" w="10" h="10"/>
            <component component="label" title="Tag" x="0" y="0" w="10" h="10"/>
            <graphics title="ignored"/>
        </components>)")));
    EXPECT_NE(builder->FindComponent("Main Panel"), nullptr);
    EXPECT_NE(builder->FindComponent("Tag"), nullptr);
    EXPECT_EQ(builder->FindComponent("ignored"), nullptr);
}

// The element itself has no component attribute. Its class comes from the style, whose value
// "${KIND}" must first be resolved to "probe".
TEST_F(BuilderTest, AGenericElementTakesItsClassFromItsStyleWithConstantsResolved)
{
    struct Probe : SmartComponent {
        using SmartComponent::SmartComponent;
    };
    // Registered before the build, because the factory is asked for the class while the file is
    // read.
    builder->GetFactory().Register(
        "probe", [](const ComponentCreation& creation) { return std::make_unique<Probe>(creation.title); });
    ASSERT_TRUE(Build(GuiFile(R"(
        <constants><string name="KIND" value="probe"/></constants>
        <predefined-styles><predefined-style title="Probed" component="${KIND}"/></predefined-styles>
        <components>
            <component predefined-style="Probed" title="Styled" x="0" y="0" w="10" h="10"/>
        </components>)")))
        << builder->GetLastError();
    // The cast succeeds only for a Probe, so a plain component made as a fallback would fail here.
    EXPECT_NE(dynamic_cast<Probe*>(&Component("Styled")), nullptr);
}

// An attribute that is present but empty is an error of its own, and no component is made for the
// element.
TEST_F(BuilderTest, AGenericElementWithAnEmptyClassFailsTheBuild)
{
    EXPECT_FALSE(
        Build(GuiFile(R"(<components><component component="" title="Empty" x="0" y="0" w="10" h="10"/>
        </components>)")));
    EXPECT_THAT(
        builder->GetLastError(),
        HasSubstr("Use of generic component tag <component/> but \" component\" attribute is left empty."));
    EXPECT_EQ(builder->FindComponent("Empty"), nullptr);
}

// The request is a flag in the preset manager. A successful build has to clear it, or the rebuild
// would remain asked for.
TEST_F(BuilderTest, ABuildEndsTheRebuildThePresetToolbarAskedFor)
{
    BasicPresetManager presets;
    // The fixture's default builder does not know this preset manager, so one that does takes its
    // place.
    ReplaceBuilder([&presets](SmartComponent* fresh) {
        return std::make_unique<TestBuilder>(fresh, &presets, BasicMidiAssignmentManager::GetInstance());
    });
    presets.SetRebuildRequested(true);
    ASSERT_TRUE(Build(GuiFile("<components/>"))) << builder->GetLastError();
    EXPECT_FALSE(presets.IsRebuildRequested());
}

// First spans 10 to 41 and 20 to 31, with its centre at 25.5 cut to 25 on both axes. Second
// therefore lands at 41, 20 with size 25 by 25. The graphics element in between does not count as
// a sibling.
TEST_F(BuilderTest, SiblingConstantsDescribeThePreviousSibling)
{
    ASSERT_TRUE(Build(GuiFile(R"(<components>
        <smartcomponent title="First" x="10" y="20" w="31" h="11"/>
        <graphics/>
        <smartcomponent title="Second" x="PXE" y="PYB" w="PXC" h="PYC"/>
        <components><smartcomponent title="Third" x="PXB" y="PYE" w="PW" h="PH"/></components>
    </components>)")));
    EXPECT_EQ(Component("Second").getBounds(), juce::Rectangle<int>(41, 20, 25, 25));
    // Second is now the previous sibling: PXB is 41 and PYE is 20 + 25 = 45. The nested components
    // node is no parent of its own, so PW and PH are still the root's 400 and 300.
    EXPECT_EQ(Component("Third").getBounds(), juce::Rectangle<int>(41, 45, 400, 300));
    EXPECT_EQ(Component("Third").getParentComponent(), root.get());
}

// On entering a component the sibling edges start again from 0, because children are placed
// relative to their parent. Inner gets 0 + 2 and 0 + 3, with size 100 / 2 by 50 - 10.
TEST_F(BuilderTest, TheFirstChildOfAComponentSeesNoSibling)
{
    ASSERT_TRUE(Build(GuiFile(R"(<components>
        <smartcomponent title="Before" x="10" y="20" w="31" h="11"/>
        <smartcomponent title="Box" x="PXE" y="PYE" w="100" h="50">
            <smartcomponent title="Inner" x="PXE+2" y="PYB+3" w="PW/2" h="PH-10"/>
            <smartcomponent title="Next" x="PXE" y="PYE" w="4" h="4"/>
        </smartcomponent>
    </components>)")));
    EXPECT_EQ(Component("Box").getBounds(), juce::Rectangle<int>(41, 31, 100, 50));
    EXPECT_EQ(Component("Inner").getBounds(), juce::Rectangle<int>(2, 3, 50, 40))
        << "not the edges of the component before its parent";
    // Inner is the sibling here: 2 + 50 = 52 and 3 + 40 = 43.
    EXPECT_EQ(Component("Next").getBounds(), juce::Rectangle<int>(52, 43, 4, 4));
}

// Reads the constants straight from the shared table after the build, where the last component's
// values remain.
TEST_F(BuilderTest, ASiblingLeavesItsEdgesAndCentreForTheNext)
{
    ASSERT_TRUE(Build(GuiFile(R"(<components>
        <smartcomponent title="First" x="10" y="20" w="31" h="11"/>
    </components>)")));
    const ConstantTable& constants = builder->GetShared().numericConstants;
    // The edges are 10 + 31 = 41 and 20 + 11 = 31. Both centres, 10 + 15.5 and 20 + 5.5, lose
    // their fraction and become 25.
    const std::pair<const char*, double> expected[] = {{"PXB", 10}, {"PXE", 41}, {"PYB", 20},
                                                       {"PYE", 31}, {"PXC", 25}, {"PYC", 25}};
    for (const auto& [name, value] : expected) {
        ASSERT_NE(constants.Find(name), constants.end()) << name;
        EXPECT_EQ(constants.Find(name)->second, value) << name;
    }
}

// The three hooks must run in this order: after the component's own children, after the whole GUI
// is loaded, and at the very end.
TEST_F(BuilderTest, ABuildRunsTheHooksOfEveryComponent)
{
    // Each hook adds a line to the component's own journal, so one comparison shows both that it
    // ran once and when.
    struct Hooked : SmartComponent {
        using SmartComponent::SmartComponent;
        void UpdateAfterChildrenLoading() override { journal.push_back("children " + GetName()); }
        void InitAfterAllGUILoaded(SShared&) override { journal.push_back("loaded " + GetName()); }
        void InitAsynchronouslyAtTheEnd() override { journal.push_back("end " + GetName()); }
        std::vector<std::string> journal;
    };
    builder->GetFactory().Register(
        "hooked", [](const ComponentCreation& creation) { return std::make_unique<Hooked>(creation.title); });
    ASSERT_TRUE(Build(GuiFile(R"(<components><hooked title="H" x="0" y="0" w="10" h="10"/></components>)")));
    EXPECT_EQ(dynamic_cast<Hooked&>(Component("H")).journal,
              (std::vector<std::string>{"children H", "loaded H", "end H"}));
}

// Styles belong to one build. The second file defines none, so any entry left in the table would
// come from the first.
TEST_F(BuilderTest, ASecondBuildFreesTheFirstBuildsStyles)
{
    ASSERT_TRUE(Build(
        GuiFile(R"(<predefined-styles><predefined-style title="S" bg-color="ff0000ff"/></predefined-styles>
        <components/>)")));
    EXPECT_EQ(builder->GetShared().styles.size(), 1u);
    const std::string path = Write("other.xml", GuiFile("<components/>"));
    ASSERT_TRUE(builder->BuildUI(path));
    EXPECT_TRUE(builder->GetShared().styles.empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

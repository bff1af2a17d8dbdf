/*
 * Checks how a folder of tutorial XML files becomes tutorial records, and which faults keep a file
 * out. The fixture writes small documents below a temporary folder, lists and reads them in one
 * call, and the tests compare the records and the captured "gui" log lines. Files must be written
 * before that read. Their number prefixes matter, because category and news name pass from one
 * file to the next in name order.
 */
#include "jucevelmaralib/src/Tutorials/TutorialReader.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/SShared.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Tutorial files in a temporary folder, read with parameter names that are their own ids.
class TutorialReaderTest : public ::testing::Test {
protected:
    // The lookup has to be in place before a "set" element is read. With it param="7" becomes id
    // 7, so expected ids can be taken straight from the XML; a name that does not start with a
    // number would make std::stoi throw.
    TutorialReaderTest()
    {
        shared.SetParamIdLookup(
            [](const std::string& name) { return static_cast<std::uint32_t>(std::stoi(name)); });
    }

    // The name may hold a subfolder: "sub/01_Intro" becomes tutorials/sub/01_Intro.xml. The body
    // goes in without a root element, which is added here.
    void WriteTuto(const std::string& name, const std::string& body)
    {
        folder.WriteFile("tutorials/" + name + ".xml", "<rootnode>" + body + "</rootnode>");
    }
    // Lists the folder anew and starts from an empty TutoReading, so two calls in one test share
    // no tutorials, ids or news name. The log is not reset between calls.
    TutoReading Read()
    {
        std::vector<TutoFile> files;
        ListTutorialFiles(folder / "tutorials", files);
        TutoReading reading;
        GetTutosAndParams(files, reading, shared);
        return reading;
    }
    // Keeps the reading order, so one ElementsAre checks both which files survived and how they
    // were sorted.
    static std::vector<std::string> Names(const TutoReading& reading)
    {
        std::vector<std::string> names;
        for (const TutoInfo& info : reading.tutorials)
            names.push_back(info.name);
        return names;
    }
    // The prefix keeps out ordinary progress lines such as "Parsing tutorials", which appear
    // without any fault.
    std::vector<std::string> Errors() const { return log.LinesWith("Tutorials - "); }

    // A minimal valid body: with cond="next" the file is kept, and without a "category" it shows
    // which category is inherited.
    static constexpr const char* kScreen = R"(<screen cond="next" title="Step"/>)";

    Velmara::Testing::TempFolder folder;
    Velmara::Testing::LogCapture log{"gui"};
    DeclarativeUI::SShared shared;
};

TEST_F(TutorialReaderTest, FilesAreListedInNameOrderWhateverTheirFolder)
{
    // Sorting by path would put tutorials/02_Mixer.xml before tutorials/sub/01_Intro.xml; the
    // expected order is the reverse, so the name has to decide first.
    WriteTuto("02_Mixer", kScreen);
    WriteTuto("sub/01_Intro", kScreen);
    folder.WriteFile("tutorials/Notes.XML", "<rootnode/>");
    const TutoReading reading = Read();
    EXPECT_THAT(Names(reading), ElementsAre("01_Intro", "02_Mixer"));
    EXPECT_EQ(TutorialDisplayName(reading.tutorials.at(0).name), "Intro");
    EXPECT_EQ(TutorialDisplayName(reading.tutorials.at(1).name), "Mixer");
}

TEST_F(TutorialReaderTest, DisplayNamesDropTheNumberInFront)
{
    // "3_A_B" loses its number and then everything after the next underscore, while "42" has no
    // piece after the number and is kept. An empty name must come back empty rather than fail.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"My_Tuto", "My"}, {"3_A_B", "A"}, {"Plain", "Plain"}, {"42", "42"}, {"", ""}};
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(TutorialDisplayName(name), shown) << name;
}

// Nothing is written here, so the "tutorials" folder does not exist. The progress line is still
// expected exactly once, which shows that the read ran with an empty list.
TEST_F(TutorialReaderTest, AMissingFolderGivesNoTutorialAndNoError)
{
    EXPECT_THAT(Read().tutorials, IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(log.LinesWith("Parsing tutorials"), ::testing::SizeIs(1));
}

TEST_F(TutorialReaderTest, ScreensBecomeStepsWithTheirTextZonesAndTooltips)
{
    // Param 9 has a bare number as its title, without the "SetToMapped:" or "Norm:" prefix. The
    // last "body" and the second "zone" carry "hide", once as 1 and once as -1, so both non-zero
    // values have to drop the element.
    WriteTuto("01_Intro", R"(<category title="Mixer"/>
        <set><multiple_params param="7" title="SetToMapped:3.7"/><multiple_params param="8" title="Norm:0.5"/>
             <multiple_params param="9" title="0.5"/><signal dest="Panel" slot="In" value="3"/></set>
        <screen cond="next" title="First" text="Read this" components="A;;B">
          <body style="header" text="Head"/><body style="image" path="pic.png"/><body style="tips" text="x" hide="1"/>
          <zone x="1" y="2" w="3" h="4" id="z" parent="P" offset-y="-5"/><zone x="9" y="9" w="9" h="9" hide="-1"/>
          <tooltip id="z" text="One\nTwo"/><tooltip id="z" text="Placed" x="4" y="5" w="6"/>
        </screen>)");
    const TutoReading reading = Read();
    // Stops here with the logged errors when the file was rejected; the indexing below would
    // otherwise reach into an empty vector.
    ASSERT_EQ(reading.tutorials.size(), 1u) << ::testing::PrintToString(Errors());
    const TutoInfo& info = reading.tutorials[0];
    EXPECT_EQ(info.category, "Mixer");
    EXPECT_TRUE(reading.hasCategories);
    // All three ids are collected, though param 9 yields no value in the step below: its id counts
    // even when its title sets nothing.
    EXPECT_THAT(reading.paramIds, ElementsAre(7, 8, 9));
    ASSERT_EQ(info.steps.size(), 1u);
    const TutoStep& step = info.steps[0];
    EXPECT_THAT(step.paramValues, ElementsAre(TutoParamValue{7, 3.7f, true}, TutoParamValue{8, 0.5f, false}));
    EXPECT_THAT(step.preSignals, ElementsAre(TutoPreSignal{"Panel", "In", "3"}));
    const TutoScreen& screen = step.screen;
    EXPECT_EQ(screen.condition, TutoCondition::Next);
    EXPECT_EQ(screen.components, "A;;B");
    // The order is part of the result: the screen's title, then its "text", then the "body"
    // elements as written. The hidden tips item is absent.
    EXPECT_THAT(screen.content, ElementsAre(TutoContentItem{TutoContentKind::Title, "First"},
                                            TutoContentItem{TutoContentKind::Body, "Read this"},
                                            TutoContentItem{TutoContentKind::Header, "Head"},
                                            TutoContentItem{TutoContentKind::Image, "pic.png"}));
    ASSERT_EQ(screen.zones.size(), 1u);
    EXPECT_EQ(screen.zones[0].base, (TutoRect{1, 2, 3, 4}));
    EXPECT_EQ(screen.zones[0].offsetY, -5);
    EXPECT_EQ(screen.zones[0].parentName, "P");
    const std::vector<TutoTooltip>& tooltips = screen.tooltips.at("z");
    ASSERT_EQ(tooltips.size(), 2u);
    // Inside the raw string the file holds a backslash and an "n"; the expected text holds a real
    // line break, so the reader has to convert the pair.
    EXPECT_EQ(tooltips[0].text, "One\nTwo");
    EXPECT_TRUE(tooltips[0].autoPlaced);
    // Giving x, y and w turns automatic placing off, and the height is filled in as 1.
    EXPECT_EQ(tooltips[1].base, (TutoRect{4, 5, 6, 1}));
    EXPECT_FALSE(tooltips[1].autoPlaced);
}

// The category carries over in reading order: 1_A comes before any category and gets the default
// "Main Panel", 4_D takes "Mixer" from 2_B. The rejected 3_C in between must not disturb that.
TEST_F(TutorialReaderTest, ATutorialWithoutCategoryTakesTheOneReadBefore)
{
    WriteTuto("1_A", kScreen);
    WriteTuto("2_B", std::string(R"(<category title="Mixer"/>)") + kScreen);
    WriteTuto("3_C", R"(<screen cond="foo"/>)");
    WriteTuto("4_D", kScreen);
    const TutoReading reading = Read();
    ASSERT_THAT(Names(reading), ElementsAre("1_A", "2_B", "4_D"));
    EXPECT_EQ(reading.tutorials[0].category, "Main Panel");
    EXPECT_EQ(reading.tutorials[2].category, "Mixer");
}

// Each file is faulty in one way: it is left out with its message, the good file is still read.
TEST_F(TutorialReaderTest, AFaultyFileIsLeftOutWithItsMessage)
{
    // One fault: a label for the trace, the content placed inside the root element, and a part of
    // the log line it must cause.
    struct Case {
        const char* what;
        std::string body;
        const char* message;
    };
    // The messages are matched literally, including spacing such as "unknownfoo", so rewording one
    // in the reader means changing it here too. Those naming a step use its title, which is why
    // several bodies set title="S".
    const std::vector<Case> cases{
        {"unknown condition", R"(<screen cond="foo"/>)",
         "Tutorials - The specified condition is unknownfoo 1_Bad"},
        {"no condition", R"(<screen title="S"/>)",
         "Tutorials - No condition has been specified to go to the next step : S 1_Bad"},
        {"set before another element", R"(<set/><category title="X"/>)",
         "Tutorials - The node 'Set' isn't followed by a node 'Screen'1_Bad"},
        {"unknown style", R"(<screen cond="next"><body style="huge" text="x"/></screen>)",
         "Tutorials - Style doesn't exists  : huge 1_Bad"},
        {"zone without height", R"(<screen cond="next" title="S"><zone x="1" y="1" w="1"/></screen>)",
         "Tutorials - A zone is missing a mandatory argument for step S 1_Bad"},
        {"tooltip without text", R"(<screen cond="next" title="S"><tooltip id="z"/></screen>)",
         "Tutorials - A tooltip is missing a mandatory argument for step S 1_Bad"},
        {"two unplaced tooltips",
         R"(<screen cond="next" title="S"><tooltip id="z" text="a"/><tooltip id="z" text="b"/></screen>)",
         "Tutorials - This tooltip already has empty coords S 1_Bad"},
        {"offset that is no number",
         R"(<screen cond="next"><zone x="1" y="1" w="1" h="1" offset-y="abc"/></screen>)",
         "Tutorials - Error reading the tutorial 1_Bad"},
        {"news flag that is no flag", R"(<screen cond="next" is-news-tuto="yes"/>)",
         "Tutorials - Error reading the tutorial 1_Bad"},
        {"body without text", R"(<screen cond="next"><body style="body"/></screen>)",
         "Tutorials - Error reading the tutorial 1_Bad"},
        {"broken document", "<screen", "Tutorials - Error parsing the XML document 1_Bad"},
    };
    // Each round writes 1_Bad again under the same name. It sorts before 2_Good, so the good file
    // is only reached if the fault does not end the reading.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.WriteFile("tutorials/1_Bad.xml", "<rootnode>" + c.body + "</rootnode>");
        WriteTuto("2_Good", kScreen);
        // The log keeps growing over the rounds; only lines added after this count are searched,
        // so a message from an earlier case cannot satisfy a later one.
        const std::size_t before = log.Lines().size();
        EXPECT_THAT(Names(Read()), ElementsAre("2_Good"));
        const std::vector<std::string> lines = log.Lines();
        EXPECT_THAT(
            std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
            ::testing::Contains(HasSubstr(c.message)));
    }
}

// Both "true" and "1" count as set. 2_B has no "cond" and is rejected, yet it still replaces 1_A
// as the news name, and 3_C, which says nothing, does not clear it.
TEST_F(TutorialReaderTest, TheLastNewsScreenNamesTheNewsTutorial)
{
    WriteTuto("1_A", R"(<screen cond="next" is-news-tuto="true"/>)");
    WriteTuto("2_B", R"(<screen is-news-tuto="1"/>)");
    WriteTuto("3_C", kScreen);
    const TutoReading reading = Read();
    EXPECT_EQ(reading.newsTutoName, "2_B") << "also when its tutorial is left out";
    EXPECT_THAT(Names(reading), ElementsAre("1_A", "3_C"));
}

// A "set" at the very end is accepted, unlike one followed by a "category". It becomes a second
// step whose screen keeps its default condition, so code walking the steps must expect None there.
TEST_F(TutorialReaderTest, ATrailingSetLeavesALastStepWithoutScreen)
{
    WriteTuto("1_A", std::string(kScreen) + R"(<set><signal dest="P" slot="S"/></set>)");
    const TutoReading reading = Read();
    ASSERT_EQ(reading.tutorials.size(), 1u);
    const std::vector<TutoStep>& steps = reading.tutorials[0].steps;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].screen.condition, TutoCondition::None);
    EXPECT_EQ(steps[1].preSignals.size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

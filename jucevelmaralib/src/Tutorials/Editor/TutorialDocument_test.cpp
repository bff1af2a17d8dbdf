#include "jucevelmaralib/src/Tutorials/Editor/TutorialDocument.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::TutoEditor {
namespace {

using Names = std::vector<std::string>;

class TutorialDocumentTest : public ::testing::Test {
protected:
    // Loads a file holding the screens inside a "rootnode".
    TutorialDocument& Load(const std::string& screens, float scale = 1.0f)
    {
        folder.WriteFile("tuto.xml", "<rootnode>" + screens + "</rootnode>");
        EXPECT_TRUE(document.Load(folder / "tuto.xml", scale));
        return document;
    }
    const StepController& Step(std::size_t position) const { return document.GetSteps().at(position); }
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& step : document.GetSteps())
            ids.push_back(step.id);
        return ids;
    }
    std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        TutorialDocument reread;
        folder.WriteFile("printed.xml", document.Print(1.0f));
        reread.Load(folder / "printed.xml", 1.0f);
        for (const auto& step : reread.GetSteps())
            titles.push_back(step.title);
        return titles;
    }

    Velmara::Testing::TempFolder folder;
    TutorialDocument document;
};

TEST_F(TutorialDocumentTest, NameListsKeepEmptyPiecesAndWriteOnlyNames)
{
    Load(R"(<screen components="a;;b" listeners=""/>)");
    EXPECT_EQ(Step(0).components, (Names{"a", "", "b"}));
    EXPECT_EQ(Step(0).listeners, (Names{""}));
    const std::string printed = document.Print(1.0f);
    EXPECT_NE(printed.find(R"(components="a;b")"), std::string::npos) << printed;
    EXPECT_NE(printed.find(R"(listeners="")"), std::string::npos) << printed;
}

TEST_F(TutorialDocumentTest, OldFocusAndTextFormsAreConverted)
{
    struct Case {
        const char* what;
        const char* screen;
        Names components;
        Names listeners;
    };
    const Case cases[] = {
        {"no cond: focus gives the components", R"(<screen focus="K1" components="K2"/>)", {"K1"}, {}},
        {"cond next: focus dropped", R"(<screen cond="next" focus="K1"/>)", {}, {}},
        {"other cond: focus gives the listeners",
         R"(<screen cond="click" focus="K1" listeners="L"/>)",
         {},
         {"K1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.screen);
        EXPECT_EQ(Step(0).components, c.components);
        EXPECT_EQ(Step(0).listeners, c.listeners);
        EXPECT_EQ(document.Print(1.0f).find("focus="), std::string::npos);
    }
    Load(R"(<screen text="Hello"><body style="tips" text="T"/></screen>)");
    EXPECT_EQ(Step(0).bodyItems,
              (std::vector<TutoBodyItem>{{"Hello", TutoTextStyle::Body}, {"T", TutoTextStyle::Tips}}));
    const std::string printed = document.Print(1.0f);
    EXPECT_NE(printed.find(R"(<screen>)"), std::string::npos) << printed;
    EXPECT_NE(printed.find(R"(<body text="Hello" style="body"/>)"), std::string::npos) << printed;
}

TEST_F(TutorialDocumentTest, BodiesZonesAndSignalsAreReadAndWrittenBack)
{
    Load(R"(<screen title="S"><body style="image" path="bitmap/a.png"/><body style="header" text="H"/>)"
         R"(<zone x="10" y="10" w="11" h="11" id="z" parent="Main Viewport" offset-y="4"/>)"
         R"(<signal dest="B" slot="SwitchOn" value="1"/><signal dest="A" slot="SwitchOn"/>)"
         R"(<signal dest="B" slot="SwitchOff"/></screen>)",
         1.5f);
    EXPECT_EQ(Step(0).bodyItems.size(), 2u);
    ASSERT_EQ(Step(0).zones.size(), 1u);
    EXPECT_EQ(Step(0).zones[0].display, (TutoZoneRect{15, 15, 17, 17}));
    EXPECT_EQ(Step(0).zones[0].offsetY, 4);
    EXPECT_EQ(Step(0).signals, (std::map<std::string, int>{{"A", kSlotSwitchOn}, {"B", kSlotSwitchOff}}));
    const std::string printed = document.Print(1.5f);
    EXPECT_NE(
        printed.find(R"(<zone x="10" y="10" w="11" h="11" id="z" parent="Main Viewport" offset-y="4"/>)"),
        std::string::npos)
        << printed;
    EXPECT_LT(printed.find(R"(dest="A" slot="SwitchOn" value="1")"),
              printed.find(R"(dest="B" slot="SwitchOff")"));
    EXPECT_NE(printed.find(R"(<body path="bitmap/a.png" style="image"/>)"), std::string::npos) << printed;
}

TEST_F(TutorialDocumentTest, AnUntouchedZoneKeepsItsCoordinatesThroughSavesAtEveryScale)
{
    const std::string zone = R"(<zone x="10" y="7" w="11" h="13" id="z"/>)";
    for (const float scale : {1.0f, 1.25f, 1.5f, 1.75f}) {
        SCOPED_TRACE(scale);
        Load("<screen>" + zone + "</screen>", scale);
        for (int save = 0; save < 3; ++save) {
            const std::string printed = document.Print(scale);
            EXPECT_NE(printed.find(zone), std::string::npos) << printed;
            folder.WriteFile("tuto.xml", printed);
            ASSERT_TRUE(document.Load(folder / "tuto.xml", scale));
        }
    }
}

TEST_F(TutorialDocumentTest, AMovedZoneIsWrittenFromWhereItIsShown)
{
    Load(R"(<screen><zone x="10" y="10" w="11" h="11" id="z"/></screen>)", 1.5f);
    document.GetSteps().at(0).zones[0].display.x += 30;
    EXPECT_NE(document.Print(1.5f).find(R"(<zone x="30" y="10" w="11" h="11" id="z"/>)"), std::string::npos);
}

TEST_F(TutorialDocumentTest, AnOffsetWithoutAParentIsNeitherReadNorWritten)
{
    Load(R"(<screen><zone x="1" y="2" w="3" h="4" id="z" offset-y="9"/></screen>)");
    EXPECT_EQ(Step(0).zones.at(0).offsetY, 0);
    EXPECT_NE(document.Print(1.0f).find(R"(<zone x="1" y="2" w="3" h="4" id="z"/>)"), std::string::npos)
        << document.Print(1.0f);
}

TEST_F(TutorialDocumentTest, ChildrenTheEditorCannotReadSurviveASave)
{
    Load(R"(<screen><body style="unknown" text="U"/><body style="image" text="no path"/>)"
         R"(<zone x="1" y="2" w="3"/><signal dest="A" slot="Toggle"/><note keep="1"/>)"
         R"(<!-- why --><body style="body" text="B"/></screen><other a="1"/>)");
    EXPECT_EQ(Step(0).bodyItems, (std::vector<TutoBodyItem>{{"B", TutoTextStyle::Body}}));
    const std::string printed = document.Print(1.0f);
    for (const char* kept : {R"(style="unknown")", R"(text="no path")", R"(<zone x="1" y="2" w="3"/>)",
                             R"(slot="Toggle")", R"(<note keep="1"/>)", R"(<other a="1"/>)", "<!-- why -->"})
        EXPECT_NE(printed.find(kept), std::string::npos) << kept << " in " << printed;
}

TEST_F(TutorialDocumentTest, AnUnreadableScreenIsLeftOutKeepingItsIdAndItsText)
{
    Load(
        R"(<screen title="A"/><screen title="B"><zone x="abc" y="1" w="1" h="1"/></screen><screen title="C"/>)");
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2}));
    EXPECT_NE(document.Print(1.0f).find(R"(x="abc")"), std::string::npos);
}

TEST_F(TutorialDocumentTest, PresetPathsAreKeptWithForwardSlashes)
{
    Load(R"(<screen preset="\Bank\Tutorials\Intro_Step1"/>)");
    EXPECT_EQ(Step(0).preset, "/Bank/Tutorials/Intro_Step1");
    document.GetCurrent()->SetPreset(document.GetXml(), "\\B\\Tutorials\\X");
    EXPECT_NE(document.Print(1.0f).find(R"(preset="/B/Tutorials/X")"), std::string::npos);
}

TEST_F(TutorialDocumentTest, NewStepsGoAfterTheCurrentOneInListAndFile)
{
    Load(R"(<screen title="A"/><other/><screen title="B"/>)");
    document.AddStep();
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(document.GetCurrent()->title, "No Title");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"A", "No Title", "B"}));
    EXPECT_NE(document.Print(1.0f).find(R"(<screen cond="next" components="" title="No Title"/>)"),
              std::string::npos);
}

TEST_F(TutorialDocumentTest, RemovedIdsAreReusedAndSelectionTakesTheFirst)
{
    Load(R"(<screen title="A"/><screen title="B"/><screen title="C"/>)");
    ASSERT_TRUE(document.Select(2));
    EXPECT_TRUE(document.RemoveStep(1));
    document.AddStep();
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 2}));
    ASSERT_TRUE(document.Select(2));
    EXPECT_EQ(document.GetCurrentPosition(), 1u);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"A", "C", "No Title"}));
}

TEST_F(TutorialDocumentTest, RemovingTheCurrentStepMovesToItsNeighbour)
{
    Load(R"(<screen title="A"/><screen title="B"/><screen title="C"/>)");
    document.RemoveStep(0);
    EXPECT_EQ(document.GetCurrent()->title, "B");
    document.Select(2);
    document.RemoveStep(2);
    EXPECT_EQ(document.GetCurrent()->title, "B");
    document.RemoveStep(1);
    EXPECT_EQ(document.GetCurrent(), nullptr);
}

TEST_F(TutorialDocumentTest, MovingSwapsStepsInTheListAndTheFile)
{
    Load(R"(<screen title="A"/><screen title="B"/><screen title="C"/>)");
    document.MoveCurrent(-1);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"A", "B", "C"}));
    document.MoveCurrent(+1);
    document.MoveCurrent(+1);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(document.GetCurrent()->title, "A");
    document.MoveCurrent(-1);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(TutorialDocumentTest, AMissingOrBrokenFileLoadsNothing)
{
    EXPECT_FALSE(document.Load(folder / "missing.xml", 1.0f));
    EXPECT_FALSE(document.IsLoaded());
    document.AddStep();
    EXPECT_TRUE(document.GetSteps().empty());
    folder.WriteFile("broken.xml", "<rootnode><screen");
    EXPECT_TRUE(document.Load(folder / "broken.xml", 1.0f));
    EXPECT_TRUE(document.GetSteps().empty());
    document.AddStep();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"No Title"}));
}

TEST_F(TutorialDocumentTest, TheNewTutorialTemplateLoadsAsOneStep)
{
    folder.WriteFile("new.xml", TutorialDocument::kNewTutorialText);
    ASSERT_TRUE(document.Load(folder / "new.xml", 1.0f));
    ASSERT_EQ(document.GetSteps().size(), 1u);
    EXPECT_EQ(Step(0).title, "Empty Title");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::TutoEditor

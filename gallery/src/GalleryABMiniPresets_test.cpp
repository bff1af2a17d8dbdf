// The A/B and mini presets part of the UI actions page driven through the window: a bar moved, A/B
// switched (the two states swap), a mini preset saved, the bar moved again and the preset loaded
// back; each step is read back from the page's parameters. A switch is a step of the undo history.
// Under the X server's pointer, Duplicate copies the heard state into the other, as a step of the
// history too.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"

#include "basictools/testing/TestEnvironment.h"

#include <utility>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryABMiniPresetsTest : public GalleryTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "UI actions");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    float Level() { return Host().GetNormalised(*Host().FindId("AB Level")); }
    // Drags the level bar from its middle to the fraction of its width.
    void MoveLevel(float fraction)
    {
        juce::Component& bar = PageComponent("AB Level Bar");
        const int y = bar.getHeight() / 2;
        Drag(bar, {bar.getWidth() / 2, y},
             {static_cast<int>(fraction * static_cast<float>(bar.getWidth())), y},
             juce::ModifierKeys::leftButtonModifier, 4);
    }

    // Opens the page and drags the level bar up: the level before and after.
    std::pair<float, float> OpenAndRaiseLevel()
    {
        OpenPage();
        const float start = Level();
        MoveLevel(0.9f);
        EXPECT_GT(Level(), start + 0.1f);
        return {start, Level()};
    }

    Velmara::Testing::IsolatedHome home;  // the mini preset goes to the user data folder
};

TEST_F(GalleryABMiniPresetsTest, ABSwapsTheStatesAndAMiniPresetBringsAValueBack)
{
    const auto [start, moved] = OpenAndRaiseLevel();

    Click(PageComponent("AB Switch"));
    EXPECT_FLOAT_EQ(Level(), start) << "B holds the loaded state";
    Click(PageComponent("AB Switch"));
    EXPECT_FLOAT_EQ(Level(), moved) << "A comes back";

    Click(PageComponent("Mini Save"));
    MoveLevel(0.1f);
    ASSERT_LT(Level(), moved - 0.1f);
    Click(PageComponent("Mini Load"));
    EXPECT_NEAR(Level(), moved, 1e-5f);
    SaveWhenAsked("UI actions");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryABMiniPresetsTest, AnABSwitchIsAStepOfTheUndoHistory)
{
    const auto [start, moved] = OpenAndRaiseLevel();
    Click(PageComponent("AB Switch"));
    ASSERT_FLOAT_EQ(Level(), start);
    ASSERT_FLOAT_EQ(Host().GetNormalised(*Host().FindId("AB View")), 1.0f) << "B is heard";
    struct Step {
        const char* click;
        float level;
        float view;  // "AB View": which state is heard
    };
    for (const Step step : {Step{"Undo", moved, 0.0f}, Step{"Redo", start, 1.0f}}) {
        SCOPED_TRACE(step.click);
        Click(PageComponent(step.click));
        EXPECT_FLOAT_EQ(Level(), step.level);
        EXPECT_FLOAT_EQ(Host().GetNormalised(*Host().FindId("AB View")), step.view);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryABDuplicateTest : public GalleryPointerTest {
protected:
    GalleryABDuplicateTest() : GalleryPointerTest("UI actions") {}
    float Level() { return Value("AB Level"); }
    // The level bar dragged by the pointer from its middle to the fraction of its width.
    void DragLevel(float fraction)
    {
        juce::Component& bar = PageComponent("AB Level Bar");
        const int y = bar.getHeight() / 2;
        DragPointer(bar, {bar.getWidth() / 2, y},
                    {static_cast<int>(fraction * static_cast<float>(bar.getWidth())), y});
    }
    void PointerClickOn(const std::string& title)
    {
        EXPECT_TRUE(PointerClick(PageComponent(title))) << title << ": " << PointerState();
    }

    Velmara::Testing::IsolatedHome home;
};

TEST_F(GalleryABDuplicateTest, DuplicateMakesTheOtherStateTheHeardOneUntilItIsUndone)
{
    const float start = Level();
    DragLevel(0.9f);
    const float moved = Level();
    ASSERT_GT(moved, start + 0.1f);

    PointerClickOn("AB Duplicate");
    PointerClickOn("AB Switch");
    EXPECT_FLOAT_EQ(Value("AB View"), 1.0f) << "B is heard";
    EXPECT_FLOAT_EQ(Level(), moved) << "B is a copy of A";

    PointerClickOn("Undo");
    EXPECT_FLOAT_EQ(Value("AB View"), 0.0f) << "the switch taken back";
    PointerClickOn("Undo");
    PointerClickOn("AB Switch");
    EXPECT_FLOAT_EQ(Level(), start) << "the copy taken back: B holds the loaded state again";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

// Through the window: the tooltips page's histogram names the bar under the pointer in the
// description line and the tooltip popup (under the X server's pointer too, one text however often
// it moves within a bar) and a knob's tooltip shows in its tooltip container, and the partials page's
// image-mode partial selector shows each partial's state by its image and follows a click, and its
// "uses-alphas" selector lights the last active partial in its own colour, following a click of the X
// server's pointer; its colour selector flashes the last active partial white and shows the item
// statuses it sends; a knob given "TooltipDisplayOnlyParamName" is described by its parameter's name.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using ::testing::ElementsAre;

class GalleryTooltipsAndPartialsTest : public GalleryTest {
protected:
    SmartComponent& Smart(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title));
    }
    // The file name of the image an item of the image-mode selector shows.
    std::string ImageOf(int item)
    {
        const std::string path =
            Smart("Image Partials_Item_" + std::to_string(item)).GetBackgroundImageName();
        return path.substr(path.rfind('/') + 1);
    }
};

TEST_F(GalleryTooltipsAndPartialsTest, TheHistogramsTooltipNamesTheBarUnderThePointer)
{
    ShowPageTitled(OpenShipped(), "Tooltips");
    juce::Component& histogram = PageComponent("Tip Histogram");
    SmartComponent& description = Smart("Toolbar_bottom_Description");
    const int bar = histogram.getWidth() / 8;

    Mouse(histogram, {bar * 2 + bar / 2, 60}, false);
    EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        return description.GetText() == "Harmonic 3 Level: 0.300";
    })) << description.GetText();
    Mouse(histogram, {bar * 5 + bar / 2, 60}, false);
    EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        return description.GetText() == "Harmonic 6 Level: 0.150";
    })) << description.GetText();
    SaveWhenAsked("TooltipsHistogram");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryTooltipsPointerTest : public GalleryPointerTest {
protected:
    GalleryTooltipsPointerTest() : GalleryPointerTest("Tooltips") {}
};

TEST_F(GalleryTooltipsPointerTest, MovesWithinABarKeepTheBarsTextInTheDescriptionLine)
{
    juce::Component& histogram = PageComponent("Tip Histogram");
    auto& description = dynamic_cast<SmartComponent&>(PageComponent("Toolbar_bottom_Description"));
    const int bar = histogram.getWidth() / 8;
    PointerTo(histogram, {bar * 5 + bar / 2, 50});
    // The display's delay runs on the message loop, the managers' polls on the widget clock.
    ASSERT_TRUE(RunUntil([&] { return !description.GetText().empty(); }));
    mClock.Advance(200);
    ASSERT_EQ(description.GetText(), "Harmonic 6 Level: 0.150");

    std::vector<std::string> shown;
    JuceVelmaraLib::DeclarativeUI::Testing::RecordSignal<void(const std::string&)>(description, "TextChanged",
                                                                                   shown);
    for (const int y : {60, 70}) {
        PointerTo(histogram, {bar * 5 + bar / 2 + 1, y});
        mClock.Advance(200);
    }
    EXPECT_THAT(shown, ElementsAre()) << "the line keeps the bar's text";
    EXPECT_EQ(description.GetText(), "Harmonic 6 Level: 0.150");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The third knob names "Knob Tip Template" as its "tooltip-container": hovered, its tooltip is that
// template, beside it, with the parameter's name and value in the template's two labels; the plain
// knob beside it shows its tooltip in the bubble again.
TEST_F(GalleryTooltipsPointerTest, AKnobsTooltipContainerShowsItsNameAndValueBesideIt)
{
    juce::Component& knob = PageComponent("Templated Knob");
    auto& tip = dynamic_cast<SmartComponent&>(PageComponent("Knob Tip Template"));
    const auto text = [this](const std::string& title) {
        return dynamic_cast<SmartComponent&>(PageComponent(title)).GetText();
    };
    ASSERT_FALSE(tip.isShowing());
    PointerTo(knob, knob.getLocalBounds().getCentre());
    ASSERT_TRUE(RunUntil([&] {
        mClock.Advance(20);
        return tip.isShowing();
    })) << "the template is the tooltip";
    EXPECT_EQ(text("Knob Tip Template_param_name"), "Gain");
    EXPECT_EQ(text("Knob Tip Template_param_value"), text("Gain Text")) << "the value text";
    EXPECT_FALSE(knob.getScreenBounds().intersects(tip.getScreenBounds())) << "beside the knob";
    EXPECT_LT(knob.getScreenBounds().getCentre().getDistanceFrom(tip.getScreenBounds().getCentre()),
              knob.getWidth() + tip.getWidth());
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    EXPECT_TRUE(RunUntil([&] {
        return JuceVelmaraLib::Testing::ShownDistanceAt(screen, tip, {2, 2}, tip.Background().GetColour()) <=
               8;
    })) << "drawn on the screen";

    juce::Component& plain = PageComponent("Gain Knob");
    PointerTo(plain, plain.getLocalBounds().getCentre());
    EXPECT_TRUE(RunUntil([&] {
        mClock.Advance(20);
        return !tip.isShowing();
    })) << "the plain knob's tooltip has no template";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The description line names the hovered knob's parameter followed by its short name ("Pan: Pan"),
// and by its name only once the button gave the knob "TooltipDisplayOnlyParamName" 1.
TEST_F(GalleryTooltipsPointerTest, TooltipDisplayOnlyParamNameLeavesTheValueOutOfTheKnobsDescription)
{
    juce::Component& knob = PageComponent("Pan Knob");
    auto& description = dynamic_cast<SmartComponent&>(PageComponent("Toolbar_bottom_Description"));
    const auto describedAs = [&](const std::string& text) {
        PointerTo(knob, knob.getLocalBounds().getCentre());
        return RunUntil([&] {
            mClock.Advance(20);
            return description.GetText() == text;
        });
    };
    EXPECT_TRUE(describedAs("Pan: Pan")) << description.GetText();
    ASSERT_TRUE(PointerClick(PageComponent("Names Only Button"))) << PointerState();
    EXPECT_TRUE(describedAs("Pan")) << description.GetText();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTooltipsAndPartialsTest, TheImagePartialSelectorShowsEachStateByItsImage)
{
    ShowPageTitled(OpenShipped(), "Dispersion and partials");
    EXPECT_EQ(ImageOf(1), "1_off.png");
    EXPECT_EQ(ImageOf(2), "2_act.png") << "the last active partial";
    EXPECT_EQ(ImageOf(3), "3_dis.png") << "its group flag is on";
    SaveWhenAsked("DispersionAndPartialsImages");

    Click(PageComponent("Image Partials_Item_1"));
    ParameterHost& host = mView->GetPage()->GetHost();
    EXPECT_EQ(host.GetPlain(*host.FindId("Image Partial Last Active")), 1.0);
    EXPECT_EQ(ImageOf(1), "1_act.png");
    EXPECT_EQ(ImageOf(2), "2_off.png");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryAlphaPartialsTest : public GalleryPointerTest {
protected:
    GalleryAlphaPartialsTest() : GalleryPointerTest("Dispersion and partials") {}
    SmartComponent& Item(int item)
    {
        return dynamic_cast<SmartComponent&>(PageComponent("Alpha Partials_Item_" + std::to_string(item)));
    }
    juce::Image Picture(int item) { return Item(item).createComponentSnapshot(Item(item).getLocalBounds()); }
    static bool Same(const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                    return false;
        return true;
    }
};

TEST_F(GalleryAlphaPartialsTest, OnlyTheLastActivePartialShowsItsOwnColour)
{
    const juce::Colour transparent(0x00ffffffu);
    EXPECT_EQ(Item(2).Foreground().GetColour(), juce::Colour(0xFF4FA3E0)) << "the last active partial";
    EXPECT_EQ(Item(1).Foreground().GetColour(), transparent);
    EXPECT_EQ(Item(3).Foreground().GetColour(), transparent);
    const juce::Image firstBefore = Picture(1);
    const juce::Image secondBefore = Picture(2);
    SaveWhenAsked("DispersionAndPartialsAlphas");

    PointerTo(Item(1), Item(1).getLocalBounds().getCentre());
    ClickPointer();
    EXPECT_EQ(Host().GetPlain(*Host().FindId("Alpha Partial Last Active")), 1.0);
    EXPECT_EQ(Item(1).Foreground().GetColour(), juce::Colour(0xFFE88723)) << "in its own colour";
    EXPECT_EQ(Item(2).Foreground().GetColour(), transparent);
    EXPECT_FALSE(Same(Picture(1), firstBefore));
    EXPECT_FALSE(Same(Picture(2), secondBefore));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The image selector's "PartialSelect_LastActiveSignal" names the partial clicked beside it, and
// "Blink 1" ("PartialSelect_Blink") flashes the first partial between its disabled and active
// images before it shows its own again.
TEST_F(GalleryAlphaPartialsTest, TheImageSelectorAnnouncesTheClickedPartialAndBlinksTheFirst)
{
    auto& last = dynamic_cast<SmartComponent&>(PageComponent("Image Partials Last"));
    auto& first = dynamic_cast<SmartComponent&>(PageComponent("Image Partials_Item_1"));
    const auto image = [&] {
        const std::string path = first.GetBackgroundImageName();
        return path.substr(path.rfind('/') + 1);
    };
    EXPECT_EQ(last.GetText(), "2") << "the last active partial as the page opens";
    ASSERT_TRUE(PointerClick(first)) << PointerState();
    EXPECT_EQ(last.GetText(), "1");
    ASSERT_EQ(image(), "1_act.png");

    ASSERT_TRUE(PointerClick(PageComponent("Image Partials Blink"))) << PointerState();
    std::vector<std::string> shown;
    EXPECT_TRUE(RunUntil([&] {
        mClock.Advance(50);
        if (shown.empty() || shown.back() != image())
            shown.push_back(image());
        return shown.size() >= 4 && shown.back() == "1_act.png";
    })) << ::testing::PrintToString(shown);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "1_dis.png"), shown.end())
        << ::testing::PrintToString(shown);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The colour selector: "Blink active" ("PartialSelect_BlinkActive") flashes the last active partial
// white ("flash-partial") and then shows its active colour again; the others stay as they are.
TEST_F(GalleryAlphaPartialsTest, BlinkActiveFlashesTheLastActivePartialWhite)
{
    auto& second = dynamic_cast<SmartComponent&>(PageComponent("Partials_Item_2"));
    auto& first = dynamic_cast<SmartComponent&>(PageComponent("Partials_Item_1"));
    ASSERT_TRUE(PointerClick(second)) << PointerState();
    ASSERT_EQ(Host().GetPlain(*Host().FindId("Partial Last Active")), 2.0);
    const auto centre = [](SmartComponent& item) {
        return item.createComponentSnapshot(item.getLocalBounds()).getPixelAt(item.getWidth() / 2, 4);
    };
    const juce::Colour active = centre(second);
    const juce::Colour other = centre(first);
    ASSERT_EQ(active, juce::Colour(0xFF36C5F0));

    ASSERT_TRUE(PointerClick(PageComponent("Partials Blink Active"))) << PointerState();
    bool white = false;
    bool otherKept = true;
    EXPECT_TRUE(RunUntil([&] {
        mClock.Advance(20);
        white = white || centre(second) == juce::Colours::white;
        otherKept = otherKept && centre(first) == other;
        return white && centre(second) == active;
    })) << "white seen: "
        << white;
    EXPECT_TRUE(otherKept);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "PartialSelect_ItemStatus" of the colour selector shows the item and status last sent: "Status 1"
// ("PartialSelect_UpdateItemStatus") sends the first item's, "All statuses"
// ("PartialSelect_SendAllStatus") every item's, the third last.
TEST_F(GalleryAlphaPartialsTest, TheStatusButtonsShowTheItemStatusesTheSelectorSends)
{
    ASSERT_TRUE(PointerClick(PageComponent("Partials_Item_3"))) << PointerState();
    struct Case {
        const char* button;
        const char* item;
        const char* status;
    };
    for (const Case& c :
         {Case{"Partials Status 1", "1", "normal"}, Case{"Partials All Status", "3", "last active"},
          Case{"Partials Status 1", "1", "normal"}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(PointerClick(PageComponent(c.button))) << PointerState();
        EXPECT_EQ(dynamic_cast<SmartComponent&>(PageComponent("Partials Status Item")).GetText(), c.item);
        EXPECT_EQ(dynamic_cast<SmartComponent&>(PageComponent("Partials Status")).GetText(), c.status);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

// The "Function editor options" page under the X server's pointer: a function without edge
// continuity whose reset is the MIDI ramp, its ends kept; the grid and snapping roles placing a new
// point; a loop that may be empty and may end on the last point, its pins dragged; the two playing
// positions drawn as discs; the colour slots repainting what they colour; the current preset's path
// written below the samples folder; a disabled editor that reacts to the mouse taking presses and
// drags of its points.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionPoints.h"

#include "declarativecore/ISamplesProvider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::FunctionPoint;

class GalleryFunctionOptionsTest : public GalleryPointerTest {
protected:
    GalleryFunctionOptionsTest() : GalleryPointerTest("Function editor options") {}

    JuceVelmaraLib::FunctionEditor& Editor()
    {
        return dynamic_cast<JuceVelmaraLib::FunctionEditor&>(PageComponent("Options Function"));
    }
    juce::Point<int> At(float x, float y)
    {
        const JuceVelmaraLib::FunctionScreen& screen = Editor().GetScreen();
        return juce::Point<float>(screen.PixelX(x), screen.PixelY(y)).roundToInt();
    }
    std::vector<FunctionPoint> Points() { return Editor().GetFunction().Points(); }
    // A press and release of the left button on the editor at a normalised position.
    void PressAt(float x, float y)
    {
        PointerTo(Editor(), At(x, y));
        PressPointer();
        ReleasePointer();
    }
    // The items of the menu of point `index`, dismissed or answered by `path`.
    std::vector<std::string> PointMenu(std::size_t index, std::vector<std::string> path = {})
    {
        juce::Component& point = Editor().GetPoint(index);
        mMenus.Choose(std::move(path));
        const int shown = mMenus.menusShown;
        PointerTo(point, point.getLocalBounds().getCentre());
        ClickPointer(3);
        if (mMenus.menusShown != shown + 1)
            return {"no menu"};
        std::vector<std::string> items;
        for (juce::PopupMenu::MenuItemIterator entries(mMenus.shown); entries.next();)
            items.push_back(entries.getItem().text.toStdString());
        return items;
    }
    // The pin dragged by the X server's pointer so that its edge on the loop's side (the start
    // pin's left, the end pin's right) moves to the point's pixel column.
    void DragPinOnto(int pin, std::size_t point)
    {
        const juce::Rectangle<int> handle = Editor().GetPin(pin).getBounds();
        const int edge = pin == 0 ? handle.getX() : handle.getRight();
        const int target = static_cast<int>(Editor().GetScreen().PixelX(Points().at(point).x));
        // In the editor's coordinates: the pin moves under the pointer.
        DragPointer(Editor(), handle.getCentre(), handle.getCentre() + juce::Point<int>(target - edge, 0));
    }
    int Index(const char* parameter) { return juce::roundToInt(Value(parameter) * 15.0f); }
    juce::Colour Palette(const char* name)
    {
        const std::optional<juce::Colour> colour =
            JuceVelmaraLib::AColour::FindColourConstant(mView->GetPage()->GetBuilder().GetShared(), name);
        EXPECT_TRUE(colour.has_value()) << name;
        return colour.value_or(juce::Colours::transparentBlack);
    }
    // The pixels the display shows of the component in (nearly) that colour.
    int PixelsIn(juce::Component& component, juce::Colour colour)
    {
        const juce::Image shown = mScreen.Grab(component);
        int count = 0;
        for (int y = 0; y < shown.getHeight(); ++y)
            for (int x = 0; x < shown.getWidth(); ++x)
                count += JuceVelmaraLib::Testing::LargestColourDifference(
                             shown.getPixelAt(x, y).getPixelARGB(), colour.getPixelARGB()) <= 24
                             ? 1
                             : 0;
        return count;
    }
    bool ShowsNear(juce::Point<int> at, juce::Colour colour)
    {
        const std::optional<juce::Colour> shown = JuceVelmaraLib::Testing::ShownAt(mScreen, Editor(), at);
        return shown && JuceVelmaraLib::Testing::LargestColourDifference(shown->getPixelARGB(),
                                                                         colour.getPixelARGB()) <= 24;
    }

    GalleryRealMenus mMenus{Pointer()};
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

void ExpectRampPoints(const std::vector<FunctionPoint>& shown, const std::vector<FunctionPoint>& expected)
{
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NEAR(shown[i].x, expected[i].x, 1e-3) << "point " << i;
        EXPECT_NEAR(shown[i].y, expected[i].y, 1e-3) << "point " << i;
    }
}

TEST_F(GalleryFunctionOptionsTest, TheResetIsTheMidiRampWhoseEndsStayAndOnlyAMiddlePointIsDeleted)
{
    ExpectRampPoints(Points(), {{0.0f, 0.0f}, {1.0f, 1.0f}});
    PressAt(0.5f, 0.25f);
    ASSERT_EQ(Points().size(), 3u);
    EXPECT_EQ(PointMenu(0), std::vector<std::string>{}) << "an end offers nothing in a plain function";
    EXPECT_EQ(PointMenu(1, {"Delete point"}), std::vector<std::string>{"Delete point"});
    EXPECT_TRUE(RunUntil([&] { return Points().size() == 2; }));

    ASSERT_TRUE(PointerClick(PageComponent("Options Loopable"))) << PointerState();
    EXPECT_EQ(PointMenu(Points().size() - 1), std::vector<std::string>{"Set loop end"}) << "no Delete point";
    PressAt(0.3f, 0.5f);
    ASSERT_TRUE(PointerClick(PageComponent("Options Clear"))) << PointerState();
    ExpectRampPoints(Points(), {{0.0f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFunctionOptionsTest, TheGridAndSnapRolesPlaceANewPointOnTheChosenGrid)
{
    PressAt(0.3f, 0.4f);
    PressAt(0.51f, 0.74f);
    ExpectRampPoints(Points(),
                     {{0.0f, 0.0f}, {0.3f, 0.4f}, {0.51f, 0.74f}, {1.0f, 1.0f}});  // no snapping yet

    for (const auto& [box, item] :
         {std::pair{"Options H Grid Combo", "4"}, std::pair{"Options V Grid Combo", "2"},
          std::pair{"Options Snap Combo", "On"}}) {
        mMenus.Choose({item});
        ASSERT_TRUE(PointerClick(PageComponent(box))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << box << ": " << PointerState();
    }
    EXPECT_EQ(Editor().GetHorizontalDivisions(), 4u);
    // Within the 10-pixel pull of the lines at 0.75 and 0.5 of the 4 x 2 grid.
    PressAt(0.74f, 0.52f);
    ExpectRampPoints(Points(), {{0.0f, 0.0f}, {0.3f, 0.4f}, {0.51f, 0.74f}, {0.75f, 0.5f}, {1.0f, 1.0f}});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFunctionOptionsTest, TheEndPinReachesTheLastPointAndTheLoopMayBeEmpty)
{
    PressAt(0.3f, 0.5f);
    PressAt(0.6f, 0.5f);
    ASSERT_EQ(Points().size(), 4u);
    ASSERT_TRUE(PointerClick(PageComponent("Options Loopable"))) << PointerState();
    EXPECT_EQ(PointMenu(1, {"Set loop end"}), (std::vector<std::string>{"Delete point", "Set loop end"}));
    ASSERT_EQ(Index("Options Sustain"), 1);

    DragPinOnto(1, 3);
    EXPECT_EQ(Editor().GetSustain(), 3u) << "the loop ends on the last point";
    EXPECT_EQ(Index("Options Sustain"), 3);
    DragPinOnto(0, 3);
    EXPECT_EQ(Editor().GetLoopStart(), 3u) << "an empty loop";
    EXPECT_EQ(Index("Options Loop Start"), 3);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFunctionOptionsTest, BothPlayingPositionsShowAsDiscsOnTheRamp)
{
    // A disc in the curve's colour, 12 pixels across: beside the line, within its radius, only the
    // disc is opaque in that colour.
    const juce::Colour disc = Palette("COLOR_ACCENT");
    const auto beside = [&](float x) { return At(x, x) + juce::Point<int>(6, 6); };
    for (const float x : {0.25f, 0.75f})
        EXPECT_TRUE(RunUntil([&] { return ShowsNear(beside(x), disc); })) << "a disc at " << x;
    Set("Options Position R", 0.5f);
    EXPECT_TRUE(RunUntil([&] { return ShowsNear(beside(0.5f), disc); }));
    EXPECT_TRUE(RunUntil([&] { return !ShowsNear(beside(0.75f), disc); }));
    EXPECT_TRUE(ShowsNear(beside(0.25f), disc)) << "the left position stays";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFunctionOptionsTest, EachColourSlotRepaintsWhatItColours)
{
    PressAt(0.5f, 0.25f);
    ASSERT_TRUE(PointerClick(PageComponent("Options Loopable"))) << PointerState();
    ASSERT_EQ(PointMenu(1, {"Set loop end"}).size(), 2u);
    struct Case {
        const char* button;
        const char* colour;
        juce::Component* shows;
    };
    for (const Case& c : {Case{"Options Curve Colour", "COLOR_SOLO", &Editor()},
                          Case{"Options Point Colour", "COLOR_ACCENT", &Editor().GetPoint(2)},
                          Case{"Options Specific Colour", "COLOR_TEXT", &Editor().GetPoint(1)},
                          Case{"Options Pin Colour", "COLOR_ACCENT", &Editor().GetPin(0)}}) {
        SCOPED_TRACE(c.button);
        const int before = PixelsIn(*c.shows, Palette(c.colour));
        ASSERT_TRUE(PointerClick(PageComponent(c.button))) << PointerState();
        EXPECT_TRUE(RunUntil([&] { return PixelsIn(*c.shows, Palette(c.colour)) >= before + 20; }))
            << before << " -> " << PixelsIn(*c.shows, Palette(c.colour));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFunctionOptionsTest, TheCurrentPresetPathIsWrittenBelowTheSamplesFolder)
{
    const JuceVelmaraLib::DeclarativeUI::ISamplesProvider* samples =
        mView->GetPage()->GetBuilder().GetShared().samplesProvider;
    ASSERT_NE(samples, nullptr);
    ASSERT_TRUE(PointerClick(PageComponent("Options Preset"))) << PointerState();
    EXPECT_EQ(Host().GetValueText(*Host().FindId("Options Preset Path")),
              samples->GetSamplesFolder() + "/Bank/ramp.xml");
    EXPECT_EQ(Editor().GetRootFolder(), samples->GetSamplesFolder());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The hard scanner: the line in the feedback colour over 40 pixels around the playing position, on
// the default function's one segment (from its point at (0.5, 0) round to itself).
TEST_F(GalleryFunctionOptionsTest, TheHardScannerIsABandAroundThePlayingPosition)
{
    auto& scanner = dynamic_cast<JuceVelmaraLib::FunctionEditor&>(PageComponent("Scanner Function"));
    const JuceVelmaraLib::FunctionScreen& screen = scanner.GetScreen();
    Set("Scanner Position", 0.25f);
    const float centre = screen.PixelX(0.75f);
    const int row = juce::roundToInt(screen.PixelY(0.0f)) - 1;  // the top row of the line
    const juce::Colour band = Palette("COLOR_SOLO");
    const auto shows = [&](float x) {
        const std::optional<juce::Colour> shown =
            JuceVelmaraLib::Testing::ShownAt(mScreen, scanner, {static_cast<int>(x), row});
        return shown && JuceVelmaraLib::Testing::LargestColourDifference(shown->getPixelARGB(),
                                                                         band.getPixelARGB()) <= 24;
    };
    EXPECT_TRUE(RunUntil([&] { return shows(centre - 15.0f) && shows(centre + 15.0f); }));
    EXPECT_FALSE(shows(centre - 25.0f));
    EXPECT_FALSE(shows(centre + 25.0f));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFunctionOptionsTest, ADisabledEditorThatReactsWhenDisabledStillTakesAPointAndTellsItsReset)
{
    auto& scanner = dynamic_cast<JuceVelmaraLib::FunctionEditor&>(PageComponent("Scanner Function"));
    ASSERT_TRUE(PointerClick(PageComponent("Scanner Disable"))) << PointerState();
    ASSERT_FALSE(scanner.isEnabled());
    const JuceVelmaraLib::FunctionScreen& screen = scanner.GetScreen();
    PointerTo(scanner, juce::Point<float>(screen.PixelX(0.25f), screen.PixelY(0.75f)).roundToInt());
    ClickPointer();
    EXPECT_EQ(scanner.GetFunction().Count(), 2u) << "the press added a point";

    juce::Component& told = PageComponent("Scanner Reset Told");
    EXPECT_FALSE(told.isVisible());
    mMenus.Choose({"Reset"});
    PointerTo(scanner, juce::Point<float>(screen.PixelX(0.75f), screen.PixelY(0.25f)).roundToInt());
    ClickPointer(3);
    ASSERT_TRUE(mMenus.chosen) << PointerState();
    EXPECT_EQ(scanner.GetFunction().Count(), 1u);
    EXPECT_TRUE(RunUntil([&] { return told.isVisible(); })) << "FunctionReset reached the label";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The editor's "react-to-mouse-when-disabled" reaches its points: disabled, a point it has still
// follows a drag, and the press does not add a point beneath it.
TEST_F(GalleryFunctionOptionsTest, APointOfADisabledEditorThatReactsWhenDisabledFollowsADrag)
{
    auto& scanner = dynamic_cast<JuceVelmaraLib::FunctionEditor&>(PageComponent("Scanner Function"));
    const JuceVelmaraLib::FunctionScreen& screen = scanner.GetScreen();
    const juce::Point<int> from = juce::Point<float>(screen.PixelX(0.25f), screen.PixelY(0.75f)).roundToInt();
    PointerTo(scanner, from);
    ClickPointer();
    ASSERT_EQ(scanner.GetFunction().Count(), 2u) << "the press added a point";
    ASSERT_TRUE(PointerClick(PageComponent("Scanner Disable"))) << PointerState();
    ASSERT_FALSE(scanner.isEnabled());

    const juce::Point<int> to = from + juce::Point<int>(30, 20);
    DragPointer(scanner, from, to);
    ASSERT_EQ(scanner.GetFunction().Count(), 2u) << "the press took the point, not the background";
    const auto pointNear = [&](juce::Point<int> pixel) {
        const float x = screen.NormalisedX(static_cast<float>(pixel.x));
        const float y = screen.NormalisedY(static_cast<float>(pixel.y));
        const std::vector<FunctionPoint> points = scanner.GetFunction().Points();
        return std::any_of(points.begin(), points.end(), [&](const FunctionPoint& p) {
            return std::abs(p.x - x) < 0.01f && std::abs(p.y - y) < 0.01f;
        });
    };
    EXPECT_TRUE(pointNear(to)) << "the point followed the pointer";
    EXPECT_FALSE(pointNear(from));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

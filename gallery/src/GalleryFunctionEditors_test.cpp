// The function and curve editors page driven by mouse events through the window: the function
// editor's transformation buttons rewrite its data parameter, its mode buttons give it a sustain
// point and a loop between pins (under the X server's pointer); the browsable velocity editor saves
// its curve as a ".vel" preset in a temporary user data folder, loads it back from its menu and
// deletes it there.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealClicks.h"
#include "gallery/src/testing/GalleryRealMenus.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "gallery/src/testing/PlacedText.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionBlock.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionPoints.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"
#include "jucevelmaralib/src/widgets/legacy/VelocityProfiles.h"

#include "basictools/testing/TestEnvironment.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::FunctionPoint;
using JuceVelmaraLib::OkCancelDialog;
using JuceVelmaraLib::VelmaraDialog;
using JuceVelmaraLib::Testing::MenuLines;

constexpr const char* kPage = "Function and curve editors";

// The function the page's data parameter holds.
std::vector<FunctionPoint> StoredFunction(ParameterHost& host)
{
    const std::vector<std::uint8_t>& bytes = host.GetData(*host.FindId("Function Data"));
    const JuceVelmaraLib::FunctionBlockLoad load =
        JuceVelmaraLib::ReadFunctionBlock(bytes.data(), bytes.size());
    EXPECT_FALSE(load.corrupted);
    return load.points;
}

// A press of the component at a point, as a popup row receives it.
juce::MouseEvent PressAt(juce::Component& component, float x, float y)
{
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {x, y},
                            juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                            &component, now, {x, y}, now, 1, false);
}

// The pixels of the image within a small distance of the colour.
int PixelsNear(const juce::Image& shown, juce::Colour colour)
{
    int count = 0;
    for (int y = 0; y < shown.getHeight(); ++y)
        for (int x = 0; x < shown.getWidth(); ++x)
            count += JuceVelmaraLib::Testing::LargestColourDifference(shown.getPixelAt(x, y).getPixelARGB(),
                                                                      colour.getPixelARGB()) <= 40
                         ? 1
                         : 0;
    return count;
}

// The page over temporary program and user data folders (an empty factory preset folder), whose
// menus are answered from `answers`: a number is chosen, "del N" presses row N's delete icon. Each
// menu is kept as its item texts.
class GalleryFunctionEditorsTest : public GalleryTest {
protected:
    GalleryFunctionEditorsTest()
    {
        environment.Set("TESSARO_DATA_DIR", data.Path().string());
        environment.Set("XDG_DATA_HOME", (data.Path() / "home").string());
        folders = JuceVelmaraLib::VelocityProfileFolders::Standard();
        fs::create_directories(folders.factory);
    }
    ~GalleryFunctionEditorsTest() override { VelmaraDialog::SetModalRunner({}); }

    void OpenPage() { ShowPageTitled(OpenShipped(), kPage); }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    std::vector<FunctionPoint> Function() { return StoredFunction(Host()); }
    // The browsable editor's curve parameters: the point count, then the point pairs.
    std::vector<double> CurveParameters()
    {
        std::vector<double> values{Host().GetPlain(*Host().FindId("Browse Count"))};
        for (int i = 1; i <= 8; ++i)
            for (const char* axis : {"X", "Y"})
                values.push_back(
                    Host().GetPlain(*Host().FindId("Browse " + std::string(axis) + std::to_string(i))));
        return values;
    }
    void OpenPresetMenu() { Click(PageComponent("Browsable List Button")); }

    Velmara::Testing::TempFolder data;
    Velmara::Testing::ScopedEnvironment environment;
    JuceVelmaraLib::VelocityProfileFolders folders;
    std::deque<std::string> answers;
    std::vector<std::vector<std::string>> menus;
    JuceVelmaraLib::Testing::ScopedMenuPresenter presenter{
        [this](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            std::vector<std::string>& texts = menus.emplace_back();
            std::vector<juce::PopupMenu::CustomComponent*> rows;
            for (juce::PopupMenu::MenuItemIterator entries(menu); entries.next();) {
                const juce::PopupMenu::Item& item = entries.getItem();
                texts.push_back(item.isSeparator ? "---" : item.text.toStdString());
                if (item.customComponent != nullptr)
                    rows.push_back(item.customComponent.get());
            }
            if (answers.empty())
                return 0;
            const std::string answer = answers.front();
            answers.pop_front();
            if (answer.rfind("del ", 0) != 0)
                return std::stoi(answer);
            const int id = std::stoi(answer.substr(4));
            juce::PopupMenu::CustomComponent& row = *rows.at(static_cast<std::size_t>(id - 1));
            row.setSize(100, 52);
            row.mouseDown(PressAt(row, 95.0f, 10.0f));
            return id;
        }};
};

struct TransformCase {
    const char* name;
    const char* button;
    // The function expected after the button, from the one before.
    std::vector<FunctionPoint> (*expected)(const std::vector<FunctionPoint>&);
};

const TransformCase kTransformCases[] = {
    {"DoubleCurve", "DoubleCurve",
     [](const std::vector<FunctionPoint>& before) {
         std::vector<FunctionPoint> after;
         for (int half = 0; half < 2; ++half)
             for (const FunctionPoint& p : before)
                 after.push_back({0.5f * (p.x + static_cast<float>(half)), p.y, p.bend});
         return after;
     }},
    {"MirrorVertical", "MirrorVertical",
     [](const std::vector<FunctionPoint>& before) {
         std::vector<FunctionPoint> after = before;
         for (FunctionPoint& p : after)
             p.y = 1.0f - p.y;
         return after;
     }},
};

class GalleryFunctionTransformTest : public GalleryFunctionEditorsTest,
                                     public ::testing::WithParamInterface<TransformCase> {};

TEST_P(GalleryFunctionTransformTest, ATransformationButtonRewritesTheFunctionData)
{
    const TransformCase& c = GetParam();
    OpenPage();
    const std::vector<FunctionPoint> before = Function();
    ASSERT_FALSE(before.empty()) << "the default function was stored at once";

    Click(PageComponent(c.button));

    const std::vector<FunctionPoint> after = Function();
    const std::vector<FunctionPoint> expected = c.expected(before);
    ASSERT_EQ(after.size(), expected.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(after[i].x, expected[i].x, 1e-5);
        EXPECT_NEAR(after[i].y, expected[i].y, 1e-5);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Buttons, GalleryFunctionTransformTest, ::testing::ValuesIn(kTransformCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryFunctionEditorsTest, EachCaptionShowsItsWholeText)
{
    OpenPage();
    for (const char* title :
         {"Function Caption", "Draw Mode Caption", "Position Caption", "Segment Caption",
          "Transformations Caption", "Function Mode Caption", "Curve Caption", "Velocity Caption",
          "Browsable Caption", "Old EQ Caption", "Named Copy Caption"})
        EXPECT_TRUE(ShowsWholeText(
            dynamic_cast<const JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title))))
            << title;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFunctionEditorsTest, TheFunctionMenuSavesThroughItsFileBrowserAndCopiesThroughItsCopyBlock)
{
    OpenPage();
    std::vector<std::pair<int, int>> copies;
    JuceVelmaraLib::DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent("Function Copy"))
                    .GetSignal(entry, "PerformCopyPaste"));
    boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value)->connect([&](int from, int to) {
        copies.emplace_back(from, to);
    });
    auto& files = dynamic_cast<JuceVelmaraLib::MiniFileBrowser&>(PageComponent("Function Files"));
    EXPECT_EQ(files.GetShownItemText(), "No function file");
    juce::Component& editor = PageComponent("Function");
    const juce::Point<int> background(editor.getWidth() / 4, editor.getHeight() / 2);
    const auto openMenu = [&] {
        Mouse(editor, background, true, juce::ModifierKeys::rightButtonModifier);
        Mouse(editor, background, false, juce::ModifierKeys::rightButtonModifier);
    };

    answers = {std::to_string(1 << 20)};
    openMenu();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], (std::vector<std::string>{"Reset", "Duplicate", "Horizontal Flip", "Vertical Flip",
                                                  "Save as...", "Copy to"}));
    auto& input = dynamic_cast<JuceVelmaraLib::TextInputPopup&>(PageComponent("TextInputPopup"));
    ASSERT_TRUE(input.isShowing()) << "Save as... asks for a name";
    JuceVelmaraLib::TextBox& name = *input.GetEntry();
    name.GetEditor().setText("Swell", false);
    name.textEditorTextChanged(name.GetEditor());
    Click(*input.GetButton(0));
    EXPECT_TRUE(fs::exists(mView->GetFileFolder().GetPath() / "My Functions" / "Swell.xml"));
    EXPECT_EQ(files.GetShownItemText(), "Swell");

    answers = {"8"};  // the third block, C, after the editor's five items
    openMenu();
    EXPECT_EQ(copies, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The named copy blocks: their menus list the other blocks by their index names or by the page's
// item names, a choice sends the copy to the chosen block, and the slots change the block's own
// index and the item names.
TEST_F(GalleryFunctionEditorsTest, TheNamedCopyBlocksOfferTheOtherBlocksByTheirNamesAndSendTheCopy)
{
    OpenPage();
    const auto Text = [this](const std::string& title) {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    };
    answers = {"3"};  // "Copy to band High"
    Click(PageComponent("Band Copy Block"));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0],
              (std::vector<std::string>{"Copy to band Mid", "Copy to band High", "Copy to band Air"}));
    EXPECT_EQ(Text("Band Copy Target"), "High");
    EXPECT_EQ(Text("Band Copy Done"), "copied");

    Click(PageComponent("Band Copy Be High"));
    answers = {"1"};
    Click(PageComponent("Band Copy Block"));
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[1],
              (std::vector<std::string>{"Copy to band Low", "Copy to band Mid", "Copy to band Air"}))
        << "block 3 now";
    EXPECT_EQ(Text("Band Copy Target"), "Low");

    Click(PageComponent("Item Copy Block"));
    Click(PageComponent("Item Copy Rename"));
    Click(PageComponent("Item Copy Block"));
    ASSERT_EQ(menus.size(), 4u);
    EXPECT_EQ(menus[2], (std::vector<std::string>{"Onto the second", "Onto the third"}));
    EXPECT_EQ(menus[3], (std::vector<std::string>{"Two", "Three"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The page under the X server's pointer: its presses add points, open the point menu and drag the
// loop pins as a hand does.
class GalleryFunctionModesTest : public GalleryFunctionEditorsTest {
protected:
    JuceVelmaraLib::FunctionEditor& Editor()
    {
        return dynamic_cast<JuceVelmaraLib::FunctionEditor&>(PageComponent("Function"));
    }
    // The editor's point on the screen at a normalised position.
    juce::Point<int> OnScreen(float x, float y)
    {
        const JuceVelmaraLib::FunctionScreen& screen = Editor().GetScreen();
        return Editor().localPointToGlobal(
            juce::Point<float>(screen.PixelX(x), screen.PixelY(y)).roundToInt());
    }
    // The pointer moved over the screen point of the component, that button (1 left, 3 right)
    // pressed and released there, each step seen by the component.
    void RealPress(juce::Component& target, juce::Point<int> at, unsigned int button)
    {
        mPointer.MoveTo(at);
        ASSERT_TRUE(mPointer.RunUntil([&] { return target.isMouseOver(true); })) << mPointer.State();
        mPointer.Press(button);
        ASSERT_TRUE(mPointer.RunUntil([&] { return target.isMouseButtonDown(true); })) << mPointer.State();
        mPointer.Release(button);
        ASSERT_TRUE(mPointer.RunUntil([&] { return !target.isMouseButtonDown(true); })) << mPointer.State();
    }
    // The point menu of point `index`, answered with `answer`; the items it offered.
    std::vector<std::string> PointMenu(std::size_t index, int answer)
    {
        juce::Component& point = Editor().GetPoint(index);
        answers = {std::to_string(answer)};
        const std::size_t shown = menus.size();
        RealPress(point, point.getScreenBounds().getCentre(), 3);
        return menus.size() == shown + 1 ? menus.back() : std::vector<std::string>{"no menu"};
    }
    // The pixels of the point that the display shows in the specific point colour.
    int PixelsInSpecificColour(std::size_t index)
    {
        return PixelsNear(mScreen.Grab(Editor().GetPoint(index)), *Palette("COLOR_SOLO"));
    }
    std::optional<juce::Colour> Palette(const char* name)
    {
        return JuceVelmaraLib::AColour::FindColourConstant(mView->GetPage()->GetBuilder().GetShared(), name);
    }
    // What the display shows of the editor at a normalised position.
    juce::Colour ShownAt(float x, float y)
    {
        const juce::Point<int> at = Editor().getLocalPoint(nullptr, OnScreen(x, y));
        return JuceVelmaraLib::Testing::ShownAt(mScreen, Editor(), at)
            .value_or(juce::Colours::transparentBlack);
    }
    static int Distance(juce::Colour a, juce::Colour b)
    {
        return JuceVelmaraLib::Testing::LargestColourDifference(a.getPixelARGB(), b.getPixelARGB());
    }
    float Index(const char* parameter) { return Host().GetNormalised(*Host().FindId(parameter)) * 31.0f; }

    GalleryRealClicks mReal;
    JuceVelmaraLib::Testing::ServerPointer mPointer;
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryFunctionModesTest, TheModeButtonsGiveTheFunctionASustainPointAndALoopBetweenPins)
{
    OpenPage();
    ASSERT_TRUE(Palette("COLOR_SOLO").has_value());
    for (const float x : {0.3f, 0.4f, 0.7f})
        RealPress(Editor(), OnScreen(x, 0.5f), 1);
    ASSERT_EQ(Function().size(), 4u) << "three points beside the default one at 0.5";
    EXPECT_EQ(PointMenu(2, 0), (std::vector<std::string>{"Delete point"})) << "a plain function";

    EXPECT_TRUE(mReal.Click(PageComponent("Function Envelope")));
    EXPECT_EQ(PointMenu(2, 4), (std::vector<std::string>{"Delete point", "Set sustain"}));
    EXPECT_FLOAT_EQ(Index("Function Sustain"), 2.0f);
    EXPECT_TRUE(mPointer.RunUntil([&] { return PixelsInSpecificColour(2) > 0; })) << "the sustain point";
    EXPECT_EQ(PixelsInSpecificColour(1), 0);
    EXPECT_FALSE(Editor().GetPin(0).isVisible()) << "no loop";
    // Beside the points, a quarter down: the same background inside and outside a loop to come.
    EXPECT_LE(Distance(ShownAt(6.5f / 16, 0.75f), ShownAt(13.5f / 16, 0.75f)), 2);

    EXPECT_TRUE(mReal.Click(PageComponent("Function Loopable")));
    EXPECT_EQ(PointMenu(1, 3), (std::vector<std::string>{"Delete point", "Set loop start", "Set loop end"}));
    EXPECT_FLOAT_EQ(Index("Function Loop Start"), 1.0f);
    EXPECT_FLOAT_EQ(Index("Function Sustain"), 2.0f) << "the sustain point ends the loop";
    EXPECT_TRUE(mPointer.RunUntil([&] { return PixelsInSpecificColour(1) > 0; })) << "the loop start";
    EXPECT_TRUE(Editor().GetPin(0).isVisible());
    EXPECT_TRUE(Editor().GetPin(1).isVisible());
    EXPECT_TRUE(mPointer.RunUntil([&] {
        return Distance(ShownAt(6.5f / 16, 0.75f), ShownAt(13.5f / 16, 0.75f)) >= 16;
    })) << "the loop tinted between the pins";

    // The start pin dragged onto the first point: the loop starts there.
    juce::Component& start = Editor().GetPin(0);
    mPointer.MoveTo(start.getScreenBounds().getCentre());
    ASSERT_TRUE(mPointer.RunUntil([&] { return start.isMouseOver(); })) << mPointer.State();
    mPointer.Press();
    ASSERT_TRUE(mPointer.RunUntil([&] { return start.isMouseButtonDown(); })) << mPointer.State();
    mPointer.MoveTo({OnScreen(0.3f, 0.5f).x + start.getWidth() / 2, start.getScreenBounds().getCentreY()});
    ASSERT_TRUE(mPointer.RunUntil([&] { return Editor().GetLoopStart() == 0; })) << mPointer.State();
    mPointer.Release();
    ASSERT_TRUE(mPointer.RunUntil([&] { return !start.isMouseButtonDown(); })) << mPointer.State();
    EXPECT_FLOAT_EQ(Index("Function Loop Start"), 0.0f);
    EXPECT_EQ(start.getX(), static_cast<int>(Editor().GetScreen().PixelX(Function()[0].x))) << "at the point";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The page under the X server's pointer with its menus shown on the desktop: the drawing mode chosen
// in its box, presses and drags on the editor's background, the playing position's bar dragged.
class GalleryFunctionDrawingTest : public GalleryPointerTest {
protected:
    GalleryFunctionDrawingTest() : GalleryPointerTest(kPage) {}

    JuceVelmaraLib::FunctionEditor& Editor()
    {
        return dynamic_cast<JuceVelmaraLib::FunctionEditor&>(PageComponent("Function"));
    }
    // The editor's pixel at a normalised position, whole numbers on this page's 744 x 300 editor.
    juce::Point<int> At(float x, float y)
    {
        const JuceVelmaraLib::FunctionScreen& screen = Editor().GetScreen();
        return juce::Point<float>(screen.PixelX(x), screen.PixelY(y)).roundToInt();
    }
    void ChooseDrawMode(const std::string& mode)
    {
        mMenus.Choose({mode});
        ASSERT_TRUE(PointerClick(PageComponent("Function Draw Mode Combo"))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << PointerState();
    }
    std::optional<juce::Colour> Palette(const char* name)
    {
        return JuceVelmaraLib::AColour::FindColourConstant(mView->GetPage()->GetBuilder().GetShared(), name);
    }
    // The colour the display shows at the editor's pixel.
    juce::Colour Shown(juce::Point<int> at)
    {
        return JuceVelmaraLib::Testing::ShownAt(mScreen, Editor(), at)
            .value_or(juce::Colours::transparentBlack);
    }
    bool Shows(juce::Point<int> at, juce::Colour colour)
    {
        return JuceVelmaraLib::Testing::LargestColourDifference(Shown(at).getPixelARGB(),
                                                                colour.getPixelARGB()) <= 8;
    }
    // A press and release of the left button on the editor at a normalised position.
    void PressAt(float x, float y)
    {
        PointerTo(Editor(), At(x, y));
        PressPointer();
        ReleasePointer();
    }
    // The index of the function's point at x, to within a pixel; the point count when there is none.
    std::size_t PointAt(float x)
    {
        const auto& points = Editor().GetFunction().Points();
        const float pixel = 1.0f / Editor().GetScreen().DrawWidth();
        const auto found =
            std::ranges::find_if(points, [&](const FunctionPoint& p) { return std::abs(p.x - x) <= pixel; });
        return static_cast<std::size_t>(found - points.begin());
    }
    // A right click of the pointer on the point at x, the path chosen in the menu it opens.
    void ChooseInPointMenu(float x, std::vector<std::string> path)
    {
        ASSERT_LT(PointAt(x), Editor().GetFunction().Count()) << "a point at " << x;
        juce::Component& point = Editor().GetPoint(PointAt(x));
        const bool choosing = !path.empty();
        mMenus.Choose(std::move(path));
        const int shown = mMenus.menusShown;
        PointerTo(point, point.getLocalBounds().getCentre());
        ClickPointer(3);
        ASSERT_EQ(mMenus.menusShown, shown + 1) << "the point's menu";
        EXPECT_EQ(mMenus.chosen, choosing) << PointerState();
    }
    // The pixels of the point at x that the display shows in the sustain and loop start colour.
    int PixelsInSpecificColour(float x)
    {
        return PixelsNear(mScreen.Grab(Editor().GetPoint(PointAt(x))), *Palette("COLOR_SOLO"));
    }
    // The index an index parameter holds: one per point of the 32-point limit.
    int Index(const char* parameter) { return juce::roundToInt(Value(parameter) * 31.0f); }
    // The page scrolled so that the component lies in the window's view, below its top left.
    void ScrollIntoView(juce::Component& component)
    {
        mView->GetPageFrame().setViewPosition(
            mView->GetPage()->GetRoot().getLocalPoint(&component, juce::Point<int>()) -
            juce::Point<int>(100, 100));
    }

    GalleryRealMenus mMenus{Pointer()};
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

struct DrawModeCase {
    const char* mode;
    // The function after a press in the column [0.5, 0.5625] at level 0.75 over the default point
    // (0.5, 0).
    std::vector<FunctionPoint> drawn;
};

const DrawModeCase kDrawModeCases[] = {
    {"Flat columns", {{0.5f, 0.0f}, {0.5f, 0.75f}, {0.5625f, 0.75f}, {0.5625f, 0.0f}}},
    {"Ramps up", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5625f, 0.75f}, {0.5625f, 0.0f}}},
    {"Ramps down", {{0.5f, 0.0f}, {0.5f, 0.75f}, {0.5625f, 0.0f}, {0.5625f, 0.0f}}},
};

void PrintTo(const DrawModeCase& c, std::ostream* out)
{
    *out << c.mode;
}

void ExpectPoints(const std::vector<FunctionPoint>& shown, const std::vector<FunctionPoint>& expected)
{
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(shown[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(shown[i].y, expected[i].y);
    }
}

class GalleryFunctionDrawModeTest : public GalleryFunctionDrawingTest,
                                    public ::testing::WithParamInterface<DrawModeCase> {};

TEST_P(GalleryFunctionDrawModeTest, ThePagesDrawingBoxMakesAPressDrawItsGridColumn)
{
    const DrawModeCase& c = GetParam();
    ASSERT_EQ(Editor().GetHorizontalDivisions(), 16u);
    ExpectPoints(StoredFunction(Host()), {{0.5f, 0.0f}});
    ASSERT_NO_FATAL_FAILURE(ChooseDrawMode(c.mode));

    PointerTo(Editor(), At(8.5f / 16, 0.75f));
    PressPointer();
    ReleasePointer();

    ExpectPoints(StoredFunction(Host()), c.drawn);
    EXPECT_EQ(Editor().GetFunction().Count(), c.drawn.size()) << "the editor shows what it stored";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modes, GalleryFunctionDrawModeTest, ::testing::ValuesIn(kDrawModeCases),
                         [](const auto& info) {
                             std::string name = info.param.mode;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(GalleryFunctionDrawingTest, ADragAcrossColumnsFillsEachColumnOnItsWayAndBackToEditingAddsAPoint)
{
    ASSERT_NO_FATAL_FAILURE(ChooseDrawMode("Flat columns"));
    DragPointer(Editor(), At(8.5f / 16, 0.75f), At(11.5f / 16, 0.75f), 1);
    // Each column after the first meets the one before it at a pair of points on its level.
    ExpectPoints(StoredFunction(Host()), {{0.5f, 0.0f},
                                          {0.5f, 0.75f},
                                          {0.5625f, 0.75f},
                                          {0.5625f, 0.75f},
                                          {0.625f, 0.75f},
                                          {0.625f, 0.75f},
                                          {0.6875f, 0.75f},
                                          {0.6875f, 0.75f},
                                          {0.75f, 0.75f},
                                          {0.75f, 0.0f}});

    ASSERT_NO_FATAL_FAILURE(ChooseDrawMode("Edit points"));
    PointerTo(Editor(), At(2.5f / 16, 0.5f));
    PressPointer();
    ReleasePointer();
    const std::vector<FunctionPoint> edited = StoredFunction(Host());
    ASSERT_EQ(edited.size(), 11u) << "a point added, no column drawn";
    EXPECT_FLOAT_EQ(edited[0].x, 2.5f / 16);
    EXPECT_FLOAT_EQ(edited[0].y, 0.5f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A function of points at 0.3, 0.5 (the default one) and 0.8 whose sustain (the loop end in the
// loopable mode) and loop start are set through the point menu, the points chosen by x.
struct MarkedPointsCase {
    const char* name;
    const char* modeButton;
    std::vector<std::pair<float, std::string>> menuChoices;
    float sustainX;
    std::optional<float> loopStartX;
};

const MarkedPointsCase kMarkedPointsCases[] = {
    {"Envelope", "Function Envelope", {{0.8f, "Set sustain"}}, 0.8f, std::nullopt},
    {"Loopable", "Function Loopable", {{0.8f, "Set loop end"}, {0.5f, "Set loop start"}}, 0.8f, 0.5f},
};

void PrintTo(const MarkedPointsCase& c, std::ostream* out)
{
    *out << c.name;
}

class GalleryFunctionMarkedPointsTest : public GalleryFunctionDrawingTest,
                                        public ::testing::WithParamInterface<MarkedPointsCase> {};

// A column drawn left of the marked points adds four points before them: the sustain and the loop
// start stay on their points, in the editor, in their parameters and on the screen.
TEST_P(GalleryFunctionMarkedPointsTest, AColumnDrawnBeforeTheMarkedPointsKeepsThemOnTheirPoints)
{
    const MarkedPointsCase& c = GetParam();
    ASSERT_TRUE(Palette("COLOR_SOLO").has_value());
    for (const float x : {0.3f, 0.8f})
        PressAt(x, 0.5f);
    ASSERT_EQ(Editor().GetFunction().Count(), 3u);
    ASSERT_TRUE(PointerClick(PageComponent(c.modeButton))) << PointerState();
    for (const auto& [x, item] : c.menuChoices)
        ASSERT_NO_FATAL_FAILURE(ChooseInPointMenu(x, {item}));
    ASSERT_EQ(Editor().GetSustain(), PointAt(c.sustainX));
    if (c.loopStartX) {
        ASSERT_EQ(Editor().GetLoopStart(), PointAt(*c.loopStartX));
    }

    ASSERT_NO_FATAL_FAILURE(ChooseDrawMode("Flat columns"));
    PressAt(2.5f / 16, 0.75f);

    const std::vector<FunctionPoint> stored = StoredFunction(Host());
    ASSERT_EQ(stored.size(), 7u) << "four points of column 2 before the three";
    EXPECT_EQ(PointAt(0.5f), 5u);
    EXPECT_EQ(PointAt(0.8f), 6u);
    EXPECT_EQ(Editor().GetSustain(), 6u) << "the point at 0.8";
    EXPECT_EQ(Index("Function Sustain"), 6);
    EXPECT_TRUE(RunUntil([&] { return PixelsInSpecificColour(0.8f) > 0; })) << "the sustain point";
    EXPECT_EQ(PixelsInSpecificColour(0.125f), 0) << "a new point";
    EXPECT_EQ(PixelsInSpecificColour(0.1875f), 0) << "a new point";
    if (c.loopStartX) {
        EXPECT_EQ(Editor().GetLoopStart(), 5u) << "the point at 0.5";
        EXPECT_EQ(Index("Function Loop Start"), 5);
        EXPECT_TRUE(PixelsInSpecificColour(0.5f) > 0) << "the loop start";
        const JuceVelmaraLib::FunctionScreen& screen = Editor().GetScreen();
        EXPECT_EQ(Editor().GetPin(0).getX(), static_cast<int>(screen.PixelX(0.5f))) << "the start pin";
        EXPECT_EQ(Editor().GetPin(1).getRight(), static_cast<int>(screen.PixelX(0.8f))) << "the end pin";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modes, GalleryFunctionMarkedPointsTest, ::testing::ValuesIn(kMarkedPointsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A right click on a point and one on the background: each menu opens where the pointer is.
TEST_F(GalleryFunctionDrawingTest, ThePointAndBackgroundMenusOpenAtThePointer)
{
    PressAt(0.8f, 0.5f);
    juce::Component& point = Editor().GetPoint(PointAt(0.8f));
    ASSERT_NO_FATAL_FAILURE(ChooseInPointMenu(0.8f, {}));
    EXPECT_EQ(MenuLines(mMenus.shown), std::vector<std::string>{"Delete point"});
    const juce::Point<int> onPoint = point.getScreenBounds().getCentre();
    EXPECT_TRUE(mMenus.shownAt.expanded(2).contains(onPoint))
        << mMenus.shownAt.toString() << " opened away from the pointer at " << onPoint.toString();

    mMenus.Choose({});
    PointerTo(Editor(), At(0.25f, 0.75f));
    ClickPointer(3);
    EXPECT_EQ(MenuLines(mMenus.shown).front(), "Reset");
    const juce::Point<int> onBackground = Editor().localPointToGlobal(At(0.25f, 0.75f));
    EXPECT_TRUE(mMenus.shownAt.expanded(2).contains(onBackground))
        << mMenus.shownAt.toString() << " opened away from the pointer at " << onBackground.toString();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The captions beside each other below the editors: neither is drawn over the other.
TEST_F(GalleryFunctionDrawingTest, TheCaptionsOfTheOlderEqualiserAndOfTheCopyBlocksShowUncovered)
{
    for (const char* title : {"Old EQ Caption", "Named Copy Caption"}) {
        juce::Component& caption = PageComponent(title);
        ScrollIntoView(caption);
        EXPECT_TRUE(ShowsUncoveredOnScreen(caption));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The lettered copy block, block B of four, under the X server's pointer: its menu names the other
// blocks A, C and D; dismissed it sends nothing, and each choice sends the copy from block 1 to the
// chosen one (0-based), which the labels beside it show.
TEST_F(GalleryFunctionDrawingTest, TheLetteredCopyBlockNamesTheOtherBlocksByLettersAndSendsTheCopy)
{
    juce::Component& block = PageComponent("Letter Copy Block");
    ScrollIntoView(block);
    const auto Shown = [this](const char* title) {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    };
    const std::vector<std::string> offered{"Copy to Env A", "Copy to Env C", "Copy to Env D"};

    mMenus.Choose({});
    ASSERT_TRUE(PointerClick(block)) << PointerState();
    EXPECT_EQ(MenuLines(mMenus.shown), offered);
    EXPECT_EQ(Shown("Letter Copy Source"), "");
    EXPECT_EQ(Shown("Letter Copy Target"), "") << "a dismissed menu sends nothing";

    const std::pair<const char*, const char*> choices[] = {
        {"Copy to Env C", "target 2"}, {"Copy to Env A", "target 0"}, {"Copy to Env D", "target 3"}};
    for (const auto& [item, target] : choices) {
        SCOPED_TRACE(item);
        mMenus.Choose({item});
        ASSERT_TRUE(PointerClick(block)) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << PointerState();
        EXPECT_EQ(MenuLines(mMenus.shown), offered);
        EXPECT_EQ(Shown("Letter Copy Source"), "source 1");
        EXPECT_EQ(Shown("Letter Copy Target"), target);
    }
    for (const char* label : {"Letter Copy Source", "Letter Copy Target"})
        EXPECT_TRUE(ShowsWholeText(
            dynamic_cast<const JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(label))))
            << label;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The playing position on the default function's one segment (from its point at 0.5 round to
// itself): the line shows the position's colour on the two pixel columns around it.
TEST_F(GalleryFunctionDrawingTest, ThePositionBarMovesThePlayingPositionAlongTheLine)
{
    const std::optional<juce::Colour> marker = Palette("COLOR_TEXT"), curve = Palette("COLOR_ACCENT");
    ASSERT_TRUE(marker && curve);
    const JuceVelmaraLib::FunctionScreen& screen = Editor().GetScreen();
    const int line = At(0.0f, 0.0f).y - 1;  // the top row of the line along the bottom
    const auto column = [&] {
        float x = screen.PixelX(0.5f) + screen.DrawWidth() * Value("Function Position");
        if (x > std::ceil(screen.width - screen.margin))
            x -= screen.DrawWidth();
        return static_cast<int>(std::floor(x));
    };
    const int right = At(0.75f, 0.0f).x;
    ASSERT_TRUE(RunUntil([&] { return Shows({right, line}, *curve); })) << Shown({right, line}).toString();

    juce::Component& bar = PageComponent("Function Position Bar");
    const juce::Point<int> centre = bar.getLocalBounds().getCentre();
    DragPointer(bar, centre, centre + juce::Point<int>(bar.getWidth() / 5, 0));
    const int moved = column();
    ASSERT_GT(moved, screen.PixelX(0.5f) + Editor().GetPoint(0).getWidth()) << "past the point";
    EXPECT_TRUE(RunUntil([&] {
        return Shows({moved, line}, *marker) && Shows({moved - 1, line}, *marker);
    })) << Shown({moved, line}).toString()
        << " " << Shown({moved - 1, line}).toString();
    EXPECT_TRUE(Shows({moved + 1, line}, *curve)) << Shown({moved + 1, line}).toString();
    EXPECT_TRUE(Shows({moved - 2, line}, *curve)) << Shown({moved - 2, line}).toString();

    // Past the right edge the position folds back to the start of the drawing.
    DragPointer(bar, centre, centre + juce::Point<int>(bar.getWidth() / 2, 0));
    const int folded = column();
    ASSERT_LT(folded, screen.PixelX(0.5f) - Editor().GetPoint(0).getWidth()) << "left of the point";
    EXPECT_TRUE(RunUntil([&] {
        return Shows({folded, line}, *marker) && Shows({moved, line}, *curve);
    })) << Shown({folded, line}).toString()
        << " " << Shown({moved, line}).toString();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFunctionEditorsTest, AVelocityCurveSavedAsAPresetReloadsFromTheMenuAndIsDeletedThere)
{
    OpenPage();
    SaveWhenAsked(kPage);
    VelmaraDialog::SetModalRunner([](juce::DialogWindow& window) {
        auto* dialog = dynamic_cast<OkCancelDialog*>(window.getContentComponent());
        dialog->GetTextInputAt(0)->setText("Mine", true);
        dialog->buttonClicked(dialog->GetButtonAt(OkCancelDialog::kOk));
        return 0;
    });
    const std::vector<double> saved = CurveParameters();
    answers = {"1"};
    OpenPresetMenu();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], (std::vector<std::string>{"Velocity Curve Presets", "---", "Save As"}));
    ASSERT_TRUE(fs::exists(folders.user / "Mine.vel")) << "saved in the user folder";

    // Another shape: a point added inside the curve.
    juce::Component& editor = PageComponent("Browsable Editor");
    const juce::Point<int> inside(editor.getWidth() / 4, editor.getHeight() / 4);
    Mouse(editor, inside, false);
    Mouse(editor, inside, true);
    Mouse(editor, inside, false);
    ASSERT_NE(CurveParameters(), saved) << "the curve changed";

    answers = {"1"};
    OpenPresetMenu();
    EXPECT_EQ(menus.back(), (std::vector<std::string>{"Velocity Curve Presets", "Mine", "---", "Save As"}));
    // The parameters hold the preset's points again, to within the pixel the editor places them on.
    const std::vector<JuceVelmaraLib::VelocityPoint> preset =
        JuceVelmaraLib::ReadVelocityCurveFile((folders.user / "Mine.vel").string(), 8).points;
    const std::vector<double> loaded = CurveParameters();
    ASSERT_EQ(loaded[0], static_cast<double>(preset.size())) << "the point count restored";
    EXPECT_EQ(loaded[0], saved[0]);
    const double pixelX = 1.5 / editor.getWidth();
    const double pixelY = 1.5 / editor.getHeight();
    for (std::size_t i = 0; i < preset.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(loaded[1 + 2 * i], preset[i].x, pixelX);
        EXPECT_NEAR(loaded[2 + 2 * i], preset[i].y, pixelY);
    }

    answers = {"del 1", "0"};
    OpenPresetMenu();
    EXPECT_FALSE(fs::exists(folders.user / "Mine.vel")) << "deleted from the menu";
    EXPECT_EQ(menus.back(), (std::vector<std::string>{"Velocity Curve Presets", "---", "Save As"}))
        << "the menu reopens without it";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

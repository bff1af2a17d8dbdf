// The quick editors of the modulation editing page under the X server's pointer: resting it on
// a destination knob opens the source editor under it (a knob per source that modulates it, its
// sidechain under it, the fixed modulation after them, in the framed background); turning a knob
// moves that modulation's amount, and its tooltip names the source and the range of values the
// modulation spans. Resting it on a source opens the destination editor under it: a row per
// destination it modulates, with its sidechain, its group framed, and Pan left out while hidden.
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/ModulationQuickEdit/DestinationEditors.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditors.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManager.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragDest.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithModulationDisplay.h"

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

constexpr juce::uint32 kLfoColour = 0xFF3FA9F5;
constexpr juce::uint32 kEnvelopeColour = 0xFFF5A623;
constexpr juce::uint32 kRandomColour = 0xFF7ED321;

// What a row of the destination editor shows: its name and the parameters it is bound to, -1 for a
// hidden piece.
struct ShownRow {
    std::string name;
    int amount = -1;
    int sidechainSource = -1;
    int sidechainAmount = -1;
    bool operator==(const ShownRow&) const = default;
};

void PrintTo(const ShownRow& row, std::ostream* out)
{
    *out << "{" << row.name << ", " << row.amount << ", " << row.sidechainSource << ", "
         << row.sidechainAmount << "}";
}

class GalleryQuickEditorsTest : public GalleryClockedPointerTest {
protected:
    void OpenPage(const PageLook& look = {})
    {
        GalleryView& view = OpenWithPointer(look);
        ShowPageTitled(view, "Modulation editing");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    int Id(const std::string& name) { return static_cast<int>(*Host().FindId(name)); }
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
    SmartComponent& Smart(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title));
    }
    JuceVelmaraLib::SourceEditorWithMatrix& Sources()
    {
        return dynamic_cast<JuceVelmaraLib::SourceEditorWithMatrix&>(PageComponent("QE Sources"));
    }
    JuceVelmaraLib::DestinationEditorWithMatrix& Destinations()
    {
        return dynamic_cast<JuceVelmaraLib::DestinationEditorWithMatrix&>(PageComponent("QE Destinations"));
    }
    // The pointer moved onto the centre of the component and left there until the editors' show delay
    // has run.
    void RestOn(juce::Component& component)
    {
        PointAtCentre(component);
        mClock.Advance(50);
    }
    // The pointer moved off the quick editors and their owners, and the editors' hide delay run.
    void LeaveTheEditors()
    {
        PointAt(PageComponent("Quick Editors Caption"), {4, 4});
        mClock.Advance(50);
    }
    std::vector<ShownRow> ShownRows()
    {
        std::vector<ShownRow> rows;
        for (int i = 1; i <= 3; ++i) {
            const std::string prefix = "QE Destinations Dest " + std::to_string(i) + " ";
            if (!Smart(prefix + "Container").isVisible())
                continue;
            const auto bound = [&](const std::string& piece) {
                auto& view = dynamic_cast<JuceVelmaraLib::ISlider&>(PageComponent(prefix + piece));
                return view.isVisible() ? view.GetParamIdFromIdx(0) : -1;
            };
            rows.push_back({Smart(prefix + "Text").GetText(), bound("Amount"), bound("Sidechain Source"),
                            bound("Sidechain Amount")});
        }
        return rows;
    }
    // The amount parameter of the modulation a destination knob shows, while it shows one.
    std::optional<int> ShownModulation(const std::string& destination)
    {
        auto& dest = dynamic_cast<JuceVelmaraLib::ModulationDragDestComponent&>(PageComponent(destination));
        JuceVelmaraLib::WithModulationDisplay& display = *dest.GetDisplays().at(0);
        return display.IsEditMode() ? std::optional<int>(display.GetAmountParamId()) : std::nullopt;
    }
};

struct SourceEditorCase {
    const char* destination;
    std::vector<juce::uint32> knobColours;        // the sources' colours, in the knobs' order
    std::vector<std::string> amounts;             // the amount parameters the knobs turn
    std::optional<juce::uint32> sidechainColour;  // of the first knob's sidechain knob, when it shows
    juce::Rectangle<int> editor;                  // in the quick editors' area
    juce::Rectangle<int> background;
    juce::Point<int> placeholder;  // in the background
};

TEST_F(GalleryQuickEditorsTest, TheSourceEditorOpensUnderTheDestinationThePointerRestsOn)
{
    // Knobs of 40 pixels 6 apart, inside 6 pixels of margin and 6 of transparent border, the fixed
    // modulation after them; a row of knobs with a sidechain has a 26-pixel band under it. The
    // destination boxes are 76 pixels wide from x 560 by steps of 96, their bottom at y 138.
    const std::vector<SourceEditorCase> cases = {
        {"QE Cutoff",
         {kLfoColour, kRandomColour},
         {"QE Amount 1", "QE Amount 3"},
         kRandomColour,
         {514, 131, 168, 102},
         {6, 6, 156, 90},
         {104, 12}},
        {"QE Resonance",
         {kEnvelopeColour},
         {"QE Amount 5"},
         std::nullopt,
         {633, 131, 122, 76},
         {6, 6, 110, 64},
         {58, 12}},
        {"QE Pan",
         {kLfoColour, kEnvelopeColour},
         {"QE Amount 7", "QE Amount 8"},
         std::nullopt,
         {706, 131, 168, 76},
         {6, 6, 156, 64},
         {104, 12}},
    };
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    JuceVelmaraLib::SourceEditorWithMatrix& editor = Sources();
    ASSERT_FALSE(editor.isVisible()) << "closed until a destination is hovered";
    for (const SourceEditorCase& c : cases) {
        SCOPED_TRACE(c.destination);
        RestOn(PageComponent(std::string(c.destination) + " Knob"));
        ASSERT_TRUE(editor.isShowing());
        EXPECT_EQ(editor.getBounds(), c.editor) << "centred under the destination";
        SmartComponent& background = *editor.GetBackground();
        EXPECT_EQ(background.getBounds(), c.background);
        EXPECT_FLOAT_EQ(background.Border().GetThickness(), 2.0f);
        EXPECT_FLOAT_EQ(background.GetRoundedCornersSize(), 8.0f);
        ASSERT_EQ(editor.GetKnobEntries().size(), c.knobColours.size());
        for (std::size_t i = 0; i < c.knobColours.size(); ++i) {
            JuceVelmaraLib::SoftKnob& knob = *editor.GetAmountKnobs()[i];
            EXPECT_TRUE(knob.isVisible()) << i;
            EXPECT_EQ(knob.Foreground().GetColour(), juce::Colour(c.knobColours[i])) << i;
            EXPECT_EQ(knob.GetParamIdFromIdx(0), Id(c.amounts[i])) << i;
            EXPECT_EQ(knob.getPosition(), juce::Point<int>(12 + 46 * static_cast<int>(i), 12)) << i;
        }
        EXPECT_FALSE(editor.GetAmountKnobs()[c.knobColours.size()]->isVisible());
        JuceVelmaraLib::SoftKnob& sidechain = *editor.GetSidechainKnobs()[0];
        EXPECT_EQ(sidechain.isVisible(), c.sidechainColour.has_value());
        if (c.sidechainColour) {
            EXPECT_EQ(sidechain.Foreground().GetColour(), juce::Colour(*c.sidechainColour));
            EXPECT_EQ(sidechain.getBounds(), juce::Rectangle<int>(19, 52, 26, 26))
                << "centred under its knob";
            EXPECT_EQ(sidechain.GetParamIdFromIdx(0), Id("QE Sidechain Amount 1"));
        }
        SmartComponent& fixed = Smart("QE Sources Fixed Modulation Placeholder 1");
        EXPECT_TRUE(fixed.isShowing());
        EXPECT_EQ(fixed.getBounds(), juce::Rectangle<int>(c.placeholder.x, c.placeholder.y, 40, 40));
        if (c.destination == std::string("QE Cutoff"))
            SaveWhenAsked("ModulationQuickSources");
    }
    LeaveTheEditors();
    EXPECT_FALSE(editor.isVisible()) << "the pointer left the destination and the editor";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Two colours a few steps apart at most in each channel.
bool Near(juce::Colour a, juce::Colour b)
{
    constexpr int kSteps = 3;
    return std::abs(a.getRed() - b.getRed()) <= kSteps && std::abs(a.getGreen() - b.getGreen()) <= kSteps &&
           std::abs(a.getBlue() - b.getBlue()) <= kSteps && a.getAlpha() == b.getAlpha();
}

struct BackgroundCase {
    const char* size;
    int border;  // pixels
    float corner;
    juce::Rectangle<int> bounds;  // in the editor
};

TEST_F(GalleryQuickEditorsTest, TheSourceEditorsBackgroundIsFramedWithRoundedCornersAtThePagesScale)
{
    // Over the resonance: one knob and the fixed modulation, no sidechain band.
    const std::vector<BackgroundCase> cases = {
        {"100%", 2, 8.0f, {6, 6, 110, 64}},
        {"150%", 3, 12.0f, {9, 9, 165, 96}},
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(c.size);
        PageLook look;
        look.size = c.size;
        ASSERT_NO_FATAL_FAILURE(OpenPage(look));
        GalleryPageFrame& frame = mView->GetPageFrame();
        // The destinations scrolled into the window's view, the editor's room under them too.
        juce::Component& filter = PageComponent("QE Filter Group");
        frame.setViewPosition(mView->GetPage()->GetRoot().getLocalPoint(&filter, juce::Point<int>()) -
                              juce::Point<int>(100, 100));
        RestOn(PageComponent("QE Resonance Knob"));
        SmartComponent& background = *Sources().GetBackground();
        ASSERT_TRUE(background.isShowing());
        EXPECT_EQ(background.getBounds(), c.bounds);
        EXPECT_FLOAT_EQ(background.Border().GetThickness(), static_cast<float>(c.border));
        EXPECT_FLOAT_EQ(background.GetRoundedCornersSize(), c.corner);

        const juce::Image shown = Snapshot();
        const auto pixel = [&](int x, int y) {
            const juce::Point<int> at = mView->getLocalPoint(&background, juce::Point<int>(x, y));
            return shown.getPixelAt(at.x, at.y);
        };
        const int middle = background.getHeight() / 2;
        const juce::Colour border = background.Border().GetColour();
        const juce::Colour fill = background.Background().GetColour();
        // The frame's outer edge lies on the pixel grid but for the antialiasing of the stroke.
        for (int x = 0; x < c.border; ++x) {
            EXPECT_PRED2(Near, pixel(x, middle), border) << "the left edge at " << x;
            EXPECT_PRED2(Near, pixel(background.getWidth() - 1 - x, middle), border)
                << "the right edge at " << x;
            EXPECT_PRED2(Near, pixel(middle, x), border) << "the top edge at " << x;
        }
        EXPECT_EQ(pixel(c.border, middle), fill) << "inside the frame";
        EXPECT_NE(pixel(0, 0), border) << "the corner is rounded away";
        EXPECT_NE(pixel(0, 0), fill);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

TEST_F(GalleryQuickEditorsTest, TheSourceEditorOverADestinationTurnsItsModulation)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    RestOn(PageComponent("QE Resonance Knob"));
    JuceVelmaraLib::SourceEditorWithMatrix& editor = Sources();
    ASSERT_TRUE(editor.isShowing());
    ASSERT_EQ(editor.GetKnobEntries().size(), 1u) << "the envelope alone modulates the resonance";
    JuceVelmaraLib::SoftKnob& knob = *editor.GetAmountKnobs()[0];
    const juce::Point<int> centre = knob.getLocalBounds().getCentre();
    DragOn(knob, centre, centre - juce::Point<int>(0, 10), 5);
    EXPECT_GT(Value("QE Amount 5"), 0.7f);
    EXPECT_FLOAT_EQ(Value("QE Amount 4"), 0.5f) << "the other sources untouched";
    EXPECT_TRUE(editor.isVisible()) << "open while the pointer is on it";
    SaveWhenAsked("Modulation editing, source editor");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryQuickEditorsTest, AnEditorKnobsTooltipNamesItsSourceAndTheRangeItSpans)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Host().SetNormalised(*Host().FindId("Drag Amount S2 D1"), 0.75f);
    auto& cutoff = dynamic_cast<JuceVelmaraLib::ISlider&>(PageComponent("Drag Cutoff"));
    RestOn(cutoff);
    auto& editor = dynamic_cast<JuceVelmaraLib::SourceEditorBase&>(PageComponent("Drag Source Editor"));
    ASSERT_TRUE(editor.isShowing());
    ASSERT_EQ(editor.GetKnobEntries().size(), 1u);
    JuceVelmaraLib::SoftKnob& knob = *editor.GetAmountKnobs()[0];
    PointAtCentre(knob);
    mClock.Advance(500);

    auto& messages =
        dynamic_cast<JuceVelmaraLib::DeclarativeUI::MessageManager&>(PageComponent("Message Manager"));
    JuceVelmaraLib::TooltipComponent& popup = messages.GetPopup();
    EXPECT_TRUE(popup.isShowing());
    // Cutoff at 50 % modulated upwards by half its range.
    const std::string expected = "LFO 2 @\n50.00 %" + juce::String::charToString(0xEB4F).toStdString() +
                                 "100.00 %";
    EXPECT_EQ(popup.GetShownAttributedText().getText().toStdString(), expected);
    SaveWhenAsked("ModulationQuickEditorTooltip");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

struct DestinationEditorCase {
    const char* source;
    int x;  // of the editor, under the source
    std::vector<std::string> destinations;
    bool filterFramed;
    bool mixFramed;
};

TEST_F(GalleryQuickEditorsTest, TheDestinationEditorListsWhatTheSourceUnderThePointerModulates)
{
    const std::vector<DestinationEditorCase> cases = {
        {"QE LFO", 20, {"Cutoff", "Pan"}, true, true},
        {"QE Envelope", 126, {"Resonance", "Pan"}, true, true},
        {"QE Random", 232, {"Cutoff"}, true, false},
    };
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    JuceVelmaraLib::DestinationEditorWithMatrix& editor = Destinations();
    EXPECT_EQ(editor.GetSourceEditor(), &PageComponent("QE Sources"));
    for (const DestinationEditorCase& c : cases) {
        SCOPED_TRACE(c.source);
        RestOn(PageComponent(c.source));
        ASSERT_TRUE(editor.isShowing());
        EXPECT_EQ(editor.getPosition(), juce::Point<int>(c.x, 64)) << "right under the source";
        std::vector<std::string> names;
        for (const ShownRow& row : ShownRows())
            names.push_back(row.name);
        EXPECT_EQ(names, c.destinations) << "named by the destination names parameter";
        EXPECT_EQ(Smart("QE Filter Group").HasBorder(), c.filterFramed);
        EXPECT_EQ(Smart("QE Mix Group").HasBorder(), c.mixFramed);
    }
    LeaveTheEditors();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(Smart("QE Filter Group").HasBorder()) << "no group is edited any more";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryQuickEditorsTest, TheDestinationEditorsRowsShowTheModulationsAndTheirSidechains)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    RestOn(PageComponent("QE LFO"));
    // LFO on Cutoff has Random for its sidechain; LFO on Pan has none, its sidechain amount hidden.
    const std::vector<ShownRow> expected = {
        {"Cutoff", Id("QE Amount 1"), Id("QE Sidechain 1"), Id("QE Sidechain Amount 1")},
        {"Pan", Id("QE Amount 7"), Id("QE Sidechain 7"), -1},
    };
    EXPECT_EQ(ShownRows(), expected);
    SmartComponent& cutoffSidechain = Smart("QE Destinations Dest 1 Sidechain Amount");
    EXPECT_EQ(cutoffSidechain.Foreground().GetColour(), juce::Colour(kRandomColour)) << "in Random's colour";
    EXPECT_EQ(Smart("QE Destinations Dest 1 Sidechain Amount Border").Foreground().GetColour(),
              juce::Colour(kRandomColour));
    EXPECT_FALSE(Smart("QE Destinations Dest 2 Sidechain Amount Border").isVisible());
    EXPECT_EQ(ShownModulation("QE Cutoff"), Id("QE Amount 1")) << "the destination knobs show the LFO";
    EXPECT_EQ(ShownModulation("QE Pan"), Id("QE Amount 7"));
    EXPECT_EQ(ShownModulation("QE Resonance"), std::nullopt);
    SaveWhenAsked("ModulationQuickDestinations");

    // The pointer goes down into the editor and onto Pan's amount: only Pan shows the modulation.
    JuceVelmaraLib::DestinationEditorWithMatrix& editor = Destinations();
    PointAt(editor, {40, 2});
    auto& panAmount = Smart("QE Destinations Dest 2 Amount");
    RestOn(panAmount);
    ASSERT_TRUE(editor.isVisible()) << "open while the pointer is on it";
    EXPECT_EQ(ShownModulation("QE Pan"), Id("QE Amount 7"));
    EXPECT_EQ(ShownModulation("QE Cutoff"), std::nullopt);
    EXPECT_TRUE(Smart("QE Mix Group").HasBorder());
    EXPECT_FALSE(Smart("QE Filter Group").HasBorder()) << "the hovered row's group alone";

    // Dragging Pan's sidechain source up to the Envelope shows its amount in the Envelope's colour.
    auto& panSidechain = Smart("QE Destinations Dest 2 Sidechain Source");
    const juce::Point<int> centre = panSidechain.getLocalBounds().getCentre();
    DragOn(panSidechain, centre, centre - juce::Point<int>(0, 80), 16);
    ASSERT_FLOAT_EQ(Value("QE Sidechain 7"), 2.0f / 3.0f) << "the Envelope, item 2 of 0 to 3";
    SmartComponent& panSidechainAmount = Smart("QE Destinations Dest 2 Sidechain Amount");
    EXPECT_TRUE(panSidechainAmount.isVisible());
    EXPECT_EQ(panSidechainAmount.Foreground().GetColour(), juce::Colour(kEnvelopeColour));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryQuickEditorsTest, HidingPanLeavesItOutOfTheDestinationEditor)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    juce::Component& lfo = PageComponent("QE LFO");
    ClickOn(PageComponent("QE Hide Pan"));
    RestOn(lfo);
    const std::vector<ShownRow> hidden = {
        {"Cutoff", Id("QE Amount 1"), Id("QE Sidechain 1"), Id("QE Sidechain Amount 1")}};
    EXPECT_EQ(ShownRows(), hidden);
    EXPECT_FALSE(Smart("QE Mix Group").HasBorder());

    ClickOn(PageComponent("QE Hide Pan"));
    mClock.Advance(50);
    RestOn(lfo);
    ASSERT_EQ(ShownRows().size(), 2u) << "Pan is back";
    EXPECT_EQ(ShownRows()[1].name, "Pan");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

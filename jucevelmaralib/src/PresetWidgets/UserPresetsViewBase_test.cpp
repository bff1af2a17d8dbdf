/*
 * Tests the shared list behaviour through a minimal derived view that the builder creates from
 * XML, so attributes, styles and constants pass through the real reading code. BuildView makes a
 * fresh builder and view and starts recording the "IsEmpty" signal in the journal; Fill then adds
 * rows and lays them out. The expected positions and colours are read from the buttons, or from an
 * image for the separators. A reference from BuildView is good only until the next builder
 * replaces the one that owns the view, which is why each case of a table builds its own.
 */
#include "jucevelmaralib/src/PresetWidgets/UserPresetsViewBase.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::FixedScale;
using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::RecordSignal;

// The smallest derived list: rows named "Row<i>", laid out on every resize; the mouse is held on
// `held` while it is set.
class RowsView : public UserPresetsViewBase {
public:
    using UserPresetsViewBase::UserPresetsViewBase;

    // Registered in the factory under "rows-view". An exception from InitFromNode leaves here
    // before the view is returned, and the unique pointer destroys the unfinished view.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation)
    {
        auto view = std::make_unique<RowsView>(creation.title);
        view->InitFromNode(creation.node, creation.shared);
        return view;
    }
    void Fill(int count)
    {
        // Numbered by the current size of the list, so a second Fill goes on counting: Fill(2) and
        // then Fill(1) give Row0, Row1 and Row2.
        for (int i = 0; i < count; ++i)
            AddItem(std::make_unique<Button>("Row" + std::to_string(GetItems().size()), true));
        // AddItem does not place the rows, so the layout is asked for by hand.
        resized();
    }
    void resized() override { LayOutItemsVertically(); }
    // Takes the place of the search through JUCE's mouse sources, so a test can hold an item
    // without a real mouse.
    Button* FindItemHeldByMouse() override { return held; }
    bool isInterestedInDragSource(const SourceDetails&) override { return false; }
    void itemDropped(const SourceDetails&) override {}
    // Changes the set alone; the buttons show it after RefreshItemStates.
    void Select(int index) { Selection().insert(index); }

    Button* held = nullptr;
};

class UserPresetsViewBaseTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // A new builder knowing "rows-view": a case's view does not meet the one of the case before.
    void UseRowsBuilder()
    {
        ReplaceBuilder([](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            // The name has to be known to the new builder before Build meets the element.
            fresh->GetFactory().Register("rows-view", RowsView::Create);
            return fresh;
        });
    }

    // A view "V" of 200 x 200 with the attributes, in a file with a style and the constant H (30).
    RowsView& BuildView(const std::string& attributes)
    {
        UseRowsBuilder();
        EXPECT_TRUE(Build(GuiFile(std::string(R"(<constants><double name="H" value="30"/></constants>)") +
                                  R"(<predefined-styles><predefined-style title="Spaced" item-spacing="4" )"
                                  R"(item-h="10"/></predefined-styles>)"
                                  R"(<components><rows-view title="V" x="0" y="0" w="200" h="200" )" +
                                  attributes + "/></components>")))
            << builder->GetLastError();
        auto& view = dynamic_cast<RowsView&>(Component("V"));
        // Connected after the build, so the journal holds what the test itself causes.
        RecordSignal<void(int)>(view, "IsEmpty", journal);
        return view;
    }

    std::vector<std::string> journal;
};

TEST_F(UserPresetsViewBaseTest, RowsTakeTheItemHeightTimesTheScale)
{
    struct Case {
        const char* attributes;
        float scale;
        std::vector<int> tops;
        int height;
    };
    // The third case is 30 * 2 + 0.9 = 60.9, cut to 60. The fourth takes height 10 and spacing 4
    // from the style, so the second row starts at 14. In the last the element's own spacing wins
    // over the style's: at scale 2 the height is 20 and the spacing 3, which gives 23.
    const Case cases[] = {
        {"", 1.0f, {0, 85}, 85},
        {"", 2.0f, {0, 170}, 170},
        {R"(item-h="H * 2 + 0.9")", 1.0f, {0, 60}, 60},
        {R"(predefined-style="Spaced")", 1.0f, {0, 14}, 10},
        {R"(predefined-style="Spaced" item-spacing="1.5")", 2.0f, {0, 23}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attributes) + " scale " + std::to_string(c.scale));
        RowsView& view = BuildView(c.attributes);
        FixedScale scale(c.scale);
        // Set before Fill, because the layout reads the scale as it places the rows.
        view.SetScaleProvider(&scale);
        view.Fill(2);
        for (std::size_t i = 0; i < c.tops.size(); ++i) {
            EXPECT_EQ(view.GetItems()[i]->getY(), c.tops[i]);
            EXPECT_EQ(view.GetItems()[i]->getHeight(), c.height);
            EXPECT_EQ(view.GetItems()[i]->getWidth(), 200);
        }
        // The scale object ends with this pass of the loop while the builder still owns the view,
        // so the view must let go of it first.
        view.SetScaleProvider(nullptr);
    }
}

TEST_F(UserPresetsViewBaseTest, ItemsTakeTheViewsColoursAndAWhiteHoverMeansNone)
{
    struct Case {
        const char* hover;
        juce::uint32 itemHover;
    };
    // One step away from white is a real colour: FFFFFE has no alpha digits and arrives opaque,
    // while FFFFFF becomes the button's unset value.
    const Case cases[] = {{"FFFFFF", ButtonColours::kUnset}, {"FFFFFE", 0xFFFFFFFE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hover);
        RowsView& view =
            BuildView(std::string(R"(item-active-color="FF0000FF" text-color-hover="FF00FF00" )") +
                      R"(text-color-active="FFFF0000" item-hover-color=")" + c.hover + R"(")");
        view.Fill(1);
        const ButtonColours& colours = view.GetItems()[0]->GetColours();
        EXPECT_EQ(colours.hoverBackgroundInactive.getARGB(), c.itemHover);
        EXPECT_EQ(colours.backgroundActive.getARGB(), 0xFF0000FFu);
        EXPECT_EQ(colours.textHover.getARGB(), 0xFF00FF00u);
        EXPECT_EQ(colours.textActive.getARGB(), 0xFFFF0000u);
        EXPECT_TRUE(view.GetItems()[0]->isVisible());
        EXPECT_TRUE(view.GetItems()[0]->getWantsKeyboardFocus());
    }
}

TEST_F(UserPresetsViewBaseTest, AnItemKeepsItsOwnClickMode)
{
    RowsView& view = BuildView(R"(text-color-active="FFFF0000")");
    auto item = std::make_unique<Button>("Own", true);
    // Styling covers colours, text and corners but must leave the click mode alone. The active
    // text colour checked below shows that the item really was styled.
    item->SetClickOnMouseDown(true);
    view.AddItem(std::move(item));
    EXPECT_TRUE(view.GetItems()[0]->GetClickOnMouseDown());
    EXPECT_EQ(view.GetItems()[0]->GetColours().textActive.getARGB(), 0xFFFF0000u);
}

TEST_F(UserPresetsViewBaseTest, SeparatorsAreTheScaleTruncatedThickAndAtLeastOnePixel)
{
    struct Case {
        float scale;
        int thickness;
    };
    for (const Case c : {Case{0.5f, 1}, Case{1.0f, 1}, Case{2.6f, 2}}) {
        SCOPED_TRACE(c.scale);
        RowsView& view = BuildView(R"(item-h="40" separator-color="FFFF0000")");
        FixedScale scale(c.scale);
        view.SetScaleProvider(&scale);
        view.Fill(1);
        // The last argument clears the image to transparent, so a red pixel can come only from the
        // overlay.
        juce::Image image(juce::Image::ARGB, 200, 200, true);
        juce::Graphics g(image);
        view.DrawOverlay(g);
        const int bottom = view.GetItems()[0]->getBottom();
        int red = 0;
        // One column is enough, as a separator spans the whole width. The number of red rows gives
        // the thickness, and the check of the row just above the item's bottom gives the place.
        for (int y = 0; y < 200; ++y)
            red += image.getPixelAt(100, y) == juce::Colour(0xFFFF0000) ? 1 : 0;
        EXPECT_EQ(red, c.thickness);
        EXPECT_EQ(image.getPixelAt(100, bottom - 1), juce::Colour(0xFFFF0000));
        view.SetScaleProvider(nullptr);
    }
}

TEST_F(UserPresetsViewBaseTest, TheDraggingLineStaysInsideTheList)
{
    RowsView& view = BuildView(R"(dragging-line-color="FF00FF00")");
    for (const auto& [y, top] :
         {std::pair{0, 0}, std::pair{50, 49}, std::pair{10000, 197}, std::pair{-5, 0}}) {
        SCOPED_TRACE(y);
        view.ShowDraggingLine(y);
        EXPECT_EQ(view.GetDraggingLine().getBounds(), juce::Rectangle<int>(0, top, 200, 3));
        EXPECT_TRUE(view.GetDraggingLine().isVisible());
    }
    EXPECT_EQ(view.GetDraggingLine().Background().GetColour(), juce::Colour(0xFF00FF00));
    EXPECT_EQ(view.GetDraggingLine().GetName(), "V_DraggingLine");
    view.HideDraggingLine();
    EXPECT_FALSE(view.GetDraggingLine().isVisible());
}

TEST_F(UserPresetsViewBaseTest, AnItemHeldByTheMouseOutlivesOneClear)
{
    RowsView& view = BuildView("");
    view.Fill(3);
    view.Select(1);
    // The safe pointer turns null when the button is deleted, which lets the test tell a kept item
    // from a destroyed one without touching freed memory.
    juce::Component::SafePointer<Button> held(view.GetItems()[1].get());
    view.held = held.getComponent();
    view.ClearItems();
    // Ends the test if the item is gone, because the checks below dereference it.
    ASSERT_NE(held.getComponent(), nullptr);
    EXPECT_EQ(view.GetKeptItem(), held.getComponent());
    EXPECT_FALSE(held->isVisible());
    EXPECT_FALSE(held->HasListener(&view));
    EXPECT_TRUE(view.GetItems().empty());
    EXPECT_TRUE(view.GetSelection().empty());

    // A new row joins the list while the old one is kept apart, so the next clear has something of
    // its own to delete.
    view.Fill(1);
    view.ClearItems();  // still held: the kept item stays
    EXPECT_NE(held.getComponent(), nullptr);
    view.held = nullptr;
    // Nothing is held now, so the kept item rejoins the list and is destroyed with it.
    view.ClearItems();
    EXPECT_EQ(held.getComponent(), nullptr);
    EXPECT_EQ(view.GetKeptItem(), nullptr);
}

TEST_F(UserPresetsViewBaseTest, IsEmptyFollowsAddingAndClearing)
{
    RowsView& view = BuildView("");
    view.ClearItems();
    view.Fill(2);
    view.ClearItems();
    view.ClearItems();
    view.Fill(1);
    // The first entry comes from clearing a list that was empty already. Fill(2) emits 0 once per
    // row, and the two clears emit 1 each, although the second finds nothing to delete.
    EXPECT_EQ(journal, (std::vector<std::string>{"IsEmpty(1)", "IsEmpty(0)", "IsEmpty(0)", "IsEmpty(1)",
                                                 "IsEmpty(1)", "IsEmpty(0)"}));
    EXPECT_TRUE(view.GetItems()[0]->HasListener(&view));
    EXPECT_EQ(view.GetListenerName(), "V_Listener");
}

TEST_F(UserPresetsViewBaseTest, ItemStatesFollowTheSelection)
{
    RowsView& view = BuildView("");
    view.Fill(3);
    view.Select(0);
    view.Select(2);
    // Selecting alone leaves the buttons as they were; this call copies the selection into their
    // toggle states.
    view.RefreshItemStates();
    std::vector<bool> states;
    for (const auto& item : view.GetItems())
        states.push_back(item->GetToggleState());
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
}

TEST_F(UserPresetsViewBaseTest, ABadAttributeFailsTheBuild)
{
    struct Case {
        const char* attributes;
        const char* error;
    };
    // The first number is above the largest float, about 3.4e38, so it is refused instead of
    // becoming infinite.
    const Case cases[] = {
        {R"(item-spacing="1000000000000000000000000000000000000000")", "attribute item-spacing too big"},
        {R"(separator-color="nocolour")", "Attribute color malformed nocolour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // A builder for each case, so neither the error text nor a view "V" can be left over from
        // the one before.
        UseRowsBuilder();
        EXPECT_FALSE(Build(GuiFile(std::string(R"(<components><rows-view title="V" w="10" h="10" )") +
                                   c.attributes + "/></components>")));
        EXPECT_NE(builder->GetLastError().find(c.error), std::string::npos) << builder->GetLastError();
        // A failed build must not leave a half-initialised view that can still be found by its
        // title.
        EXPECT_EQ(builder->FindComponent("V"), nullptr);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

// The multi-column browser's text item built from GUI XML and copied into a column as a browser
// does it: the per-entry state images with their fallbacks, the conversion file's names, the SVG
// icon and its tint, and the selected icon on the selected row.

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserItem.h"

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MultiColumnBrowserComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;

// These match the button's text-color, hover-text-color and text-color-active in BuildItem. They
// differ from each other, so a tint shows which attribute it came from.
constexpr juce::uint32 kNormal = 0xff101010u;
constexpr juce::uint32 kHover = 0xff202020u;
constexpr juce::uint32 kActive = 0xff303030u;

std::string Png()
{
    juce::Image image(juce::Image::ARGB, 4, 3, false);
    image.clear(image.getBounds(), juce::Colours::red);
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream(image, stream);
    // PNG data contains zero bytes, so the length is passed along; built from the pointer alone,
    // the string would end at the first zero.
    return std::string(static_cast<const char*>(stream.getData()), stream.getDataSize());
}

// Writes the image, icon and conversion files up front. A test then calls BuildItem and after it
// Fill, in that order, since Fill looks up the column and the item that BuildItem made.
class MCBBrowserItemTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    MCBBrowserItemTest()
    {
        // The gaps matter: "grand piano" has no hover_off or pre_selected file, so those states
        // need their fallbacks, while its hover_on file exists and must win over "on". "piano_off"
        // serves the entry that the conversion file renames.
        for (const char* name : {"grand piano_off", "grand piano_on", "grand piano_hover_on", "piano_off"})
            Write(std::string("img/") + name + ".png", Png());
        for (const char* name : {"velmara", "grand piano", "keys"})
            Write(std::string("icons/") + name + ".svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                  R"(<rect width="16" height="16" fill="black"/></svg>)");
        // The two lines name the entry in different case. The row "strings" is expected to take
        // "piano" and "keys" from the second line, not "capital" from the first.
        Write("conversion.txt", "Strings;capital;capital\nstrings;piano;keys\n");
    }
    // The image manager keeps the rows' state images: they go with JUCE, not after it.
    ~MCBBrowserItemTest() override
    {
        DestroyComponents();
        VelmaraImageManager::DestroyInstance();
    }

    // A column and a declared item whose folders are written with "\"; extra attributes first.
    void BuildItem(const std::string& attributes)
    {
        // A new builder for each call lets one test build several variants in a loop. Both
        // registrations are needed, as the declared item contains a button.
        ReplaceBuilder([](SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            RegisterMultiColumnBrowserComponents(fresh->GetFactory());
            RegisterButtonsComponents(fresh->GetFactory());
            return fresh;
        });
        const std::string base = folder.Path().string();
        // The children's titles must begin with the item's title, "Row", because the item finds
        // its icon templates by that name. The icon template is a button so that it can have an
        // active text colour.
        const std::string item =
            "<MCBBrowsertextitem title=\"Row\" " + attributes +
            " list-names=\"Column\" x=\"0\" y=\"0\" w=\"100\" h=\"20\" image-folder=\"" + base +
            "\\img\" image-extension=\".png\" icon-folder=\"" + base +
            "\\icons\" item-conversion-file=\"conversion.txt\">" +
            R"(<button title="Row_ItemIcon" x="2" y="2" w="16" h="16" text-color="ff101010"
                                            hover-text-color="ff202020" text-color-active="ff303030"/>
                                    <smartcomponent title="Row_SelectedIcon" x="2" y="2" w="16" h="16"/>
                                    </MCBBrowsertextitem>)";
        // A failed ASSERT leaves only this function, not the calling test, and it compiles only in
        // a function that returns void.
        ASSERT_TRUE(Build(DeclarativeUI::Testing::GuiFile(
            "<components><MCBBrowserlistcontainer title=\"Column\" x=\"0\" y=\"0\" w=\"100\" h=\"200\"/>" +
            item + "</components>")))
            << builder->GetLastError();
    }

    // The column's template copied from the declared item as the browser copies it, and rows made
    // for the names, factory content or not.
    MCBBrowserListContainer& Fill(const std::vector<std::string>& names, bool isFactory)
    {
        auto& column = Built<MCBBrowserListContainer>("Column");
        auto& declared = Built<MCBBrowserItem>("Row");
        // The column gets a copy as its template, and the rows are made from that, so the icon
        // templates and conversion entries must survive being passed on from copy to copy. The
        // column takes ownership through the move, so listTemplate is null afterwards.
        std::unique_ptr<IMCBBrowserItem> listTemplate = declared.CreateCopy("Template_Item");
        listTemplate->SetProtected(false);
        listTemplate->SetUpFromTemplate(declared, -1, 0, 0);
        column.SetItemTemplate(std::move(listTemplate));
        column.SetItemCount(static_cast<int>(names.size()));
        for (std::size_t row = 0; row < names.size(); ++row)
            column.CreateItem(names[row], static_cast<int>(row), isFactory, true, true);
        return column;
    }
    MCBBrowserItem& Row(MCBBrowserListContainer& column, int row)
    {
        return dynamic_cast<MCBBrowserItem&>(*column.GetRow(row));
    }
    std::string Image(const std::string& name) const { return (folder.Path() / "img" / name).string(); }
};

TEST_F(MCBBrowserItemTest, StateImagesAreNamedAfterTheEntryAndFallBackToTheirPlainState)
{
    BuildItem("image-is-background=\"1\"");
    MCBBrowserItem& row = Row(Fill({"Grand Piano"}, true), 0);
    // The key is the lower-case name, hence "grand piano". Off, on and hover-on find their own
    // files; hover-off falls back to "off" and pre-selected to "on".
    const struct {
        const char* attribute;
        std::string image;
    } cases[] = {
        {"img-off", Image("grand piano_off.png")},
        {"img-hover-off", Image("grand piano_off.png")},
        {"img-on", Image("grand piano_on.png")},
        {"img-hover-on", Image("grand piano_hover_on.png")},
        {"img-pre-selected", Image("grand piano_on.png")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(row.GetImageAttributeName(c.attribute), c.image) << c.attribute;
}

TEST_F(MCBBrowserItemTest, WithoutImageIsBackgroundTheRowsKeepTheTemplatesImages)
{
    BuildItem("img-off=\"" + Image("piano_off.png") + "\"");
    // The image folder is set here too, but with the flag at its default of false CreateIcons
    // skips the state images. So "img-off" keeps the declared file and "img-on" stays unset,
    // although a file for it exists.
    MCBBrowserItem& row = Row(Fill({"Grand Piano"}, true), 0);
    EXPECT_EQ(row.GetImageAttributeName("img-off"), Image("piano_off.png"));
    EXPECT_FALSE(row.HasImageAttribute("img-on"));
}

TEST_F(MCBBrowserItemTest, TheConversionFileNamesOtherImagesAndIconsForAnEntry)
{
    BuildItem("image-is-background=\"1\"");
    // Both rows are factory content, so "keys.svg" on row 0 also shows that a converted icon name
    // goes before the default factory icon.
    MCBBrowserListContainer& column = Fill({"strings", "Grand Piano"}, true);
    EXPECT_EQ(Row(column, 0).GetImageAttributeName("img-off"), Image("piano_off.png"));
    EXPECT_THAT(Row(column, 0).GetItemIcon()->GetBackgroundImageName(), testing::EndsWith("/icons/keys.svg"));
    EXPECT_EQ(Row(column, 1).GetImageAttributeName("img-off"), Image("grand piano_off.png"))
        << "an entry the file does not name";
}

TEST_F(MCBBrowserItemTest, AnEntryWithoutAnIconNameShowsTheFactoryIconOrItsKey)
{
    const struct {
        const char* what;
        bool isFactory;
        const char* attributes;
        const char* icon;
    } cases[] = {
        {"factory content", true, "", "/icons/velmara.svg"},
        {"factory content without the default icon", true, "use-default-factory-icon=\"0\"",
         "/icons/grand piano.svg"},
        {"user content", false, "", "/icons/grand piano.svg"},
    };
    // Each round replaces the builder and its components, so the row is fetched inside the loop
    // and must not be kept for the next round.
    for (const auto& c : cases) {
        BuildItem(c.attributes);
        MCBBrowserItem& row = Row(Fill({"Grand Piano"}, c.isFactory), 0);
        ASSERT_NE(row.GetItemIcon(), nullptr) << c.what;
        EXPECT_EQ(row.GetItemIcon()->GetName(), "Row_0_ItemIcon") << c.what;
        EXPECT_THAT(row.GetItemIcon()->GetBackgroundImageName(), testing::EndsWith(c.icon)) << c.what;
    }
}

TEST_F(MCBBrowserItemTest, TheSelectedRowShowsTheSelectedIconInPlaceOfItsItemIcon)
{
    BuildItem("");
    MCBBrowserListContainer& column = Fill({"A", "B"}, false);
    // Gives the visibility of the item icon first and of the selected icon second, so exactly one
    // of the two is expected to be true.
    const auto showing = [&](int row) {
        const MCBBrowserItem& item = Row(column, row);
        return std::pair(item.GetItemIcon()->isVisible(), item.GetSelectedIcon()->isVisible());
    };
    EXPECT_EQ(showing(0), std::pair(true, false));
    column.SetSelectedIndex(0, false);
    EXPECT_EQ(showing(0), std::pair(false, true));
    // Pre-selecting row 1 toggles it on without selecting it: its icons stay as they were, and
    // only its state image differs from that of row 0, which is still selected.
    column.SetPreSelectedIndex(1);
    EXPECT_EQ(showing(1), std::pair(true, false)) << "pre-selected only";
    EXPECT_EQ(Row(column, 1).GetStateImage(true), "img-pre-selected");
    EXPECT_EQ(Row(column, 0).GetStateImage(true), "img-on");
    column.SetSelectedIndex(1, false);
    EXPECT_EQ(showing(0), std::pair(true, false));
    EXPECT_EQ(showing(1), std::pair(false, true));
}

TEST_F(MCBBrowserItemTest, ARowDrawsItsTextInTheOnStateEvenWhenTheOffStateHidesIt)
{
    const struct {
        const char* attributes;
        bool offShowsText;
    } cases[] = {{"", true}, {R"(text-display="0")", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        BuildItem(c.attributes);
        MCBBrowserListContainer& column = Fill({"A", "B"}, false);
        EXPECT_EQ(Row(column, 0).GetTextDisplay(), c.offShowsText);
        column.SetSelectedIndex(0, false);
        EXPECT_TRUE(Row(column, 0).GetTextDisplay()) << "selected";
        // Selecting row 1 turns row 0 off again, which must bring back the declared setting and
        // not leave the text shown from the on state.
        column.SetSelectedIndex(1, false);
        EXPECT_EQ(Row(column, 0).GetTextDisplay(), c.offShowsText) << "off again";
    }
}

TEST_F(MCBBrowserItemTest, TheItemIconTakesTheTintOfItsTemplateInTheRowsState)
{
    BuildItem("");
    MCBBrowserItem& row = Row(Fill({"A"}, false), 0);
    const IMCBBrowserItem& source = *Built<MCBBrowserListContainer>("Column").GetItemTemplate();
    EXPECT_EQ(row.GetItemIcon()->Text().GetTextColour(), juce::Colour(kNormal)) << "as made";
    // States 2 and 3 share the active colour. State 0 comes last, after the icon has been tinted,
    // so it proves that the normal colour is restored and not merely left from creation.
    const std::pair<int, juce::uint32> cases[] = {{1, kHover}, {2, kActive}, {3, kActive}, {0, kNormal}};
    for (const auto& [state, colour] : cases) {
        row.SetVisualState(source, state);
        EXPECT_EQ(row.GetItemIcon()->Text().GetTextColour(), juce::Colour(colour)) << "state " << state;
    }
}

TEST_F(MCBBrowserItemTest, TheItemIconLooksHoveredWhileThePointerIsOnTheRow)
{
    BuildItem("");
    MCBBrowserItem& row = Row(Fill({"A"}, false), 0);
    // The events go to the row, not to the icon, so the icon can look hovered only if the row
    // passes the state on.
    row.mouseEnter(Testing::LeftMouseEvent(row));
    EXPECT_TRUE(row.GetItemIcon()->IsHovered());
    row.mouseExit(Testing::LeftMouseEvent(row));
    EXPECT_FALSE(row.GetItemIcon()->IsHovered());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

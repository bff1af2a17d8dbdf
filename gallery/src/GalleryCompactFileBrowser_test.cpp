// The compact file browser page driven through the window, over the gallery's file folder: Next
// steps into the first curve, a click opens the menu of both folders (its choice run by a menu
// presenter), Save As asks for a name in the page's popup and tells where to save, and Delete asks
// before it removes the file; "Pluck" makes a curve current by its path and "Forget name" blanks
// its name.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowser.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include <filesystem>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GalleryCompactFileBrowserTest : public GalleryTest {
protected:
    JuceVelmaraLib::MiniFileBrowser& OpenBrowser()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Compact file browser");
        return dynamic_cast<JuceVelmaraLib::MiniFileBrowser&>(PageComponent("Curve Browser"));
    }
    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title)).GetText();
    }
    std::string Curve(const std::string& relative) const
    {
        return (mView->GetFileFolder().GetPath() / relative).generic_string();
    }
    // Clicks the browser in the window and chooses the item of that text; answers the items' texts.
    std::vector<std::string> ChooseInMenu(const std::string& choice)
    {
        std::vector<std::string> texts;
        JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
                int chosen = 0;
                for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
                    if (!it.getItem().isSeparator) {
                        texts.push_back(it.getItem().text.toStdString());
                        chosen = texts.back() == choice ? it.getItem().itemID : chosen;
                    }
                return chosen;
            });
        Click(PageComponent("Curve Browser"));
        return texts;
    }
};

TEST_F(GalleryCompactFileBrowserTest, NextAndTheMenuMakeACurveCurrentAndSaveAsTellsWhereToSave)
{
    JuceVelmaraLib::MiniFileBrowser& browser = OpenBrowser();
    EXPECT_EQ(browser.GetShownItemText(), "No curve");
    EXPECT_EQ(browser.GetText(), "No curve") << "drawn before any file is chosen";

    Click(PageComponent("Next Curve"));
    EXPECT_EQ(TextOf("Current Path"), Curve("Factory Curves/Long Release.xml"));
    EXPECT_EQ(TextOf("Current Name"), "Long Release.xml");

    // A factory curve is neither saved over nor deleted.
    EXPECT_EQ(ChooseInMenu("Wobble"),
              (std::vector<std::string>{"Long Release", "Pluck", "Soft Attack", "Ramp Up", "Wobble",
                                        "Save as...", "Open..."}));
    EXPECT_EQ(browser.GetShownItemText(), "Wobble");

    ChooseInMenu("Save as...");
    auto& input = dynamic_cast<JuceVelmaraLib::TextInputPopup&>(PageComponent("TextInputPopup"));
    ASSERT_TRUE(input.isShowing());
    JuceVelmaraLib::TextBox& entry = *input.GetEntry();
    entry.GetEditor().setText("Wobble Slow", false);
    entry.textEditorTextChanged(entry.GetEditor());
    SaveWhenAsked("Compact file browser saving");
    Click(*input.GetButton(0));

    EXPECT_FALSE(input.isShowing());
    EXPECT_EQ(TextOf("Save Path"), Curve("My Curves/Wobble Slow.xml"));
    EXPECT_EQ(TextOf("Current Name"), "Wobble Slow.xml");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "Pluck" makes a factory curve current by its path; "Forget name" blanks the name shown and told,
// the curve staying current.
TEST_F(GalleryCompactFileBrowserTest, AFileIsMadeCurrentByItsPathAndItsNameForgotten)
{
    JuceVelmaraLib::MiniFileBrowser& browser = OpenBrowser();
    Click(PageComponent("Pluck Curve"));
    EXPECT_EQ(TextOf("Current Path"), Curve("Factory Curves/Pluck.xml"));
    EXPECT_EQ(TextOf("Current Name"), "Pluck.xml");
    EXPECT_EQ(browser.GetText(), "Pluck");

    Click(PageComponent("Forget Curve Name"));
    EXPECT_EQ(TextOf("Current Name"), "");
    EXPECT_EQ(browser.GetText(), "No curve");
    EXPECT_EQ(TextOf("Current Path"), Curve("Factory Curves/Pluck.xml")) << "still the current file";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryCompactFileBrowserTest, DeleteRemovesAWritableCurveAfterOk)
{
    JuceVelmaraLib::MiniFileBrowser& browser = OpenBrowser();
    ChooseInMenu("Ramp Up");
    ChooseInMenu("Delete");
    auto& message = dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
    ASSERT_TRUE(message.isShowing());
    Click(*message.GetButton(0));

    EXPECT_FALSE(std::filesystem::exists(Curve("My Curves/Ramp Up.xml")));
    EXPECT_EQ(browser.GetShownItemText(), "No curve");
    EXPECT_EQ(ChooseInMenu(""), (std::vector<std::string>{"Long Release", "Pluck", "Soft Attack", "Wobble",
                                                          "Save as...", "Open..."}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

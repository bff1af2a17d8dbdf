// Combo box choices and the dialogs and popups of the pages, driven by mouse events through the
// window: the bound value, its readout and the drawing follow the choice; each dialog opens at a
// click on its button and closes at a click on its own.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxCustom.h"

#include <gmock/gmock.h>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryChoicesAndDialogsTest : public GalleryTest {
protected:
    // Both hooks are set through calls that belong to no fixture object, and the tests install
    // lambdas holding references to their own locals. Clearing them here, which also happens after
    // a failed ASSERT, keeps a later test from calling into a finished one.
    ~GalleryChoicesAndDialogsTest() override
    {
        JuceVelmaraLib::VelmaraDialog::SetModalRunner(nullptr);
        JuceVelmaraLib::SetMenuPresenter(nullptr);
    }

    // Where the component stands (shown or not) in the window.
    juce::Rectangle<int> AreaOf(const juce::Component& component)
    {
        return mView->getLocalArea(&component, component.getLocalBounds());
    }
    // Takes a new snapshot at each call, so pictures taken before and after a click can be
    // compared.
    juce::Image PictureOf(juce::Rectangle<int> area) { return Snapshot().getClippedImage(area); }
};

// Replaces the menu's modal run with a lambda that records the entries and picks one, so the
// single Click below covers opening, choosing and closing, and the results can be checked right
// after it.
TEST_F(GalleryChoicesAndDialogsTest, AMenuComboboxChoiceChangesItsValueItsReadoutAndItsText)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Combo boxes");
    ParameterHost& host = view.GetPage()->GetHost();
    const std::uint32_t mode = *host.FindId("Mode");
    auto& combo = dynamic_cast<JuceVelmaraLib::Combobox&>(PageComponent("Plain Combo"));
    const juce::Image before = PictureOf(AreaOf(combo));
    std::vector<std::string> shown;
    // The menu's modal run, replaced: it answers the id of the item "Auto" of the menu the click built.
    JuceVelmaraLib::SetMenuPresenter([&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        // Zero is JUCE's answer for a menu dismissed without a choice, so it stands if no entry
        // reads Auto.
        int chosen = 0;
        for (juce::PopupMenu::MenuItemIterator item(menu); item.next();) {
            const juce::PopupMenu::Item& entry = item.getItem();
            // The asterisk puts the tick into the recorded text, so one list comparison checks the
            // entries, their order and which one is ticked.
            shown.push_back(entry.text.toStdString() + (entry.isTicked ? "*" : ""));
            if (entry.text == "Auto")
                chosen = entry.itemID;
        }
        return chosen;
    });

    Click(combo);

    EXPECT_THAT(shown, testing::ElementsAre("Mode", "Off*", "On", "Auto", "Max"))
        << "its header, the value ticked";
    // Plain values count from 0 and leave out the header: Off 0, On 1, Auto 2.
    EXPECT_EQ(host.GetPlain(mode), 2.0) << "the third item";
    EXPECT_TRUE(view.GetReadoutText().contains("Mode: Auto")) << view.GetReadoutText();
    EXPECT_EQ(combo.GetText(), "Auto");
    EXPECT_GT(DifferentPixels(before, PictureOf(AreaOf(combo))), 20) << "the combobox draws its new text";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryChoicesAndDialogsTest, APanelComboboxChoiceChangesItsValueItsReadoutAndItsText)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Combo boxes");
    ParameterHost& host = view.GetPage()->GetHost();
    const std::uint32_t colour = *host.FindId("Colour");
    // The start value has to differ from Green, or the choice below would change nothing and prove
    // nothing.
    ASSERT_TRUE(view.GetReadoutText().contains("Colour: Red")) << view.GetReadoutText();
    auto& combo = dynamic_cast<JuceVelmaraLib::ComboboxCustom&>(PageComponent("Colour Combo"));
    juce::Component& panel = PageComponent("Colour Panel");
    const juce::Image before = PictureOf(AreaOf(combo));

    Click(combo);
    // These two stop the test if the panel stayed closed, since the next click needs an item on
    // show.
    ASSERT_TRUE(combo.IsOpen());
    ASSERT_TRUE(panel.isShowing());
    Click(PageComponent("Colour Panel2_Item"));

    // The item names count from 1 and the values from 0, so item 2 stores 1.
    EXPECT_EQ(host.GetPlain(colour), 1.0) << "the second item";
    EXPECT_TRUE(view.GetReadoutText().contains("Colour: Green")) << view.GetReadoutText();
    EXPECT_EQ(combo.GetText(), "Green");
    EXPECT_FALSE(panel.isShowing()) << "a choice closes the panel";
    EXPECT_GT(DifferentPixels(before, PictureOf(AreaOf(combo))), 20) << "the combobox draws its new text";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryChoicesAndDialogsTest, EachPopupOpensAtItsButtonAndItsOwnButtonClosesIt)
{
    // One row per popup: the page to show, the button that opens it, the popup itself and the
    // button inside it that closes it.
    struct Case {
        const char* page;
        const char* open;
        const char* popup;
        const char* close;
    };
    const Case cases[] = {
        {"Dialogs and popups", "Open Message Popup", "Gallery MessagePopup",
         "Gallery MessagePopup Buttons 1"},
        {"Dialogs and popups", "Open Progress Popup", "Gallery ProgressBarPopup",
         "Gallery ProgressBarPopup Buttons 1"},
        {"Text boxes", "Open Name Popup", "Gallery TextInputPopup", "Gallery TextInputPopup Buttons 2"},
    };
    GalleryView& view = OpenShipped();
    for (const Case& c : cases) {
        // Adds the popup's name to each failure message, since the rows share the same checks.
        SCOPED_TRACE(c.popup);
        ShowPageTitled(view, c.page);
        juce::Component& popup = PageComponent(c.popup);
        ASSERT_FALSE(popup.isShowing());
        // The popup may fit itself to its message when it opens: the place it had is compared.
        const juce::Rectangle<int> area = AreaOf(popup);
        // Taken while the popup is hidden; it serves both as the contrast for the open popup and
        // as the exact picture expected after closing.
        const juce::Image closed = PictureOf(area);

        Click(PageComponent(c.open));
        ASSERT_TRUE(popup.isShowing());
        EXPECT_GT(DifferentPixels(closed, PictureOf(area)), 1000) << "the popup draws over the page";
        SaveWhenAsked(std::string(c.popup) + " open");
        Click(PageComponent(c.close));

        EXPECT_FALSE(popup.isShowing());
        // No tolerance here: a single pixel left over from the popup fails the row.
        EXPECT_EQ(DifferentPixels(closed, PictureOf(area)), 0) << "the page as it was";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The outer Click on the page's button does not return until the runner does, so the click on
// Cancel happens nested inside it. The checks after the outer Click therefore see the dialog
// already closed.
TEST_F(GalleryChoicesAndDialogsTest, TheOkCancelDialogRunsModallyInAWindowOfItsOwnUntilCancel)
{
    using JuceVelmaraLib::OkCancelDialog;
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Dialogs and popups");
    auto& dialog = dynamic_cast<OkCancelDialog&>(PageComponent("Gallery OkCancelDialog"));
    // Set only inside the runner, so it also stays false, and fails the test, if the runner is
    // never called.
    bool shownModally = false;
    // The window's modal loop, replaced: the dialog is clicked while it runs.
    JuceVelmaraLib::VelmaraDialog::SetModalRunner([&](juce::DialogWindow& window) {
        // A peer is the native window behind a component; a different one from the page's view
        // shows that the dialog is not drawn inside the gallery window.
        shownModally = window.isShowing() && window.isCurrentlyModal() &&
                       window.getPeer() != mView->getPeer();
        EXPECT_EQ(dialog.GetDescription().getText(), "Apply the change to every channel?");
        Click(*dialog.GetButtonAt(OkCancelDialog::kCancel));
        EXPECT_FALSE(window.isCurrentlyModal()) << "Cancel ends the modal state";
        return 0;
    });

    Click(PageComponent("Open OkCancel Dialog"));

    EXPECT_TRUE(shownModally) << "a window of its own, modal, while it runs";
    // The dialog is a component of the page and is still there after its window has gone, so its
    // result can be read now.
    EXPECT_EQ(dialog.GetResult(), OkCancelDialog::kCancel);
    EXPECT_EQ(dialog.GetWindow(), nullptr) << "closed";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

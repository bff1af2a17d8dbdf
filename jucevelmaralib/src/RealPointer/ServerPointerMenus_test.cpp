// A choice from a menu counts only when the menu took it: a menu that closed on its own (as it does
// when the program loses the focus) chose nothing.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

// Closes every shown menu at a press on it, as a lost focus closes it, on the first times it opens.
class MenuClosingOnItsOwn : public juce::MouseListener {
public:
    void mouseDown(const juce::MouseEvent&) override
    {
        juce::MessageManager::callAsync([] { juce::PopupMenu::dismissAllActiveMenus(); });
    }
};

class ComboBoxWhoseListCloses : public juce::ComboBox {
public:
    int closesLeft = 0;

private:
    void showPopup() override
    {
        juce::ComboBox::showPopup();
        if (closesLeft > 0)
            if (juce::Component* list = juce::Component::getCurrentlyModalComponent()) {
                --closesLeft;
                list->addMouseListener(&mCloser, true);
            }
    }

    MenuClosingOnItsOwn mCloser;
};

class ServerPointerMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs a display";
        ASSERT_TRUE(pointer.IsAvailable());
        pointer.Park();
        box.addItemList({"One", "Two"}, 1);
        box.setSelectedId(1);
        window.addAndMakeVisible(box);
        box.setBounds(20, 20, 160, 24);
        window.setBounds(100, 100, 200, 200);
        window.addToDesktop(0);
        window.setVisible(true);
    }
    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        window.removeFromDesktop();
        pointer.Park();
    }

    juce::ScopedJuceInitialiser_GUI juceGui;
    ServerPointer pointer;
    juce::Component window;
    ComboBoxWhoseListCloses box;
};

TEST_F(ServerPointerMenus, AChoiceCountsOnlyWhenTheMenuTookIt)
{
    const struct {
        const char* what;
        int closesOnItsOwn;
        bool throughTheOpener;
        bool chosen;
        const char* shown;
    } cases[] = {
        {"a list that stays open", 0, true, true, "Two"},
        {"a list that closes once on its own is opened again", 1, true, true, "Two"},
        {"a menu that closes on its own", 1, false, false, "One"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box.setSelectedId(1);
        box.closesLeft = c.closesOnItsOwn;
        bool chosen = false;
        if (c.throughTheOpener) {
            chosen = pointer.ChooseFrom(box, "Two");
        } else {
            ASSERT_TRUE(pointer.Click(box)) << pointer.State();
            chosen = pointer.ChooseMenuItem("Two");
        }
        EXPECT_EQ(chosen, c.chosen) << pointer.State();
        EXPECT_TRUE(pointer.RunUntil([&] { return !box.isPopupActive(); }));
        EXPECT_EQ(box.getText(), c.shown);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing

#pragma once

// Test support of the gallery: the Tutorials page driven with the X server's pointer (XTest), whose
// moves, presses and releases reach the window as a user's do.

#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/Tutorials/TutoListComponent.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {

inline constexpr const char* kWelcome = "First Start MessagePopup";
inline constexpr const char* kWelcomeMessage =
    "Hello! Thank you for installing this Velmara plugin. \n Would you like to take a quick tour of some of "
    "its features?";
inline constexpr const char* kUpdateMessage =
    "Hello! This update brings exciting new features and improvements to enhance your musical adventures. "
    "\n Would you like a quick tour of the latest features? ";

class GalleryTutorialsTest : public GalleryTest {
protected:
    // The window goes while the pointer's connection still holds the display's atoms.
    ~GalleryTutorialsTest() override { mView.reset(); }
    void SetUp() override
    {
        if (!pointer.IsAvailable())
            GTEST_SKIP() << "needs a display";
        pointer.Park();
    }

    // The page shown in a window whose user the runner welcomed already.
    void ShowThePageWelcomed()
    {
        GalleryView& view = OpenShipped();
        HaveBeenWelcomed(view);
        ShowPageTitled(view, "Tutorials");
    }
    JuceVelmaraLib::DeclarativeUI::SmartComponent& Smart(const std::string& name)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(name));
    }
    JuceVelmaraLib::TutoListComponent& List()
    {
        return dynamic_cast<JuceVelmaraLib::TutoListComponent&>(PageComponent("Tuto_List"));
    }
    // The names of the list's buttons in the group.
    std::vector<std::string> GroupButtons(const std::string& group)
    {
        std::vector<std::string> names;
        for (const JuceVelmaraLib::Button* button : List().GetGroupButtons(group))
            names.push_back(button->GetText());
        return names;
    }
    // The pointer clicks the component, then the calls the click posted are delivered.
    void PointerClick(juce::Component& target)
    {
        ASSERT_TRUE(pointer.Click(target)) << pointer.State();
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
    // The pointer clicks the list's button of that tutorial in the group.
    void PickInTheList(const std::string& group, const std::string& tutorial)
    {
        for (JuceVelmaraLib::Button* button : List().GetGroupButtons(group))
            if (button->GetText() == tutorial)
                return PointerClick(*button);
        FAIL() << "no " << tutorial << " in " << group;
    }
    // The pointer pressed on the point of the component, moved to the other and released there.
    void PointerDrag(juce::Component& component, juce::Point<int> from, juce::Point<int> to)
    {
        const auto seenAt = [&](juce::Point<int> at) {
            const juce::Point<int> screen = component.localPointToGlobal(at);
            pointer.MoveTo(screen);
            return pointer.RunUntil([&] { return Source().getScreenPosition().roundToInt() == screen; });
        };
        ASSERT_TRUE(seenAt(from)) << pointer.State();
        pointer.Press();
        ASSERT_TRUE(pointer.RunUntil([] { return Source().isDragging(); })) << pointer.State();
        ASSERT_TRUE(seenAt((from + to) / 2)) << pointer.State();
        ASSERT_TRUE(seenAt(to)) << pointer.State();
        pointer.Release();
        ASSERT_TRUE(pointer.RunUntil([] { return !Source().isDragging(); })) << pointer.State();
    }
    bool TourRuns() { return PageComponent("Tutorial_Main").isVisible(); }
    // The welcome popup and its parts ("<popup> Title", "<popup> Buttons 1"...).
    JuceVelmaraLib::MessagePopup& Welcome()
    {
        return dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent(kWelcome));
    }
    JuceVelmaraLib::DeclarativeUI::SmartComponent& Part(const std::string& suffix)
    {
        return Smart(std::string(kWelcome) + " " + suffix);
    }
    // Shown, with the title, the message and the buttons Yes and No, in the middle of the page.
    void ExpectOffered(const std::string& title, const std::string& message)
    {
        JuceVelmaraLib::MessagePopup& popup = Welcome();
        ASSERT_TRUE(popup.isShowing());
        EXPECT_EQ(Part("Title").GetText(), title);
        EXPECT_EQ(Part("Title Icon").GetText(), "\xEE\xA4\x80");
        EXPECT_EQ(Part("Message").GetText(), message);
        EXPECT_EQ(Part("Buttons 1").GetText(), "Yes");
        EXPECT_EQ(Part("Buttons 2").GetText(), "No");
        EXPECT_TRUE(Part("Buttons 2").isShowing());
        EXPECT_FALSE(Part("Buttons 3").isVisible());
        const juce::Component& parent = *popup.getParentComponent();
        EXPECT_EQ(popup.getPosition(), juce::Point<int>((parent.getWidth() - popup.getWidth()) / 2,
                                                        (parent.getHeight() - popup.getHeight()) / 2));
    }
    std::string Counter() { return Smart("tuto_TextBox_Steps").GetText(); }

    JuceVelmaraLib::Testing::ServerPointer pointer;

private:
    static juce::MouseInputSource Source() { return juce::Desktop::getInstance().getMainMouseSource(); }
};

}  // namespace Velmara::Gallery::Testing

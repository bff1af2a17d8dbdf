#pragma once

// Test support of the gallery: a page test under the X server's pointer, whose moves, presses,
// drags and releases reach the window as a user's do (hover included). The pointer starts parked
// in the display's far corner, outside the window, with its buttons up; every step waits until
// JUCE has seen it, never for a time. Widget timers (MakeWidgetTimer, MakeSharedWidgetTimer) run on
// the page test's manual clock, mClock: real time passing fires none of them.

#include "gallery/src/GalleryLookBar.h"
#include "gallery/src/GalleryView.h"
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/UncoveredPixels.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace Velmara::Gallery::Testing {

class GalleryPointerTest : public GalleryPageTest {
protected:
    explicit GalleryPointerTest(std::string title) : GalleryPageTest(std::move(title)) {}
    // The window goes while the pointer's connection still holds the display's atoms.
    ~GalleryPointerTest() override { mView.reset(); }

    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs a display";
        ASSERT_TRUE(mPointer.IsAvailable());
        GalleryPageTest::SetUp();
        const juce::Rectangle<int> screen = juce::Desktop::getInstance().getDisplays().getTotalBounds(true);
        mPointer.Park(screen.getBottomRight() - juce::Point<int>(1, 1));
        ASSERT_TRUE(RunUntil([this] { return mView->isShowing() && mView->getPeer() != nullptr; }));
    }

    // Moves the pointer onto the point of the component; fails the test when JUCE has not seen the
    // pointer there.
    void PointerTo(juce::Component& component, juce::Point<int> at)
    {
        const juce::Point<int> screen = component.localPointToGlobal(at);
        mPointer.MoveTo(screen);
        EXPECT_TRUE(RunUntil([&] { return Source().getScreenPosition().roundToInt() == screen; }))
            << component.getName() << " " << at.toString() << ": " << mPointer.State();
    }
    // Presses or releases a button (1 left, 3 right) where the pointer is, once JUCE has seen it.
    void PressPointer(unsigned int button = 1)
    {
        mPointer.Press(button);
        EXPECT_TRUE(RunUntil([] { return Source().isDragging(); })) << mPointer.State();
    }
    void ReleasePointer(unsigned int button = 1)
    {
        mPointer.Release(button);
        EXPECT_TRUE(RunUntil([] { return !Source().isDragging(); })) << mPointer.State();
    }
    // A click where the pointer is (ServerPointer::PressAndRelease: as short as a hand's however busy
    // the machine is), once JUCE has seen its press and its release.
    void ClickPointer(unsigned int button = 1)
    {
        const juce::Time pressedBefore = Source().getLastMouseDownTime();
        mPointer.PressAndRelease(button);
        EXPECT_TRUE(RunUntil([&] {
            return Source().getLastMouseDownTime() != pressedBefore && !Source().isDragging();
        })) << mPointer.State();
    }
    // A double click where the pointer is: both clicks sent to the X server at once, so that they
    // are one double click however long JUCE takes to handle them; once JUCE has seen both.
    void DoubleClickPointer(unsigned int button = 1)
    {
        struct Releases : juce::MouseListener {
            Releases() { juce::Desktop::getInstance().addGlobalMouseListener(this); }
            ~Releases() override { juce::Desktop::getInstance().removeGlobalMouseListener(this); }
            void mouseUp(const juce::MouseEvent&) override { ++seen; }
            int seen = 0;
        } releases;
        mPointer.PressAndRelease(button);
        mPointer.PressAndRelease(button);
        EXPECT_TRUE(RunUntil([&] { return releases.seen >= 2 && !Source().isDragging(); }))
            << mPointer.State();
    }
    // The pointer onto `from`, pressed, moved in `steps` equal moves to `to` and released there.
    void DragPointer(juce::Component& component, juce::Point<int> from, juce::Point<int> to, int steps = 4,
                     unsigned int button = 1)
    {
        PointerTo(component, from);
        PressPointer(button);
        for (int step = 1; step <= steps; ++step)
            PointerTo(component, from + (to - from) * step / steps);
        ReleasePointer(button);
    }
    // One notch of the wheel where the pointer is (button 4 up, 5 down); the test waits for what it
    // moves.
    void TurnWheel(unsigned int button)
    {
        mPointer.Press(button);
        mPointer.Release(button);
    }
    // A click of the pointer on the component's centre, seen by it; false (PointerState says where
    // the pointer is) when it was not.
    bool PointerClick(juce::Component& component) const { return mPointer.Click(component); }
    // Clicks the item of that text of the popup menu shown (a combo box's list).
    bool ChooseMenuItem(const std::string& text) const { return mPointer.ChooseMenuItem(text); }
    // The box clicked, then its list's item of that text (ServerPointer::ChooseFrom).
    bool ChooseFrom(juce::Component& box, const std::string& text) const
    {
        return mPointer.ChooseFrom(box, text);
    }
    // The skin chosen in the look bar's box, unless it shows it already, then the page in it.
    void ChooseSkin(const std::string& skin)
    {
        juce::ComboBox& skins = mView->GetLookBar().GetSkinBox();
        if (skins.getText().toStdString() == skin)
            return;
        ASSERT_TRUE(ChooseFrom(skins, skin)) << PointerState();
        ASSERT_TRUE(RunUntil([&] { return mView->GetLook().skin == skin; }));
    }
    // ShowsUncovered on the display's picture of the component, once the display shows its latest
    // paint (within RunUntil's wait): nothing drawn over it.
    ::testing::AssertionResult ShowsUncoveredOnScreen(juce::Component& component)
    {
        ::testing::AssertionResult shown = ::testing::AssertionFailure();
        RunUntil(
            [&] { return static_cast<bool>(shown = ShowsUncovered(component, ScreenPicture(component))); });
        return shown;
    }
    // Runs the message loop until the condition holds; false when it did not within 10 s.
    bool RunUntil(const std::function<bool()>& condition) const { return mPointer.RunUntil(condition); }
    std::string PointerState() const { return mPointer.State(); }
    // The X server's pointer itself, for helpers that drive it (GalleryRealMenus).
    const JuceVelmaraLib::Testing::ServerPointer& Pointer() const { return mPointer; }

private:
    static juce::MouseInputSource Source() { return juce::Desktop::getInstance().getMainMouseSource(); }

    JuceVelmaraLib::Testing::ServerPointer mPointer;
};

}  // namespace Velmara::Gallery::Testing

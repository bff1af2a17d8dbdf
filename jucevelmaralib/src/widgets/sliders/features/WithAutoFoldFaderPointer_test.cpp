// The auto-fold fader and its mouse listener under the X server's pointer (xvfb-run).

#include "jucevelmaralib/src/widgets/sliders/features/WithAutoFoldFader.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/RealPointer.h"

#include "jucevelmaralib/src/SmartComponent/MouseListener.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Velmara::JuceVelmaraLib {
namespace {

class AutoFoldPointer : public Testing::RealPointer {
protected:
    // Destroys the slider before the clock its timers run on and before the base fixture.
    ~AutoFoldPointer() override { made.reset(); }

    DeclarativeUI::Testing::ManualWidgetClock clock;
    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

// Real pointer moves produce the enter and exit events, while the fold itself still runs on the
// manual clock. Each move is therefore followed by a wait for its event and then by an explicit
// advance.
TEST_F(AutoFoldPointer, TheFaderUnfoldsOverItselfAndItsChildrenAndADestroyedListenerHearsNothing)
{
    made =
        CreateSlider(&Element(R"(<slider param="p" type="autofold" fader-size="10" fader-padding-height="4")"
                              R"( fader-padding-fold-height="20"/>)"),
                     "T", nullptr, &shared, LibrarySliderTagSet());
    auto& slider = dynamic_cast<ISlider&>(*made);
    auto& fold = dynamic_cast<WithAutoFoldFader&>(*made);
    juce::Component child;
    // The child covers the lower half of the 200 px high slider, so y = 50 hits the slider itself
    // and y = 150 hits the child.
    child.setBounds(0, 100, 40, 100);
    slider.addAndMakeVisible(child);
    slider.setBounds(100, 100, 40, 200);
    slider.setVisible(true);
    slider.addToDesktop(0);
    ASSERT_TRUE(RunUntil([&] { return slider.isShowing() && slider.getPeer() != nullptr; }));
    // Read after the window is showing, so that the pointer targets match where it really is on
    // screen.
    const juce::Point<int> origin = slider.getScreenPosition();

    int enters = 0;
    // Held in an optional so that it can be destroyed in the middle of the test while the slider
    // lives on.
    std::optional<MouseListener> extra(std::in_place);
    extra->onEnter = [&enters](const juce::MouseEvent&) { ++enters; };
    extra->AttachTo(slider, true);

    const auto animating = [&] { return fold.GetFoldTimer().isTimerRunning(); };
    MovePointer(origin + juce::Point<int>{20, 50});
    ASSERT_TRUE(RunUntil(animating)) << PointerState();
    // 600 ms covers the default 500 ms animation and the further 10 ms step that stops the timer,
    // so the next wait for a running timer cannot be met by this animation.
    clock.Advance(600);
    EXPECT_EQ(fold.GetPaddingHeight(), 4) << "unfolded over the slider";
    EXPECT_EQ(enters, 1);

    MovePointer(origin + juce::Point<int>{20, 150});
    ASSERT_TRUE(RunUntil([&] { return child.isMouseOver(false); })) << PointerState();
    clock.Advance(600);
    // Crossing to the child sends an exit and then an enter. The fold that the exit starts is
    // replaced by an unfold, which has ended by now.
    EXPECT_EQ(fold.GetPaddingHeight(), 4) << "still unfolded over its child";
    EXPECT_EQ(enters, 2) << "the nested listener hears the child";

    extra.reset();
    MovePointer(origin + juce::Point<int>{-50, 50});
    ASSERT_TRUE(RunUntil(animating)) << PointerState();
    clock.Advance(600);
    EXPECT_EQ(fold.GetPaddingHeight(), 20) << "folded away from it";
    MovePointer(origin + juce::Point<int>{20, 50});
    // Waits until the slider has the pointer again, since the count below would prove nothing if
    // no enter had been delivered.
    ASSERT_TRUE(RunUntil([&] { return slider.isMouseOver(false); })) << PointerState();
    EXPECT_EQ(enters, 2) << "the destroyed listener is no longer called";
    // The child is a local that dies before the slider, so it is taken out first.
    slider.removeChildComponent(&child);
    slider.removeFromDesktop();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

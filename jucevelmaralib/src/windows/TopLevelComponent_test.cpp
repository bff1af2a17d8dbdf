/*
 * Checks top-level panels and windows in two settings. TopLevelAttributes builds them from XML
 * alone and reads back flags, colours, errors and sizes. TopLevelOnScreen builds a root with a
 * focusable field and a panel and mostly puts it on the desktop, because keyboard focus needs a
 * real window. There the window system answers later, so focus is checked by running the message
 * loop until a condition holds, and a test that expects no change has to give the change time to
 * happen.
 */
#include "jucevelmaralib/src/windows/TopLevelComponent.h"
#include "jucevelmaralib/src/windows/Window.h"
#include "jucevelmaralib/src/windows/testing/WindowsTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/RecordingJuceLogger.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;

class TopLevelAttributes : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    // Runs after the test body, when the components local to the test are already gone.
    ~TopLevelAttributes() override { Testing::DestroyLookAndFeel(); }
};

TEST_F(TopLevelAttributes, FlagsTakeTheirDefaultsWhateverTheInitialFlags)
{
    // 0x30 is centring plus key capture, the defaults. Darkening adds 0x08 and gives 0x38; the two
    // close flags with both defaults off give 0x03. The second row shows that a colour without
    // darkening is ignored.
    const struct {
        const char* attributes;
        std::uint8_t flags;
        std::uint32_t darkening;
    } cases[] = {
        {"", 0x30, 0x80000000u},
        {R"(darkening-color="#ff102030")", 0x30, 0x80000000u},
        {R"(darkening-parent="true")", 0x38, 0x80000000u},
        {R"(darkening-parent="true" darkening-color="#ff102030")", 0x38, 0xff102030u},
        {R"(close-on-click="1" close-on-escape="true" center-on-opening="false" capture-all-keys="0")", 0x03,
         0x80000000u},
    };
    for (const auto& c : cases) {
        XmlFixture xml(std::string("<toplevel ") + c.attributes + "/>");
        const auto top = ATopLevelComponent::Create(xml.Root(), "Pop", xml.shared);
        EXPECT_EQ(top->GetFlags(), c.flags) << c.attributes;
        EXPECT_EQ(top->GetDarkeningColour().getARGB(), c.darkening) << c.attributes;
    }
}

TEST_F(TopLevelAttributes, AParentThatIsNoSmartComponentIsRefused)
{
    // A plain JUCE component can hold the panel as a child but fails the cast to SmartComponent.
    juce::Component parent;
    ATopLevelComponent top("Pop", ATopLevelComponent::kCenterOnOpening);
    parent.addChildComponent(top);
    EXPECT_EQ(ErrorOf([&] { top.UpdateAfterChildrenLoading(); }),
              "The parent component of toplevel Pop should be a smartcomponent");
}

TEST_F(TopLevelAttributes, AWindowNeedsATitleAndSizesItsCloseButton)
{
    XmlFixture missing("<window/>");
    EXPECT_EQ(ErrorOf([&] { AWindow::Create(missing.Root(), "Win", missing.shared); }),
              "Win: Attribute (window-title) required not defined");
    // The first window leaves the sizes to their defaults and gets a button 40 wide. In the
    // second, a size of 0 does not give an empty button: under a title 80 high it comes out 70
    // wide.
    XmlFixture xml(
        R"(<n><a w="FILL" h="FILL" x="0" y="0" window-title="Hello"/><b w="FILL" h="FILL" x="0" y="0" window-title="B" title-height="80" close-button-size="0"/></n>)");
    const auto plain = AWindow::Create(*xml.Root().first_node("a"), "A", xml.shared);
    EXPECT_EQ(plain->GetCloseButton().getBounds().getWidth(), 40);
    EXPECT_EQ(plain->GetOptions().title, "Hello");
    const auto tall = AWindow::Create(*xml.Root().first_node("b"), "B", xml.shared);
    EXPECT_EQ(tall->GetCloseButton().getWidth(), 70);
}

// A field that takes the keyboard focus and a top-level panel over a root on the desktop (the
// virtual display of the tests).
class TopLevelOnScreen : public Testing::WindowsBuilderTest {
protected:
    void BuildPanel(const std::string& attributes)
    {
        // A fatal assertion leaves only the function it stands in, so the wrapper is needed to
        // stop here as well when the build fails.
        ASSERT_NO_FATAL_FAILURE(BuildOnScreen(R"(<smartcomponent title="Field" x="0" y="0" w="50" h="20"/>
            <toplevel x="0" y="0" title="Pop" w="100" h="60" )" +
                                              attributes + "/>"));
        // The field must really have the focus before a test calls Show, or the panel would have
        // no owner to remember.
        field->grabKeyboardFocus();
        ASSERT_TRUE(WaitUntil([&] { return field->hasKeyboardFocus(false); }));
    }

    // Components with a field named "Field" and a panel named "Pop", on screen.
    void BuildOnScreen(const std::string& components)
    {
        // Calls to Component need a finished build, so a failure stops here with the builder's own
        // message.
        ASSERT_TRUE(Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            << builder->GetLastError();
        // Puts the root in a window of its own; without one nothing counts as showing and the
        // focus cannot be taken.
        root->addToDesktop(0);
        root->setVisible(true);
        field = &Component("Field");
        field->setWantsKeyboardFocus(true);
        top = &ComponentAs<ATopLevelComponent>("Pop");
        ASSERT_TRUE(WaitUntil([&] { return root->isShowing(); }));
    }

    // Runs the message loop until the condition holds (the X server answers asynchronously); false
    // when it did not within the pump's bound.
    static bool WaitUntil(const std::function<bool()>& condition)
    {
        return JuceVelmaraLib::Testing::PumpMessagesUntil(condition);
    }
    // Gives what must not happen a second to happen: the message loop run for that long, unless the
    // condition holds before.
    static void GiveTime(const std::function<bool()>& condition)
    {
        // 200 rounds of 5 ms make up the second.
        for (int i = 0; i < 200 && !condition(); ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }

    // Where the keyboard focus is, for a failure's message: the component JUCE gives it to, and
    // whether the X server gives it to the window.
    std::string FocusState() const
    {
        const juce::Component* focused = juce::Component::getCurrentlyFocusedComponent();
        // The peer is null while the root has no window, a case the text reports separately.
        const juce::ComponentPeer* peer = root->getPeer();
        return std::string("JUCE's focused component: ") +
               (focused == nullptr ? "none" : focused->getName().toStdString()) +
               "; the X server's focus on the window: " +
               (peer == nullptr     ? "no window"
                : peer->isFocused() ? "yes"
                                    : "no");
    }

    // Both point into the tree built by BuildOnScreen and are null before it; the tests must not
    // delete them.
    SmartComponent* field = nullptr;
    ATopLevelComponent* top = nullptr;
};

TEST_F(TopLevelOnScreen, ShowDarkensTheParentTakesTheFocusAndHideGivesItBack)
{
    BuildPanel(R"(darkening-parent="true")");
    EXPECT_FALSE(top->isVisible());
    std::vector<std::string> journal;
    // Connected before Show, since the signal is created on request and raised during Show.
    DeclarativeUI::Testing::RecordSignal<void()>(*top, "OpenFinished", journal);

    top->Show();
    SmartComponent& panel = top->GetTransparentPanel();
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.getParentComponent(), root.get());
    // The transparent panel is a child of the root and takes its full size, so clicks anywhere
    // beside the panel reach it.
    EXPECT_EQ(panel.getBounds(), root->getLocalBounds());
    EXPECT_EQ(panel.Background().GetColour().getARGB(), 0x80000000u);
    // The root is 400 x 300: 200 - 50 = 150 across and 150 - 30 = 120 down.
    EXPECT_EQ(top->getBounds(), juce::Rectangle<int>(150, 120, 100, 60));
    EXPECT_TRUE(top->isAlwaysOnTop());
    // Both are always on top, so their order as children decides which is in front; the higher
    // index is.
    EXPECT_GT(root->getIndexOfChildComponent(top), root->getIndexOfChildComponent(&panel));
    EXPECT_EQ(top->GetRememberedFocusOwner(), field);
    // The remembered owner is set at once, but the focus itself arrives through the message loop.
    EXPECT_TRUE(WaitUntil([&] { return top->hasKeyboardFocus(false); }));
    EXPECT_EQ(journal, std::vector<std::string>{"OpenFinished"});

    top->Hide();
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(top->isAlwaysOnTop());
    // Hide forgets the owner, so a later Show starts from whatever has the focus then.
    EXPECT_EQ(top->GetRememberedFocusOwner(), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return field->hasKeyboardFocus(false); }));
}

// A panel shown inside a page that is not on screen yet (a page built hidden) takes the focus when
// the page shows, and not when it was hidden again before that.
TEST_F(TopLevelOnScreen, APanelShownInAHiddenPageTakesTheFocusWhenThePageShows)
{
    ASSERT_NO_FATAL_FAILURE(BuildOnScreen(R"(<smartcomponent title="Field" x="0" y="0" w="50" h="20"/>
        <smartcomponent title="Page" x="0" y="0" w="FILL" h="FILL" hide="1">
          <toplevel x="0" y="0" title="Pop" w="100" h="60"/>
        </smartcomponent>)"));
    juce::Component& page = Component("Page");
    DeclarativeUI::Testing::RecordingJuceLogger juceLog;

    // The panel becomes visible itself, but its page is hidden, so it is not showing and the focus
    // request is left pending.
    top->Show();
    EXPECT_TRUE(top->isVisible());
    EXPECT_FALSE(top->hasKeyboardFocus(false));
    page.setVisible(true);
    EXPECT_TRUE(WaitUntil([&] { return top->hasKeyboardFocus(false); }));
    // JUCE asserts when a component that is not on screen grabs the focus; an empty list shows
    // that the panel waited.
    EXPECT_EQ(juceLog.Assertions(), std::vector<std::string>{});

    top->Hide();
    page.setVisible(false);
    // Show leaves a request pending and Hide must cancel it, so that the page appearing later does
    // not move the focus.
    top->Show();
    top->Hide();
    // Gives the focus a known place, so the end of the test can tell that the panel did not take
    // it.
    field->grabKeyboardFocus();
    ASSERT_TRUE(WaitUntil([&] { return field->hasKeyboardFocus(false); }));
    page.setVisible(true);
    GiveTime([&] { return top->hasKeyboardFocus(false); });
    EXPECT_FALSE(top->hasKeyboardFocus(false));
    // The window's focus events may still be on their way (JUCE clears the focused component while
    // its window has no focus): the field has it once they are in.
    EXPECT_TRUE(WaitUntil([&] { return field->hasKeyboardFocus(false); })) << FocusState();
}

TEST_F(TopLevelOnScreen, WithoutDarkeningThePanelPaintsNothing)
{
    BuildPanel("");
    top->Show();
    // Alpha is 0, so the content beneath stays as it was.
    EXPECT_EQ(top->GetTransparentPanel().Background().GetColour().getARGB(), 0x00ffffffu);
}

TEST_F(TopLevelOnScreen, EscapeHidesOnlyWithoutModifiersAndWhenAsked)
{
    BuildPanel(R"(close-on-escape="true")");
    top->Show();
    // The true result comes from the default key capture, not from closing, which is why
    // visibility is checked separately.
    EXPECT_TRUE(
        top->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_TRUE(top->isVisible());  // shift held: base handling, keys captured
    EXPECT_TRUE(top->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(top->isVisible());
    EXPECT_TRUE(WaitUntil([&] { return field->hasKeyboardFocus(false); }));
}

TEST_F(TopLevelOnScreen, EscapeIsIgnoredWhenNotAskedAndOtherKeysFollowTheCaptureFlag)
{
    BuildPanel(R"(capture-all-keys="false")");
    top->Show();
    // With capture off, the panel returns the base class's answer, so a key nobody uses is free
    // for others.
    EXPECT_FALSE(top->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(top->keyPressed(juce::KeyPress('a')));
    EXPECT_TRUE(top->isVisible());
}

TEST_F(TopLevelOnScreen, AClickOutsideClosesOnlyWhenAsked)
{
    BuildPanel(R"(close-on-click="true")");
    top->Show();
    SmartComponent& panel = top->GetTransparentPanel();
    // A press alone is enough, as the transparent panel clicks on mouse down. The point (5, 5)
    // lies outside the centred panel.
    panel.mouseDown(Testing::MouseEventAt(panel, 5, 5));
    EXPECT_FALSE(top->isVisible());
    // One press must be reported once; the line is logged whether or not the click closes the
    // panel.
    EXPECT_EQ(Lines("Click on transparent panel Pop_TransparentPanel").size(), 1u);
}

TEST_F(TopLevelOnScreen, WithoutOverlayNoClickOutsideIsSeen)
{
    BuildPanel(R"(close-on-click="true" disable-transparent-overlay="true")");
    top->Show();
    // The panel was never added to the root, so close-on-click has nothing to receive the click.
    EXPECT_EQ(top->GetTransparentPanel().getParentComponent(), nullptr);
    EXPECT_TRUE(top->isVisible());
}

TEST_F(TopLevelOnScreen, ResizingTheParentRecentresAShownPanel)
{
    BuildPanel("");
    top->Show();
    // The root reports its new size to the panel, which centres itself and stretches the
    // transparent panel. The expected position uses the panel's size after the change, in case the
    // layout alters it.
    root->setSize(600, 500);
    EXPECT_EQ(top->getPosition(), juce::Point<int>(300 - top->getWidth() / 2, 250 - top->getHeight() / 2));
    EXPECT_EQ(top->GetTransparentPanel().getBounds(), juce::Rectangle<int>(0, 0, 600, 500));
}

TEST_F(TopLevelOnScreen, AContainerReferencePlacesThePanelAndFollowsTheParent)
{
    BuildPanel(R"(rf-container-ref="Field" rf-alignment="BOLI")");
    // Aligning the right edges would put the panel at 50 - 100 = -50, hence the clamp to 0.
    top->Show();
    // Below the field (0, 0, 50, 20), right edges together, clamped into the parent at x 0.
    EXPECT_EQ(top->getBounds(), juce::Rectangle<int>(0, 20, 100, 60));
    root->setSize(800, 600);  // the field grows with the root
    // The position follows the field's new bottom edge, so it is computed again on resize and not
    // kept from the opening.
    EXPECT_EQ(top->getPosition(), juce::Point<int>(0, field->getBottom()));
}

TEST_F(TopLevelOnScreen, AReferenceThatCannotBeAppliedIsLoggedAndMovesNothing)
{
    // Captures from before the build, so an error logged while building would also count against
    // the single line expected.
    Velmara::Testing::LogCapture errors({"[ATopLevelComponent]"});
    // With position changes off, loading skips InitRefPosition, so the error first appears in the
    // call below. At y 290 a panel 60 high would reach 350, past the root's 300.
    BuildPanel(R"(rf-container-ref="Field" rf-y="290" rf-x="0" rf-change-comp-pos="false")");
    const juce::Rectangle<int> before = top->getBounds();
    top->SetReferencePosition("Field");
    EXPECT_EQ(top->getBounds(), before);
    EXPECT_EQ(errors.LinesWith("Can not set the reference position: Component too high").size(), 1u);
}

TEST_F(TopLevelOnScreen, TheWindowsCloseButtonHides)
{
    // Builds without going on the desktop, since closing does not depend on the focus.
    ASSERT_TRUE(Build(DeclarativeUI::Testing::GuiFile(R"(<components>
        <window x="0" y="0" title="Win" w="200" h="100" window-title="Settings"/></components>)")));
    auto& window = ComponentAs<AWindow>("Win");
    window.Show();
    // The button hangs over the corner of the 200 wide window: 167 + 40 = 207 is 7 past the right
    // edge, and it starts 7 above the top.
    EXPECT_EQ(window.GetCloseButton().getBounds(), juce::Rectangle<int>(167, -7, 40, 40));
    // A release without a press comes first, then a full press and release; the window must be
    // hidden at the end.
    window.GetCloseButton().mouseUp(Testing::MouseEventAt(window.GetCloseButton(), 2, 2));
    window.GetCloseButton().mouseDown(Testing::MouseEventAt(window.GetCloseButton(), 2, 2));
    window.GetCloseButton().mouseUp(Testing::MouseEventAt(window.GetCloseButton(), 2, 2));
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

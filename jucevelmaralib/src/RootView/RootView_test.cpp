#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/RootView/BaseView.h"
#include "jucevelmaralib/src/RootView/ViewComp.h"
#include "jucevelmaralib/src/RootView/ViewOpenGL.h"
#include "jucevelmaralib/src/RootView/testing/ManualTimer.h"
#include "jucevelmaralib/src/SmartComponent/IGuiLoadErrorPopup.h"
#include "jucevelmaralib/src/SmartComponent/LinkLauncher.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/graphics/opengl/SmartComponentGLRenderer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <juce_opengl/juce_opengl.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A file that cannot be opened gives an empty string, the same as an empty file, so a test that
// needs to know whether a file is there asks the file system instead.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Keeps what would have been shown, as "title|message|first|second", and the callback. The test
// then calls result with 1 or 0 in place of the user's choice; a second box replaces the first
// one's callback.
class RecordingAlert : public IGuiAlertPresenter {
public:
    void ShowOkCancel(const std::string& title, const std::string& message, const std::string& first,
                      const std::string& second, std::function<void(int)> onResult) override
    {
        shown.push_back(title + "|" + message + "|" + first + "|" + second);
        result = std::move(onResult);
    }
    std::vector<std::string> shown;
    std::function<void(int)> result;
};

// Takes the place of the link launcher for as long as it lives, so no link leaves the test. The
// destructor unregisters it, which keeps a pointer to a dead object from staying behind; two at
// once would undo each other.
class RecordingLauncher : public ILinkLauncher {
public:
    RecordingLauncher() { SetLinkLauncher(this); }
    ~RecordingLauncher() override { SetLinkLauncher(nullptr); }
    bool OpenLink(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Is a component of the tree and a load error popup at once. Both are needed: a plain component
// with the same name is passed over, as the alert test below checks.
class ErrorPopup : public SmartComponent, public IGuiLoadErrorPopup {
public:
    using SmartComponent::SmartComponent;
    void ShowGuiLoadError(const std::string& message, std::function<void()> reinstall) override
    {
        shown.push_back(message);
        onReinstall = std::move(reinstall);
    }
    std::vector<std::string> shown;
    std::function<void()> onReinstall;
};

// A view whose rebuild is counted on the test's clock.
class CountingView : public BaseView {
public:
    explicit CountingView(std::unique_ptr<Testing::ManualTimer> timer)
        : BaseView("JUCE_BASE_VIEW", std::move(timer))
    {}
    // Notes the clock's time before it runs the hook, so a hook that moves the clock could not
    // change the recorded time. It reads the clock without a test for null: MakeView sets it
    // before a rebuild can run.
    bool RebuildView() override
    {
        rebuilds.push_back(clock->Now());
        if (onRebuild)
            onRebuild();
        return true;
    }
    // Points into the timer that the base class owns, so it is valid as long as the view is.
    Testing::ManualTimer* clock = nullptr;
    std::vector<long long> rebuilds;
    std::function<void()> onRebuild;
};

// A resources folder of its own (with "tmp/xml_files.txt" when a test writes it), a view on a
// manual clock and its view component.
class RootView : public ::testing::Test {
protected:
    // The folder in use is remembered first, since the resources object is shared by the whole
    // process and the next test must find it as it was.
    RootView() : mPreviousResources(Resources::GetInstance()->GetResourcesFolder())
    {
        // Done before any view exists, because the view's constructor already reads the file list.
        Resources::GetInstance()->SetResourcesFolder(folder.Path().string() + "/");
    }
    ~RootView() override { Resources::GetInstance()->SetResourcesFolder(mPreviousResources); }

    // Must run before a test uses the view. A test that needs a file list writes it before this
    // call, as the list is read while the view is constructed.
    void MakeView()
    {
        auto timer = std::make_unique<Testing::ManualTimer>();
        // The plain pointer is taken before the timer is moved into the view, since the unique
        // pointer is empty afterwards.
        Testing::ManualTimer* clock = timer.get();
        view = std::make_unique<CountingView>(std::move(timer));
        view->clock = clock;
        // Keeps a load error from opening a real box, which would wait for a user.
        viewComponent.SetAlertPresenter(&alert);
    }
    // A 200 x 100 view whose view component draws through OpenGL once it attaches to the view.
    ViewOpenGLAttachment* MakeOpenGLView(bool presentsFrames = true)
    {
        // The attachment is handed over before the view component attaches to the view. The
        // returned pointer is not owning: the view component keeps the attachment. The tests show
        // the view on the desktop and call AttachToView before they use its renderer.
        MakeView();
        auto attachment = std::make_unique<ViewOpenGLAttachment>(presentsFrames);
        ViewOpenGLAttachment* gl = attachment.get();
        viewComponent.SetOpenGLAttachment(std::move(attachment));
        viewComponent.AttachToBaseView(view.get());
        viewComponent.SetSize(200, 100);
        return gl;
    }
    // A builder of the view component, with the test's preset manager, whose last build failed.
    void FailBuild()
    {
        // Called before AttachToBaseView in these tests, because attaching is what reports the
        // builder's error.
        builder = std::make_unique<Testing::TestBuilder>(&viewComponent, &presets,
                                                         BasicMidiAssignmentManager::GetInstance());
        // The file does not exist, so the build has to fail. A failed assertion leaves this helper
        // alone, not the calling test, and the view then has no builder.
        ASSERT_FALSE(builder->BuildUI((folder.Path() / "absent.xml").string()));
        view->SetBuilder(builder.get());
    }

    // The order of the members matters, since they are destroyed from the last to the first. The
    // builder goes before the view component it builds into, the view goes before the view
    // component whose pointer it clears, and JUCE shuts down after all components are gone.
    Testing::PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    ::Velmara::Testing::TempFolder folder;
    RecordingAlert alert;
    JuceVelmaraLib::Testing::TestPresetManager presets;
    ViewComp viewComponent;
    std::unique_ptr<CountingView> view;
    std::unique_ptr<UIBuilder> builder;

private:
    std::string mPreviousResources;
};

// Four lines give two entries: the line without a semicolon is skipped, and the source named twice
// collects both of its targets.
TEST_F(RootView, TheFileListKeepsEverySeparatedLine)
{
    const std::string source = folder.WriteFile("src.xml", "v1");
    const std::string missing = (folder.Path() / "missing.xml").string();
    const std::filesystem::path a = folder.Path() / "a.xml";
    const std::filesystem::path b = folder.Path() / "b.xml";
    const std::filesystem::path c = folder.Path() / "c.xml";
    // The repeated source is there to show that a later line adds a target and does not replace
    // the earlier one; the missing source is a well-formed line whose copy fails later.
    const std::string list = folder.WriteFile("tmp/xml_files.txt", source + ";" + a.string() + "\n" + source +
                                                                       ";" + b.string() + "\nno separator\n" +
                                                                       missing + ";" + c.string() + "\n");
    EXPECT_EQ(XmlFileListPath(), std::filesystem::path(list));
    const XmlFileCopies copies = ReadXmlFileList(list);
    // One key is the source with its two targets, the other the missing file. Reading the list
    // does not check that a source exists.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_THAT(copies.at(source), ElementsAre(a.string(), b.string()));

    ::Velmara::Testing::LogCapture log({"gui"}, "error");
    // The failing copy must not stop the others: a and b are written, c is not created, and one
    // error line names both paths.
    RefreshXmlFiles(copies);
    EXPECT_EQ(ReadFile(a), "v1");
    EXPECT_EQ(ReadFile(b), "v1");
    EXPECT_FALSE(std::filesystem::exists(c));
    EXPECT_EQ(log.LinesWith("Error while copying xml file " + missing + " to " + c.string()).size(), 1u);

    // A list file that is absent is no error; it means that there is nothing to copy.
    EXPECT_TRUE(ReadXmlFileList(folder.Path() / "none.txt").empty());
}

// Requests at 0 and 100 ms give one rebuild at 100 + 200 = 300 ms. The first request alone would
// have led to one at 200.
TEST_F(RootView, RequestsWithinTheDelayLeadToOneRebuildAfterTheLast)
{
    const std::string source = folder.WriteFile("src.xml", "v1");
    const std::filesystem::path copy = folder.Path() / "copy.xml";
    folder.WriteFile("tmp/xml_files.txt", source + ";" + copy.string() + "\n");
    MakeView();
    viewComponent.AttachToBaseView(view.get());
    int willRebuild = 0;
    SignalSlotEntry entry;
    ASSERT_TRUE(viewComponent.GetSignal(entry, "GuiWillRebuild"));
    // The entry holds a pointer to the signal, and any_cast throws unless the type matches
    // exactly, signature included.
    boost::any_cast<boost::signals2::signal<void()>*>(entry.value)->connect([&] { ++willRebuild; });

    view->RequestRebuild();
    // The copy is made by the request itself, with the clock still at 0, and not by the rebuild.
    EXPECT_EQ(ReadFile(copy), "v1");
    folder.WriteFile("src.xml", "v2");
    view->clock->Advance(100);
    view->RequestRebuild();
    // The second request copies again, so an edit made between two requests reaches the rebuild
    // they share.
    EXPECT_EQ(ReadFile(copy), "v2");
    // The signal is not merged as the rebuilds are: two requests emit it twice.
    EXPECT_EQ(willRebuild, 2);

    // The clock stands at 299 here, one millisecond short of the delay after the second request,
    // and the next step reaches 300.
    view->clock->Advance(199);
    EXPECT_THAT(view->rebuilds, IsEmpty());
    view->clock->Advance(1);
    EXPECT_THAT(view->rebuilds, ElementsAre(300));
    // Five more intervals pass without a second rebuild, which shows that the timer fires once and
    // has to be armed again.
    view->clock->Advance(1000);
    EXPECT_THAT(view->rebuilds, ElementsAre(300));
}

// Follows the order inside the rebuild: the old children are deleted, then RebuildView runs, then
// the bounds are put back.
TEST_F(RootView, TheRebuildReplacesTheTreeAndKeepsItsBounds)
{
    MakeView();
    builder = std::make_unique<Testing::TestBuilder>(&viewComponent);
    view->SetBuilder(builder.get());
    viewComponent.AttachToBaseView(view.get());
    viewComponent.setBounds(0, 0, 320, 200);
    // The view component has to own the child, because the teardown deletes owned children.
    auto old = std::make_unique<SmartComponent>("old");
    viewComponent.addAndMakeVisible(*old);
    viewComponent.AddOwnedChild(std::move(old));
    // Stands for the application's build. It checks that the tree is already empty when it runs,
    // then leaves a size of 10 x 10, as a new GUI with its own size would.
    view->onRebuild = [&] {
        EXPECT_EQ(viewComponent.GetOwnedChildCount(), 0u);
        viewComponent.setBounds(0, 0, 10, 10);
    };

    view->RequestRebuild();
    view->clock->Advance(BaseView::kRebuildDelayMs);
    EXPECT_EQ(view->rebuilds.size(), 1u);
    // The 320 x 200 from before the rebuild replaces the 10 x 10 set by the hook.
    EXPECT_EQ(viewComponent.getBounds(), juce::Rectangle<int>(0, 0, 320, 200));
}

// With a popup in the tree the error goes there and nowhere else: no alert is shown, and the view
// stays ready, so it paints no error panel.
TEST_F(RootView, ABuildErrorGoesToTheMessagePopupWhenTheGuiHasOne)
{
    MakeView();
    auto popup = std::make_unique<ErrorPopup>("MessagePopup");
    // The view component takes over the popup below, so the test keeps a plain pointer to read
    // what it was told.
    ErrorPopup* shown = popup.get();
    viewComponent.addChildComponent(*popup);
    viewComponent.AddOwnedChild(std::move(popup));
    FailBuild();

    viewComponent.AttachToBaseView(view.get());
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0], "Error on GUI loading: " + builder->GetLastError());
    EXPECT_THAT(alert.shown, IsEmpty());
    EXPECT_TRUE(view->IsGuiReady());
    // A failed build does not keep the view component out of the view; without it the popup would
    // have no place to show.
    EXPECT_EQ(viewComponent.getParentComponent(), view.get());
}

// Covers the other way an error is reported, together with what the two buttons of the alert do.
TEST_F(RootView, WithoutAPopupTheAlertOffersToReinstall)
{
    RecordingLauncher launcher;
    MakeView();
    auto other = std::make_unique<SmartComponent>("MessagePopup");  // not a popup
    viewComponent.addChildComponent(*other);
    viewComponent.AddOwnedChild(std::move(other));
    presets.productLinks = {{"ResourcesUrl", "https://example.invalid/reinstall"}};
    FailBuild();

    viewComponent.AttachToBaseView(view.get());
    EXPECT_THAT(alert.shown, ElementsAre(std::string(ViewComp::kLoadErrorTitle) + "|" +
                                         ViewComp::kLoadErrorMessage + "|Reinstall|Cancel"));
    // Now the view is not ready, which is what makes DrawOverlay paint the error panel.
    EXPECT_FALSE(view->IsGuiReady());
    // Cancel and a dismissal both arrive as 0 and must open nothing; 1 is the Reinstall button and
    // opens the address from the product links.
    alert.result(0);
    EXPECT_THAT(launcher.opened, IsEmpty());
    alert.result(1);
    EXPECT_THAT(launcher.opened, ElementsAre("https://example.invalid/reinstall"));
}

// Goes through the ways the address can be absent: no product links, links without the key, an
// empty value, and a builder that has no preset manager. In each of them Reinstall returns without
// opening a link.
TEST_F(RootView, ReinstallOpensNothingWithoutAResourcesAddress)
{
    RecordingLauncher launcher;
    MakeView();
    FailBuild();
    viewComponent.AttachToBaseView(view.get());
    viewComponent.Reinstall();  // the manager has no product description
    presets.productLinks = {{"Name", "x"}};
    viewComponent.Reinstall();
    presets.productLinks = {{"ResourcesUrl", ""}};
    viewComponent.Reinstall();
    EXPECT_THAT(launcher.opened, IsEmpty());
    // This builder lives on the stack while the view merely borrows it, so the fixture's builder
    // is put back before the test ends.
    Testing::TestBuilder withoutPresets(&viewComponent);
    view->SetBuilder(&withoutPresets);
    // A usable address is set, so the missing preset manager is the one reason left for opening
    // nothing.
    presets.productLinks = {{"ResourcesUrl", "https://example.invalid/reinstall"}};
    viewComponent.Reinstall();  // a builder without a preset manager
    EXPECT_THAT(launcher.opened, IsEmpty());
    view->SetBuilder(builder.get());
}

// The builder has not been asked to build anything, so there is no failure to report when the view
// component attaches.
TEST_F(RootView, AGoodBuildShowsNothing)
{
    MakeView();
    builder = std::make_unique<Testing::TestBuilder>(&viewComponent);
    view->SetBuilder(builder.get());
    viewComponent.AttachToBaseView(view.get());
    EXPECT_TRUE(view->IsGuiReady());
    EXPECT_THAT(alert.shown, IsEmpty());
}

// Paints the view into an image and checks the geometry of the panel, with no window and no
// screen. At 400 x 200 the panel spans x 100 to 299 and y 50 to 149.
TEST_F(RootView, TheErrorPanelDimsTheViewAndFramesTheError)
{
    MakeView();
    FailBuild();
    viewComponent.AttachToBaseView(view.get());
    ASSERT_FALSE(view->IsGuiReady());
    view->SetBuilder(nullptr);  // "Unkwown error"
    view->setSize(400, 200);
    // An empty view component leaves the image to the overlay, so the pixels measured below are
    // those of the dimming and the panel.
    viewComponent.setSize(0, 0);

    // The image starts fully transparent, which lets the test read the dimming as an alpha value:
    // the half-transparent black leaves 0x80 at (5, 5).
    juce::Image image(juce::Image::ARGB, 400, 200, true);
    {
        juce::Graphics g(image);
        view->paintEntireComponent(g, false);
    }
    EXPECT_EQ(image.getPixelAt(5, 5).getAlpha(), 0x80);
    EXPECT_EQ(image.getPixelAt(5, 5).getBrightness(), 0.0f);
    // Two pixels in from the left edge and just above the bottom one, so it misses the one-pixel
    // frame and lies clear of the centred text.
    EXPECT_EQ(image.getPixelAt(102, 148), juce::Colour(0xff000000));  // inside the panel
    EXPECT_EQ(image.getPixelAt(100, 120), juce::Colours::white);      // its frame
    EXPECT_EQ(image.getPixelAt(299, 120), juce::Colours::white);
    // Counts the pixels brighter than one half. Text is antialiased and its glyphs depend on the
    // font, so the checks ask for a number of bright pixels and not for exact ones.
    const auto whiteIn = [&](juce::Rectangle<int> area) {
        int count = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += image.getPixelAt(x, y).getBrightness() > 0.5f ? 1 : 0;
        return count;
    };
    // The title band is y 50 to 74 and the error text lies below it. Both areas are set in from
    // the frame, whose white pixels would otherwise be counted as text.
    EXPECT_GT(whiteIn({102, 52, 196, 21}), 20);  // the title band
    EXPECT_GT(whiteIn({102, 76, 196, 72}), 20);  // the error text
    EXPECT_EQ(whiteIn({2, 2, 90, 190}), 0);      // nothing outside the panel

    view.reset();
}

// The view component remembers the height asked for apart from the height it takes, and the view
// follows the height taken.
TEST_F(RootView, TheHeightStaysWithinTheDisplay)
{
    MakeView();
    viewComponent.AttachToBaseView(view.get());
    const juce::Displays::Display* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    // Without a display there is no limit: the minimum with INT_MAX is then the 100000 asked for.
    const int available = display ? display->userArea.getHeight() : INT_MAX;
    viewComponent.SetSize(300, 100000);
    EXPECT_EQ(viewComponent.GetRequestedHeight(), 100000);
    EXPECT_EQ(viewComponent.getHeight(), std::min(100000, available));
    EXPECT_EQ(view->getBounds(), juce::Rectangle<int>(0, 0, 300, viewComponent.getHeight()));
    // A height that fits is taken as it is, so an earlier limited request leaves no trace.
    viewComponent.SetSize(300, 50);
    EXPECT_EQ(view->getHeight(), 50);
}

// The button adds 120 x 30 to the size on one click and takes it back on the next: 300 x 200
// becomes 420 x 230, then 300 x 200 again.
TEST_F(RootView, AWindowResizerOfTheGuiResizesTheViewComponentAndTheViewFollows)
{
    MakeView();
    builder = std::make_unique<Testing::TestBuilder>(&viewComponent);
    // The builder's factory must know the window components before the build, since the GUI file
    // below uses one of their tags.
    RegisterWindowComponents(builder->GetFactory());
    view->SetBuilder(builder.get());
    viewComponent.AttachToBaseView(view.get());
    viewComponent.SetSize(300, 200);
    const std::string gui = folder.WriteFile("gui.xml", Testing::GuiFile(R"(<components>
        <windowresizerbutton x="0" y="0" w="20" h="20" title="Grow" width-resize="120" height-resize="30"/>
        </components>)"));
    ASSERT_TRUE(builder->BuildUI(gui)) << builder->GetLastError();
    SmartComponent* button = builder->FindComponent("Grow");
    ASSERT_NE(button, nullptr);

    // A click made by hand at (5, 5), inside the 20 x 20 button, and passed straight to its
    // handlers. No window has to be shown and no message loop has to run.
    const juce::MouseEvent click(juce::Desktop::getInstance().getMainMouseSource(), {5.0f, 5.0f},
                                 juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, button,
                                 button, juce::Time(), {5.0f, 5.0f}, juce::Time(), 1, false);
    button->mouseDown(click);
    button->mouseUp(click);
    // The requested height is compared here because a small display could limit the actual one;
    // 200 + 30 is asked for.
    EXPECT_EQ(viewComponent.GetRequestedHeight(), 230);
    EXPECT_EQ(view->getBounds(), juce::Rectangle<int>(0, 0, 420, 230));
    button->mouseDown(click);
    button->mouseUp(click);
    EXPECT_EQ(view->getBounds(), juce::Rectangle<int>(0, 0, 300, 200));
}

// A component the view can take as its OpenGL background.
class Background : public SmartComponent, public IOpenGLBackground {
public:
    using SmartComponent::SmartComponent;
};

// Records whether the view was resizing while the builder told it of a resolution change.
class ResizingProbe : public IResolutionListener {
public:
    explicit ResizingProbe(const ViewComp& view) : mView(view) {}
    // Reads the flag during the notification itself; after SetResolution has returned it would be
    // too late to see it set.
    void ResolutionChanged() override { resizing.push_back(mView.IsResizing()); }
    std::vector<bool> resizing;

private:
    const ViewComp& mView;
};

// The background is found by its title although it sits inside another component, and the view
// component forgets it when it is deleted.
TEST_F(RootView, TheComponentThatOpenGlBgNamesBecomesTheViewsBackgroundUntilItGoes)
{
    MakeView();
    builder = std::make_unique<Testing::TestBuilder>(&viewComponent);
    // The tag belongs to this test alone, so its creator has to be registered before the file that
    // uses it is built.
    builder->GetFactory().Register("background", [](const ComponentCreation& creation) {
        return std::make_unique<Background>(creation.title);
    });
    viewComponent.AttachToBaseView(view.get());
    const std::string gui = folder.WriteFile("gui.xml", Testing::GuiFile(R"(<components opengl-bg="Back">
        <smartcomponent x="0" y="0" w="100" h="100" title="Panel">
            <background x="0" y="0" w="100" h="100" title="Back"/>
        </smartcomponent></components>)"));
    ASSERT_TRUE(builder->BuildUI(gui)) << builder->GetLastError();
    // The builder hands out the base component type, so the cast gets back to the class that also
    // carries the background interface.
    EXPECT_EQ(viewComponent.GetOpenGLBackground(), dynamic_cast<Background*>(builder->FindComponent("Back")));
    // The pointer must become null together with the deletion; a stale one would be used by a
    // later frame.
    viewComponent.DeleteOwnedChildren();
    EXPECT_EQ(viewComponent.GetOpenGLBackground(), nullptr);
}

// While the listeners are told of the new resolution the view component counts as resizing, and
// the view takes its size from it by the time the call returns.
TEST_F(RootView, TheViewFollowsAResolutionChangeOnceItIsApplied)
{
    MakeView();
    builder = std::make_unique<Testing::TestBuilder>(&viewComponent);
    viewComponent.AttachToBaseView(view.get());
    const std::string gui = folder.WriteFile("gui.xml", Testing::GuiFile(R"(<resolutions>
        <resolution name="50%" w="150" h="60"/><resolution name="100%" w="300" h="120"/>
        </resolutions><components/>)"));
    ASSERT_TRUE(builder->BuildUI(gui)) << builder->GetLastError();
    ResizingProbe probe(viewComponent);
    builder->AddResolutionListener(&probe);
    builder->SetResolution("50%");
    // One entry means one notification for one change, and it came while the resizing was under
    // way.
    EXPECT_THAT(probe.resizing, ElementsAre(true));
    EXPECT_FALSE(viewComponent.IsResizing());
    // The 50% resolution is listed as 150 x 60, and the view has taken exactly that.
    EXPECT_EQ(view->getBounds(), juce::Rectangle<int>(0, 0, 150, 60));
}

// Choosing a skin leads to the same deferred rebuild as RequestRebuild, so nothing is rebuilt
// until the clock has moved by the delay.
TEST_F(RootView, ASkinChosenThroughTheBuilderRebuildsTheView)
{
    folder.WriteFile("gui_xml/skins/Dark.xml", Testing::GuiFile("<skin/>"));
    folder.WriteFile("gui_xml/skins/Light.xml", Testing::GuiFile("<skin/>"));
    MakeView();
    builder = std::make_unique<Testing::TestBuilder>(&viewComponent);
    view->SetBuilder(builder.get());
    viewComponent.AttachToBaseView(view.get());
    ASSERT_TRUE(builder->BuildUI(folder.WriteFile("gui.xml", Testing::GuiFile("<components/>"))))
        << builder->GetLastError();
    ASSERT_TRUE(builder->SetSkin("Light"));
    view->clock->Advance(BaseView::kRebuildDelayMs);
    // The clock started at 0, so the recorded time equals the delay itself, and there is a single
    // entry.
    EXPECT_THAT(view->rebuilds, ElementsAre(BaseView::kRebuildDelayMs));
}

// The slot takes 1 to switch rendering off and 0 to switch it on again.
TEST_F(RootView, OpenGLRenderingSwitch)
{
    Slots& slots = viewComponent;
    SignalSlotEntry entry;
    ASSERT_TRUE(slots.GetSlot(entry, "SetOpenGLRendering"));
    // The cast names the stored function type exactly; a slot with another signature would make it
    // throw.
    const auto set = boost::any_cast<std::function<void(int)>>(entry.value);
    set(1);
    EXPECT_FALSE(viewComponent.IsRenderingEnabled());
    set(0);
    EXPECT_TRUE(viewComponent.IsRenderingEnabled());
}

// The text has to begin with the digit: "OpenGL ES 3.0" contains one further on and still gives no
// version. Empty and null texts give none either.
TEST(OpenGLVersion, TheMajorVersionIsTheFirstDigit)
{
    const struct {
        const char* text;
        std::optional<int> major;
    } cases[] = {
        {"4.5 (Compatibility Profile) Mesa 22.3.6", 4},
        {"1.4", 1},
        {"2.1 Mesa", 2},
        {"", std::nullopt},
        {"OpenGL ES 3.0", std::nullopt},
        {nullptr, std::nullopt},
    };
    // The message replaces a null text by a word, because a null character pointer must not be
    // written to a stream.
    for (const auto& c : cases)
        EXPECT_EQ(OpenGLMajorVersion(c.text), c.major) << (c.text ? c.text : "null");
}

// Clears its own box to green through OpenGL (the tree's pass scissors it to the box).
class GreenBox : public SmartComponent {
public:
    GreenBox() : SmartComponent("green") { SetUsesOpenGL(true); }
    // A clear ignores the viewport and is bounded by the scissor box alone, so a missing scissor
    // would show as green outside the component.
    void RenderOpenGL() override
    {
        juce::gl::glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
        juce::gl::glClear(juce::gl::GL_COLOR_BUFFER_BIT);
    }
};

// Follows one context from attaching to detaching: the first frame, the version found, the render
// state shared by the tree, a GUI built in meanwhile, and the state dropped at the end.
TEST_F(RootView, TheViewIsDrawnThroughOpenGLWithTheOpenGLPartsOfItsTree)
{
    ::Velmara::Testing::LogCapture log{"gui"};
    ViewOpenGLAttachment* gl = MakeOpenGLView();
    // The view is made visible and gets its native window before the attaching, since an OpenGL
    // context needs a window to draw to.
    view->setVisible(true);
    view->addToDesktop(0);
    viewComponent.AttachToView();
    ASSERT_NE(gl->GetRenderer(), nullptr);
    // A component of the GUI attaches after the view component, as the builder adds it.
    auto box = std::make_unique<GreenBox>();
    // Ownership moves to the view component a few lines below; the test keeps this pointer for the
    // checks.
    GreenBox* green = box.get();
    viewComponent.addAndMakeVisible(*box);
    green->setBounds(20, 30, 40, 20);
    viewComponent.AddOwnedChild(std::move(box));
    green->AttachToView();

    // Shared with the render thread, which renders on until the view component detaches.
    auto frames = std::make_shared<std::atomic<int>>(0);
    // The hook runs on the render thread. It holds the counter by a shared pointer, so a frame
    // that is drawn after the test body has ended still counts into live memory.
    gl->GetRenderer()->SetAfterFrame([frames] { ++*frames; });
    gl->GetRenderer()->GetContext().triggerRepaint();
    // The message loop has to run during the wait, because JUCE's render thread needs the message
    // thread's lock to paint components; plain sleeping could hold the frame back.
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return *frames > 0; }));

    // A version that cannot be read counts as 0 and fails the comparison, with the text itself as
    // the message.
    EXPECT_GE(OpenGLMajorVersion(view->GetOpenGLVersion().c_str()).value_or(0), 2)
        << view->GetOpenGLVersion();
    EXPECT_EQ(log.LinesWith("Found OpenGl version : ").size(), 1u);
    EXPECT_EQ(green->GetRenderContext(), gl->GetRenderContext()) << "the tree draws with the view's state";
    // The box covers x 20 to 59 and y 30 to 49, so (25, 35) is inside and (10, 10) outside. The
    // second check shows that the green clear stayed within the box.
    const juce::Image snapshot = viewComponent.CreateCachedImage();
    EXPECT_EQ(snapshot.getPixelAt(25, 35), juce::Colour(0xff00ff00));
    EXPECT_NE(snapshot.getPixelAt(10, 10), juce::Colour(0xff00ff00));

    // A GUI built into the view component draws with the same state behind the builder's scale.
    builder = std::make_unique<Testing::TestBuilder>(&viewComponent);
    const std::string gui = folder.WriteFile("gui.xml", Testing::GuiFile(R"(<components>
        <smartcomponent x="0" y="0" w="20" h="20" title="Built"/></components>)"));
    ASSERT_TRUE(builder->BuildUI(gui)) << builder->GetLastError();
    // A component made by the builder gets the same render state as the one added by hand.
    EXPECT_EQ(builder->FindComponent("Built")->GetRenderContext(), gl->GetRenderContext());
    // What it built goes first: it paints with the builder's scale, on the next frame too.
    viewComponent.DeleteOwnedChild(builder->FindComponent("Built"));
    builder.reset();
    EXPECT_EQ(viewComponent.GetRenderContext(), gl->GetRenderContext())
        << "the view component's own scale again";

    // Detaching removes the renderer and also clears the state held by the children, so none of
    // them can draw with a context that is gone.
    viewComponent.DetachOpenGL();
    EXPECT_EQ(gl->GetRenderer(), nullptr);
    EXPECT_EQ(green->GetRenderContext(), nullptr);
    view->removeFromDesktop();
}

// Paints its box in one colour in software.
class Patch : public SmartComponent {
public:
    explicit Patch(juce::Colour colour) : SmartComponent("patch") { SetFillColour(colour); }
};

// On the screen, the OpenGL parts of the tree show over the view component's software painting,
// and a software repaint reaches the screen through the OpenGL frames.
// An OpenGL view on the screen, its view component filled dark grey.
class OpenGLViewOnScreen : public RootView {
protected:
    // The view is on the desktop before the view component attaches to it. The grey fill differs
    // from the patches' colours, so a grab shows which parts were painted.
    ViewOpenGLAttachment* ShowOpenGLView(bool presentsFrames = true)
    {
        ViewOpenGLAttachment* gl = MakeOpenGLView(presentsFrames);
        viewComponent.SetFillColour(juce::Colour(0xff404040));
        view->setVisible(true);
        view->addToDesktop(0);
        viewComponent.AttachToView();
        return gl;
    }
    // The child shown in the view component at the bounds, attached to the view.
    SmartComponent* AddChild(std::unique_ptr<SmartComponent> child, juce::Rectangle<int> bounds)
    {
        SmartComponent* added = child.get();
        viewComponent.addAndMakeVisible(*child);
        added->setBounds(bounds);
        viewComponent.AddOwnedChild(std::move(child));
        added->AttachToView();
        return added;
    }
    // The OpenGL view shown with a red patch at the bounds in its tree.
    struct ShownView {
        SmartComponentGLRenderer* renderer = nullptr;
        SmartComponent* patch = nullptr;
    };
    // The view is shown first, so that the patch attaches to a view that already draws through
    // OpenGL. The renderer is null if the attaching failed, which the tests check.
    ShownView ShowWithPatch(juce::Rectangle<int> bounds, bool presentsFrames = true)
    {
        ViewOpenGLAttachment* gl = ShowOpenGLView(presentsFrames);
        return {gl->GetRenderer(), AddChild(std::make_unique<Patch>(juce::Colours::red), bounds)};
    }
    // Whether the screen shows a patch at (100, 30) in the colour, over the view's background.
    bool ShowsPatch(const JuceVelmaraLib::Testing::ScreenPixels& screen, juce::Colour colour) const
    {
        const juce::Image shown = screen.Grab(*view);
        // Both pixels are read from one grab, so a picture that is half updated does not pass. A
        // grab that failed gives an invalid image and counts as not shown yet, and the caller's
        // wait tries again.
        return shown.isValid() && shown.getPixelAt(110, 40) == colour &&
               shown.getPixelAt(10, 10) == juce::Colour(0xff404040);
    }
};

// Three kinds of pixels have to be right in the same picture: the OpenGL box, a patch painted in
// software and the grey behind them.
TEST_F(OpenGLViewOnScreen, TheViewsSoftwarePaintingShowsUnderTheOpenGLPartsOfItsTree)
{
    ViewOpenGLAttachment* gl = ShowOpenGLView();
    ASSERT_NE(gl->GetRenderer(), nullptr);
    AddChild(std::make_unique<GreenBox>(), {20, 30, 40, 20});
    SmartComponent* patch = AddChild(std::make_unique<Patch>(juce::Colours::red), {100, 30, 40, 20});

    const JuceVelmaraLib::Testing::ScreenPixels screen;
    const auto shows = [&](std::initializer_list<std::pair<juce::Point<int>, juce::Colour>> expected) {
        return JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
            // The renderer is asked for anew at each turn, because the same check runs again after
            // the detaching, when there is none. While there is one, each turn asks for another
            // frame.
            if (SmartComponentGLRenderer* renderer = gl->GetRenderer())
                renderer->GetContext().triggerRepaint();
            const juce::Image shown = screen.Grab(*view);
            return shown.isValid() && std::all_of(expected.begin(), expected.end(), [&](const auto& pixel) {
                       return shown.getPixelAt(pixel.first.x, pixel.first.y) == pixel.second;
                   });
        });
    };
    EXPECT_TRUE(shows({{{30, 40}, juce::Colour(0xff00ff00)},
                       {{110, 40}, juce::Colours::red},
                       {{10, 10}, juce::Colour(0xff404040)}}));
    // The colour is changed in software, yet it reaches the window through an OpenGL frame, which
    // must keep the green box as well.
    patch->SetFillColour(juce::Colours::blue);
    EXPECT_TRUE(shows({{{110, 40}, juce::Colours::blue}, {{30, 40}, juce::Colour(0xff00ff00)}}));

    viewComponent.DetachOpenGL();
    // The green box is left out here: it draws through OpenGL, and no context is left to draw it.
    EXPECT_TRUE(shows({{{110, 40}, juce::Colours::blue}})) << "in software again";
    view->removeFromDesktop();
}

// A repaint in the tree has a frame composed of its area alone, and a frame no change asked for
// composes nothing: the window keeps showing the whole picture either way. A frame of everything
// comes only when asked for.
TEST_F(OpenGLViewOnScreen, TheOpenGLFramesComposeOnlyWhatChanged)
{
    const ShownView placed = ShowWithPatch({100, 30, 40, 20});
    SmartComponentGLRenderer* const renderer = placed.renderer;
    SmartComponent* const patch = placed.patch;
    ASSERT_NE(renderer, nullptr);
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    const auto shows = [&](juce::Colour colour) { return ShowsPatch(screen, colour); };
    // The first frames compose the whole view. They have to be over before the area is measured,
    // or they would be added to it.
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return shows(juce::Colours::red); }));
    // The composed area is a running total in pixels, so each step takes a mark first and looks at
    // the difference.
    const auto composedSince = [&](std::uint64_t mark) { return renderer->GetComposedArea() - mark; };

    std::uint64_t mark = renderer->GetComposedArea();
    patch->SetFillColour(juce::Colours::blue);
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return shows(juce::Colours::blue); }));
    // The patch is 40 x 20, so 800 pixels are expected, against 20000 for the whole view.
    EXPECT_EQ(composedSince(mark), 40u * 20u) << "the patch's area alone";

    mark = renderer->GetComposedArea();
    const std::uint64_t frames = renderer->GetFrames();
    // Asks for a frame without marking any part of the tree as changed. The frame is counted but
    // adds nothing to the composed area.
    renderer->GetContext().triggerRepaint();
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return renderer->GetFrames() > frames; }));
    EXPECT_EQ(composedSince(mark), 0u);
    EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return shows(juce::Colours::blue); }));

    mark = renderer->GetComposedArea();
    // This request goes to the render state and not to the context, and it marks everything as
    // changed: 200 x 100 pixels.
    renderer->GetState().RequestRepaint();
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return composedSince(mark) > 0; }));
    EXPECT_EQ(composedSince(mark), 200u * 100u) << "the whole view";
    view->removeFromDesktop();
}

// Fills its box through OpenGL in the colour the test sets; counts its software paintings.
class OpenGLPatch : public SmartComponent {
public:
    OpenGLPatch() : SmartComponent("opengl patch") { SetUsesOpenGL(true); }
    void RenderOpenGL() override
    {
        // The colour is read once, so the three channels belong to the same colour even if the
        // test sets a new one during the frame.
        const juce::Colour fill(argb.load());
        juce::gl::glClearColor(fill.getFloatRed(), fill.getFloatGreen(), fill.getFloatBlue(), 1.0f);
        juce::gl::glClear(juce::gl::GL_COLOR_BUFFER_BIT);
    }
    void Draw(juce::Graphics& g) override
    {
        // Counts the software paintings, which the test compares before and after a change that
        // should cause none.
        ++paints;
        SmartComponent::Draw(g);
    }
    // Written by the test on the message thread and read on the render thread, hence atomic.
    std::atomic<juce::uint32> argb{0xffff0000};
    std::atomic<int> paints{0};
};

// A change of a component's OpenGL content alone has a frame compose its area, the root's
// software layer not repainted.
TEST_F(OpenGLViewOnScreen, AChangeOfOpenGLContentAloneLeavesTheSoftwarePaintingAsItIs)
{
    ViewOpenGLAttachment* gl = ShowOpenGLView();
    SmartComponentGLRenderer* renderer = gl->GetRenderer();
    ASSERT_NE(renderer, nullptr);
    // The helper returns the base type; the cast is exact, since this call created the object.
    auto* patch = static_cast<OpenGLPatch*>(AddChild(std::make_unique<OpenGLPatch>(), {100, 30, 40, 20}));
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    const auto shows = [&](juce::Colour colour) { return ShowsPatch(screen, colour); };
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return shows(juce::Colours::red); }));

    // Taken once the first picture is on the screen, so the paintings of the start are not counted
    // against the changes below.
    const int paints = patch->paints;
    std::uint64_t mark = renderer->GetComposedArea();
    // The new colour is stored before the request. The other way round, the frame could still read
    // the old colour and no further frame would follow.
    patch->argb = juce::Colours::blue.getARGB();
    ASSERT_TRUE(renderer->GetState().RequestOpenGLRepaint(*patch));
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return shows(juce::Colours::blue); }));
    EXPECT_EQ(renderer->GetComposedArea() - mark, 40u * 20u) << "the patch's area alone";

    // As a widget asks for its frame when its OpenGL content changes.
    mark = renderer->GetComposedArea();
    patch->argb = juce::Colours::yellow.getARGB();
    // The component asks by itself here, where the step before went through the render state. The
    // cost must be the same, the patch's own 800 pixels.
    patch->TriggerOpenGLRepaint();
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return shows(juce::Colours::yellow); }));
    EXPECT_EQ(renderer->GetComposedArea() - mark, 40u * 20u) << "the patch's area alone";
    // Covers both colour changes: neither of them painted the component in software again.
    EXPECT_EQ(patch->paints, paints);
    view->removeFromDesktop();
}

// Fills a red five-pointed star over its box through the even-odd fill, drawn as one fan: its
// inner pentagon, covered twice, stays unpainted.
class OpenGLStar : public SmartComponent {
public:
    OpenGLStar() : SmartComponent("opengl star") { SetUsesOpenGL(true); }
    void RenderOpenGL() override
    {
        const auto width = static_cast<float>(getWidth());
        const auto height = static_cast<float>(getHeight());
        // The component sets its own projection, with the origin at the bottom left and y growing
        // upwards, in units of its own pixels.
        juce::gl::glMatrixMode(juce::gl::GL_PROJECTION);
        juce::gl::glLoadIdentity();
        juce::gl::glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
        juce::gl::glMatrixMode(juce::gl::GL_MODELVIEW);
        juce::gl::glLoadIdentity();
        JuceVelmaraLib::PointList star;
        for (int k = 0; k < 5; ++k) {
            // Starts at the top and turns by 0.8 pi, or 144 degrees, for each point, so it goes to
            // every second tip. The outline therefore crosses itself and encloses the inner
            // pentagon twice; steps of 72 degrees would give a plain pentagon without a hole.
            const float angle = juce::MathConstants<float>::halfPi +
                                static_cast<float>(k) * 0.8f * juce::MathConstants<float>::pi;
            star.push_back(
                {width * (0.5f + 0.45f * std::cos(angle)), height * (0.5f + 0.45f * std::sin(angle))});
        }
        // The star's points decide which pixels count as inside, and the callback then covers the
        // whole box in red; the fill lets the red through inside alone.
        JuceVelmaraLib::OpenGLGraphicalUtility::FillPolygonEvenOdd(star, juce::gl::GL_TRIANGLE_FAN, [&] {
            JuceVelmaraLib::OpenGLGraphicalUtility::MakeQuadVertices({0.0f, 0.0f, width, height},
                                                                     0xffff0000u);
        });
    }
};

// The view's frames keep the picture in a frame buffer of their own: its stencil buffer lets the
// even-odd fills leave their holes over the software painting.
TEST_F(OpenGLViewOnScreen, AnEvenOddFillLeavesItsHoleOverTheSoftwarePainting)
{
    ShowOpenGLView();
    // The box is 80 x 80 at (60, 10), so its centre is (100, 50). The upper tip lies 0.45 * 80 =
    // 36 pixels above that, at y 14, and (100, 22) is inside that tip.
    AddChild(std::make_unique<OpenGLStar>(), {60, 10, 80, 80});
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    // Declared outside the wait so that the last grab is still there for the failure message.
    juce::Image shown;
    EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        shown = screen.Grab(*view);
        return shown.isValid() && shown.getPixelAt(100, 22) == juce::Colours::red &&
               shown.getPixelAt(100, 50) == juce::Colour(0xff404040) &&
               shown.getPixelAt(62, 88) == juce::Colour(0xff404040);
    })) << "a tip red, the inner pentagon and a corner of the box in the view's grey: "
        << shown.getPixelAt(100, 22).toDisplayString(true) << " "
        << shown.getPixelAt(100, 50).toDisplayString(true) << " "
        << shown.getPixelAt(62, 88).toDisplayString(true);
    view->removeFromDesktop();
}

// Whether the renderer shows the frames itself (the display offers the copy of parts of the back
// buffer under Mesa) or every frame goes to the window whole, a repaint in the tree reaches the
// screen; shown by the renderer, it shows the repainted area alone, and a frame no repaint of the
// tree asked for (after an exposure, say) shows everything.
class OpenGLViewPresentation : public OpenGLViewOnScreen, public ::testing::WithParamInterface<bool> {};

// Runs once for each way of presenting. The picture on the screen has to be the same in both; the
// presented area tells them apart.
TEST_P(OpenGLViewPresentation, ARepaintShowsItsAreaAloneWhenTheRendererShowsTheFrames)
{
    const bool presents = GetParam();
    const ShownView placed = ShowWithPatch({100, 30, 40, 20}, presents);
    SmartComponentGLRenderer* const renderer = placed.renderer;
    SmartComponent* const patch = placed.patch;
    ASSERT_NE(renderer, nullptr);
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    const auto shows = [&](juce::Colour colour) {
        const juce::Image shown = screen.Grab(*view);
        // Besides a pixel within the patch it reads the patch's last one, (139, 49), and the
        // view's last one, (199, 99), so a partial copy that falls short at an edge is noticed.
        return shown.isValid() && shown.getPixelAt(110, 40) == colour &&
               shown.getPixelAt(139, 49) == colour && shown.getPixelAt(10, 10) == juce::Colour(0xff404040) &&
               shown.getPixelAt(199, 99) == juce::Colour(0xff404040);
    };
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return shows(juce::Colours::red); }));
    EXPECT_EQ(renderer->GetContext().areFramesPresentedByRenderer(), presents);
    // A running total as well. It stays at 0 when JUCE shows the frames, since the renderer then
    // presents nothing itself.
    const auto presentedSince = [&](std::uint64_t mark) { return renderer->GetPresentedArea() - mark; };

    // A frame shown whole meanwhile (an exposure of the window on a loaded machine) says nothing of
    // the repaint: the colour changes again until a change reaches the screen alone.
    juce::Colour shown = juce::Colours::red;
    bool alone = false;
    for (int attempt = 0; attempt < 5 && !alone; ++attempt) {
        // The colour alternates between red and blue, so each attempt is a real change that can be
        // told from the one before.
        shown = shown == juce::Colours::red ? juce::Colours::blue : juce::Colours::red;
        const std::uint64_t mark = renderer->GetPresentedArea();
        const std::uint64_t wholeFrames = renderer->GetWholePresentedFrames();
        patch->SetFillColour(shown);
        ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return shows(shown); }));
        // A whole frame has come in between, so the area of this attempt is worth nothing and the
        // next one starts with new marks.
        if (renderer->GetWholePresentedFrames() != wholeFrames)
            continue;
        alone = true;
        EXPECT_EQ(presentedSince(mark), presents ? 40u * 20u : 0u);
    }
    EXPECT_TRUE(alone) << "every change came with a frame shown whole";

    // Each frame without a repaint of the tree shows all of the window.
    std::uint64_t mark = renderer->GetPresentedArea();
    const std::uint64_t presentedFrames = renderer->GetPresentedFrames();
    const std::uint64_t frames = renderer->GetFrames();
    renderer->GetContext().triggerRepaint();
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return renderer->GetFrames() > frames; }));
    // More than one frame may arrive during the wait, so the area is compared with the number of
    // frames presented: two frames make 40000 pixels. When JUCE shows the frames both sides are 0.
    EXPECT_EQ(presentedSince(mark), (renderer->GetPresentedFrames() - presentedFrames) * 200u * 100u);
    EXPECT_EQ(renderer->GetPresentedFrames() > presentedFrames, presents);
    EXPECT_TRUE(shows(shown));
    view->removeFromDesktop();
}

// Gives false and true, so the test runs with the frames left to JUCE and with the renderer
// presenting them.
INSTANTIATE_TEST_SUITE_P(ShownByTheRendererOrWhole, OpenGLViewPresentation, ::testing::Bool());

// A component in the view beside the tree shows through JUCE's component layer: the renderer
// leaves the frames to JUCE while it is there, and shows them itself again once it is gone.
TEST_F(OpenGLViewOnScreen, AComponentBesideTheTreeHasJuceShowTheFrames)
{
    const ShownView placed = ShowWithPatch({20, 30, 40, 20});
    SmartComponentGLRenderer* const renderer = placed.renderer;
    SmartComponent* const patch = placed.patch;
    ASSERT_NE(renderer, nullptr);
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    const auto shows = [&](juce::Colour beside, juce::Colour tree) {
        const juce::Image shown = screen.Grab(*view);
        // The first pixel lies in the 20 x 20 square at (150, 60), beside the patch; the second
        // lies in the patch of the tree.
        return shown.isValid() && shown.getPixelAt(155, 65) == beside && shown.getPixelAt(30, 40) == tree;
    };
    const juce::Colour background(0xff404040);
    ASSERT_TRUE(
        JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return shows(background, juce::Colours::red); }));
    ASSERT_TRUE(renderer->GetContext().areFramesPresentedByRenderer());

    // The square is a child of the view and not of the view component, so it is outside the tree
    // that the renderer draws. It lives on the stack and is taken out of the view again below.
    Patch beside(juce::Colours::yellow);
    beside.setBounds(150, 60, 20, 20);
    view->addAndMakeVisible(beside);
    // The tree changes at the same time, so the wait ends when both the square and the new colour
    // of the tree are on the screen.
    patch->SetFillColour(juce::Colours::blue);
    EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil(
        [&] { return shows(juce::Colours::yellow, juce::Colours::blue); }));
    EXPECT_FALSE(renderer->GetContext().areFramesPresentedByRenderer());

    view->removeChildComponent(&beside);
    patch->SetFillColour(juce::Colours::red);
    // Each turn asks for another frame, so that frames go on coming after the removal until the
    // picture is right and the renderer can take over the presenting.
    EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        renderer->GetContext().triggerRepaint();
        return shows(background, juce::Colours::red);
    }));
    EXPECT_TRUE(renderer->GetContext().areFramesPresentedByRenderer());
    view->removeFromDesktop();
}

// Repaints the patch at every message-loop turn of its timer, so that frames keep coming.
class Repainter : private juce::Timer {
public:
    // The timer ticks on the message thread, so repaints come only while the test runs the message
    // loop. The target is held by reference and must outlive this object.
    explicit Repainter(juce::Component& target) : mTarget(target) { startTimer(5); }
    ~Repainter() override { stopTimer(); }

private:
    void timerCallback() override { mTarget.repaint(); }
    juce::Component& mTarget;
};

// While frames are drawn the window is hidden, shown, minimised, taken off the desktop and the
// OpenGL context detached and deleted: the message thread never waits for ever on the render
// thread, and the render thread does not call into the deleted renderer (AddressSanitizer).
TEST_F(OpenGLViewOnScreen, HidingMinimisingAndClosingTheWindowWhileFramesAreDrawnStopsCleanly)
{
    const ShownView placed = ShowWithPatch({20, 30, 40, 20});
    SmartComponentGLRenderer* const renderer = placed.renderer;
    SmartComponent* const patch = placed.patch;
    ASSERT_NE(renderer, nullptr);
    const Repainter repainter(*patch);
    // Waits until the count has grown by at least three, so that a frame already under way when
    // the window changed cannot pass for drawing that goes on.
    const auto framesGo = [renderer = renderer] {
        const std::uint64_t frames = renderer->GetFrames();
        return JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return renderer->GetFrames() > frames + 2; });
    };
    ASSERT_TRUE(framesGo());
    // Hidden and shown again with no message handled in between, while the render thread may be in
    // the middle of a frame.
    view->setVisible(false);
    view->setVisible(true);
    EXPECT_TRUE(framesGo()) << "shown again";
    // The peer is the native window and is null when the view has none.
    if (juce::ComponentPeer* peer = view->getPeer()) {
        peer->setMinimised(true);
        peer->setMinimised(false);
    }
    EXPECT_TRUE(framesGo()) << "after the minimising";
    // Taking the view off the desktop destroys its native window. The renderer stays the same
    // object, since the pointer taken at the start is used again after the new window is made.
    view->removeFromDesktop();
    view->addToDesktop(0);
    EXPECT_TRUE(framesGo()) << "on the desktop again";
    view->removeFromDesktop();
    // From here on the renderer may no longer be touched, so the last check asks the view
    // component instead.
    viewComponent.DetachOpenGL();
    EXPECT_FALSE(viewComponent.HasRendered());
}

// The work is refused before a context exists and after it has been detached; in both cases the
// call returns false and the work is not run.
TEST_F(RootView, WorkRunsWithTheViewsContextCurrentOnlyWhileOneExists)
{
    ViewOpenGLAttachment* gl = MakeOpenGLView();
    bool ran = false;
    EXPECT_FALSE(viewComponent.RunWithOpenGLContextCurrent([&] { ran = true; }));
    view->setVisible(true);
    view->addToDesktop(0);
    viewComponent.AttachToView();
    ASSERT_NE(gl->GetRenderer(), nullptr);
    juce::OpenGLContext& context = gl->GetRenderer()->GetContext();
    // A context is current only on a thread that draws, so the test waits for the first frame and
    // asks for one at each turn until it has come.
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        if (viewComponent.HasRendered())
            return true;
        context.triggerRepaint();
        return false;
    }));

    // Written on the render thread while this one waits.
    const juce::OpenGLContext* current = nullptr;
    EXPECT_TRUE(viewComponent.RunWithOpenGLContextCurrent(
        [&] { current = juce::OpenGLContext::getCurrentContext(); }));
    // The work saw the context of this view as the current one, and the call had finished the work
    // before it returned, as the pointer is already set.
    EXPECT_EQ(current, &context);

    viewComponent.DetachOpenGL();
    EXPECT_FALSE(viewComponent.RunWithOpenGLContextCurrent([&] { ran = true; }));
    // Covers both refused calls, since the same flag was offered to each.
    EXPECT_FALSE(ran);
    view->removeFromDesktop();
}

// Counts the frames it is told about; the render thread writes, the test reads.
class CountingPerformanceManager : public Performance::IPerformanceManager {
public:
    // Called on the render thread. The negative flag stays set once a frame has reported a time
    // below zero, so one bad frame among many is not lost.
    bool OnFrameStatistics(const Performance::FrameStatistics& statistics) override
    {
        lastFrame = statistics.frameCount;
        negative = negative || statistics.renderMilliseconds < 0.0 || statistics.totalSeconds < 0.0;
        return true;
    }
    std::atomic<std::uint64_t> lastFrame{0};
    std::atomic<bool> negative{false};
};

TEST_F(RootView, APerFrameCallbackKeepsTheFramesComingAndTheyAreReported)
{
    ViewOpenGLAttachment* gl = MakeOpenGLView();
    // The default rate, in frames per second, which the test leaves as it is.
    EXPECT_EQ(viewComponent.GetFrameRate(), 50);
    EXPECT_FALSE(viewComponent.HasRendered());
    // Shared with the render thread, which renders on until the view component detaches.
    auto calls = std::make_shared<std::atomic<int>>(0);
    viewComponent.SetPerFrameCallback([calls] { ++*calls; });
    // A local object that the render thread calls, so the detaching below has to come before it
    // goes out of scope.
    CountingPerformanceManager performance;
    viewComponent.SetPerformanceManager(&performance);
    view->setVisible(true);
    view->addToDesktop(0);
    viewComponent.AttachToView();
    ASSERT_NE(gl->GetRenderer(), nullptr);

    // No repaint is asked for: the frame rate alone brings the frames.
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil(
        [&] { return *calls >= 3 && performance.lastFrame >= 3; }));
    EXPECT_TRUE(viewComponent.HasRendered());
    EXPECT_FALSE(performance.negative);

    viewComponent.DetachOpenGL();
    // Detaching also resets this answer, so it speaks of the present context and not of an earlier
    // one.
    EXPECT_FALSE(viewComponent.HasRendered());
    view->removeFromDesktop();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

/*
 * Runs the OpenGL pass of SmartComponent without a graphics context and checks the calls it makes.
 * JournalContext stands in for the render context and writes the steps as text into a journal that
 * GlWidget shares, so drawing and state changes appear in one order. RenderPass builds a 200 x 100
 * root connected to that context, and Add puts children under it. The tests then call
 * RenderOpenGLChildren and compare the journal, or take a software snapshot and look at one pixel.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using SmartComponentOpenGL = Testing::SmartComponentTest;
using Rect = juce::Rectangle<int>;

// Writes x, y, width and height, for example "10,20,100,60", so that a failed comparison is
// readable.
std::string Text(Rect r)
{
    return std::to_string(r.getX()) + "," + std::to_string(r.getY()) + "," + std::to_string(r.getWidth()) +
           "," + std::to_string(r.getHeight());
}

// A render context at scale 1 that keeps real stacks and writes every GL step into a journal.
class JournalContext : public IScaleProvider, public IOpenGLRenderContext {
public:
    float GetScaleFactor() const override { return 1.0f; }
    IOpenGLRenderContext* GetOpenGLRenderContext() const override
    {
        // The interface asks for a changeable context from a const method, hence the cast.
        return const_cast<JournalContext*>(this);
    }

    juce::Component* GetViewComponent() const override { return view; }
    bool HasOpenGLContext() const override { return hasContext; }
    bool GetNeedsOpenGL() const override { return needsOpenGL; }
    void SetNeedsOpenGL(bool needs) override { needsOpenGL = needs; }
    void RequestRepaint() override { journal.push_back("repaint"); }
    const juce::AffineTransform& GetCurrentTransform() const override { return transform; }
    void SetCurrentTransform(const juce::AffineTransform& t) override { transform = t; }
    void PushClip(Rect logical) override
    {
        // The journal gets the rectangle as passed in, while the stack keeps its intersection with
        // the clip below. A nested clip therefore can't grow past its parent, and tests still see
        // the raw numbers.
        journal.push_back("push " + Text(logical));
        clips.push_back(clips.empty() ? logical : logical.getIntersection(clips.back()));
    }
    void PopClip() override
    {
        journal.push_back("pop");
        clips.pop_back();
    }
    std::optional<Rect> GetCurrentClip() const override
    {
        // An empty stack gives nullopt, meaning no limit, which differs from an empty rectangle,
        // meaning nothing is visible.
        return clips.empty() ? std::nullopt : std::optional<Rect>(clips.back());
    }
    void PrepareChildState() override { journal.push_back("prepare"); }
    void ApplyCurrentRects() override { journal.push_back("apply"); }
    void PushRotation(float degrees, juce::Point<float>) override
    {
        // The angle is cut to whole degrees, so 90.0 is written as "rotate 90". The pivot is not
        // recorded.
        journal.push_back("rotate " + std::to_string(static_cast<int>(degrees)));
    }
    void PopRotation() override { journal.push_back("unrotate"); }
    void DrawOverlay(juce::Colour colour, int width, int height) override
    {
        journal.push_back("overlay " + colour.toDisplayString(true).toStdString() + " " +
                          std::to_string(width) + "x" + std::to_string(height));
    }
    // Both render calls give an invalid image, which CreateCachedImage leaves out when it joins
    // the parts.
    juce::Image RenderSnapshot(Rect, const std::function<void()>&) override { return {}; }
    juce::Image RenderViewFrame(Rect) override { return {}; }

    juce::Component* view = nullptr;
    bool hasContext = true;
    bool needsOpenGL = false;
    juce::AffineTransform transform;
    std::vector<Rect> clips;
    std::vector<std::string>& journal;
    explicit JournalContext(std::vector<std::string>& journal) : journal(journal) {}
};

// Notes its own OpenGL drawing in the journal.
class GlWidget : public SmartComponent {
public:
    GlWidget(const std::string& name, std::vector<std::string>& journal)
        : SmartComponent(name), mJournal(journal)
    {
        // Set in the constructor, so the widget already counts as an OpenGL user when Add attaches
        // it to the view.
        SetUsesOpenGL(true);
    }
    void RenderOpenGL() override { mJournal.push_back("draw " + GetName()); }

private:
    std::vector<std::string>& mJournal;
};

// A view of 200 x 100 with its context; children are added with Add.
class RenderPass : public SmartComponentOpenGL {
protected:
    RenderPass()
    {
        context.view = &root;
        root.setBounds(0, 0, 200, 100);
        // Connected before any child is added, because attaching a child has to reach the context
        // through the root.
        root.SetScaleProvider(&context);
    }

    template <typename T = SmartComponent, typename... Args>
    T* Add(SmartComponent& parent, Rect bounds, Args&&... args)
    {
        // The raw pointer is taken before ownership moves to the parent. AttachToView comes last,
        // when the child is in the tree and can find the context.
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* child = owned.get();
        parent.addAndMakeVisible(*owned);
        child->setBounds(bounds);
        parent.AddOwnedChild(std::move(owned));
        child->AttachToView();
        return child;
    }

    // The order of these members matters: the context keeps a reference to the journal, and the
    // root points to the context. Members are destroyed in reverse, so the root goes first and the
    // journal last.
    std::vector<std::string> journal;
    JournalContext context{journal};
    SmartComponent root{"root"};
};

TEST_F(RenderPass, ScissorRectanglesCountFromTheBottomOfTheViewAndNestWithTheOffset)
{
    SmartComponent* panel = Add(root, {10, 20, 100, 60}, "panel");
    Add<GlWidget>(*panel, {5, 10, 40, 30}, "scope", journal);
    // The panel uses no OpenGL itself, so "prepare" and "apply" appear once, for the scope. Its
    // "apply" follows its "pop", when the panel's clip is current again.
    root.RenderOpenGLChildren({0, 0});
    // The panel's box from the bottom: 100 - 20 - 60 = 20; the scope's: 100 - (20 + 10) - 30 = 40.
    EXPECT_EQ(journal, (std::vector<std::string>{"push 10,20,100,60", "push 15,40,40,30", "prepare",
                                                 "draw scope", "pop", "apply", "pop"}));
    EXPECT_TRUE(context.clips.empty());
}

TEST_F(RenderPass, AttachingAnOpenGLWidgetTellsTheContext)
{
    Add(root, {0, 0, 10, 10}, "plain");
    EXPECT_FALSE(context.needsOpenGL);
    Add<GlWidget>(root, {0, 0, 10, 10}, "scope", journal);
    EXPECT_TRUE(context.needsOpenGL);
}

TEST_F(RenderPass, ABufferedOrSuppressedSubtreeRendersNothing)
{
    SmartComponent* panel = Add(root, {0, 0, 100, 100}, "panel");
    GlWidget* inner = Add<GlWidget>(*panel, {0, 0, 10, 10}, "inner", journal);
    panel->SetPaintFromBuffer(true);
    root.RenderOpenGLChildren({0, 0});
    // Only the draw entry is counted, since the root still pushes and pops a clip for the panel
    // itself.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "draw inner"), 0);

    // The child's own pass also stops while its parent paints from its buffer.
    journal.clear();
    inner->RenderOpenGLChildren({0, 0});
    EXPECT_TRUE(journal.empty());
}

TEST_F(RenderPass, AChildOutsideItsParentsClipIsSkippedAndItsSiblingsStillRender)
{
    SmartComponent* viewport = Add(root, {0, 0, 100, 50}, "viewport");
    // The clip is 0,-120,20,20, as 100 - 200 - 20 = -120, while the viewport's clip covers y 50 to
    // 100. They don't meet, so the widget is skipped; its sibling at y 80 lies inside.
    Add<GlWidget>(*viewport, {0, 200, 20, 20}, "scrolledAway", journal);
    Add<GlWidget>(*viewport, {0, 0, 20, 20}, "visible", journal);
    root.RenderOpenGLChildren({0, 0});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "draw scrolledAway"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "draw visible"), 1);
}

TEST_F(RenderPass, ARotatedChildIsTurnedAndTheTransformRestored)
{
    GlWidget* knob = Add<GlWidget>(root, {50, 20, 40, 40}, "knob", journal);
    knob->SetRotation(90.0f);
    root.RenderOpenGLChildren({0, 0});
    EXPECT_NE(std::find(journal.begin(), journal.end(), "rotate 90"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "unrotate"), journal.end());
    // The pass puts the knob's transform in front for its subtree and cancels it with the inverse,
    // which leaves the starting identity.
    EXPECT_TRUE(context.transform.isIdentity());
}

TEST_F(RenderPass, TheOverlayColourIsDrawnOnlyWhenItIsNotTransparent)
{
    // The alpha byte is 00, so the red in the colour doesn't count. The root has no children and
    // draws no OpenGL itself, which leaves the journal empty.
    root.SetOpenGLOverlayColour(juce::Colour(0x00ff0000u));
    root.RenderOpenGLChildren({0, 0});
    EXPECT_TRUE(journal.empty());
    root.SetOpenGLOverlayColour(juce::Colour(0xff102030u));
    root.RenderOpenGLChildren({0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"apply", "overlay FF102030 200x100"}));
}

TEST_F(RenderPass, WithoutALiveContextTheOverlayColourIsPaintedOverTheChildrenInSoftware)
{
    SmartComponent* child = Add(root, {10, 10, 50, 50}, "child");
    child->SetFillColour(juce::Colours::red);
    root.SetOpenGLOverlayColour(juce::Colour(0xff102030u));
    context.hasContext = false;
    // The pixel 20,20 lies inside the red child, which covers 10 to 60 both ways. It shows the
    // overlay colour only if that was painted after the child.
    EXPECT_EQ(root.createComponentSnapshot(root.getLocalBounds()).getPixelAt(20, 20),
              juce::Colour(0xff102030u));
    context.hasContext = true;
    EXPECT_EQ(root.createComponentSnapshot(root.getLocalBounds()).getPixelAt(20, 20), juce::Colours::red)
        << "the OpenGL pass draws it";
}

TEST_F(RenderPass, RepaintRequestsNeedAShowingComponentAndAContext)
{
    GlWidget* scope = Add<GlWidget>(root, {0, 0, 10, 10}, "scope", journal);
    scope->TriggerOpenGLRepaint();  // the root is on no desktop: not showing
    // A request that got through to RequestRepaint would have left "repaint" here.
    EXPECT_TRUE(journal.empty());
}

TEST_F(RenderPass, WithoutAViewComponentEveryVisibleChildRendersAtItsPosition)
{
    context.view = nullptr;
    Add<GlWidget>(root, {10, 10, 20, 20}, "a", journal);
    GlWidget* hidden = Add<GlWidget>(root, {10, 10, 20, 20}, "b", journal);
    hidden->setVisible(false);
    root.RenderOpenGLChildren({0, 0});
    // Without a view height the pass pushes no clips, so the only entry is the drawing of the
    // visible widget.
    EXPECT_EQ(journal, std::vector<std::string>{"draw a"});
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

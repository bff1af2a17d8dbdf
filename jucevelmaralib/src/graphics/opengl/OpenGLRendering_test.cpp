// Rendering through a real OpenGL context: these tests need an X display (Xvfb with Mesa).

#include "jucevelmaralib/src/graphics/opengl/BlurableComponent.h"
#include "jucevelmaralib/src/graphics/opengl/GlowRenderer.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include <juce_opengl/juce_opengl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using namespace juce::gl;
using DeclarativeUI::SmartComponent;
using Testing::GLViewTest;

// Colours here are 0xAARRGGBB, so the leading ff makes all three fully opaque.
constexpr juce::uint32 kRed = 0xffff0000u;
constexpr juce::uint32 kGreen = 0xff00ff00u;
constexpr juce::uint32 kBlue = 0xff0000ffu;

// Fills its box with red through OpenGL.
class RedQuad : public SmartComponent {
public:
    // The flag marks this component as one drawn through RenderOpenGL rather than by the software
    // paint routines.
    RedQuad() : SmartComponent("quad") { SetUsesOpenGL(true); }
    void RenderOpenGL() override
    {
        // Noted on the render thread in each frame, so a test can read afterwards whether the
        // latest call ran under the message-manager lock.
        lockedOnRenderThread = juce::MessageManager::existsAndIsLockedByCurrentThread();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // With both matrices at identity, the square from -1 to 1 on each axis covers the whole
        // viewport, so no size or position is needed here: what limits the red to the component's
        // box is the viewport in force during the call.
        OpenGLGraphicalUtility::MakeQuadVertices({-1.0f, -1.0f, 2.0f, 2.0f}, kRed);
    }
    bool lockedOnRenderThread = false;
};

// Paints its top half blue and its bottom half green in software; counts its paints and notes
// whether those off the message thread held the message-manager lock.
class TwoTone : public SmartComponent {
public:
    TwoTone() : SmartComponent("twotone") {}
    void Draw(juce::Graphics& g) override
    {
        ++paints;
        // Software paints on the message thread are legitimate and need no explicit lock, so only
        // paints on another thread are checked for it.
        if (!juce::MessageManager::getInstance()->isThisTheMessageThread()) {
            ++paintsOffMessageThread;
            if (!juce::MessageManager::existsAndIsLockedByCurrentThread())
                ++paintsWithoutLock;
        }
        g.setColour(juce::Colour(kBlue));
        // Both rectangles split at the same truncated height / 2, so they meet without a gap or an
        // overlap: a height of 40 gives blue rows 0 to 19 and green rows 20 to 39.
        g.fillRect(getLocalBounds().withHeight(getHeight() / 2));
        g.setColour(juce::Colour(kGreen));
        g.fillRect(getLocalBounds().withTrimmedTop(getHeight() / 2));
    }
    // The counters are atomic because Draw may run on the render thread while the test reads them
    // on the message thread.
    std::atomic<int> paints{0};
    std::atomic<int> paintsOffMessageThread{0};
    std::atomic<int> paintsWithoutLock{0};
};

::testing::AssertionResult Near(juce::Colour actual, juce::uint32 expected)
{
    const juce::Colour e(expected);
    // Up to 8 levels out of 255 are tolerated per channel, which absorbs rounding in blending and
    // scaling. Alpha is compared too, so an expected value of 0 means a transparent pixel and not
    // merely a black one.
    const auto close = [](juce::uint8 a, juce::uint8 b) { return std::abs(int(a) - int(b)) <= 8; };
    if (close(actual.getAlpha(), e.getAlpha()) && close(actual.getRed(), e.getRed()) &&
        close(actual.getGreen(), e.getGreen()) && close(actual.getBlue(), e.getBlue()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual.toDisplayString(true) << " instead of " << e.toDisplayString(true);
}

using OpenGLView = GLViewTest;

TEST_F(OpenGLView, TheContextAttachesWithVersionTwoOrLater)
{
    // Read on the first frame only: later frames run on after this body has returned.
    auto version = std::make_shared<std::string>();
    // The exchange returns false to the first caller only, so the string is written once. Both
    // objects are captured by value as shared pointers, which keeps them alive for frames that
    // come after the test body.
    auto read = std::make_shared<std::atomic<bool>>(false);
    afterFrame = [version, read] {
        if (!read->exchange(true))
            *version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    };
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    // An empty string would make std::stoi throw, so this has to stop the test first. The
    // conversion then reads just the leading digits: "4.5 ..." gives 4.
    ASSERT_FALSE(version->empty());
    EXPECT_GE(std::stoi(*version), 2) << *version;
}

TEST_F(OpenGLView, AnOpenGLChildRendersIntoTheSnapshotUnderTheLock)
{
    RedQuad* quad = Add<RedQuad>(root, {20, 30, 40, 20});
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    EXPECT_TRUE(quad->lockedOnRenderThread);

    const juce::Image snapshot = root.CreateCachedImage();
    ASSERT_EQ(snapshot.getBounds(), juce::Rectangle<int>(0, 0, 200, 100));
    // The quad covers x 20 to 59 and y 30 to 49. The first two points lie inside it near opposite
    // corners; (19, 35) is one pixel to its left and (25, 51) is just below it, so a shifted,
    // flipped or oversized viewport fails.
    EXPECT_TRUE(Near(snapshot.getPixelAt(25, 35), kRed));
    EXPECT_TRUE(Near(snapshot.getPixelAt(58, 48), kRed));
    EXPECT_TRUE(Near(snapshot.getPixelAt(19, 35), 0));
    EXPECT_TRUE(Near(snapshot.getPixelAt(25, 51), 0));
}

TEST_F(OpenGLView, TheViewsSnapshotHoldsItsRenderersFrameUnderTheSoftwarePaint)
{
    Add<RedQuad>(root, {20, 30, 40, 20});
    // This box covers x 40 to 79 and y 30 to 69, so its blue upper half overlaps the right half of
    // the quad at x 40 to 59.
    Add<TwoTone>(root, {40, 30, 40, 40});
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    // Without the needs-OpenGL flag the subtree's pass is left out: the red comes from the
    // view's own frame.
    renderer.GetState().SetNeedsOpenGL(false);

    const juce::Image snapshot = root.CreateCachedImage();
    // (25, 35) lies in the quad alone, (45, 35) in both boxes, and (10, 10) in neither, so the
    // three pixels tell the frame, the paint over it and the empty background apart.
    EXPECT_TRUE(Near(snapshot.getPixelAt(25, 35), kRed));
    EXPECT_TRUE(Near(snapshot.getPixelAt(45, 35), kBlue)) << "the software paint goes over the frame";
    EXPECT_TRUE(Near(snapshot.getPixelAt(10, 10), 0));
    EXPECT_TRUE(RenderFrame()) << "frames go on after the snapshot";
}

TEST_F(OpenGLView, ACachedComponentIsPaintedIntoItsFrameBufferAndDrawnEachFrame)
{
    renderer.GetState().SetCaptureEnabled(true);
    auto* cached = Add<OpenGLRenderedSmartComponent>(root, {20, 10, 80, 40}, "cached");
    TwoTone* content = Add<TwoTone>(*cached, {0, 0, 80, 40});
    Show();
    // The texture is installed only once the view's context exists, and this thread must keep
    // pumping messages meanwhile. A frame count alone would not show that the texture is there.
    ASSERT_TRUE(PumpUntil([&] { return frames > 0 && cached->GetCachedTexture() != nullptr; }));
    ASSERT_TRUE(RenderFrame());
    ASSERT_TRUE(RenderFrame());

    // The content fills the cached component, so in the view it spans x 20 to 99 and y 10 to 49,
    // with blue meeting green at y = 30. The last two points are 10 or so pixels outside the left
    // and right edges.
    EXPECT_TRUE(Near(CapturedAt(30, 15), kBlue));
    EXPECT_TRUE(Near(CapturedAt(90, 45), kGreen));
    EXPECT_TRUE(Near(CapturedAt(10, 15), 0));
    EXPECT_TRUE(Near(CapturedAt(110, 45), 0));
    EXPECT_EQ(content->paintsWithoutLock, 0);
    // Without at least one paint on the render thread, the zero in the check above would prove
    // nothing.
    EXPECT_GT(content->paintsOffMessageThread, 0);

    // An untouched frame repaints nothing; an invalidated area is repainted.
    const int paints = content->paints;
    ASSERT_TRUE(RenderFrame());
    EXPECT_EQ(content->paints, paints);
    // Invalidating a 5 x 5 corner is enough: the texture gathers the area as dirty and the next
    // update paints the subtree in one pass clipped to it, hence exactly one more Draw.
    content->repaint(0, 0, 5, 5);
    ASSERT_TRUE(RenderFrame());
    EXPECT_EQ(content->paints, paints + 1);
}

TEST_F(OpenGLView, TheTreeChangesOnTheMessageThreadWhileFramesAreRendered)
{
    renderer.GetState().SetCaptureEnabled(true);
    auto* cached = Add<OpenGLRenderedSmartComponent>(root, {0, 0, 200, 100}, "cached");
    TwoTone* content = Add<TwoTone>(*cached, {0, 0, 50, 50});
    Add<RedQuad>(root, {150, 50, 20, 20});
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    // Frames now follow one another without being asked for, so the changes below happen while the
    // render thread is painting or waiting for the lock.
    renderer.GetContext().setContinuousRepainting(true);
    for (int i = 0; i < 30; ++i) {
        // The target is read before the tree is changed, so each step lasts until at least one
        // more frame has ended. Pumping messages in the wait also lets the render thread obtain
        // the lock.
        const int target = frames + 1;
        // Moving and growing together changes both the old and the new area. The last step, i =
        // 29, gives x 29 to 107 and y 29 to 78, which is still inside the 200 x 100 parent.
        content->setBounds(i, i, 50 + i, 50);
        content->SetText("step " + std::to_string(i));
        ASSERT_TRUE(PumpUntil([&] { return frames >= target; }));
    }
    renderer.GetContext().setContinuousRepainting(false);
    EXPECT_EQ(content->paintsWithoutLock, 0);
}

TEST_F(OpenGLView, ClosingAndReopeningTheContextRecreatesTheTexture)
{
    auto* cached = Add<OpenGLRenderedSmartComponent>(root, {0, 0, 80, 40}, "cached");
    TwoTone* content = Add<TwoTone>(*cached, {0, 0, 80, 40});
    Show();
    ASSERT_TRUE(PumpUntil([&] { return cached->GetCachedTexture() != nullptr && frames > 1; }));
    renderer.Detach();
    // No messages are pumped between detaching and this check, so the cached image must already be
    // gone when Detach returns.
    EXPECT_EQ(cached->GetCachedTexture(), nullptr);
    // Taken while there is no texture, so paints made for the first one cannot satisfy the final
    // comparison.
    const int paints = content->paints;
    renderer.Attach(false);
    ASSERT_TRUE(PumpUntil([&] { return cached->GetCachedTexture() != nullptr; }));
    ASSERT_TRUE(RenderFrame());
    EXPECT_GT(content->paints, paints);
}

// Blue over green meet at y = 50: only a vertical blur mixes them there.
TEST_F(OpenGLView, ABlurredSnapshotIsDrawnAlongTheLastDirection)
{
    renderer.GetState().SetCaptureEnabled(true);
    auto* blurable = Add<BlurableComponent>(root, {0, 0, 200, 100}, "blurable");
    TwoTone* content = Add<TwoTone>(*blurable, {0, 0, 200, 100});
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    ASSERT_TRUE(RenderFrame());
    EXPECT_TRUE(Near(CapturedAt(100, 25), 0)) << "nothing drawn through OpenGL before a blur";

    // Pure blue has no green and pure green has no blue, so an unblurred pixel fails one of the
    // two conditions.
    const auto mixed = [](juce::Colour c) { return c.getBlue() > 40 && c.getGreen() > 40; };
    BlurableComponent::SetBlur(blurable, 1.0f, false);
    // The refresh captures the content as a picture and hides the live children, so from here on
    // the blurred picture stands in for them.
    blurable->RefreshBufferedImage();
    EXPECT_FALSE(content->isVisible());
    ASSERT_TRUE(RenderFrame());
    EXPECT_TRUE(Near(CapturedAt(100, 25), kBlue));
    EXPECT_TRUE(Near(CapturedAt(100, 75), kGreen));
    EXPECT_TRUE(mixed(CapturedAt(100, 49))) << CapturedAt(100, 49).toDisplayString(true);
    EXPECT_TRUE(mixed(CapturedAt(100, 51))) << CapturedAt(100, 51).toDisplayString(true);

    // Only the direction changes; the picture captured earlier is used again without a refresh.
    BlurableComponent::SetBlur(blurable, 1.0f, true);
    ASSERT_TRUE(RenderFrame());
    // Each row of the picture has a single colour, so averaging along it changes nothing and the
    // rows on either side of the border stay pure.
    EXPECT_TRUE(Near(CapturedAt(100, 48), kBlue));
    EXPECT_TRUE(Near(CapturedAt(100, 52), kGreen));

    // Resetting has two effects to check: the children become visible again, and the component
    // stops drawing through OpenGL, which leaves the captured pixel transparent.
    BlurableComponent::ResetBlur(blurable);
    EXPECT_TRUE(content->isVisible());
    ASSERT_TRUE(RenderFrame());
    EXPECT_TRUE(Near(CapturedAt(100, 25), 0));
}

// The snapshot taken before the view's context exists, blurred in software, then by the OpenGL
// pass (over black): the same means of the same pixels, up to one level of 8-bit rounding.
TEST_F(OpenGLView, ABlurredSnapshotPaintsTheSameInSoftware)
{
    renderer.GetState().SetCaptureEnabled(true);
    auto* blurable = Add<BlurableComponent>(root, {0, 0, 200, 100}, "blurable");
    Add<TwoTone>(*blurable, {0, 0, 200, 100});
    // The order matters: software[0] holds the vertical blur and software[1] the horizontal one,
    // and the second loop pairs them by the same index.
    const bool axes[] = {false, true};
    std::vector<juce::Image> software;
    // This loop must run before Show(), because the software path is the one used while the view
    // has no context.
    for (const bool horizontal : axes) {
        BlurableComponent::SetBlur(blurable, 2.0f, horizontal);
        blurable->RefreshBufferedImage();
        software.push_back(Testing::OverBlack(blurable->createComponentSnapshot(blurable->getLocalBounds())));
    }
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    for (std::size_t i = 0; i < std::size(axes); ++i) {
        SCOPED_TRACE(axes[i] ? "horizontal" : "vertical");
        // The blur is set again without a refresh, so the OpenGL pass works on the picture
        // captured before the view was shown, the same source as the software images.
        BlurableComponent::SetBlur(blurable, 2.0f, axes[i]);
        ASSERT_TRUE(RenderFrame());
        // Keeping the largest difference over all 20,000 pixels yields one result per axis instead
        // of a failure for each pixel.
        int worst = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                worst = std::max(worst, Testing::LargestColourDifference(
                                            Testing::StoredPixel(software[i], x, y), CapturedPixel(x, y)));
        EXPECT_LE(worst, 1);
    }
    // Two unblurred images would also agree with each other, so this confirms that the vertical
    // blur really brought both colours into row 49, the last blue one.
    EXPECT_GT(software[0].getPixelAt(100, 49).getGreen(), 40) << "the vertical blur mixes the halves";
    EXPECT_GT(software[0].getPixelAt(100, 49).getBlue(), 40);
    const juce::Image live = blurable->createComponentSnapshot(blurable->getLocalBounds());
    EXPECT_EQ(live.getPixelAt(100, 49).getAlpha(), 0) << "not painted in software while drawn through OpenGL";
}

// Updates the component's cached texture each frame and nothing else: no lock of its own.
class BareTextureRenderer : public juce::OpenGLRenderer {
public:
    explicit BareTextureRenderer(OpenGLRenderedSmartComponent& component) : mComponent(component) {}
    void newOpenGLContextCreated() override {}
    void renderOpenGL() override
    {
        // JUCE calls this with its context current on the render thread, which UpdateTexture
        // requires. The texture is looked up anew each time because the component can replace or
        // remove it.
        if (auto* texture = mComponent.GetCachedTexture())
            texture->UpdateTexture(1.0f);
        ++frames;
    }
    void openGLContextClosing() override
    {
        // The frame buffer has to go now, while the context is still current: releaseResources
        // does nothing without one.
        if (auto* texture = mComponent.GetCachedTexture())
            texture->releaseResources();
    }
    std::atomic<int> frames{0};

private:
    OpenGLRenderedSmartComponent& mComponent;
};

TEST(CachedTexture, PaintsTheSubtreeOnTheRenderThreadUnderTheMessageManagerLock)
{
    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    // Locals are destroyed in reverse order, so JUCE is started before the components below are
    // built and shut down after they are gone.
    juce::ScopedJuceInitialiser_GUI juce;
    OpenGLGraphicalUtility state;
    Testing::GLViewScale scale(state);
    // The context takes the cached image of the component it is attached to: a host carries it.
    SmartComponent host("host");
    host.setBounds(100, 100, 80, 40);
    OpenGLRenderedSmartComponent cached("cached");
    host.addAndMakeVisible(cached);
    cached.setBounds(0, 0, 80, 40);
    cached.SetScaleProvider(&scale);
    TwoTone content;
    cached.addAndMakeVisible(content);
    content.setBounds(0, 0, 80, 40);
    // Ownership passes to the component, which deletes the texture when it is replaced or removed.
    cached.SetCachedTexture(new OpenGLRenderedSmartComponent::CachedTexture(cached));

    juce::OpenGLContext context;
    BareTextureRenderer renderer(cached);
    context.setRenderer(&renderer);
    // With JUCE's own component painting off, the context neither paints the host nor takes the
    // lock for that, so paints off the message thread come from UpdateTexture.
    context.setComponentPaintingEnabled(false);
    context.setContinuousRepainting(true);
    host.setVisible(true);
    host.addToDesktop(0);
    context.attachTo(host);
    // The render thread gets the message-manager lock through the message loop, so this thread has
    // to pump messages and must not simply sleep.
    EXPECT_TRUE(Testing::PumpMessagesUntil([&] { return content.paintsOffMessageThread > 0; }));
    EXPECT_EQ(content.paintsWithoutLock, 0);
    {
        // Detaching blocks this thread until the render thread has finished, while that thread may
        // be waiting for the message-manager lock. Lending ends such a wait; otherwise each could
        // wait for the other. The explicit detach also comes before the renderer and the context
        // are destroyed.
        const RenderThreadLock::Lent lent(state.GetMessageLock());
        context.detach();
    }
    cached.removeChildComponent(&content);
    host.removeChildComponent(&cached);
}

// Draws a white square through the glow into its box.
class GlowWidget : public SmartComponent {
public:
    GlowWidget() : SmartComponent("glow") { SetUsesOpenGL(true); }
    void RenderOpenGL() override
    {
        auto* state = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit equals one pixel of the component, with the origin at the bottom left and y
        // pointing up.
        glOrtho(0.0, getWidth(), 0.0, getHeight(), -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const float w = static_cast<float>(getWidth());
        const float h = static_cast<float>(getHeight());
        // The callback captures the size by value and sets up both matrices itself, so it does not
        // depend on the projection in force when the glow invokes it.
        glow.Render(*state, {0.0f, 0.0f, w, h}, [w, h] {
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glOrtho(0.0, w, 0.0, h, -1.0, 1.0);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            // The 10 x 10 square is centred: in a 60 x 60 box it spans 25 to 35 on both axes.
            OpenGLGraphicalUtility::MakeQuadVertices({w / 2 - 5, h / 2 - 5, 10.0f, 10.0f}, 0xffffffffu);
        });
        // One pair is stored per rendered frame, so the test can see whether the frame buffers
        // were made again between frames.
        ids.push_back({glow.GetFrameBufferAId(), glow.GetFrameBufferBId()});
    }
    GlowRenderer glow{3.0f, 2.0f};
    std::vector<std::pair<unsigned, unsigned>> ids;
};

TEST_F(OpenGLView, TheGlowSpreadsLightAroundTheContent)
{
    renderer.GetState().SetCaptureEnabled(true);
    GlowWidget* widget = Add<GlowWidget>(root, {40, 20, 60, 60});
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    ASSERT_TRUE(RenderFrame());

    // The square spans 65..75 x 45..55 in the view.
    const juce::Colour centre = CapturedAt(70, 50);
    // This point is 3 pixels beyond the square's right edge at 75, so light here can only come
    // from the glow.
    const juce::Colour near = CapturedAt(78, 50);
    // (95, 25) lies 20 pixels right of the square and 20 above it, yet inside the widget's box of
    // x 40 to 99 and y 20 to 79. Its zero alpha therefore shows where the glow ends and not where
    // the box cuts it off.
    const juce::Colour far = CapturedAt(95, 25);
    EXPECT_GT(centre.getAlpha(), 200) << centre.toDisplayString(true).toStdString();
    EXPECT_GT(near.getAlpha(), 0) << "light spreads past the square's edge";
    EXPECT_LT(near.getAlpha(), centre.getAlpha());
    EXPECT_EQ(far.getAlpha(), 0);

    // With a single entry, front and back would be the same element and the comparison below would
    // always hold.
    ASSERT_GE(widget->ids.size(), 2u);
    // OpenGL reserves the name 0 for the default frame buffer, so a frame buffer object of its own
    // has another id.
    EXPECT_NE(widget->ids.back().first, 0u);
    EXPECT_EQ(widget->ids.back(), widget->ids.front()) << "the same size reuses both frame buffers";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

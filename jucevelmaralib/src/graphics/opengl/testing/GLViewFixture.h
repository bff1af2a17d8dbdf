#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/NeedsDisplay.h"
#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"
#include "jucevelmaralib/src/graphics/opengl/SmartComponentGLRenderer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace Velmara::JuceVelmaraLib::Testing {

// The scale provider of a view that renders through OpenGL: scale 1 and the renderer's state.
class GLViewScale : public IScaleProvider {
public:
    explicit GLViewScale(OpenGLGraphicalUtility& state) : mState(state) {}
    float GetScaleFactor() const override { return 1.0f; }
    IOpenGLRenderContext* GetOpenGLRenderContext() const override { return &mState; }

private:
    OpenGLGraphicalUtility& mState;
};

// Pumps the message loop (the render thread waits on it for its lock) until the condition
// holds; false after 30 s.
inline bool PumpMessagesUntil(const std::function<bool()>& condition)
{
    const auto deadline = juce::Time::getMillisecondCounter() + 30000;
    while (!condition()) {
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }
    return true;
}

// Pumps the message loop until the messages posted before the call have been handled; false
// after 30 s.
inline bool PumpPostedMessages()
{
    const auto handled = std::make_shared<bool>(false);
    juce::MessageManager::callAsync([handled] { *handled = true; });
    return PumpMessagesUntil([&handled] { return *handled; });
}

// A 200 x 100 root SmartComponent in a desktop window (the X display of $DISPLAY) with the
// OpenGL renderer attached; the message loop is pumped while waiting for frames. Without a display
// the test skips.
class GLViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HasDisplay())
            GTEST_SKIP() << kNeedsDisplay;
    }

    GLViewTest()
    {
        root.setBounds(100, 100, 200, 100);
        root.SetScaleProvider(&scale);
        renderer.SetAfterFrame([this] {
            if (afterFrame)
                afterFrame();
            ++frames;
        });
    }
    ~GLViewTest() override
    {
        renderer.Detach();
        root.removeFromDesktop();
    }

    void Show()
    {
        root.setVisible(true);
        root.addToDesktop(0);
        renderer.Attach(false);
    }

    // Adds a visible owned child to the parent and attaches it to the view.
    template <typename T, typename... Args>
    T* Add(DeclarativeUI::SmartComponent& parent, juce::Rectangle<int> bounds, Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* child = owned.get();
        parent.addAndMakeVisible(*owned);
        child->setBounds(bounds);
        parent.AddOwnedChild(std::move(owned));
        child->AttachToView();
        return child;
    }

    static bool PumpUntil(const std::function<bool()>& condition) { return PumpMessagesUntil(condition); }

    // Asks for frames until one more has been rendered (a frame that found the lock's wait
    // aborted by a snapshot is skipped).
    bool RenderFrame()
    {
        const int target = frames + 1;
        return PumpUntil([&] {
            if (frames >= target)
                return true;
            renderer.GetContext().triggerRepaint();
            return false;
        });
    }

    // The captured frame's pixel at a logical position (the capture holds the frame bottom-up).
    juce::Colour CapturedAt(int x, int y) const
    {
        const juce::Image& image = renderer.GetState().GetCaptureImage();
        return image.getPixelAt(x, image.getHeight() - 1 - y);
    }
    // The same pixel as the frame holds it: its colour channels are what it shows over black.
    juce::PixelARGB CapturedPixel(int x, int y) const
    {
        const juce::Image& image = renderer.GetState().GetCaptureImage();
        return StoredPixel(image, x, image.getHeight() - 1 - y);
    }

    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    DeclarativeUI::SmartComponent root{"root"};
    mutable SmartComponentGLRenderer renderer{root};
    GLViewScale scale{renderer.GetState()};
    std::atomic<int> frames{0};
    // Runs on the render thread after each frame, with the message-manager lock held.
    std::function<void()> afterFrame;
};

}  // namespace Velmara::JuceVelmaraLib::Testing

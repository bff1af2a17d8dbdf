#pragma once

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include <functional>
#include <memory>

namespace juce {
class OpenGLFrameBuffer;
}

namespace Velmara::JuceVelmaraLib {

// A glow in three passes: the content into frame buffer A, a vertical blur of A into B, then B
// blurred horizontally onto the screen. The frame buffers are kept while the size stays; they
// belong to the context current at the first Render and are freed with it current.
class GlowRenderer {
public:
    GlowRenderer(float sigma, float glowMultiplier);
    ~GlowRenderer();
    GlowRenderer(const GlowRenderer&) = delete;
    GlowRenderer& operator=(const GlowRenderer&) = delete;

    void Render(OpenGLGraphicalUtility& state, juce::Rectangle<float> bounds,
                const std::function<void()>& content);
    // The frame buffers' GL ids (0 while missing), for reuse checks.
    unsigned GetFrameBufferAId() const;
    unsigned GetFrameBufferBId() const;

private:
    void ReleaseFrameBuffers();

    float mSigma;
    float mGlowMultiplier;
    std::unique_ptr<juce::OpenGLFrameBuffer> mFrameBufferA;
    std::unique_ptr<juce::OpenGLFrameBuffer> mFrameBufferB;
    juce::Rectangle<float> mLastBounds;
};

}  // namespace Velmara::JuceVelmaraLib

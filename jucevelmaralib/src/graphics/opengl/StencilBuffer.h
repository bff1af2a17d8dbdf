#pragma once

namespace juce {
class OpenGLFrameBuffer;
}

namespace Velmara::JuceVelmaraLib {

// A depth and stencil buffer attached to a JUCE frame buffer, which JUCE makes without one: the
// even-odd fills (OpenGLGraphicalUtility::FillPolygonEvenOdd) drawn into the frame buffer need
// it. Render thread, with the frame buffer's context current; released before the context closes.
class StencilBuffer {
public:
    StencilBuffer() = default;
    StencilBuffer(const StencilBuffer&) = delete;
    StencilBuffer& operator=(const StencilBuffer&) = delete;

    // Attaches a buffer of the frame buffer's size in place of this one's earlier buffer; false
    // (and none) when the frame buffer is not complete with it.
    bool Attach(const juce::OpenGLFrameBuffer& frameBuffer);
    void Release();

private:
    unsigned mRenderBuffer = 0;
};

}  // namespace Velmara::JuceVelmaraLib

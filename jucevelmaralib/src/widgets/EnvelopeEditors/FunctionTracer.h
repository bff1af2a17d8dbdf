#pragma once

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include <mutex>
#include <optional>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

class IShaderProgram;

// How a playing position shows on a traced curve. The shader draws the first three; for Point the
// widget draws a disc itself after the curve and the shader is told kind 0.
enum class FeedbackType { SmoothScanner = 0, HardScanner = 1, VerticalBar = 2, Point = 3 };

// "smooth-scanner", "hard-scanner", "vertical-bar" or "point"; none for any other text.
std::optional<FeedbackType> ParseFeedbackType(std::string_view text);

// The per-frame values of the "common/FunctionTracer" program, in pixels and seconds. `time` is
// usually the view's OpenGLGraphicalUtility::GetTime.
struct FunctionTracerFrame {
    float time = 0.0f;
    bool looped = false;
    float thickness = 1.0f;
    float glowSize = 0.0f;
    bool fillUnderCurve = true;
    bool alphaFill = true;
    bool bipolar = false;
    juce::Colour colour;
    bool curveFeedback = false;
    bool fillFeedback = false;
    float feedbackWidth = 1.0f;
    float feedbackX0 = 0.0f;
    float feedbackX1 = 0.0f;
    juce::Colour feedbackColour;
    FeedbackType feedbackType = FeedbackType::SmoothScanner;
    bool stereo = false;
    float marginBottom = 0.0f;
};

// Sets the seventeen frame uniforms by name; colours go as four floats 0 .. 1.
void SetFunctionTracerUniforms(IShaderProgram& program, const FunctionTracerFrame& frame);

// The curve of an OpenGL-drawn widget and its drawing through "common/FunctionTracer": the GUI
// thread hands over a new curve with SetCurve, the render thread takes it on its next frame and
// draws it in chunks of 64 (x, y) pairs, each chunk a quad with the frame uniforms; consecutive
// chunks overlap by the glow size rounded up, so that the glow is continuous.
class FunctionTracer {
public:
    static constexpr const char* kProgram = "common/FunctionTracer";

    // GUI thread: the curve in the widget's pixels (y down from the top of a widget of the height).
    void SetCurve(const PointList& points, float height);

    // Render thread, context current: takes a new curve, then, when it has a pair, selects the
    // program, sets a projection of the size with the origin at the lower left, draws the chunks
    // and selects "common/Default" again. Without a pair nothing changes; false then.
    bool Render(OpenGLGraphicalUtility& gl, juce::Rectangle<int> size, const FunctionTracerFrame& frame);
    // Render thread: an orthographic projection of the size, origin at the lower left.
    static void UseBottomLeftProjection(juce::Rectangle<int> size);
    // Render thread: the chunks alone, with the program (none: no uniforms), after TakeCurve.
    void DrawChunks(IShaderProgram* program, juce::Rectangle<int> size,
                    const FunctionTracerFrame& frame) const;
    // Render thread: adopts the curve handed over since the last call.
    void TakeCurve();
    // Render thread: the samples (y up) and their count.
    const PointList& GetSamples() const { return mSamples; }
    int GetPairCount() const { return static_cast<int>(mSamples.size()); }

private:
    std::mutex mMutex;  // guards mPending and mChanged
    PointList mPending;
    bool mChanged = false;
    PointList mSamples;
};

}  // namespace Velmara::JuceVelmaraLib

/*
 * Carries a curve from the GUI thread to the render thread and draws it there with a shader.
 * SetCurve flips the points and leaves them in a pending list under a mutex; TakeCurve moves them
 * into the samples, which belong to the render thread and are read without the lock. Render ties
 * the steps together: take the curve, select the program, set the projection, draw the chunks,
 * return to the default program. A caller that uses DrawChunks directly has to call TakeCurve
 * first.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionTracer.h"

#include "jucevelmaralib/src/graphics/opengl/GLApi.h"

#include <juce_opengl/juce_opengl.h>

#include <array>
#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace {

using namespace juce::gl;

// The match is exact and case-sensitive, and the array size is fixed, so a new kind needs both an
// entry and a larger count.
constexpr std::array<std::pair<std::string_view, FeedbackType>, 4> kFeedbackNames{{
    {"smooth-scanner", FeedbackType::SmoothScanner},
    {"hard-scanner", FeedbackType::HardScanner},
    {"vertical-bar", FeedbackType::VerticalBar},
    {"point", FeedbackType::Point},
}};

void SetColour(IShaderProgram& program, const char* name, juce::Colour colour)
{
    program.SetUniform(name, colour.getFloatRed(), colour.getFloatGreen(), colour.getFloatBlue(),
                       colour.getFloatAlpha());
}

int Flag(bool on)
{
    return on ? 1 : 0;
}

// The other kinds go out as their enum value, for example 2 for VerticalBar, so reordering the
// enum would change what the shader receives.
int ShaderKind(FeedbackType type)
{
    return type == FeedbackType::Point ? 0 : static_cast<int>(type);
}

}  // namespace

std::optional<FeedbackType> ParseFeedbackType(std::string_view text)
{
    for (const auto& [name, type] : kFeedbackNames)
        if (name == text)
            return type;
    return std::nullopt;
}

void SetFunctionTracerUniforms(IShaderProgram& program, const FunctionTracerFrame& frame)
{
    program.SetUniform("time", frame.time);
    program.SetUniform("looped", Flag(frame.looped));
    program.SetUniform("thickness", frame.thickness);
    program.SetUniform("glow_size", frame.glowSize);
    program.SetUniform("fill_under_curve", Flag(frame.fillUnderCurve));
    program.SetUniform("alpha_fill", Flag(frame.alphaFill));
    program.SetUniform("bipolar", Flag(frame.bipolar));
    SetColour(program, "color", frame.colour);
    program.SetUniform("curve_feedback", Flag(frame.curveFeedback));
    program.SetUniform("fill_feedback", Flag(frame.fillFeedback));
    program.SetUniform("feedback_width", frame.feedbackWidth);
    program.SetUniform("feedback_x0", frame.feedbackX0);
    program.SetUniform("feedback_x1", frame.feedbackX1);
    SetColour(program, "feedback_color", frame.feedbackColour);
    program.SetUniform("feedback_type", ShaderKind(frame.feedbackType));
    program.SetUniform("stereo", Flag(frame.stereo));
    program.SetUniform("margin_bottom", frame.marginBottom);
}

void FunctionTracer::SetCurve(const PointList& points, float height)
{
    // Turns y upward to suit the lower-left origin of the projection: at height 100, y 80 becomes
    // 20. The work is done before locking, so the render thread waits at most for a move.
    PointList flipped;
    flipped.reserve(points.size());
    for (const juce::Point<float>& p : points)
        flipped.emplace_back(p.x, height - p.y);
    const std::scoped_lock lock(mMutex);
    // A curve that was not yet taken is replaced; only the latest one counts.
    mPending = std::move(flipped);
    mChanged = true;
}

void FunctionTracer::TakeCurve()
{
    const std::scoped_lock lock(mMutex);
    // The flag, not the list's size, marks a new curve: an empty one must clear the samples, while
    // no new one leaves them to be drawn again.
    if (!mChanged)
        return;
    mSamples = std::move(mPending);
    mPending.clear();
    mChanged = false;
}

bool FunctionTracer::Render(OpenGLGraphicalUtility& gl, juce::Rectangle<int> size,
                            const FunctionTracerFrame& frame)
{
    TakeCurve();
    // Tested before any OpenGL state is touched, so an empty curve leaves program and matrices
    // alone.
    if (GetPairCount() < 1)
        return false;
    gl.UseShaderProgram(kProgram);
    UseBottomLeftProjection(size);
    DrawChunks(gl.GetCurrentProgram(), size, frame);
    gl.UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
    return true;
}

void FunctionTracer::UseBottomLeftProjection(juce::Rectangle<int> size)
{
    glMatrixMode(GL_PROJECTION);
    // glOrtho multiplies the current matrix, so without this reset the projections would pile up
    // from frame to frame.
    glLoadIdentity();
    glOrtho(0.0, size.getWidth(), 0.0, size.getHeight(), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void FunctionTracer::DrawChunks(IShaderProgram* program, juce::Rectangle<int> size,
                                const FunctionTracerFrame& frame) const
{
    // Rounded up so that whole pixels cover a fractional glow: 5.5 gives 6.
    const auto margin = static_cast<int>(std::ceil(frame.glowSize));
    OpenGLGraphicalUtility::SetSegmentUniforms(margin, mSamples, GetPairCount(), size.toFloat(), program,
                                               [&](IShaderProgram* current) {
                                                   // Runs for each chunk; the test lets the chunks be
                                                   // drawn without a program.
                                                   if (current != nullptr)
                                                       SetFunctionTracerUniforms(*current, frame);
                                               });
}

}  // namespace Velmara::JuceVelmaraLib

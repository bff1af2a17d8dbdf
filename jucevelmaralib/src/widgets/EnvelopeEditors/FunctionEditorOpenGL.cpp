// The function editor drawn through OpenGL: the curve handed to the tracer on the GUI thread and
// rendered on the view's thread, with the playing positions.
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditor.h"

#include <cmath>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The segment number counts from 1 and names the point the segment runs towards, so 0 or a number
// above the count gives no position. The segment numbered like the point count leads from the last
// point back to point 0.
std::optional<juce::Rectangle<float>> FunctionEditor::GetFeedbackRect(bool main) const
{
    const int k = mFeedbackSegment[main ? 0 : 1];
    const std::size_t n = mPoints.Count();
    if (k <= 0 || static_cast<std::size_t>(k) > n)
        return std::nullopt;
    const auto start = static_cast<std::size_t>(k - 1);
    const float x0 = mScreen.PixelX(mPoints[start].x), y0 = mScreen.PixelY(mPoints[start].y);
    const bool wraps = static_cast<std::size_t>(k) == n;
    // The wrap segment ends one drawing width to the right of point 0 so that x grows along it. In
    // a drawing 600 wide from pixel 20, a single point at 320 with phase 0.75 gives 770, which is
    // folded back to 170 below.
    const float x1 = wraps ? mScreen.PixelX(mPoints[0].x) + mScreen.DrawWidth()
                           : mScreen.PixelX(mPoints[start + 1].x);
    const float y1 = mScreen.PixelY(mPoints[wraps ? 0 : start + 1].y);
    float x = x0 + (x1 - x0) * mFeedbackPhase[main ? 0 : 1];
    float y =
        FunctionCurveValue(x0, y0, x1, y1, x, mPoints[start].bend, mPoints.tensionMode, mPoints.maxTension);
    // At either end, or on a segment without width, the point's own level is used instead of the
    // curve formula's result.
    if (x1 == x0 || x == x1)
        y = y1;
    else if (x == x0)
        y = y0;
    if (x < mScreen.margin)
        x += mScreen.DrawWidth();
    else if (x > std::ceil(mScreen.width - mScreen.margin))
        x -= mScreen.DrawWidth();
    const float side = GetScaleFactor() * static_cast<float>(mAttributes.pointSize) * 0.5f;
    return juce::Rectangle<float>(side, side).withCentre({x, y});
}

float FunctionEditor::FeedbackDiscRadius() const
{
    return GetScaleFactor() * static_cast<float>(mAttributes.feedbackPointSize) * 0.5f;
}

std::vector<juce::Point<float>> FunctionEditor::FeedbackDiscCentres() const
{
    std::vector<juce::Point<float>> centres;
    if (mAttributes.feedbackType == static_cast<int>(FeedbackType::Point))
        for (const bool main : {true, false})
            if (const auto rect = GetFeedbackRect(main); rect && (main || mAttributes.stereoFeedback))
                centres.push_back(rect->getCentre());
    return centres;
}

FunctionTracerFrame FunctionEditor::TracerFrame() const
{
    const float scale = GetScaleFactor();
    FunctionTracerFrame frame;
    frame.thickness = 2.0f * scale;
    frame.glowSize = 6.0f * scale;
    frame.bipolar = mBipolar;
    frame.colour = mAttributes.curveColour;
    frame.feedbackColour = mAttributes.feedbackColour;
    frame.feedbackType = static_cast<FeedbackType>(mAttributes.feedbackType);
    // The discs of the point kind are drawn by RenderOpenGL itself, so the tracer is given another
    // kind in its place.
    if (frame.feedbackType == FeedbackType::Point)
        frame.feedbackType = FeedbackType::SmoothScanner;
    frame.stereo = mAttributes.stereoFeedback;
    // A negative width stands for a tenth of the editor's width, 64 pixels for 640; other widths
    // are scaled.
    frame.feedbackWidth = mAttributes.feedbackWidth < 0.0f ? static_cast<float>(getWidth()) * 0.1f
                                                           : scale * mAttributes.feedbackWidth;
    const std::optional<juce::Rectangle<float>> main = GetFeedbackRect(true), second = GetFeedbackRect(false);
    frame.curveFeedback = main.has_value() && mAttributes.feedbackType != 3;
    frame.feedbackX0 = main ? std::floor(main->getCentreX()) : 0.0f;
    frame.feedbackX1 = second ? std::floor(second->getCentreX()) : 0.0f;
    return frame;
}

// Has to run after each change that should show, since RenderOpenGL draws from the copies made
// here and not from the editor's members. Frame and discs are built before the lock to keep the
// rendering thread's wait short.
void FunctionEditor::RefreshTracer()
{
    if (!UsesOpenGL())
        return;
    mTracer.SetCurve(CurvePoints(), static_cast<float>(getHeight()));
    std::vector<juce::Point<float>> discs = FeedbackDiscCentres();
    const FunctionTracerFrame frame = TracerFrame();
    const std::lock_guard lock(mFrameMutex);
    mFrame = frame;
    mFrameBounds = getLocalBounds();
    mFrameSelection = mSelection;
    mFrameDiscs = std::move(discs);
    mFrameDiscRadius = FeedbackDiscRadius();
}

void FunctionEditor::RenderOpenGL()
{
    auto* gl = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
    if (gl == nullptr)
        return;
    const std::lock_guard lock(mFrameMutex);
    // A copy, so that the time can be set without touching the shared frame.
    FunctionTracerFrame frame = mFrame;
    frame.time = gl->GetTime();
    mTracer.Render(*gl, mFrameBounds, frame);
    FunctionTracer::UseBottomLeftProjection(mFrameBounds);
    const auto height = static_cast<float>(mFrameBounds.getHeight());
    if (!mFrameSelection.isEmpty()) {
        const juce::Rectangle<float> area = mFrameSelection.toFloat();
        // The projection counts y from the bottom: in a height of 240, an area from 20 to 60
        // starts at 240 - 60 = 180.
        OpenGLGraphicalUtility::MakeQuadVertices(area.withY(height - area.getBottom()), 0x80FFFFFFu);
    }
    for (const juce::Point<float> centre : mFrameDiscs)
        OpenGLGraphicalUtility::FillEllipse(mFrameDiscRadius, mFrameDiscRadius, mFrame.colour.getARGB(),
                                            centre.x, height - centre.y);
}

}  // namespace Velmara::JuceVelmaraLib

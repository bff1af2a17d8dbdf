/*
 * Sorts the parameter ids of a velocity curve editor into roles and draws fading bars under the
 * curve for reported velocities. An accepted report starts the timer; each tick ages the entries
 * and requests a repaint, and Draw reads the life and value left in them. The running timer
 * doubles as the shown state, so it must stop once no entry is alive.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/VelocityFeedbackDisplay.h"

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "basictools/core/CException.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::size_t kFeedback = NoteGlows::kNotes;
constexpr int kTickMs = 60;

}  // namespace

VelocityParamIds VelocityParamIds::Split(const std::vector<int>& ids)
{
    // This check must come first: the sizes are unsigned, so the subtraction in the next one would
    // wrap for a short list. With 131 ids, 128 are feedback, one is the count and two form one
    // curve point.
    if (ids.size() < kFeedback + 1)
        VELMARA_THROW("Velocity curve editor - Wrong number of parameters");
    if ((ids.size() - kFeedback - 1) % 2 != 0)
        VELMARA_THROW("Velocity curve editor - Wrong number of curve parameters");
    return {{ids.begin(), ids.begin() + kFeedback}, ids[kFeedback], {ids.begin() + kFeedback + 1, ids.end()}};
}

VelocityParamIds::Role VelocityParamIds::Find(int id) const
{
    if (id == pointCount)
        return {Role::kPointCount, -1};
    if (const auto found = std::find(feedback.begin(), feedback.end(), id); found != feedback.end())
        return {Role::kFeedback, static_cast<int>(found - feedback.begin())};
    // Ids alternate x and y, so halving the offset gives the point: offsets 4 and 5 both belong to
    // point 2.
    if (const auto found = std::find(curve.begin(), curve.end(), id); found != curve.end())
        return {Role::kCurvePoint, static_cast<int>(found - curve.begin()) / 2};
    return {};
}

VelocityFeedbackDisplay::VelocityFeedbackDisplay(std::function<void()> repaint)
    : mRepaint(std::move(repaint)), mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{}

VelocityFeedbackDisplay::~VelocityFeedbackDisplay() = default;

void VelocityFeedbackDisplay::Report(int i, float value)
{
    if (mFeedback.Report(i, value))
        mTimer->Start(kTickMs);
}

bool VelocityFeedbackDisplay::IsShown() const
{
    return mTimer->IsRunning();
}

void VelocityFeedbackDisplay::Tick()
{
    // The repaint below also follows the last tick, otherwise the expired bars would stay on
    // screen.
    if (!mFeedback.Tick())
        mTimer->Stop();
    mRepaint();
}

void VelocityFeedbackDisplay::Draw(juce::Graphics& g, const std::vector<CurvePixel>& points, int width,
                                   int height, int pointSize) const
{
    if (points.size() < 2)
        return;
    for (int i = 0; i < static_cast<int>(kFeedback); ++i) {
        const int life = mFeedback.GetLife(i);
        if (life <= 0)
            continue;
        // A width of 210, a point size of 10 and a value of 0.5 give 200 * 0.5 + 5 = 105.
        const int x = static_cast<int>(static_cast<float>(width - pointSize) * mFeedback.GetValue(i) +
                                       static_cast<float>(pointSize / 2));
        const float y = CurveYAt(points, x);
        if (y >= static_cast<float>(height))
            continue;
        g.setColour(juce::Colour(0xFFD3D3D3u).withAlpha(static_cast<juce::uint8>(FeedbackAlpha(life))));
        g.fillRect(static_cast<float>(x), y, 1.0f, static_cast<float>(height) - y);
    }
}

}  // namespace Velmara::JuceVelmaraLib

// How the time ruler draws its band, ticks and labels.

#include "jucevelmaralib/src/widgets/SampleWidgets/RulerDrawing.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRuler.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// The time range to draw: the clip widened by a label on each side, from a multiple of the label
// step to the next one after its end, within the maximum time.
struct RulerTimeSpan {
    double first = 0.0;
    double last = 0.0;
};

RulerTimeSpan VisibleTimes(juce::Rectangle<int> clip, int labelWidth, double perUnit, const RulerSteps& steps,
                           float maxTime)
{
    const double start = (clip.getX() - labelWidth) / perUnit;
    const double first = std::max(0.0, start - std::fmod(start, steps.label));
    const double end = (clip.getX() - labelWidth + std::max(0, clip.getWidth() + 2 * labelWidth)) / perUnit;
    const double after = end + steps.label - std::fmod(end, steps.label);
    return {first, std::min(after, static_cast<double>(maxTime))};
}

}  // namespace

void TimeRuler::Draw(juce::Graphics& g)
{
    PaintBand(g);
    PaintTimeScale(g);
}

void TimeRuler::PaintBand(juce::Graphics& g) const
{
    g.setColour(Background().GetColour());
    g.fillRect(0, 0, getWidth(), BandHeight());
}

void TimeRuler::PaintTimeScale(juce::Graphics& g) const
{
    if (mMaxTime == 0.0f)
        return;
    const juce::Font font = Text().GetFont();
    g.setFont(font);
    const int band = BandHeight();
    const int quarter = band / 4;
    const double perUnit = getWidth() / static_cast<double>(mMaxTime);
    const int labelHeight = std::min(static_cast<int>(font.getHeight() * 1.5f), band - quarter);
    const int labelWidth = RulerLabelWidth(font, mMaxTime);
    const RulerSteps steps = ChooseRulerSteps(mZoomLevels, perUnit, labelWidth);
    const RulerTimeSpan span = VisibleTimes(g.getClipBounds(), labelWidth, perUnit, steps, mMaxTime);
    for (const RulerTick& tick : ListRulerTicks(span.first, span.first, span.last, steps)) {
        const int x = static_cast<int>(tick.value * perUnit);
        if (tick.labelled)
            PaintRulerLabel(g, tick.value, {x - labelWidth / 2, quarter, labelWidth, labelHeight},
                            mMarkerTextColour);
        PaintRulerTick(g, x, tick.labelled ? quarter : static_cast<int>(quarter * 0.6), mMarkerLineColour);
    }
}

}  // namespace Velmara::JuceVelmaraLib

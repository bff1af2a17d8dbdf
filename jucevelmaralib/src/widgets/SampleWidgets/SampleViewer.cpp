/*
 * Draws a sample's waveform as one filled outline per channel. BuildGeometry turns the reduced
 * columns into mOutlines, with y upwards, and both PaintWaveform, through juce::Graphics, and
 * DrawWaveform, through OpenGL, read them from there. A change to the layout of the outlines
 * therefore has to be followed in both painters.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleViewer.h"

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/samplememory/SampleMemoryComponents.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

std::unique_ptr<DeclarativeUI::SmartComponent> SampleViewer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    MultiSampleMemory* memory = FindListenedMemory(creation.node, creation.shared, creation.title);
    return std::make_unique<SampleViewer>(creation.title, memory,
                                          ReadListenSlot(creation.node, creation.shared));
}

void SampleViewer::GetPadding(float /*width*/, float height, float& paddingX, float& paddingY)
{
    paddingX = 0.0f;
    paddingY = 0.05f * height;
}

void SampleViewer::BuildGeometry(const std::vector<WaveformColumn>& first,
                                 const std::vector<WaveformColumn>& second)
{
    // The centre line comes from the full height but the amplitude from the drawing height, so
    // silence stays in the middle whatever the padding.
    const OutlineFrame frame{GetPaddingX(), GetDrawingHeight() * 0.5f, static_cast<float>(getHeight()) * 0.5f,
                             4.0f * GetScaleFactor()};
    BuildOutline(first, frame, mOutlines[0]);
    BuildOutline(second, frame, mOutlines[1]);
}

void SampleViewer::PaintWaveform(juce::Graphics& g)
{
    if (!HasSampleToDraw())
        return;
    const auto height = static_cast<float>(getHeight());
    g.setColour(GetCurrentCurveColour());
    for (const std::vector<float>& outline : mOutlines) {
        // A channel without columns has an empty outline, and reading its first point below would
        // be out of range.
        if (outline.empty())
            continue;
        juce::Path path;
        // The outline's y grows upwards and JUCE's downwards, so each y is taken from the height.
        path.startNewSubPath(outline[0], height - outline[1]);
        for (std::size_t i = 2; i + 1 < outline.size(); i += 2)
            path.lineTo(outline[i], height - outline[i + 1]);
        path.closeSubPath();
        g.fillPath(path);
    }
}

void SampleViewer::DrawWaveform()
{
    if (!HasSampleToDraw())
        return;
    for (const std::vector<float>& outline : mOutlines) {
        if (outline.empty())
            continue;
        PointList points;
        points.reserve(outline.size() / 2);
        // Pairs keep y as stored; unlike PaintWaveform, nothing is flipped here.
        for (std::size_t i = 0; i + 1 < outline.size(); i += 2)
            points.emplace_back(outline[i], outline[i + 1]);
        // A fan of a concave outline covers some places twice: the stencil's inversion keeps
        // only its inside.
        OpenGLGraphicalUtility::FillPolygonEvenOdd(points, GL_TRIANGLE_FAN, [this] { FillCurveArea(); });
    }
}

// Covers the whole component in the curve's colour; run as the fill step of FillPolygonEvenOdd, it
// shows only where the stencil marks the inside of the outline.
void SampleViewer::FillCurveArea()
{
    OpenGLGraphicalUtility::MakeQuadVertices(
        juce::Rectangle<float>(0.0f, 0.0f, static_cast<float>(getWidth()), static_cast<float>(getHeight())),
        GetCurrentCurveColour().getARGB());
}

}  // namespace Velmara::JuceVelmaraLib

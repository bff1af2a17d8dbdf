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
        if (outline.empty())
            continue;
        juce::Path path;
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
    OpenGLGraphicalUtility::SetColour(GetCurrentCurveColour().getARGB());
    for (const std::vector<float>& outline : mOutlines) {
        // The outline is x-monotone with its lower edge below its upper one: a strip between the
        // two edges covers what an even-odd fill of it would.
        const std::size_t n = outline.size() / 4;
        glBegin(GL_TRIANGLE_STRIP);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t back = 2 * n - 1 - i;
            glVertex2f(outline[2 * i], outline[2 * i + 1]);
            glVertex2f(outline[2 * back], outline[2 * back + 1]);
        }
        glEnd();
    }
}

}  // namespace Velmara::JuceVelmaraLib

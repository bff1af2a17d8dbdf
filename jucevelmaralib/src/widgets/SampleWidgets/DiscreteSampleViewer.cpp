/*
 * Turns the waveform columns into triangles for a row of bars and draws them in coloured bands,
 * either through a JUCE graphics context or through fixed-function OpenGL. BuildGeometry fills the
 * shared vertex list, and both drawing methods read it and ask CoverBands which colour applies to
 * which stretch of x. A subclass can therefore recolour parts of the bars by overriding CoverBands
 * alone, without touching the geometry. The vertices have y upwards, which suits the OpenGL
 * projection, so only the JUCE route flips them.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/DiscreteSampleViewer.h"

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/samplememory/SampleMemoryComponents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SamplerMarks.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

DiscreteSampleViewer::DiscreteSampleViewer(const std::string& name, MultiSampleMemory* memory, int slot)
    : ISampleViewer(name, memory, slot)
{}

std::unique_ptr<DeclarativeUI::SmartComponent> DiscreteSampleViewer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    MultiSampleMemory* memory = FindListenedMemory(creation.node, creation.shared, creation.title);
    return std::make_unique<DiscreteSampleViewer>(creation.title, memory,
                                                  ReadListenSlot(creation.node, creation.shared));
}

void DiscreteSampleViewer::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                               DeclarativeUI::SShared& shared)
{
    ISampleViewer::ReadExtraAttributes(element, style, shared);
    const ConstantTable& constants = shared.numericConstants;
    // The member goes in as the fallback, so an element without the attribute keeps 6 for the
    // width and, below, 4 for the padding.
    mBarWidth =
        XMLUtils::GetBoundedFloatAttribute(&element, style, "bar-width", mBarWidth, FLT_MAX, constants);
    mBarPadding =
        XMLUtils::GetBoundedFloatAttribute(&element, style, "bar-padding", mBarPadding, FLT_MAX, constants);
}

void DiscreteSampleViewer::BuildGeometry(const std::vector<WaveformColumn>& first,
                                         const std::vector<WaveformColumn>& second)
{
    const float scale = GetScaleFactor();
    // Sizes are scaled here while the attributes stay unscaled: at a scale of 2 the default bars
    // are 12 wide with 8 between them.
    const BarFrame frame{scale * mBarWidth, scale * mBarPadding, static_cast<float>(getHeight()),
                         GetPaddingX()};
    // Here rather than at layout: the corner size is read after the first layout.
    BuildBarOutline(frame.width, GetRoundedCornersSize(), mBarOutline);
    // The outline must be built first, since each bar's triangles are made from it.
    BuildBarTriangles(GroupIntoBars(first, second, frame.width, frame.padding), mBarOutline, frame,
                      mBarVertices);
}

ViewWindow DiscreteSampleViewer::Window() const
{
    return {GetVisibleStart(), GetVisibleEnd(), static_cast<float>(getWidth()),
            static_cast<float>(getHeight())};
}

juce::Path DiscreteSampleViewer::BarsPath() const
{
    const auto height = static_cast<float>(getHeight());
    juce::Path path;
    // Testing i + 2 against the size, rather than i against the size minus 2, keeps the unsigned
    // arithmetic from wrapping on an empty list. Each y is flipped for JUCE: in a height of 100, a
    // vertex at 76.5 lands on row 23.5.
    for (std::size_t i = 0; i + 2 < mBarVertices.size(); i += 3)
        path.addTriangle(mBarVertices[i].x, height - mBarVertices[i].y, mBarVertices[i + 1].x,
                         height - mBarVertices[i + 1].y, mBarVertices[i + 2].x,
                         height - mBarVertices[i + 2].y);
    return path;
}

void DiscreteSampleViewer::PaintWaveform(juce::Graphics& g)
{
    if (!HasSampleToDraw() || mBarVertices.empty())
        return;
    // Restores the clip region on return; otherwise whatever is painted after the bars would be
    // cut to their shape as well.
    const juce::Graphics::ScopedSaveState saved(g);
    g.reduceClipRegion(BarsPath());
    for (const CoverBand& band : CoverBands()) {
        g.setColour(band.colour);
        g.fillRect(
            juce::Rectangle<float>(band.left, 0.0f, band.right - band.left, static_cast<float>(getHeight())));
    }
}

void DiscreteSampleViewer::DrawWaveform()
{
    // OpenGL reads the vertices as bare pairs of floats straight from mBarVertices, so Vertex2D
    // may have no padding or extra members, and the list must stay unchanged until the last band
    // is drawn.
    static_assert(sizeof(Vertex2D) == 2 * sizeof(float));
    if (!HasSampleToDraw() || mBarVertices.empty())
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex2D), mBarVertices.data());
    glEnable(GL_CLIP_PLANE0);
    glEnable(GL_CLIP_PLANE1);
    for (const CoverBand& band : CoverBands()) {
        // A plane (a, b, c, d) keeps the points where ax + by + cz + d is at least 0. For a band
        // from 10 to 90 these are x - 10 and 90 - x. The planes are transformed by the current
        // modelview matrix, so it has to be the identity for them to be in view pixels.
        const GLdouble rightOfLeft[] = {1.0, 0.0, 0.0, -static_cast<GLdouble>(band.left)};
        const GLdouble leftOfRight[] = {-1.0, 0.0, 0.0, static_cast<GLdouble>(band.right)};
        glClipPlane(GL_CLIP_PLANE0, rightOfLeft);
        glClipPlane(GL_CLIP_PLANE1, leftOfRight);
        OpenGLGraphicalUtility::SetColour(band.colour.getARGB());
        // Every band submits all the bars and leaves the cutting to the planes, so a bar that
        // straddles an edge changes colour exactly there.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mBarVertices.size()));
    }
    // Mesa goes on clipping the view's later drawing through shaders with the last planes set,
    // though disabled: they are left passing everything.
    const GLdouble everything[] = {0.0, 0.0, 0.0, 1.0};
    for (const GLenum plane : {GL_CLIP_PLANE0, GL_CLIP_PLANE1}) {
        glClipPlane(plane, everything);
        glDisable(plane);
    }
    glDisableClientState(GL_VERTEX_ARRAY);
}

// A stretch of x that no band covers leaves its bars undrawn, so an override has to span the whole
// width to show them all.
std::vector<DiscreteSampleViewer::CoverBand> DiscreteSampleViewer::CoverBands() const
{
    return {{0.0f, static_cast<float>(getWidth()), GetCurrentCurveColour()}};
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Paints a knob from ring sectors along two paths that share one computation, ComputeKnobRings. On
 * the GUI side CurrentLook gathers width, value and colours, and StoreRenderState copies them
 * under a mutex into mRenderState. RenderOpenGL works from a copy of that state alone and does not
 * touch the component's live values. Draw refreshes the state too, then fills the rings in
 * software when there is no OpenGL context.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/OpenGLSlider.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/OpenGLRenderContext.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

using namespace juce::gl;

namespace Velmara {

namespace UI = JuceVelmaraLib::DeclarativeUI;
using JuceVelmaraLib::OpenGLGraphicalUtility;
using JuceVelmaraLib::RingSector;

namespace {

// The ring as a closed path in component pixels (y down) for the software painting.
juce::Path RingPath(const RingSector& ring, float height)
{
    // The outer arc is followed forwards and the inner one backwards, so that the closed path runs
    // round the band without crossing itself. Ring coordinates have y up, hence height - y: in a
    // height of 64, y 3 is painted at 61.
    JuceVelmaraLib::PointList outer;
    JuceVelmaraLib::PointList inner;
    OpenGLGraphicalUtility::MakeArcPoints(outer, ring.segments, ring.outerRadius, ring.start, ring.end,
                                          ring.centreX, ring.centreY);
    OpenGLGraphicalUtility::MakeArcPoints(inner, ring.segments, ring.innerRadius, ring.start, ring.end,
                                          ring.centreX, ring.centreY);
    juce::Path path;
    for (std::size_t i = 0; i < outer.size(); ++i)
        i == 0 ? path.startNewSubPath(outer[i].x, height - outer[i].y)
               : path.lineTo(outer[i].x, height - outer[i].y);
    for (auto at = inner.rbegin(); at != inner.rend(); ++at)
        path.lineTo(at->x, height - at->y);
    path.closeSubPath();
    return path;
}

}  // namespace

OpenGLSlider::~OpenGLSlider() = default;

std::unique_ptr<OpenGLSlider> OpenGLSlider::Create(const JuceVelmaraLib::XmlNode* node,
                                                   const std::string& title,
                                                   UI::IMidiAssignmentManager* midiManager,
                                                   UI::SShared* shared)
{
    const JuceVelmaraLib::XmlNode* style = shared->GetPredefinedStyleNode(node);
    UI::ParametersAttributes parameters;
    JuceVelmaraLib::SliderAttribute attributes;
    auto knob = Construct<OpenGLSlider>(node, title, *shared, parameters, attributes);
    knob->mDiscColour =
        JuceVelmaraLib::AColour::ReadColourAttribute(node, "disc_color", style, juce::Colour(), *shared)
            .getARGB();
    // The node is read together with its predefined style, with "0" as the default. The text is
    // evaluated, so "2 - 1" gives 1 and turns bipolar on.
    const std::string bipolar =
        JuceVelmaraLib::XMLUtils::GetAttributeString(*shared, "bipolar", node, style, "0");
    knob->mBipolar = UI::EvaluateExpression(&shared->numericConstants, bipolar) != 0.0;
    knob->SetUsesOpenGL(true);
    knob->Bind(*node, parameters, midiManager, *shared);
    // Stored last, so that the first state to be rendered already holds the colour, the bipolar
    // flag and the bound value.
    knob->StoreRenderState();
    return knob;
}

JuceVelmaraLib::KnobLook OpenGLSlider::CurrentLook()
{
    const juce::Colour tint = UI::GetLearnHighlightColour(GetMidiAssignable(-1));
    // Transparent white from the highlight is passed on as 0, any other tint as it is.
    return {static_cast<float>(getWidth()), GetDisplayedValue(), mDiscColour,
            tint.getARGB() == 0x00FFFFFFu ? 0u : tint.getARGB(), mBipolar};
}

bool OpenGLSlider::IsOutlined()
{
    return IsLearning() && ReactsToMouse();
}

void OpenGLSlider::StoreRenderState()
{
    // The state is built before the lock is taken, so the mutex is held only for the copy and the
    // renderer waits briefly at most.
    RenderState state{CurrentLook(), IsOutlined(), static_cast<float>(getHeight())};
    const std::lock_guard lock(mRenderMutex);
    mRenderState = state;
}

void OpenGLSlider::UpdateViewFromModel(std::uint32_t paramId)
{
    // The base class handles the new value first, and the stored state is taken after it. Both
    // repaints are requested, as either path may be the one that paints.
    Slider::UpdateViewFromModel(paramId);
    StoreRenderState();
    repaint();
    TriggerOpenGLRepaint();
}

void OpenGLSlider::Draw(juce::Graphics& g)
{
    // Stored even when OpenGL does the drawing, so that a new size or learn state reaches the
    // renderer without a parameter change.
    StoreRenderState();
    if (const auto* context = GetRenderContext(); context != nullptr && context->HasOpenGLContext())
        return;  // RenderOpenGL draws it
    const auto height = static_cast<float>(getHeight());
    for (const RingSector& ring : JuceVelmaraLib::ComputeKnobRings(CurrentLook())) {
        g.setColour(juce::Colour(ring.outerColour));
        g.fillPath(RingPath(ring, height));
    }
    if (IsOutlined()) {
        g.setColour(juce::Colours::black);
        g.drawRect(getLocalBounds(), 4);
    }
}

void OpenGLSlider::RenderOpenGL()
{
    // The lock ends with this lambda; the drawing below uses the copy and never blocks the GUI
    // thread.
    const RenderState state = [this] {
        const std::lock_guard lock(mRenderMutex);
        return mRenderState;
    }();
    OpenGLGraphicalUtility::WithFreshProjection([&] {
        // One unit is one pixel with the origin at the bottom left, which is why only the software
        // path flips y.
        glOrtho(0.0, state.look.width, 0.0, state.height, -10.0, 10.0);
        for (const RingSector& r : JuceVelmaraLib::ComputeKnobRings(state.look))
            OpenGLGraphicalUtility::DrawArcBand(r.segments, r.innerRadius, r.outerRadius, r.innerColour,
                                                r.outerColour, r.start, r.end, r.centreX, r.centreY);
        // Leaves just the lambda, so WithFreshProjection still gets to finish its work.
        if (!state.outlined)
            return;
        OpenGLGraphicalUtility::SetColour(0xff000000u);
        glLineWidth(4.0f);
        glBegin(GL_LINE_LOOP);
        for (const auto& corner : JuceVelmaraLib::KnobOutline(state.look.width, state.height))
            glVertex2f(corner[0], corner[1]);
        glEnd();
    });
}

}  // namespace Velmara

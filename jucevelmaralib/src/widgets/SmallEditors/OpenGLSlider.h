#pragma once

#include "jucevelmaralib/src/widgets/SmallEditors/KnobRings.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace Velmara {

// A rotary classic slider drawn from ring sectors (element "opengl_knob"): a dark disc, a value
// arc in "disc_color", two end dots and a pointer; "bipolar" (an expression, on when not 0) draws
// the arc from the centre. It drags, maps and writes as the classic slider; a learn highlight
// tints it and outlines it in black. It paints the same rings in OpenGL or, without an OpenGL context, in
// software.
class OpenGLSlider : public JuceVelmaraLib::Slider {
public:
    using Slider::Slider;
    ~OpenGLSlider() override;

    static std::unique_ptr<OpenGLSlider> Create(
        const JuceVelmaraLib::XmlNode* node, const std::string& title,
        JuceVelmaraLib::DeclarativeUI::IMidiAssignmentManager* midiManager,
        JuceVelmaraLib::DeclarativeUI::SShared* shared);

    bool IsBipolar() const { return mBipolar; }
    std::uint32_t GetDiscColour() const { return mDiscColour; }
    // The look of the knob now (GUI thread).
    JuceVelmaraLib::KnobLook CurrentLook();

    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    struct RenderState {
        JuceVelmaraLib::KnobLook look;
        bool outlined = false;
        float height = 0.0f;
    };
    // Takes the look for the render thread.
    void StoreRenderState();
    bool IsOutlined();

    std::uint32_t mDiscColour = 0;
    bool mBipolar = false;
    std::mutex mRenderMutex;  // guards mRenderState, written on the GUI thread, read when rendering
    RenderState mRenderState;
};

}  // namespace Velmara

#pragma once

#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"

namespace Velmara::JuceVelmaraLib {

// A classic knob (element "hoverable_knob") drawn from the "hover-image" strip while the pointer is
// over it and from the "image" strip, shrunk by the ratio of their widths, otherwise; it reacts
// inside a circle scaled by "hit-radius".
class HoverableSlider : public Slider {
public:
    using Slider::Slider;
    ~HoverableSlider() override;

    // "hover-image" is required; a "hover-image" file that does not load is drawn around.
    static std::unique_ptr<HoverableSlider> Create(const XmlNode* node, const std::string& title,
                                                   DeclarativeUI::IMidiAssignmentManager* midiManager,
                                                   DeclarativeUI::SShared* shared);

    const std::string& GetImageAttribute() const { return mImageAttribute; }
    float GetHitRadius() const { return mHitRadius; }
    // Where the frame is drawn: the normal image shrunk to the hover image's width ratio and
    // centred; the whole bounds while hovered or when the hover image has no frame.
    juce::Rectangle<int> GetFrameBounds();

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    bool hitTest(int x, int y) override;
    void Draw(juce::Graphics& g) override;

private:
    std::string mImageAttribute = "image";
    float mHitRadius = 1.0f;
};

}  // namespace Velmara::JuceVelmaraLib

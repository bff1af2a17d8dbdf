/*
 * Builds and draws a knob that swaps between two image strips as the pointer enters and leaves.
 * The enter and exit handlers set mImageAttribute, which selects both the strip that Draw takes
 * its frame from and the area GetFrameBounds returns. Create has to load both strips before it can
 * choose the one that sets the size.
 */
#include "jucevelmaralib/src/widgets/classicsliders/HoverableSlider.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

HoverableSlider::~HoverableSlider() = default;

std::unique_ptr<HoverableSlider> HoverableSlider::Create(const XmlNode* node, const std::string& title,
                                                         DeclarativeUI::IMidiAssignmentManager* midiManager,
                                                         DeclarativeUI::SShared* shared)
{
    const XmlNode* style = shared->GetPredefinedStyleNode(node);
    DeclarativeUI::ParametersAttributes parameters;
    SliderAttribute attributes;
    auto slider = Construct<HoverableSlider>(node, title, *shared, parameters, attributes);
    // A missing normal strip stops the creation, while the result for the hover strip further down
    // is ignored.
    if (!slider->SetImageAttributeFromPath(attributes.image, "image"))
        throw CException("Can't find image strip " + attributes.image + " for slider " + title,
                         "Velmara::JuceVelmaraLib::HoverableSlider::Create", __LINE__);
    slider->Bind(*node, parameters, midiManager, *shared);
    const XmlAttribute* hover = FindStyledAttribute(style, node, "hover-image");
    // The attribute is dereferenced right after this call, so the call must not return when it is
    // missing.
    XMLUtils::GetAttributeRequired("widgets/classicsliders/HoverableSlider", __LINE__, hover, "hover-image",
                                   {});
    slider->SetImageAttributeFromPath(shared->ResolveConstants(xml_tools::ValueOf(*hover)), "hover-image");
    if (const XmlAttribute* radius = FindStyledAttribute(style, node, "hit-radius")) {
        const auto read = static_cast<float>(std::atof(std::string(xml_tools::ValueOf(*radius)).c_str()));
        // Text that is not a number reads as 0, so it leaves the factor at 1, as zero and negative
        // values do.
        if (read > 0.0f)
            slider->mHitRadius = read;
    }
    const int normalWidth = slider->GetImageVariantFromAttribute("image", 1).getWidth();
    const int hoverWidth = slider->GetImageVariantFromAttribute("hover-image", 1).getWidth();
    // The wider strip sets the size, and a tie goes to the hover strip.
    slider->FitSizeToImage(hoverWidth >= normalWidth ? "hover-image" : "image");
    return slider;
}

void HoverableSlider::mouseEnter(const juce::MouseEvent&)
{
    mImageAttribute = "hover-image";
}

void HoverableSlider::mouseExit(const juce::MouseEvent&)
{
    mImageAttribute = "image";
}

bool HoverableSlider::hitTest(int x, int y)
{
    const float c = static_cast<float>(getWidth());
    const float dx = static_cast<float>(x) - c * 0.5f;
    const float dy = static_cast<float>(y) - static_cast<float>(getHeight()) * 0.5f;
    // The factor scales the squared radius, not the radius: at width 100 and 0.64 the limit is
    // 1600, a circle of radius 40. The width serves for both axes, and a point exactly on the
    // circle misses.
    if (!(c * c * 0.25f * mHitRadius > dx * dx + dy * dy))
        return false;
    return Slider::hitTest(x, y);
}

juce::Rectangle<int> HoverableSlider::GetFrameBounds()
{
    const int w = getWidth();
    const int h = getHeight();
    if (mImageAttribute != "image")
        return {0, 0, w, h};
    const juce::Image image = GetImageVariantFromAttribute("image", mFrameIndex);
    const juce::Image hover = GetImageVariantFromAttribute("hover-image", mFrameIndex);
    if (!hover.isValid() || hover.getWidth() <= 0)
        return {0, 0, w, h};
    // With images 60 and 80 pixels wide, s is 0.75, so an 80 x 80 knob draws its frame at (10, 10)
    // with size 60 x 60.
    const float s = static_cast<float>(image.getWidth()) / static_cast<float>(hover.getWidth());
    return {static_cast<int>((1.0f - s) * static_cast<float>(w) * 0.5f),
            static_cast<int>(static_cast<float>(h) * (1.0f - s) * 0.5f),
            static_cast<int>(static_cast<float>(w) * s), static_cast<int>(static_cast<float>(h) * s)};
}

void HoverableSlider::Draw(juce::Graphics& g)
{
    const juce::Image image = GetImageVariantFromAttribute(mImageAttribute, mFrameIndex);
    if (!image.isValid())
        return;
    const juce::Rectangle<int> area = GetFrameBounds();
    g.drawImage(image, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0, image.getWidth(),
                image.getHeight());
    // Both overlays take the same image and area as the frame, so they line up with it when it is
    // shrunk.
    DrawLearnTint(g, image, area);
    DrawImageFilled(g, image, area, Foreground().GetColour());
}

}  // namespace Velmara::JuceVelmaraLib

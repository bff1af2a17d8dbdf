#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

void DraggablePoint::Owner::GetStyleFromXML(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    mPointStyle.colour = AColour::ReadColourAttribute(node, "pt-color", style, mPointStyle.colour, shared);
    mPointStyle.image = XMLUtils::GetAttributeString(shared, "pt-img", node, style, "");
}

DraggablePoint::DraggablePoint(Owner& owner, int index, int size, const std::string& name)
    : SmartComponent(name), mOwner(owner), mIndex(index)
{
    setSize(size, size);
    mColour = owner.GetPointStyle().colour;
}

void DraggablePoint::SetCentre(int x, int y)
{
    setTopLeftPosition(x - getWidth() / 2, y - getWidth() / 2);
}

void DraggablePoint::SetSelected(bool selected)
{
    if (selected != mSelected)
        repaint();
    mSelected = selected;
}

void DraggablePoint::SetImage(bool image)
{
    if (image != mImage)
        repaint();
    mImage = image;
}

void DraggablePoint::SetColour(juce::Colour colour)
{
    if (colour != mColour)
        repaint();
    mColour = colour;
}

juce::Point<int> DraggablePoint::Clamped(juce::Point<int> p) const
{
    const juce::Component* parent = getParentComponent();
    if (parent == nullptr)
        return p;
    return {std::clamp(p.x, 0, parent->getWidth()), std::clamp(p.y, 0, parent->getHeight())};
}

void DraggablePoint::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    mGrab = {getX() + getWidth() / 2, getY() + getWidth() / 2};
    const juce::Point<int> p = Clamped(mGrab);
    mOwner.OnPointPressed(*this, mIndex, p.x, p.y, e);
}

void DraggablePoint::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    const float factor = e.mods.isCtrlDown() ? 0.25f : 1.0f;
    const juce::Point<float> delta = e.position - e.mouseDownPosition;
    const juce::Point<int> p = Clamped({mGrab.x + static_cast<int>(std::round(delta.x) * factor),
                                        mGrab.y + static_cast<int>(std::round(delta.y) * factor)});
    mOwner.OnPointDragged(*this, mIndex, p.x, p.y, e);
}

void DraggablePoint::mouseDoubleClick(const juce::MouseEvent& e)
{
    mOwner.OnPointDoubleClicked(*this, mIndex, e);
}

void DraggablePoint::Draw(juce::Graphics& g)
{
    const juce::Rectangle<float> bounds = getLocalBounds().toFloat().reduced(2.0f);
    const juce::Image image = GetImageFromAttribute("bg-image");
    if (mImage && image.isValid()) {
        g.drawImage(image, bounds);
        return;
    }
    g.setColour(mColour.withAlpha(static_cast<juce::uint8>(76)));
    g.fillEllipse(bounds);
    g.setColour(mColour);
    g.drawEllipse(bounds, mSelected ? 4.0f : 2.0f);
}

}  // namespace Velmara::JuceVelmaraLib

#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr juce::uint32 kNoColour = 0x00FFFFFF;

bool IsSet(juce::Colour colour)
{
    return colour.getARGB() != kNoColour;
}

}  // namespace

void SoftBar::ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    const auto readSize = [&](const char* innerName, const char* marginName, float& field) {
        const int inner = XMLUtils::GetBoundedIntAttribute(node, style, innerName, 0, INT_MAX, constants);
        const int margin = XMLUtils::GetBoundedIntAttribute(node, style, marginName, 0, INT_MAX, constants);
        if (inner != 0 && margin != 0)
            ThrowXmlError(std::string("Can't have both ") + innerName + " and " + marginName +
                              " for slider " + GetName(),
                          "widgets/sliders/SoftBar", __LINE__);
        if (inner != 0)
            field = static_cast<float>(inner);
        else if (margin != 0)
            field = -static_cast<float>(margin);
    };
    readSize("inner-width", "margin-width", mInnerWidth);
    readSize("inner-height", "margin-height", mInnerHeight);
    mBipolar = GetStyledBoolAttribute(node, style, "bipolar", false, constants);
    mFullPosition = GetStyledBoolAttribute(node, style, "full-position", true, constants);
    mInnerCentre = GetStyledBoolAttribute(node, style, "inner-center", false, constants);
    mCentreThickness = XMLUtils::GetBoundedFloatAttribute(node, style, "center-thickness", mCentreThickness,
                                                          FLT_MAX, constants);
    mBarHoverColour = AColour::ReadColourAttribute(node, "bar-hover-color", style, mBarHoverColour, shared);
    mCentreColour = AColour::ReadColourAttribute(node, "center-color", style, mCentreColour, shared);
    mReverseBarDrawing = GetStyledBoolAttribute(node, style, "reverse-bar-drawing", false, constants);
}

float SoftBar::ToFraction(float size, int componentSize)
{
    if (size < 0.0f)
        size += static_cast<float>(componentSize);
    if (size > 1.0f && componentSize > 0)
        size /= static_cast<float>(componentSize);
    return size;
}

void SoftBar::UpdateAfterChildrenLoading()
{
    ISlider::UpdateAfterChildrenLoading();
    mInnerWidth = ToFraction(mInnerWidth, getWidth());
    mInnerHeight = ToFraction(mInnerHeight, getHeight());
}

juce::Rectangle<float> SoftBar::GetInnerBar() const
{
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    const float iw = w * mInnerWidth;
    const float ih = h * mInnerHeight;
    return {(w - iw) / 2.0f, (h - ih) / 2.0f, iw, ih};
}

juce::Rectangle<float> SoftBar::GetValueBounds(float value, float thumbLength)
{
    if (mFullPosition)
        return ISlider::GetValueBounds(value, thumbLength);
    const juce::Rectangle<float> inner = GetInnerBar();
    if (mHorizontal == 1)
        return {inner.getX() + (inner.getWidth() - thumbLength) * value, inner.getY(), thumbLength,
                inner.getHeight()};
    if (mHorizontal == 0)
        return {inner.getX(), inner.getY() + (inner.getHeight() - thumbLength) * (1.0f - value),
                inner.getWidth(), thumbLength};
    return {};
}

void SoftBar::DrawValueBar(juce::Graphics& g, juce::Rectangle<float> inner, float v, float corner)
{
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    const bool squareCentre = IsSet(mCentreColour) && mCentreThickness > 0.0f;
    const auto fillBipolar = [&](juce::Rectangle<float> bar, bool centreAtStart, bool horizontal) {
        juce::Path path;
        const bool startRounded = !squareCentre || !centreAtStart;
        const bool endRounded = !squareCentre || centreAtStart;
        if (horizontal)
            path.addRoundedRectangle(bar.getX(), bar.getY(), bar.getWidth(), bar.getHeight(), corner, corner,
                                     startRounded, endRounded, startRounded, endRounded);
        else
            path.addRoundedRectangle(bar.getX(), bar.getY(), bar.getWidth(), bar.getHeight(), corner, corner,
                                     startRounded, startRounded, endRounded, endRounded);
        g.fillPath(path);
    };
    if (mHorizontal == 1) {
        if (mBipolar) {
            const float length = std::abs(v - 0.5f) * inner.getWidth();
            if (v > 0.5f)
                fillBipolar({w / 2.0f, inner.getY(), length, inner.getHeight()}, true, true);
            else
                fillBipolar({w / 2.0f - length, inner.getY(), length, inner.getHeight()}, false, true);
            return;
        }
        const float length = inner.getWidth() * v;
        const juce::Rectangle<float> bar =
            mReverseBarDrawing
                ? juce::Rectangle<float>{inner.getX() + length, inner.getY(), inner.getWidth() - length,
                                         inner.getHeight()}
                : juce::Rectangle<float>{inner.getX(), inner.getY(), length, inner.getHeight()};
        g.fillRoundedRectangle(bar, corner);
        return;
    }
    if (mBipolar) {
        const float length = std::abs(v - 0.5f) * inner.getHeight();
        if (v > 0.5f)
            fillBipolar({inner.getX(), h / 2.0f - length, inner.getWidth(), length}, false, false);
        else
            fillBipolar({inner.getX(), h / 2.0f, inner.getWidth(), length}, true, false);
        return;
    }
    const float length = inner.getHeight() * v;
    const juce::Rectangle<float> bar =
        mReverseBarDrawing
            ? juce::Rectangle<float>{inner.getX(), inner.getY(), inner.getWidth(), inner.getHeight() - length}
            : juce::Rectangle<float>{inner.getX(), inner.getBottom() - length, inner.getWidth(), length};
    g.fillRoundedRectangle(bar, corner);
}

void SoftBar::Draw(juce::Graphics& g)
{
    const int painted = GetPaintedParameterId();
    const float v = std::max(0.0f, GetDisplayedValue(painted));
    const juce::Rectangle<float> inner = GetInnerBar();
    const float corner = GetRoundedCornersSize();
    const bool hover = IsHovered() || mDragged;

    const juce::Colour hoverColour = HoverDrawable().Background().GetColour();
    g.setColour(hover && IsSet(hoverColour) ? hoverColour : Background().GetColour());
    g.fillRoundedRectangle(inner, corner);

    g.setColour(hover && IsSet(mBarHoverColour) ? mBarHoverColour : Foreground().GetColour());
    if (mDisplayState != 2)
        DrawValueBar(g, inner, v, corner);

    const float s = GetScaleFactor() * mCentreThickness;
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    g.setColour(mCentreColour);
    if (mHorizontal == 1)
        g.fillRoundedRectangle(w / 2.0f - s / 2.0f, mInnerCentre ? inner.getY() : 0.0f, s,
                               mInnerCentre ? inner.getHeight() : h, corner);
    else
        g.fillRoundedRectangle(mInnerCentre ? inner.getX() : 0.0f, h / 2.0f - s / 2.0f,
                               mInnerCentre ? inner.getWidth() : w, s, corner);

    if (ReactsToMouse() && DeclarativeUI::PaintLearnHighlight(GetMidiAssignable(painted), g))
        g.fillRect(inner);
    if (!isEnabled() && IsSet(GetDisabledColour())) {
        g.setColour(GetDisabledColour());
        g.fillRect(inner);
    }
}

}  // namespace Velmara::JuceVelmaraLib

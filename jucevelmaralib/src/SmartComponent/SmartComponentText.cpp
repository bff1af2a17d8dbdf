// The shown text of SmartComponent and the fitting of its size to that text.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

void SmartComponent::SetText(std::string_view text)
{
    // Returning before the signals also ends a loop in which a TextChanged handler sets the same
    // text again.
    if (text == GetText())
        return;
    ADrawable::SetText(text);
    Emit<void(const std::string&)>(BuiltInSignal::TextChanged, GetText());
    Emit<void()>(BuiltInSignal::TextChangedVoid);
    if (Text().GetFitMode() == TextDrawable::MultiLine && mFitHeightToText)
        FitHeightToText(GetText(), 0);
    else if (mFitWidthToText)
        FitWidthToText();
    repaint();
}

void SmartComponent::FitHeightToText(const std::string& text, int extra)
{
    const float laidOut = text.empty() ? Text().GetFont().getHeight()
                                       : Text().GetTextBounds(text, false).getHeight();
    // Rounded up so that the last line is not cut: a laid-out height of 14.2 with padding 3 and no
    // extra gives 15 + 6 = 21.
    const int height = extra + static_cast<int>(std::ceil(laidOut)) + 2 * mPaddingForFitToText;
    setBounds(getBounds().withHeight(height));
    StoreRelativeBoundsInParent(*this);
}

void SmartComponent::FitWidthToText()
{
    const float textWidth =
        Text().GetFont().getStringWidthFloat(juce::String::fromUTF8((" " + GetText() + " ").c_str()));
    const auto fitted =
        getBounds().withWidth(static_cast<int>(std::ceil(textWidth)) + 2 * mPaddingForFitToText);
    // The parent has to learn the fitted bounds, or its next layout would scale the earlier width
    // and undo the fit.
    if (SmartComponent* parent = FindParentSmartComponent(*this))
        parent->SetOwnedChildRelativeBounds(this, fitted);
    setBounds(fitted);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

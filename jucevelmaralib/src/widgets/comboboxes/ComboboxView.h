#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The first `maxBytes` bytes of a UTF-8 text, cut back to the last whole code point; a negative
// limit keeps the whole text.
std::string CutUtf8(const std::string& text, int maxBytes);

// The drop-down view: one line of text ("nb-char-max", "default-text", "text-displayed") and an
// optional drop-down icon, a glyph of an icon font left or right of the text.
class ComboboxView : public DeclarativeUI::SmartComponent {
public:
    explicit ComboboxView(const std::string& name);
    ~ComboboxView() override;

    // "nb-char-max", "default-text", "text-displayed" and, when "display-drop-down" is present,
    // the icon's attributes. "responsive-drop-down" with an "dropdown-icon-offset-x" throws.
    void SetComboboxViewAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    // Cuts the text to "nb-char-max" at a code-point boundary, shows it (or the default text),
    // repaints.
    void TruncateDisplayText(const std::string& text);
    const std::string& GetShownItemText() const { return mShownItemText; }
    const std::string& GetDefaultText() const { return mDefaultText; }
    void SetDefaultText(const std::string& text) { mDefaultText = text; }

    // The look, the drop-down icon, then the overlay hook.
    void Draw(juce::Graphics& g) override;
    // Drawn last by Draw; nothing here.
    virtual void DrawMidiAssignOverlay(juce::Graphics& /*g*/) {}
    void LayoutOwnedChildren() override;
    void UpdateAfterChildrenLoading() override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;

    void SetDropDownColour(juce::Colour colour) { mDropDownColour = colour; }
    void SetDropDownHoverColour(juce::Colour colour);
    void SetHoverTextColour(juce::Colour colour);

private:
    float IconHeight() const;
    bool RepaintsOnHover() const;
    void UpdateTextArea();

    std::string mDefaultText;
    std::string mShownItemText;
    int mMaxChars = -1;
    bool mTextDisplayed = true;
    bool mDisplayDropDown = false;
    std::string mDropDownIcon = "\xEE\xA4\x88";
    int mIconOffsetX = 0;
    int mIconOffsetY = 0;
    juce::Colour mDropDownColour{0x00FFFFFFu};
    juce::Colour mDropDownHoverColour{0x00FFFFFFu};
    bool mHoverTextColour = false;
    juce::Font mDropDownFont;
    bool mDropDownOnLeft = false;
    float mDropDownSize = -1.0f;
    bool mResponsiveDropDown = false;
    float mTextInset = 0.0f;
    juce::Rectangle<float> mFullTextArea;
};

}  // namespace Velmara::JuceVelmaraLib

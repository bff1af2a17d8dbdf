#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The "textslider" kind: the painted parameter's value as a line of text (a number with its unit,
// an item name, or a text given per value) that is dragged like any slider. A press focuses it;
// typing a digit, a minus sign or a point opens an inline editor over the text, whose Return writes
// the typed value (an item of numeric item names by their order, an item index, or a value of the
// range). Features draw spans and bands along the bottom edge and a second value text in the lower
// half ("value-marker"); an arrow glyph of an icon font can sit at the right edge.
class TextSlider : public ISlider, public juce::TextEditor::Listener {
public:
    static constexpr std::string_view kViewName = "textslider";
    // The unset colour.
    static constexpr juce::uint32 kNoColour = 0x00FFFFFF;
    // The characters the editor accepts, and its length limit.
    static constexpr const char* kEditorCharacters = "-0.123456789";
    static constexpr int kEditorMaxLength = 6;
    // Order of numeric item names.
    enum ItemOrder : int { kUnordered = 0, kIncreasing = 1, kDecreasing = 2 };

    // The arrow glyph of the icon font (U+EA4A).
    static std::string DefaultArrowIcon();
    // Unit text -> short form, for "use-shortened-unit".
    static const std::unordered_map<std::string, std::string>& ShortUnits();

    TextSlider(const std::string& title, const ISliderAttribute& settings,
               DeclarativeUI::IParameterControllerGenerator* generator, const std::vector<int>& paramIds);
    ~TextSlider() override;

    // juce::Component. The other mouse callbacks are ISlider's.
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void enablementChanged() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;

    // SmartComponent.
    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    // "text-color-hover": the hover look's text colour while it equals the normal one.
    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    // Shows the text with the unit shortened when "use-shortened-unit" applies.
    void SetText(std::string_view text) override;
    const AttributeTable& GetAttributesTable() const override;

    // ISlider.
    void SetParamIdxToPaint(int index) override;
    void DrawValueSpan(juce::Graphics& g, float start, float length, juce::Colour colour, float alpha,
                       bool bipolar) override;
    // `paramId` is the parameter whose text is drawn in the lower half.
    void DrawValueMarker(juce::Graphics& g, float value, juce::Colour colour, float alpha,
                         float paramId) override;
    void DrawValueBand(juce::Graphics& g, const ValueBand& band, juce::Colour colour, float alpha,
                       float paramId) override;
    void ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared) override;
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId) override;
    // Features see presses outside the value text only.
    bool AllowsFeatureMouseHooks() override { return !mPressInsideText; }
    // Updates the value text when the painted parameter changed.
    void UpdateViewFromModel(std::uint32_t paramId) override;

    // juce::TextEditor::Listener.
    void textEditorTextChanged(juce::TextEditor& editor) override;
    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;
    void textEditorFocusLost(juce::TextEditor& editor) override;

    // State read by tests and features.
    bool IsEditing() const { return mEditing; }
    bool IsFocused() const { return mFocused; }
    bool AreItemsNumeric() const { return mItemsNumeric; }
    int GetItemOrder() const { return mItemOrder; }
    juce::TextEditor& GetEditor() { return mTextEditor; }
    juce::Colour GetArrowsColour() const { return mArrowsColour; }

private:
    // Watches presses anywhere in the application while the slider is focused or editing: a press
    // on another component than the slider and its editor ends the editing. A listener of its own,
    // so that the slider's own events do not reach the slider a second time through the desktop.
    class PressWatcher : public juce::MouseListener {
    public:
        explicit PressWatcher(TextSlider& owner) : mOwner(owner) {}
        void mouseDown(const juce::MouseEvent& e) override;

    private:
        TextSlider& mOwner;
    };

    void SetEditing(bool on);
    void CheckItemsNumeric();
    void FitTextBoundsToArrows();
    void DrawValueText(juce::Graphics& g);
    void DrawSpanBar(juce::Graphics& g, float share, float length);
    // The value text of the painted parameter by the display rules (without the prefix).
    std::string ComposeValueText(int paramId);
    // Shows the value text of the parameter (with the prefix) and repaints.
    void UpdateValueText(int paramId);
    // The normalised value Return writes for the typed number; none for an unmatched numeric item.
    std::optional<float> TypedValue(float typed);
    void ReadArrows(const XmlNode* node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadTextsForValues(const XmlNode* node, const XmlNode* style, const ConstantTable& constants);
    float ArrowSize() const;
    std::string CurrentUnit();
    int JustificationOfValueText() const;
    // Disabled (itself or through a parent) and not reacting to the mouse when disabled.
    bool IsMouseDisabled() const { return IsDisabled() && !ReactsToMouseWhenDisabled(); }
    void GrabFocusOf(juce::Component& component);

    bool mDisplayTooltip = false;
    bool mDisplayMapping = true;
    bool mDisplayUnit = false;
    std::string mUnit;
    bool mUseShortenedUnit = false;
    bool mDisplayParamText = false;
    bool mAdaptPrecision = false;
    bool mShowTextEditorOnClick = false;
    std::vector<DeclarativeUI::ParameterDescription> mParamDescriptions;
    int mPrecisionDisplayed = 3;
    juce::TextEditor mTextEditor;
    bool mEditing = false;
    bool mFocused = false;
    bool mKbdEditable = true;
    bool mItemsNumeric = false;
    int mItemOrder = kUnordered;
    std::map<float, std::string> mTextForValue;
    float mSpanHeight = 0.2f;
    bool mRoundedSpan = false;
    bool mBipolarSpanEqualThickness = false;
    bool mValueMarker = false;
    bool mFuzzyMarkerSpan = false;
    bool mDisplayArrows = false;
    juce::Colour mArrowsColour{0x00000000u};
    juce::Colour mArrowsHoverColour{0x00000000u};
    juce::Font mArrowsFont;
    std::string mArrowIcon;
    float mArrowsSize = -1.0f;
    bool mPressInsideText = false;
    std::string mTextPrefix;
    bool mTextDisplayBeforeEditing = true;
    PressWatcher mPressWatcher{*this};
};

template <>
inline constexpr bool kSliderPartBuilt<TextSlider> = true;

}  // namespace Velmara::JuceVelmaraLib

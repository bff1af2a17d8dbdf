#pragma once

#include "basictools/core/CSingleton.h"
#include "declarativecore/BasicShared.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The program's look and feel of JUCE's own parts (popup menus, combo boxes, scroll bars, text
// editors, buttons): a few named numbers and texts, fonts and JUCE colours, configured by the
// "lookandfeel" section of a GUI file.
class BaseLookAndFeel : public juce::LookAndFeel_V3 {
public:
    // Called with a colour name and its colour for every "colour" entry.
    using ColourCallback = std::function<void(const std::string& name, juce::Colour colour)>;
    // The colour id of the popup menu separators.
    static constexpr int kSeparatorColourId = 0x2000500;

    explicit BaseLookAndFeel(std::string name);
    ~BaseLookAndFeel() override = default;

    // Reads a "lookandfeel" element; a colour name must be one of the colour-id table.
    virtual void InitFromXML(const XmlNode* node, BasicShared& context);
    // Reads a "lookandfeel" element: "xmlfile", "user_togglebutton", "colour", "constants" and
    // "string" entries. The first error throws CException; earlier entries keep their effect.
    virtual void InitFromXML(const XmlNode* node, BasicShared& context, const ColourCallback& onColour);
    // Reads the "lookandfeel" of the file named by "filename" (a missing file only logs).
    void LoadXmlFile(const XmlNode* node, BasicShared& context, const ColourCallback& onColour);

    // Takes the other's numbers, strings and toggle drawing (not its colours).
    void CopyPropertiesFrom(const BaseLookAndFeel& other);

    virtual juce::Font GetFontAwesomeFont();
    virtual juce::Font GetPopupMenuFontFromAttributes();
    virtual juce::Font GetIconFont();
    virtual void SetPopupMenuFont(const juce::Font& font) { mPopupMenuFont = font; }
    // The popup menu font from the attributes, its height times `scale`: the font and, through
    // JUCE's getIdealPopupMenuItemSize, the item height of the popup menus.
    void ScalePopupMenuFont(float scale);

    // Sets the JUCE colours of the theme from the named colours and fixed values.
    virtual void ApplyDefaultColours();

    float GetNumber(const std::string& name) const { return mNumbers.at(name); }
    const std::string& GetString(const std::string& name) const { return mStrings.at(name); }
    bool UsesJuceToggleDrawing() const { return mJuceToggleDrawing; }
    const std::string& GetName() const { return mName; }
    const juce::DrawableText& GetCloseButtonImage(int state) const { return mCloseButtonImages[state]; }

    // The glows of the library's widgets: four widening, fading strokes under the path.
    virtual void DrawGlow(juce::Graphics& g, const juce::Path& path, float thickness, juce::Colour colour);
    virtual void DrawGradientGlow(juce::Graphics& g, const juce::Path& path, float thickness,
                                  const juce::ColourGradient& gradient);
    virtual void StrokePathWithGlow(juce::Graphics& g, const juce::Path& path, float strokeThickness,
                                    float glowThickness, juce::Colour colour);
    virtual void StrokePathWithGradientGlow(juce::Graphics& g, const juce::Path& path, float strokeThickness,
                                            float glowThickness, const juce::ColourGradient& gradient);
    virtual void StrokePathWithGlowAndStrokeType(juce::Graphics& g, const juce::Path& path,
                                                 float glowThickness, juce::Colour colour,
                                                 const juce::PathStrokeType& type);
    virtual void FillPathWithGlow(juce::Graphics& g, const juce::Path& path, float glowThickness,
                                  juce::Colour colour);

    void drawScrollbar(juce::Graphics& g, juce::ScrollBar& bar, int x, int y, int width, int height,
                       bool vertical, int thumbStart, int thumbSize, bool mouseOver, bool mouseDown) override;
    int getMinimumScrollbarThumbSize(juce::ScrollBar& bar) override;
    int getDefaultScrollbarWidth() override { return 5; }
    void drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& colour,
                              bool highlighted, bool down) override;
    void drawButtonText(juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down) override;
    int getAlertBoxWindowFlags() override { return juce::ComponentPeer::windowIsSemiTransparent; }
    int getAlertWindowButtonHeight() override { return 20; }
    void drawPopupMenuBackground(juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                           bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                           const juce::String& text, const juce::String& shortcut, const juce::Drawable* icon,
                           const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override { return mPopupMenuFont; }
    void drawMenuBarBackground(juce::Graphics& g, int width, int height, bool mouseOver,
                               juce::MenuBarComponent& bar) override;
    void drawComboBox(juce::Graphics& g, int width, int height, bool down, int buttonX, int buttonY,
                      int buttonW, int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont(juce::ComboBox& box) override;
    void positionComboBoxText(juce::ComboBox& box, juce::Label& label) override;

    void drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool highlighted,
                          bool down) override;
    void drawTickBox(juce::Graphics& g, juce::Component& component, float x, float y, float w, float h,
                     bool ticked, bool enabled, bool highlighted, bool down) override;
    void drawTextEditorOutline(juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;
    void drawTreeviewPlusMinusBox(juce::Graphics& g, const juce::Rectangle<float>& area, juce::Colour colour,
                                  bool isOpen, bool mouseOver) override;
    void drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float position,
                          float minPosition, float maxPosition, juce::Slider::SliderStyle style,
                          juce::Slider& slider) override;
    // Windows (LookAndFeelWindows.cpp).
    void drawBubble(juce::Graphics& g, juce::BubbleComponent& bubble, const juce::Point<float>& tip,
                    const juce::Rectangle<float>& body) override;
    void drawCornerResizer(juce::Graphics& g, int width, int height, bool mouseOver, bool dragging) override;
    void drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int width, int height,
                                    int titleSpaceX, int titleSpaceW, const juce::Image* icon,
                                    bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton(int buttonType) override;
    // Tooltips are the library's own components: this draws nothing and logs.
    void drawTooltip(juce::Graphics& g, const juce::String& text, int width, int height) override;

private:
    void DrawPopupItemIcon(juce::Graphics& g, juce::Rectangle<float> iconArea, const juce::Drawable* icon,
                           bool isTicked, juce::Colour colour, float fontHeight);
    // The font file through the font cache; a missing one logs and gives a font of `fallback`.
    juce::Font FontFromFile(const std::string& file, juce::Font fallback);

    bool mJuceToggleDrawing = true;
    std::map<std::string, float> mNumbers;
    std::map<std::string, std::string> mStrings;
    juce::Font mPopupMenuFont;
    std::string mName;
    juce::DrawableText mCloseButtonImages[3];
};

// The look and feel the program installs as JUCE's default; colour entries change the named
// colours, which it then applies to the colour-id table.
class ALookAndFeel : public BaseLookAndFeel, public CSingleton<ALookAndFeel> {
public:
    // Goes when JUCE shuts down, with its fonts and drawables.
    ALookAndFeel();
    // Also destroys the named colours and the font cache.
    ~ALookAndFeel() override;
    using BaseLookAndFeel::InitFromXML;
    void InitFromXML(const XmlNode* node, BasicShared& context) override;
};

// ScalePopupMenuFont of JUCE's default look and feel, when it is a BaseLookAndFeel.
void ScaleDefaultPopupMenuFont(float scale);

}  // namespace Velmara::JuceVelmaraLib

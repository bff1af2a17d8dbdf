#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/MouseEnterGroup.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The look every row of a sample browser list shares, taken from the list's own drawable.
struct SampleBrowserItemStyle {
    juce::Font font;
    juce::Colour textColour{0xFFFFFFFFu};
    juce::Colour selectedTextColour{0xFFFFFFFFu};
    int justification = juce::Justification::left;
    int textX = 0;
    juce::Colour backgroundColour{0x00FFFFFFu};  // none
    float borderThickness = 0.0f;
    juce::Colour borderColour{0x00FFFFFFu};
    juce::Colour selectedBorderColour{0x00FFFFFFu};
    float cornerSize = 0.0f;
    bool showExtension = true;
    bool populating = false;
    bool soundDesignMode = false;  // read once per filling of the list
};

// One row of a sample browser list: a bank folder name or a sample file path (its component name),
// shown as the file name (or stem), with a logo glyph at the left for fixed rows with a logo and a
// remove button at the right, shown while the mouse is over the row, for rows that are not fixed
// (every row in sound-design mode). A click on the remove button goes to the row's container.
class SampleBrowserItem : public DeclarativeUI::SmartComponent,
                          public DeclarativeUI::ISmartComponentListener,
                          public MouseEnterGroup {
public:
    class Container {
    public:
        virtual ~Container() = default;
        virtual void OnRemoveItemClicked(SampleBrowserItem* item) = 0;
    };

    // The style outlives the row (its list owns both).
    SampleBrowserItem(const std::string& name, bool fixed, bool withLogo, SampleBrowserItemStyle& style,
                      bool defaultRow);
    ~SampleBrowserItem() override;

    // The shown text of a row name: the file name with the extension, else the stem.
    static std::string ShownText(const std::string& name, bool showExtension);

    void ApplyStyle(const SampleBrowserItemStyle& style);
    void ApplySelectionColours(juce::Colour text, juce::Colour border);
    // None for rows that cannot be deleted.
    void SetContainer(Container* container) { mContainer = container; }

    bool IsFixed() const { return mFixed; }
    bool IsDefaultRow() const { return mDefaultRow; }
    Button* GetRemoveButton() const { return mRemoveButton; }
    DeclarativeUI::SmartComponent* GetLogo() const { return mLogo; }

    void LayoutOwnedChildren() override;
    void focusLost(FocusChangeType cause) override;
    void GroupEntered(const juce::MouseEvent& event) override;
    void GroupExited(const juce::MouseEvent& event) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    // Whether the sound-design marker file is present and does not start with '0'.
    static bool InSoundDesignMode();
    // Remembers the focus setting, wants the focus and grabs it, unless it has it already or is not
    // on screen; the setting comes back when the focus goes.
    static void TakeFocus(DeclarativeUI::SmartComponent& component, bool& savedWantsFocus);

private:
    DeclarativeUI::SmartComponent* AddGlyphChild(std::unique_ptr<SmartComponent> child, const char* glyph,
                                                 bool visible);
    // The row's glyphs in the text colour; the remove button's off state at the given opacity.
    void ColourGlyphs(juce::Colour text, float removeOffAlpha);

    bool mSavedWantsFocus = false;
    bool mFixed;
    bool mDefaultRow;
    Button* mRemoveButton = nullptr;
    DeclarativeUI::SmartComponent* mLogo = nullptr;
    Container* mContainer = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib

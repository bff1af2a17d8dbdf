#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/MouseEnterGroup.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class Button;

// Whether the sound-design marker file exists and does not start with "0".
bool IsSoundDesignModeOn();

// The look every row of a sample browser list shares. Colours are ARGB; 0xffffff (no alpha) means
// none.
struct SampleRowStyle {
    static constexpr std::uint32_t kNone = 0xffffff;

    juce::Font font;
    juce::Font glyphFont;  // the look and feel's icon font, read by the list before it makes rows
    std::uint32_t textColour = 0xffffffff;
    std::uint32_t selectedTextColour = 0xffffffff;
    int justification = 1;
    int textInsetX = 0;
    std::uint32_t backgroundColour = kNone;
    float borderThickness = 0;
    std::uint32_t borderColour = kNone;
    std::uint32_t selectedBorderColour = kNone;
    std::uint32_t fillColour = kNone;
    std::uint32_t selectedBackgroundColour = kNone;
    float cornerSize = 0;
    bool showExtension = true;
    bool displayIcon = true;
    float itemHeight = 0;  // 0: automatic
    float fontSize = 14;
    float scale = 1;
    float itemPaddingX = -1;  // negative: automatic
    float itemPaddingY = -1;
    std::string sampleIcon = "\xEE\xA8\x96";  // U+EA16
    std::string folderIcon = "\xEE\xA7\xB2";  // U+E9F2
};

// One row of a sample browser list, named after the bank, folder or sample path it stands for
// (its key for selection and removal). Shows the file name (or the stem when the style hides
// extensions), a glyph and, when it has a container and is removable, a remove button shown only
// while the pointer is over the row.
class NewSampleBrowserItem : public DeclarativeUI::SmartComponent,
                             public DeclarativeUI::ISmartComponentListener,
                             public MouseEnterGroup {
public:
    // Told when a row's remove button is clicked.
    class Container {
    public:
        virtual ~Container() = default;
        virtual void OnRemoveItemClicked(NewSampleBrowserItem& item) = 0;
    };

    struct Kind {
        bool isFactory = false;
        bool isBankRow = false;
        bool isDefault = false;
        bool isFolder = false;
        bool explorerMode = false;
        // Factory rows are removable in sound-design mode (IsSoundDesignModeOn, read once per list
        // population by the caller).
        bool soundDesignMode = false;
    };

    // A factory row gets a remove button only in sound-design mode; explorer rows never do.
    NewSampleBrowserItem(const std::string& name, Kind kind, const SampleRowStyle& style);
    ~NewSampleBrowserItem() override;

    bool IsFactory() const { return mKind.isFactory; }
    bool IsDefault() const { return mKind.isDefault; }
    bool IsFolder() const { return mKind.isFolder; }
    bool IsExpanded() const { return mExpanded; }
    // Shows the open or closed folder glyph.
    void SetExpanded(bool expanded);
    std::uint32_t GetDepth() const { return mDepth; }
    void SetDepth(std::uint32_t depth) { mDepth = depth; }
    bool openPending = false;
    bool closePending = false;

    void SetContainer(Container* container) { mContainer = container; }
    Container* GetContainer() const { return mContainer; }

    // The style's looks, with the text area left of the remove button and right of the glyphs; the
    // selection colours are ApplySelection's.
    void ApplyStyle(const SampleRowStyle& style);
    // The selected or plain colours; withBorder false leaves the border colour alone.
    void ApplySelection(const SampleRowStyle& style, bool selected, bool withBorder = true);
    void ApplyBorderColour(const SampleRowStyle& style, bool selected);

    Button* GetRemoveButton() const { return mRemove.get(); }
    DeclarativeUI::SmartComponent* GetLogo() const { return mLogo.get(); }
    DeclarativeUI::SmartComponent* GetFolderIcon() const { return mFolderIcon.get(); }

    void LayoutOwnedChildren() override;
    void GroupEntered(const juce::MouseEvent& event) override;
    void GroupExited(const juce::MouseEvent& event) override;
    // The remove button's click goes to the container.
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;

private:
    void CreateRemoveButton(const juce::Font& glyphFont);
    void CreateGlyphs(const SampleRowStyle& style);
    std::unique_ptr<DeclarativeUI::SmartComponent> MakeGlyph(const std::string& suffix,
                                                             const std::string& glyph,
                                                             const juce::Font& glyphFont);
    float IconOffset() const;

    Kind mKind;
    bool mExpanded = false;
    std::uint32_t mDepth = 0;
    Container* mContainer = nullptr;
    std::unique_ptr<Button> mRemove;
    std::unique_ptr<DeclarativeUI::SmartComponent> mLogo;
    std::unique_ptr<DeclarativeUI::SmartComponent> mExplorerIcon;
    std::unique_ptr<DeclarativeUI::SmartComponent> mFolderIcon;
};

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The round copy button of a block of controls (element "copyicon"), driven by a copy selector:
// the slot "UpdateStatus" (block index from 0, status) and SetMode switch its looks. Statuses:
// 0 default, 1 selected, 2 hovered, 3 active (the copy source); modes: 0 copy, 1 paste. Its glyph
// is the text layer, its circle the background colour. "index" (1-based block, an expression),
// "default-color", "selected-color", "active-color" (glyph), "default-circle-color",
// "active-circle-color" (statuses 1 and 3 take it darkened), "hover", "show-on-copy" (shown only
// while it is the source), "sc-style" (drawn as a plain component), "tooltip-copy" and
// "tooltip-paste" (kept only together). StartPulse blinks it three times towards the active look.
class CopyIcon : public DeclarativeUI::SmartComponent {
public:
    enum Status : int { kDefault = 0, kSelected = 1, kHovered = 2, kActive = 3 };
    static constexpr int kPulseIntervalMs = 40;

    CopyIcon(const std::string& title, int index, bool hover, bool showOnCopy);
    ~CopyIcon() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The icon's own attributes, after the common ones, which would reset the glyph's colour.
    void ReadExtraAttributes(const XmlNode& node, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateStatus(int index, int status);
    void SetMode(int mode);
    void StartPulse();

    int GetStatus() const { return mStatus; }
    int GetMode() const { return mMode; }
    std::uint32_t GetIconColour() const { return mIconColour; }
    std::uint32_t GetCircleColour() const { return mCircleColour; }
    bool IsPulsing() const { return mTimer->IsRunning(); }

    void Draw(juce::Graphics& g) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;

private:
    struct Colours {
        std::uint32_t defaultIcon = 0, selectedIcon = 0, activeIcon = 0;
        std::uint32_t defaultCircle = 0, selectedCircle = 0, activeCircle = 0;
    };
    void SetTooltipText(const std::string& text);
    void ApplyColours();
    void SetLook(std::uint32_t icon, std::uint32_t circle);
    std::uint32_t HoverCircle() const;
    void PulseTick();
    void EndPulse();
    bool HidesOutsideCopy() const { return mShowOnCopy && mStatus != kActive && mMode != 1; }

    int mIndex = 1;
    bool mPulseRunning = false;
    int mPulseStep = 0;
    int mPulseCount = 0;
    int mStatus = kDefault;
    int mMode = 0;
    bool mHover = false;
    bool mShowOnCopy = false;
    bool mPlainStyle = false;
    Colours mColours;
    std::uint32_t mIconColour = 0;
    std::uint32_t mCircleColour = 0;
    std::string mCopyTooltip;
    std::string mPasteTooltip;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib

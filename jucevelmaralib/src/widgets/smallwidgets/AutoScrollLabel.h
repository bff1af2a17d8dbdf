#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/smallwidgets/ScrollMotion.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A label (element "autoscroll-label") whose text, when wider than the label, scrolls sideways
// while the pointer rests on it ("scroll-period", "scroll-delay", "reverse-scroll") and jumps back
// when the pointer leaves.
class AutoScrollLabel : public DeclarativeUI::SmartComponent {
public:
    explicit AutoScrollLabel(const std::string& name);
    ~AutoScrollLabel() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    bool NeedsScroll() const { return mNeedsScroll; }
    int GetTextWidth() const { return mTextWidth; }
    float GetScrollOffset() const { return mOffset; }
    const ScrollMotion& GetMotion() const { return mMotion; }

    void SetText(std::string_view text) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    // Measures the text with one space on each side in the label's font; true (the text must
    // scroll) when that is wider than the label. Before the label is loaded (its font is read after
    // its first layout) nothing is measured and the last answer stays.
    bool UpdateTextWidth();

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void SetScrollOffset(float x);
    void Tick();

    ScrollMotion mMotion;
    bool mLoaded = false;
    bool mNeedsScroll = false;
    int mTextWidth = 0;
    float mOffset = 0.0f;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib

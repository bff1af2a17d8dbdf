#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/Tutorials/TutoTextFormat.h"
#include "jucevelmaralib/src/Tutorials/TutorialRecords.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The step text of a running tutorial (element "tuto_text_display"): one child per content item,
// stacked from the top at the full width; text blocks wrap in their style's format (style
// children as in "tuto-list", without "text-x"), pictures ("bitmap/tutorials/<name>") keep
// their aspect ratio. The height becomes the total, for the scrolling container around it.
class TutoTextDisplay : public DeclarativeUI::SmartComponent {
public:
    explicit TutoTextDisplay(const std::string& name);
    ~TutoTextDisplay() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Replaces the items (a copy); shown at the next Rebuild.
    void SetItems(const std::vector<TutoContentItem>& items) { mItems = items; }
    const std::vector<TutoContentItem>& GetItems() const { return mItems; }
    // One child per item, named "TutoTextDisplay_<style>_<index>"; an empty item list keeps what
    // is shown. A picture the image manager lacks gets height 0.
    void Rebuild();
    // Re-flows the items at the new width.
    void LayoutOwnedChildren() override;

    const TutoTextFormats& GetFormats() const { return mFormats; }

private:
    int AddTextBlock(DeclarativeUI::SmartComponent& block, const TutoContentItem& item, int y, float scale);
    int AddPicture(DeclarativeUI::SmartComponent& block, const TutoContentItem& item, int y);

    TutoTextFormats mFormats;
    std::vector<TutoContentItem> mItems;
    // Set while Rebuild sets the height, whose layout would rebuild again.
    bool mRebuilding = false;
};

}  // namespace Velmara::JuceVelmaraLib

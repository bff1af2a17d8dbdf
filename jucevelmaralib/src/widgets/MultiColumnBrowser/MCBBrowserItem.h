#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The row of a multi-column browser (element "MCBBrowsertextitem"): a toggle button showing the
// file-name part of its node's name. Attributes: those of IMCBBrowserItem and of "button".
class MCBBrowserItem : public IMCBBrowserItem {
public:
    MCBBrowserItem(const std::string& name, const std::string& text);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    std::unique_ptr<IMCBBrowserItem> CreateCopy(const std::string& text) const override;
    // The part after the last "/" or "\" (the whole text without one).
    void SetText(const std::string& text) override;
    using IMCBBrowserItem::SetText;
};

}  // namespace Velmara::JuceVelmaraLib

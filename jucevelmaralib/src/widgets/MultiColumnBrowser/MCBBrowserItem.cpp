#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserItem.h"

namespace Velmara::JuceVelmaraLib {

MCBBrowserItem::MCBBrowserItem(const std::string& name, const std::string& text) : IMCBBrowserItem(name, text)
{}

std::unique_ptr<DeclarativeUI::SmartComponent> MCBBrowserItem::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto item = std::make_unique<MCBBrowserItem>(creation.title, "Declared_Template");
    item->ReadItemAttributes(creation.node, creation.shared);
    return item;
}

std::unique_ptr<IMCBBrowserItem> MCBBrowserItem::CreateCopy(const std::string& text) const
{
    auto copy = std::make_unique<MCBBrowserItem>("tmp", text);
    copy->setBounds(getBounds());
    copy->CopyLookFrom(*this);
    return copy;
}

void MCBBrowserItem::SetText(const std::string& text)
{
    const std::size_t slash = text.find_last_of("/\\");
    DeclarativeUI::SmartComponent::SetText(slash == std::string::npos ? text : text.substr(slash + 1));
    UpdateLabelLayout();
}

}  // namespace Velmara::JuceVelmaraLib

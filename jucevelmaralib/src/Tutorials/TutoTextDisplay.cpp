#include "jucevelmaralib/src/Tutorials/TutoTextDisplay.h"

namespace Velmara::JuceVelmaraLib {

struct TutoTextDisplay::Content {};

TutoTextDisplay::TutoTextDisplay(const std::string& name)
    : SmartComponent(name), mContent(std::make_unique<Content>())
{}

TutoTextDisplay::~TutoTextDisplay() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> TutoTextDisplay::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<TutoTextDisplay>(creation.title);
}

void TutoTextDisplay::SetItems(const std::vector<TutoContentItem>&) {}
void TutoTextDisplay::Rebuild() {}
void TutoTextDisplay::LayoutOwnedChildren() {}

}  // namespace Velmara::JuceVelmaraLib

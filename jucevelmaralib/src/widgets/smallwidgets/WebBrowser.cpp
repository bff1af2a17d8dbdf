/*
 * Gives the panel a fixed look and registers two signals by name, so they can be found by string;
 * nothing here emits them or sets the URL.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/WebBrowser.h"

namespace Velmara::JuceVelmaraLib {

WebBrowser::WebBrowser(const std::string& name) : SmartComponent(name)
{
    RegisterSignal("newurl", &mNewUrl);
    RegisterSignal("newurlfinished", &mNewUrlFinished);
    SetFillColour(juce::Colour(0xFFFFFFFFu));
    SetText("Loading...");
}

std::unique_ptr<DeclarativeUI::SmartComponent> WebBrowser::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<WebBrowser>(creation.title);
}

}  // namespace Velmara::JuceVelmaraLib

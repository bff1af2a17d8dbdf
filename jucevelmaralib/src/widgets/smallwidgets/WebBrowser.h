#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A placeholder for web content (element "webbrowser"): a white panel that shows "Loading...". It
// shows no page; its signals "newurl" and "newurlfinished" are there for GUI XML to connect to.
class WebBrowser : public DeclarativeUI::SmartComponent {
public:
    explicit WebBrowser(const std::string& name);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const std::string& GetUrl() const { return mUrl; }

private:
    std::string mUrl;
    boost::signals2::signal<void(const std::string&)> mNewUrl;
    boost::signals2::signal<void(const std::string&)> mNewUrlFinished;
};

}  // namespace Velmara::JuceVelmaraLib

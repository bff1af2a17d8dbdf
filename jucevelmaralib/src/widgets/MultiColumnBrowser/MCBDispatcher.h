#pragma once

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <boost/signals2/signal.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

// A container (element "MCBDispatcher") of multi-column browsers, its owned children, showing one
// of them at a time: the active browser. It re-emits the active browser's "ItemNameChanged",
// "ParentItemNameChanged", "FirstColumnItemNameChanged" and "ItemPathChanged" as its own, runs its
// slots "CloseBrowser" to "RefreshData" (IMCBBrowser::Actions) on the active browser and hides
// itself when that browser asks to close. The active browser changes with "ChangeActiveBrowserIndex"
// (int), "ChangeActiveBrowserString" (a browser's name), a click in an inactive browser and the text
// of the bound parameter ("param"): the browser whose tree holds that path. "ActiveBrowserChanged"
// carries the new index. Attribute "default-browser": the name of the browser active after the
// build. The dispatcher is the listener of its browsers until it is destroyed. GUI thread only.
class MCBDispatcher : public DeclarativeUI::SmartComponent,
                      public DeclarativeUI::IViewControlled,
                      public IMCBBrowser::Listener {
public:
    MCBDispatcher(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                  int paramId);
    ~MCBDispatcher() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Shows browser `index` and makes every other one invisible (all of them for an index out of
    // range); the active index again changes nothing.
    void SetActiveBrowserIndex(int index);
    // Activates each browser of that name in turn: of two with one name the last stays active.
    void SetActiveBrowserByName(const std::string& name);
    // Null before the first activation or for an index out of range, logged when there are browsers.
    IMCBBrowser* GetActiveBrowser() const;
    const std::vector<IMCBBrowser*>& GetBrowsers() const { return mBrowsers; }

    void UpdateAfterChildrenLoading() override;
    void Show() override;
    bool keyPressed(const juce::KeyPress& key) override;
    // A dispatcher showing on screen hides itself after the layout.
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    // IMCBBrowser::Listener: each answers whether it acted.
    bool OnSignal(IMCBBrowser& browser, const std::string& signalName, const std::string& text) override;
    bool OnBrowserClicked(IMCBBrowser& browser) override;
    void OnCloseRequested(IMCBBrowser& browser) override;

private:
    using TextSignal = boost::signals2::signal<void(const std::string&)>;
    static constexpr std::size_t kItemSignalCount = 4;

    IMCBBrowser* ActiveOrNull() const;
    // The first browser whose tree holds a node of that path; null when none does.
    IMCBBrowser* FindBrowserHolding(const std::string& path) const;

    std::array<std::unique_ptr<TextSignal>, kItemSignalCount> mItemSignals;
    std::unique_ptr<boost::signals2::signal<void(int)>> mActiveBrowserChanged;
    std::vector<IMCBBrowser*> mBrowsers;
    std::string mDefaultBrowser;
    int mParamId = -1;
    int mActiveIndex = 0;
    bool mHasActive = false;
};

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include <map>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class UIBuilder;
}

namespace Velmara::Tessaro {

// The page each tabbed group of a built GUI shows, taken before the GUI is built again and shown
// again in the new one. Message thread only.
class ShownPages {
public:
    // The index of the page whose button is on, for every group of two pages or more that shows one,
    // by the group's title.
    static ShownPages Of(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder);

    // Shows the pages again in the builder's groups of the same titles; a group that is gone, or
    // has no such page any more, keeps the page it was built with.
    void ShowIn(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder) const;

    const std::map<std::string, int>& GetPages() const { return mPages; }

private:
    std::map<std::string, int> mPages;
};

}  // namespace Velmara::Tessaro

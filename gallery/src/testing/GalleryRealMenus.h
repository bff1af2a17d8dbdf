#pragma once

// Test support of the gallery: the popup menus the widgets present, shown as JUCE shows them on the
// desktop and chosen with the X server's pointer, as a hand chooses them.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {

// While it lives, every menu a widget presents opens on the desktop, the pointer rests on the
// submenus of the chosen path and clicks its last item (ServerPointer::ChooseMenuPath); an empty
// path dismisses the menu. A menu that closed on its own before the pointer chose is shown again.
// `shown` keeps a copy of the last menu, `shownAt` the screen bounds of its window as it opened,
// `chosen` says whether the pointer chose the path's item in it. Message thread only; the pointer
// outlives it.
class GalleryRealMenus {
public:
    explicit GalleryRealMenus(const JuceVelmaraLib::Testing::ServerPointer& pointer) : mPointer(pointer) {}

    void Choose(std::vector<std::string> path) { mPath = std::move(path); }

    juce::PopupMenu shown;
    juce::Rectangle<int> shownAt;
    int menusShown = 0;
    bool chosen = false;

private:
    int Present(juce::PopupMenu& menu, const juce::PopupMenu::Options& options)
    {
        shown = menu;
        ++menusShown;
        for (int shows = 1;; ++shows) {
            // The menu's callback may come after this call returned, when the menu did not close.
            auto result = std::make_shared<std::optional<int>>();
            menu.showMenuAsync(options, [result](int id) { *result = id; });
            shownAt = OpenedMenuBounds();
            chosen = !mPath.empty() && mPointer.ChooseMenuPath(mPath);
            // JUCE closes a menu on its own when it finds none of the program's windows focused,
            // as it may while the focus is on its way on a busy machine: as a hand does, the menu
            // is shown again.
            const bool closedOnItsOwn = !chosen && result->has_value();
            if (!chosen)
                juce::PopupMenu::dismissAllActiveMenus();
            mPointer.RunUntil([&] { return result->has_value(); });
            if (!closedOnItsOwn || mPath.empty() || shows == kShows)
                return result->value_or(0);
        }
    }

    // The menu window on the desktop; empty when none shows.
    static juce::Rectangle<int> OpenedMenuBounds()
    {
        juce::Desktop& desktop = juce::Desktop::getInstance();
        for (int i = desktop.getNumComponents(); --i >= 0;) {
            juce::Component& window = *desktop.getComponent(i);
            const juce::AccessibilityHandler* handler = window.getAccessibilityHandler();
            if (handler != nullptr && handler->getRole() == juce::AccessibilityRole::popupMenu &&
                window.isVisible())
                return window.getScreenBounds();
        }
        return {};
    }

    static constexpr int kShows = 3;

    const JuceVelmaraLib::Testing::ServerPointer& mPointer;
    std::vector<std::string> mPath;
    JuceVelmaraLib::Testing::ScopedMenuPresenter mPresenter{
        [this](juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            return Present(menu, options);
        }};
};

}  // namespace Velmara::Gallery::Testing

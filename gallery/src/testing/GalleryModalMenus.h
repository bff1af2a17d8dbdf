#pragma once

// Test support of the gallery: the widgets' modal popup menus shown as JUCE shows them and answered
// by the X server's pointer (XTest) from within the menu's own message loop, as a hand answers them.

#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {

// While it lives, each menu a widget shows is JUCE's own, on the desktop: the pointer releases the
// button that opened it, then clicks the item of the text asked for (Choose), or, when the menu
// lists none, clicks the screen point given (a point of the window away from the menu), which
// dismisses it. `shown` keeps the texts of the last menu, `chosen` whether the pointer chose the
// item.
class GalleryModalMenus {
public:
    GalleryModalMenus(const JuceVelmaraLib::Testing::ServerPointer& pointer, juce::Point<int> beside)
        : mPointer(pointer), mBeside(beside)
    {}

    void Choose(std::string text) { mText = std::move(text); }
    // The pointer presses and releases the opener (its menu may open at the press or at the
    // release); true once a menu showed there and closed.
    bool OpenWith(juce::Component& opener)
    {
        const int before = mMenusShown;
        mPointer.MoveTo(opener.getScreenBounds().getCentre());
        if (!mPointer.RunUntil([&] { return opener.isMouseOver(true); }))
            return false;
        mPointer.Press();
        // A menu that opens at the press runs within this wait.
        mPointer.RunUntil([&] { return mMenusShown > before || opener.isMouseButtonDown(true); });
        mPointer.Release();
        return mPointer.RunUntil([&] { return mMenusShown > before; });
    }

    std::vector<std::string> shown;
    bool chosen = false;

private:
    static juce::MouseInputSource Source() { return juce::Desktop::getInstance().getMainMouseSource(); }
    int Present(juce::PopupMenu& menu, const juce::PopupMenu::Options& options)
    {
        shown = JuceVelmaraLib::Testing::MenuTexts(menu);
        chosen = false;
        juce::MessageManager::callAsync([this] { Answer(); });
        const int result = menu.showMenu(options);
        ++mMenusShown;
        return result;
    }
    void Answer()
    {
        mPointer.Release();
        mPointer.RunUntil([] { return !Source().isDragging(); });
        if (std::find(shown.begin(), shown.end(), mText) != shown.end()) {
            chosen = mPointer.ChooseMenuItem(mText);
            if (!chosen)
                juce::PopupMenu::dismissAllActiveMenus();
            return;
        }
        mPointer.MoveTo(mBeside);
        mPointer.RunUntil([this] { return Source().getScreenPosition().roundToInt() == mBeside; });
        mPointer.Press();
        mPointer.RunUntil(
            [] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; });
        mPointer.Release();
    }

    const JuceVelmaraLib::Testing::ServerPointer& mPointer;
    juce::Point<int> mBeside;
    std::string mText;
    int mMenusShown = 0;
    JuceVelmaraLib::Testing::ScopedMenuPresenter mPresenter{
        [this](juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            return Present(menu, options);
        }};
};

}  // namespace Velmara::Gallery::Testing

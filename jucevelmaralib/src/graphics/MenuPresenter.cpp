/*
 * Routes popup menus through one replaceable function kept for the whole process. While none is
 * set the slot is empty, and PresentMenu falls back to JUCE's modal menu.
 */
#include "jucevelmaralib/src/graphics/MenuPresenter.h"

namespace Velmara::JuceVelmaraLib {
namespace {

MenuPresenter& PresenterSlot()
{
    static MenuPresenter presenter;
    return presenter;
}

}  // namespace

int PresentMenu(juce::PopupMenu& menu, const juce::PopupMenu::Options& options)
{
    const MenuPresenter& presenter = PresenterSlot();
    return presenter ? presenter(menu, options) : menu.showMenu(options);
}

void SetMenuPresenter(MenuPresenter presenter)
{
    PresenterSlot() = std::move(presenter);
}

}  // namespace Velmara::JuceVelmaraLib

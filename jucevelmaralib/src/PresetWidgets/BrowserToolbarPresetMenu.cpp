/*
 * Shows the menus behind the preset button and turns the entry picked into a preset load, a new
 * browser filter or a deletion. The full toolbar opens a popup container if it has one; otherwise
 * it runs its own menu and schedules a load of the preset chosen there. The reduced toolbar lists
 * banks and types instead, and its choice replaces the browser's bank and type selections. Both
 * work on the shared browser controller, whose filters and model must be updated before the
 * refresh or load that reads them. The preset button stays toggled on while a menu run from here
 * is open.
 */
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/SimpleToolbarMenu.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include "basictools/log/CLog.h"

#include <algorithm>

// The preset menu of the preset toolbar and the filter menu of the reduced toolbar.
namespace Velmara::JuceVelmaraLib {
namespace ToolbarPresetMenu {

constexpr int kMaximumColumns = 5;

// Whether the browser, showing other than every preset, already lists the file.
bool IsListedWhileFiltered(PresetBrowserController& browser, const std::string& path)
{
    // Browse mode 0 answers false even if the file is in the results, so LoadChosenPreset resets
    // the filters in that mode.
    if (browser.GetBrowseMode() == 0)
        return false;
    const std::vector<PresetBrowserModel::ResultEntry>& results = browser.GetModel().Results();
    return std::any_of(results.begin(), results.end(), [&path](const PresetBrowserModel::ResultEntry& entry) {
        return entry.filePath == path;
    });
}

// The first selected name of the category, "" when none is.
std::string FirstSelected(PresetBrowserController& browser, FilterCategory category)
{
    const std::vector<std::string> selected = browser.GetFilterSet(category).ToVector();
    return selected.empty() ? std::string() : selected.front();
}

// Converts the item tree recursively, one call per submenu level. Result numbers are passed on
// unchanged, because ChoiceFor later translates the number back into a choice.
juce::PopupMenu ToPopupMenu(const std::vector<SimpleToolbarMenu::Item>& items)
{
    using Kind = SimpleToolbarMenu::Item::Kind;
    juce::PopupMenu menu;
    for (const SimpleToolbarMenu::Item& item : items) {
        const juce::String text = juce::String::fromUTF8(item.text.c_str());
        if (item.kind == Kind::separator)
            menu.addSeparator();
        else if (item.kind == Kind::submenu)
            menu.addSubMenu(text, ToPopupMenu(item.children));
        else
            menu.addItem(item.result, text, true, item.ticked);
    }
    return menu;
}

// The bank and type selections of the choice, the browser's filter following them (no notification
// reaches it from the sets).
void ApplyFilterChoice(PresetBrowserController& browser, const SimpleToolbarMenu::Choice& choice)
{
    using Kind = SimpleToolbarMenu::Choice::Kind;
    // Gives a one-name list when the choice is of the asked kind and an empty list otherwise.
    // Choosing bank "A" thus sets the banks to {A} and clears the types; a choice that is neither
    // bank nor type clears both.
    const auto only = [&choice](Kind kind) {
        return choice.kind == kind ? std::vector<std::string>{choice.name} : std::vector<std::string>{};
    };
    browser.GetFilterSet(FilterCategory::Bank).SetSelection(only(Kind::bank), false);
    browser.GetFilterSet(FilterCategory::Type).SetSelection(only(Kind::type), false);
    // The sets were changed without notifying, so the filter is copied from them by hand. Both
    // copies must be done before the sync and the browser update, which would otherwise work from
    // the old filter.
    browser.CurrentFilter().banks = browser.GetFilterSet(FilterCategory::Bank).ToVector();
    browser.CurrentFilter().types = browser.GetFilterSet(FilterCategory::Type).ToVector();
    browser.GetActiveFilters().Sync();
    browser.UpdateBrowser(true, true);
}

void DeletePreset(PresetBrowserController& browser, const PresetDataId& preset)
{
    // Path and key are looked up while the preset still exists, since the deletion needs both. A
    // failure is only logged, and the browser is refreshed in either case.
    const std::string path = browser.GetPresetFilePath(preset);
    const int key = browser.GetModel().GetPresetKeyFromPath(path);
    if (!browser.DeletePreset(key, path))
        LOG_ERROR("preset", "could not delete preset ", preset.ToString());
    browser.UpdateBrowser(true, true);
}

}  // namespace ToolbarPresetMenu

void BrowserToolbarPreset::OpenPresetMenu()
{
    if (mPresetButton == nullptr)
        return;
    // The container replaces the menu completely: nothing is loaded here, and the button's toggle
    // state is left alone.
    if (mPopupContainer != nullptr) {
        mPopupContainer->Show();
        return;
    }
    PresetBrowserController& browser = Browser();
    mPresetMenu.SetTargetComponent(mPresetButton);
    mPresetMenu.SetSelection({browser.GetCurrentPresetId(), 0});
    mPresetButton->SetToggleState(true);
    // Returns once the menu has closed, so the toggle calls around it bracket the time it is open.
    // A result of 0 or less loads nothing.
    const int result = mPresetMenu.ShowPopupMenu(PresetPopupMenu::kTypeMenu, true);
    mPresetButton->SetToggleState(false);
    if (result > 0)
        LoadChosenPreset(mPresetMenu.GetSelection().preset);
}

void BrowserToolbarPreset::LoadChosenPreset(const PresetDataId& id)
{
    PresetBrowserController& browser = Browser();
    const std::string path = browser.GetPresetFilePath(id);
    // A preset the filtered list already shows leaves the filters as they are. Otherwise they are
    // reset first, so that the browser is not left on a filter that excludes the loaded preset.
    if (!ToolbarPresetMenu::IsListedWhileFiltered(browser, path)) {
        browser.ResetFilters(true);
        EmitVoid("PresetSelectedInToolbar");
        if (browser.FollowsToolbarSelection())
            browser.FollowToolbarSelection(true);
    }
    // The chosen preset, not a result selected before, is what the load below takes.
    PresetBrowserModel& model = browser.GetModel();
    // Index -1 stands for no selected result. An empty path then clears the current preset, while
    // a path with a non-zero instrument makes the chosen id current, again with -1 as its index.
    if (path.empty() || id.instrument != 0)
        model.SetSelectedIndex(-1);
    if (path.empty())
        model.ClearCurrentPreset();
    else if (id.instrument != 0)
        model.SetCurrentPreset(id, path, -1);
    // Comes last because the scheduled load works from the model state prepared above.
    ScheduleSelectedPresetLoad();
}

void BrowserToolbarPreset::HidePresetPopup()
{
    if (mPopupContainer != nullptr)
        mPopupContainer->Hide();
}

void SimpleBrowserToolbarPreset::OpenPresetMenu()
{
    PresetBrowserController& browser = Browser();
    const std::int32_t product = browser.GetCurrentInstrument();
    SimpleToolbarMenu::Input input;
    input.banks = browser.GetBankNames(2, 2, product);
    input.types = browser.GetTypes(2, {}, 2, product, true);
    input.filterMode = mFilterMode;
    input.selectedBank = ToolbarPresetMenu::FirstSelected(browser, FilterCategory::Bank);
    input.selectedType = ToolbarPresetMenu::FirstSelected(browser, FilterCategory::Type);
    input.inlineDelete = inlineDelete;
    // The menu is built and its result decoded from the same input. Changing the input between the
    // two could make a result number point to a different entry.
    const SimpleToolbarMenu::Choice choice = SimpleToolbarMenu::ChoiceFor(input, ShowFilterMenu(input));
    using Kind = SimpleToolbarMenu::Choice::Kind;
    if (choice.kind == Kind::deleteCurrent)
        AskDeleteDisplayedPreset();
    else if (choice.kind != Kind::dismissed) {
        // The new mode depends on the old one as well as on the choice, and is kept for the ticks
        // and entries of the next menu. A dismissed menu skips this, so mode and filter stay as
        // they were.
        mFilterMode = SimpleToolbarMenu::FilterModeAfter(choice, mFilterMode);
        ToolbarPresetMenu::ApplyFilterChoice(Browser(), choice);
    }
}

int SimpleBrowserToolbarPreset::ShowFilterMenu(const SimpleToolbarMenu::Input& input)
{
    juce::PopupMenu menu = ToolbarPresetMenu::ToPopupMenu(SimpleToolbarMenu::Build(input));
    juce::PopupMenu::Options options;
    // JUCE's option methods return a changed copy, so each result has to be assigned back. Without
    // a preset button the menu still opens, just with no target or minimum width.
    if (mPresetButton != nullptr)
        options = options.withTargetComponent(mPresetButton).withMinimumWidth(mPresetButton->getWidth());
    options = options.withMaximumNumColumns(ToolbarPresetMenu::kMaximumColumns);
    if (mPresetButton != nullptr)
        mPresetButton->SetToggleState(true);
    const int result = PresentMenu(menu, options);
    if (mPresetButton != nullptr)
        mPresetButton->SetToggleState(false);
    return result;
}

void SimpleBrowserToolbarPreset::AskDeleteDisplayedPreset()
{
    MessagePopup* popup = GetMessagePopup();
    if (popup == nullptr)
        return;
    const PresetDataId preset = DisplayedPreset();
    popup->SetPopupType(IMessagePopup::Delete);
    // Factory presets can be deleted only in sound design mode. In other modes the popup explains
    // the refusal and the method ends before the delete action is attached.
    if (preset.isFactory && !mManager.IsSoundDesignMode()) {
        popup->SetMessage("You are not allowed to delete the selected preset");
        popup->Show();
        return;
    }
    popup->SetMessage("Are you sure you want to delete preset " + preset.name + "?");
    popup->SetButton(
        0, "Ok",
        [this, preset] {
            ToolbarPresetMenu::DeletePreset(Browser(), preset);
            return true;
        },
        true, true);
    popup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    popup->Show();
}

}  // namespace Velmara::JuceVelmaraLib

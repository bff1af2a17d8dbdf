#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

// Skeleton: the toolbar helper fills these in.
namespace Velmara::JuceVelmaraLib {

int PresetBrowserController::MoveToNextPreset(int)
{
    return -1;
}
int PresetBrowserController::MoveToPreviousPreset(int)
{
    return -1;
}
bool PresetBrowserController::GetSelectedPresetPath(std::string&)
{
    return false;
}
PresetDataId PresetBrowserController::GetSelectedRecord() const
{
    return {};
}
void PresetBrowserController::OnToolbarPresetSelected(const std::string&) {}
void PresetBrowserController::LoadPresetFromPath(bool, int part, const std::string& path, int, int)
{
    if (mHost != nullptr)
        mHost->LoadPresetFile(path, part);
}
bool PresetBrowserController::SaveCurrentPreset(const PresetDataId& id, int part)
{
    return mHost != nullptr && mHost->SaveCurrentPresetAs(id, part);
}
std::string PresetBrowserController::GetNewPresetTemplatePath()
{
    return {};
}
bool PresetBrowserController::CanSaveCurrentPreset()
{
    return true;
}
bool PresetBrowserController::CanSavePresetAs()
{
    return true;
}
bool PresetBrowserController::CanDeleteCurrentPreset()
{
    return false;
}
std::vector<std::string> PresetBrowserController::GetBankNames(int, int, std::optional<std::int32_t>)
{
    return {};
}
PresetBrowserController::Submenu PresetBrowserController::GetPresetInfoSubmenu(bool)
{
    return {};
}
void PresetBrowserController::SetCurrentPresetFavorite(bool) {}
int PresetBrowserController::GetActiveFiltersCount() const
{
    return 0;
}
void PresetBrowserController::ResetFilters(bool refresh)
{
    ClearFilterSelections(refresh);
}
bool PresetBrowserController::FollowsToolbarSelection() const
{
    return false;
}
void PresetBrowserController::FollowToolbarSelection(bool) {}
void PresetBrowserController::OnFavoriteDisplayed(bool) {}

}  // namespace Velmara::JuceVelmaraLib

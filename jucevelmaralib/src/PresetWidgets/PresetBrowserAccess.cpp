/*
 * Leads from a builder or a preset manager to the browser objects a widget needs, with
 * std::runtime_error where a required one is absent. The manager's general controller is checked
 * by the manager's own throwing getter, while the database's controller is recognised by its type.
 * The functions that start from a builder check the manager before anything is asked of it.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

// The manager's browser controller when it is the preset database's, else null.
PresetBrowserController* DatabaseBrowserOf(const IPresetManager& manager)
{
    // The cast gives null both for no controller and for one of another class, so callers cannot
    // tell the two apart.
    return dynamic_cast<PresetBrowserController*>(manager.GetPresetBrowserController());
}

}  // namespace

IPresetManager& RequirePresetBrowser(const DeclarativeUI::UIBuilder& builder)
{
    IPresetManager* manager = builder.GetPresetManager();
    if (!manager)
        throw std::runtime_error(kNoPresetBrowserController);
    // Called only for its exception; the result is dropped.
    manager->GetPresetBrowserControllerOrThrow();
    return *manager;
}

PresetBrowserController& RequireDatabaseBrowser(const IPresetManager& manager)
{
    PresetBrowserController* browser = DatabaseBrowserOf(manager);
    if (browser == nullptr)
        throw std::runtime_error(kNoPresetBrowserController);
    return *browser;
}

IPlaylistController& RequirePlaylistController(const IPresetManager& manager)
{
    // A controller of another kind passes this call and fails below, on the null playlist
    // controller.
    manager.GetPresetBrowserControllerOrThrow();
    PresetBrowserController* browser = DatabaseBrowserOf(manager);
    IPlaylistController* playlists = browser != nullptr ? browser->GetPlaylistController() : nullptr;
    if (playlists == nullptr)
        throw std::runtime_error(kNoPlaylistController);
    return *playlists;
}

PlaylistAccess RequirePlaylists(const DeclarativeUI::UIBuilder& builder)
{
    IPresetManager& manager = RequirePresetBrowser(builder);
    PresetBrowserController* browser = DatabaseBrowserOf(manager);
    // Nulls are passed on instead of thrown, so callers must test both pointers; playlists is null
    // whenever browser is.
    return {manager, browser, browser != nullptr ? browser->GetPlaylistController() : nullptr};
}

}  // namespace Velmara::JuceVelmaraLib

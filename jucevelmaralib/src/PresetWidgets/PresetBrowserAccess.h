#pragma once

namespace Velmara::JuceVelmaraLib {

class IPlaylistController;
class IPresetManager;
class PresetBrowserController;

namespace DeclarativeUI {
class UIBuilder;
}

// The builder's preset manager, for a widget that asks it for the preset browser controller
// whenever it needs it. Without a manager, or with a manager that holds no controller, throws
// std::runtime_error kNoPresetBrowserController: the element's creator fails the build.
IPresetManager& RequirePresetBrowser(const DeclarativeUI::UIBuilder& builder);

// The manager's browser controller when it is the preset database's; otherwise throws
// std::runtime_error kNoPresetBrowserController.
PresetBrowserController& RequireDatabaseBrowser(const IPresetManager& manager);

// The playlist controller of the manager's preset browser controller. A manager without a database
// browser controller, or one that holds no playlist controller, throws std::runtime_error
// kNoPlaylistController.
inline constexpr const char* kNoPlaylistController =
    "The preset Browser Controller has no playlist controller";
IPlaylistController& RequirePlaylistController(const IPresetManager& manager);

// What the playlist widgets work with: the manager, its browser controller when it is the preset
// database's (else null) and that controller's playlist controller (null when none).
struct PlaylistAccess {
    IPresetManager& manager;
    PresetBrowserController* browser = nullptr;
    IPlaylistController* playlists = nullptr;
};

// RequirePresetBrowser, with the playlist controller.
PlaylistAccess RequirePlaylists(const DeclarativeUI::UIBuilder& builder);

}  // namespace Velmara::JuceVelmaraLib

#pragma once

namespace Velmara::JuceVelmaraLib {

class IPresetManager;

namespace DeclarativeUI {
class UIBuilder;
}

// The builder's preset manager, for a widget that asks it for the preset browser controller
// whenever it needs it. Without a manager, or with a manager that holds no controller, throws
// std::runtime_error kNoPresetBrowserController: the element's creator fails the build.
IPresetManager& RequirePresetBrowser(const DeclarativeUI::UIBuilder& builder);

}  // namespace Velmara::JuceVelmaraLib

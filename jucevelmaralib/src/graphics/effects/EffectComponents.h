#pragma once

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class ComponentFactory;
}

// Adds the elements "shadower", "glower" and the OpenGL library's "blurable-component", "led" and
// "opengl-smartcomponent" to a builder's component factory, and the reader of every widget's "fx"
// attributes (ComponentFXStack).
void RegisterEffectComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib

#pragma once

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class SmartComponent;
}

// Whether the component's view draws it through a live OpenGL context (its RenderOpenGL shows);
// otherwise it paints in software only.
bool RendersThroughOpenGL(const DeclarativeUI::SmartComponent& component);

}  // namespace Velmara::JuceVelmaraLib

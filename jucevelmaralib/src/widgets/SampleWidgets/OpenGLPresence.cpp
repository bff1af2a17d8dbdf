/*
 * Asks the component for its render context on every call; a component without one counts as not
 * rendering through OpenGL.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/OpenGLPresence.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib {

bool RendersThroughOpenGL(const DeclarativeUI::SmartComponent& component)
{
    const IOpenGLRenderContext* context = component.GetRenderContext();
    return context != nullptr && context->HasOpenGLContext();
}

}  // namespace Velmara::JuceVelmaraLib

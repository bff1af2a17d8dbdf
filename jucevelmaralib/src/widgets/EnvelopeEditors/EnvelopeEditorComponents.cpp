#include "jucevelmaralib/src/widgets/EnvelopeEditors/EnvelopeEditorComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterEnvelopeEditorComponents(DeclarativeUI::ComponentFactory& factory)
{
    (void)factory;
}

}  // namespace Velmara::JuceVelmaraLib

#include "jucevelmaralib/src/widgets/EnvelopeEditors/EnvelopeEditorComponents.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"

namespace Velmara::JuceVelmaraLib {

void RegisterEnvelopeEditorComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("multisegment", &BasicMultiPointEnvelopEditor::Create);
}

}  // namespace Velmara::JuceVelmaraLib

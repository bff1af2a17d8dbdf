#include "jucevelmaralib/src/widgets/EnvelopeEditors/EnvelopeEditorComponents.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LoopableMultipointEnvelopEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteCurveEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ParamDataFunctionEditor.h"

namespace Velmara::JuceVelmaraLib {

void RegisterEnvelopeEditorComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("adsrenvelope", &ADSREnvelope::Create);
    factory.Register("multisegment", &BasicMultiPointEnvelopEditor::Create);
    factory.Register("notecurveeditor", &NoteCurveEditor::Create);
    factory.Register("loopablemultisegment", &LoopableMultipointEnvelopEditor::Create);
    factory.Register("paramdata-functioneditor", &ParamDataFunctionEditor::Create);
}

}  // namespace Velmara::JuceVelmaraLib

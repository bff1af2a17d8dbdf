/*
 * Binds the element names of the envelope editors to the static Create functions that build them,
 * so that a ComponentFactory can make an editor from its name. The factory belongs to the caller
 * and is just filled here.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/EnvelopeEditorComponents.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicCurveEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/CopyBlockComponent.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LoopableMultipointEnvelopEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegRegenDrawingFeature.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteCurveEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ParamDataFunctionEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/VelocityCurveEditor.h"

namespace Velmara::JuceVelmaraLib {

// The strings are the keys of the lookup and independent of the class names, so renaming a class
// leaves them alone, while changing a string changes the element name itself.
void RegisterEnvelopeEditorComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("adsrenvelope", &ADSREnvelope::Create);
    factory.Register("basiccurveeditor", &BasicCurveEditor::Create);
    factory.Register("copyblockcomp", &CopyBlockComponent::Create);
    factory.Register("velocitycurveeditor", &VelocityCurveEditor::Create);
    factory.Register("multisegment", &BasicMultiPointEnvelopEditor::Create);
    factory.Register("notecurveeditor", &NoteCurveEditor::Create);
    factory.Register("loopablemultisegment", &LoopableMultipointEnvelopEditor::Create);
    factory.Register("paramdata-functioneditor", &ParamDataFunctionEditor::Create);
    // Both regen names wrap an editor that is also registered by itself above; each template
    // argument gives a Create of its own.
    factory.Register("msegregen-envelope", &MsegRegenDrawingFeature<BasicMultiPointEnvelopEditor>::Create);
    factory.Register("msegregen-loopable-envelope",
                     &MsegRegenDrawingFeature<LoopableMultipointEnvelopEditor>::Create);
}

}  // namespace Velmara::JuceVelmaraLib

#include "jucevelmaralib/src/widgets/SmallEditors/SmallEditorComponents.h"

#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeEditor.h"
#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeMixer.h"
#include "jucevelmaralib/src/widgets/SmallEditors/Histogram.h"
#include "jucevelmaralib/src/widgets/SmallEditors/ModulationCurve.h"
#include "jucevelmaralib/src/widgets/SmallEditors/RhythmicPatternEditor.h"
#include "jucevelmaralib/src/widgets/SmallEditors/Ribbon.h"
#include "jucevelmaralib/src/widgets/SmallEditors/StepSequencer.h"
#include "jucevelmaralib/src/widgets/SmallEditors/TranceGateSequencerEditor.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSmallEditorComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("envelopeeditor", &EnvelopeEditor::Create);
    factory.Register("envelopemixer", &EnvelopeMixer::Create);
    factory.Register("histogram", &Histogram::Create);
    factory.Register("modulation-curve", &ModulationCurve::Create);
    factory.Register("rhythmic-pattern-editor", &RhythmicPatternEditor::Create);
    factory.Register("ribbon", &Ribbon::Create);
    factory.Register("step-sequencer", &StepSequencer::Create);
    factory.Register("trance-gate-sequencer-editor", &TranceGateSequencerEditor::Create);
}

}  // namespace Velmara::JuceVelmaraLib

#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWidgetsComponents.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/SampleMarker.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWaveformViewer.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSampleWidgetsComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("sampleviewer", SampleViewer::Create);
    factory.Register("samplewaveformviewer", SampleWaveformViewer::Create);
    factory.Register("samplemarker", SampleMarker::Create);
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Ties the element names of GUI files to the functions that create the sample widgets. It only
 * fills the factory it is given: no widget is built here, and a Create function runs later, when
 * the factory is asked for its element. The call therefore has to come before a GUI file that uses
 * one of these names is built.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWidgetsComponents.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/CreativeSamplerVisualizer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/DiscreteSampleViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/OrgellaWaveDrawer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/ParamLabel.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleLoader.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleMarker.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWaveformViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SyncedTimeRuler.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRuler.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoSystemDisplay.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoSystemDisplayList.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveformDisplay.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/ZoomRuler.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSampleWidgetsComponents(DeclarativeUI::ComponentFactory& factory)
{
    // The string is the element name as markup spells it, for example <sampleviewer title="V"
    // .../>, so changing one breaks the GUI files that use it. Hyphens are part of a name:
    // "param-label" has one, "samplemarker" has none.
    factory.Register("sampleviewer", SampleViewer::Create);
    factory.Register("samplewaveformviewer", SampleWaveformViewer::Create);
    factory.Register("waveformdisplay", WaveformDisplay::Create);
    factory.Register("orgella-wavedrawer", OrgellaWaveDrawer::Create);
    factory.Register("param-label", ParamLabel::Create);
    factory.Register("discretesampleviewer", DiscreteSampleViewer::Create);
    factory.Register("creative-sampler-visualizer", CreativeSamplerVisualizer::Create);
    factory.Register("samplemarker", SampleMarker::Create);
    factory.Register("zoomruler", ZoomRuler::Create);
    factory.Register("timeruler", TimeRuler::Create);
    factory.Register("syncedtimeruler", SyncedTimeRuler::Create);
    factory.Register("undosystemdisplay", UndoSystemDisplay::Create);
    factory.Register("undosystemdisplaylist", UndoSystemDisplayList::Create);
    factory.Register("sampleloader", SampleLoader::Create);
}

}  // namespace Velmara::JuceVelmaraLib

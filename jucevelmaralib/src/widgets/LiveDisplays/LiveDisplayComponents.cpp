/*
 * Ties the element names of the live displays to the static Create functions that build them. One
 * call fills the caller's factory with ten entries; the functions are handed over, not called, so
 * no widget exists until the factory uses one. It keeps no state of its own.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDisplayComponents.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/CircularBandsViewer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/EQSpectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/EnvFollowerVisualizer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/FeedbackTracer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LoFiFilterScreen.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Oscilloscope.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/RemanenceOscilloscope.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamFeedbackTracer.h"

namespace Velmara::JuceVelmaraLib {

// The names mix underscores, hyphens and run-together words, so a name can't be worked out from
// its class. Oscilloscope.h supplies two of the widgets, the plain scope and the OpenGL one.
void RegisterLiveDisplayComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("spectrum", Spectrum::Create);
    factory.Register("filterscreen_lofi", LoFiFilterScreen::Create);
    factory.Register("eq_spectrum", EQSpectrum::Create);
    factory.Register("oscilloscope", Oscilloscope::Create);
    factory.Register("opengl_oscilloscope", OpenGLOscilloscope::Create);
    factory.Register("remanence-oscilloscope", RemanenceOscilloscope::Create);
    factory.Register("feedbacktracer", FeedbackTracer::Create);
    factory.Register("streamfeedbacktracer", StreamFeedbackTracer::Create);
    factory.Register("env-follower-visualizer", EnvFollowerVisualizer::Create);
    factory.Register("circular-bands-view", CircularBandsViewer::Create);
}

}  // namespace Velmara::JuceVelmaraLib

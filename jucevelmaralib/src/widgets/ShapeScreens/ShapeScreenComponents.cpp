/*
 * Connects the element names used in layouts with the Create functions of the shape screens. It
 * builds no screen itself: it hands the factory a name and a function for each, and the factory
 * can call that function later. Registration therefore has to happen before a layout using these
 * names is built. A new screen needs its header included above and one line in the function below.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/ShapeScreenComponents.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/AmountShapeScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveEditor.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveSmallView.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/DistortionScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/LfoShapeScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandEQ.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEQ.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ReverbScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/BiquadScreens.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/ClusterFilterScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/EffectScreens.h"

namespace Velmara::JuceVelmaraLib {

void RegisterShapeScreenComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("param-eq", &ParamEQ::Create);
    // The one entry that passes a third argument; the others leave it at its default.
    factory.Register("multibandeq", &MultiBandEQ::Create, true);
    factory.Register("distortion-screen", &DistortionScreen::Create);
    factory.Register("curve-small-view", &CurveSmallView::Create);
    factory.Register("curve-editor", &CurveEditor::Create);
    factory.Register("reverb-screen", &ReverbScreen::Create);
    // Create is a static member function, so the name with or without & gives the same pointer.
    // The strings are what layouts refer to: renaming a class leaves them alone, while changing a
    // string breaks the layouts that use it.
    factory.Register("filterscreen_multimode", MultiModeBiquadScreen::Create);
    factory.Register("filterscreen_sev", SevFilterScreen::Create);
    factory.Register("filterscreen_rk20", Rk20FilterScreen::Create);
    factory.Register("filterscreen_surgeon", SurgeonFilterScreen::Create);
    factory.Register("filterscreen_cluster", ClusterFilterScreen::Create);
    factory.Register("filterscreen_comb", CombFilterScreen::Create);
    factory.Register("filterscreen_formant", FormantFilterScreen::Create);
    factory.Register("filterscreen_phaser", PhaserFilterScreen::Create);
    factory.Register("filterscreen_ripple", RippleFilterScreen::Create);
    factory.Register("filterscreen_rage", RageFilterScreen::Create);
    factory.Register("filterscreen_reverb", ReverbFilterScreen::Create);
    factory.Register("lfoscreen", LfoShapeScreen::Create);
    factory.Register("grainshapescreen", GrainShapeScreen::Create);
    factory.Register("trancegateshapescreen", TranceGateShapeScreen::Create);
}

}  // namespace Velmara::JuceVelmaraLib

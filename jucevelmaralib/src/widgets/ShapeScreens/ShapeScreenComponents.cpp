#include "jucevelmaralib/src/widgets/ShapeScreens/ShapeScreenComponents.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/CurveSmallView.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/DistortionScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandEQ.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEQ.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ReverbScreen.h"

namespace Velmara::JuceVelmaraLib {

void RegisterShapeScreenComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("param-eq", &ParamEQ::Create);
    factory.Register("multibandeq", &MultiBandEQ::Create, true);
    factory.Register("distortion-screen", &DistortionScreen::Create);
    factory.Register("curve-small-view", &CurveSmallView::Create);
    factory.Register("reverb-screen", &ReverbScreen::Create);
}

}  // namespace Velmara::JuceVelmaraLib

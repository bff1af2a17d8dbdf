/*
 * Binds six element names to the static Create functions of the pad, pin, vocal filter, matrix and
 * cable widgets, so that the given factory can build them by name. No state is kept here; each
 * call writes only to the factory passed in.
 */
#include "jucevelmaralib/src/widgets/Pads/PadComponents.h"

#include "jucevelmaralib/src/widgets/Pads/CableManager.h"
#include "jucevelmaralib/src/widgets/Pads/MatrixHighlight.h"
#include "jucevelmaralib/src/widgets/Pads/MatrixLine.h"
#include "jucevelmaralib/src/widgets/Pads/VocalFilterComponentXY.h"
#include "jucevelmaralib/src/widgets/Pads/XYPad.h"
#include "jucevelmaralib/src/widgets/Pads/XYParameterPin.h"

namespace Velmara::JuceVelmaraLib {

void RegisterPadComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("xypad", XYPad::Create);
    factory.Register("xyparameterpin", XYParameterPin::Create);
    factory.Register("vocalfilter", VocalFilterComponentXY::Create);
    factory.Register("matrixline", MatrixLine::Create);
    factory.Register("matrixhighlight", MatrixHighlight::Create);
    factory.Register("cablemanager", CableManager::Create);
}

}  // namespace Velmara::JuceVelmaraLib

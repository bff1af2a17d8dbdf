#include "jucevelmaralib/src/DeclarativeUI/Signals/ConnectThroughAdapter.h"

// The adapted connections from the signals of these signatures.

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

using Signatures::String;

template VELMARA_SIGNAL_CONNECT(void(int, float));
template bool ConnectFromSignal<void(int, float)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(double));
template bool ConnectFromSignal<void(double)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(double, double));
template bool ConnectFromSignal<void(double, double)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(double, int));
template bool ConnectFromSignal<void(double, int)>(const AdaptedConnection&);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

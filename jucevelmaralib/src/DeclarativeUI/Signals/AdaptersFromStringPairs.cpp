#include "jucevelmaralib/src/DeclarativeUI/Signals/ConnectThroughAdapter.h"

// The adapted connections from the signals of these signatures.

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

using Signatures::String;

template VELMARA_SIGNAL_CONNECT(void(String, double));
template bool ConnectFromSignal<void(String, double)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(String, String, String));
template bool ConnectFromSignal<void(String, String, String)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(String, String, int));
template bool ConnectFromSignal<void(String, String, int)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(String, String, double));
template bool ConnectFromSignal<void(String, String, double)>(const AdaptedConnection&);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

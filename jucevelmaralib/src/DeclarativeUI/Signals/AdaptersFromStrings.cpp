#include "jucevelmaralib/src/DeclarativeUI/Signals/ConnectThroughAdapter.h"

// The adapted connections from the signals of these signatures.

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

using Signatures::String;

template VELMARA_SIGNAL_CONNECT(void(String));
template bool ConnectFromSignal<void(String)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(String, String));
template bool ConnectFromSignal<void(String, String)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(String, int));
template bool ConnectFromSignal<void(String, int)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(String, int, int));
template bool ConnectFromSignal<void(String, int, int)>(const AdaptedConnection&);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

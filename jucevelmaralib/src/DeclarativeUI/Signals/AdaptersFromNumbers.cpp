#include "jucevelmaralib/src/DeclarativeUI/Signals/ConnectThroughAdapter.h"

// The adapted connections from the signals of these signatures.

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

using Signatures::String;

template VELMARA_SIGNAL_CONNECT(void());
template bool ConnectFromSignal<void()>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(int));
template bool ConnectFromSignal<void(int)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(int, int));
template bool ConnectFromSignal<void(int, int)>(const AdaptedConnection&);
template VELMARA_SIGNAL_CONNECT(void(int, int, int));
template bool ConnectFromSignal<void(int, int, int)>(const AdaptedConnection&);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

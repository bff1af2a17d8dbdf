#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Connects a signal to a slot of any connectable signature through the slot text's argument list.
class SignalAdapters : public ISignalAdapters {
public:
    bool ConnectAdapted(const AdaptedConnection& request) const override;
};

// The adapted connections from a signal of the signature, over the slot's signature; instantiated
// for the sixteen signal signatures in the AdaptersFrom*.cpp files.
template <typename SignalSig>
bool ConnectFromSignal(const AdaptedConnection& request);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

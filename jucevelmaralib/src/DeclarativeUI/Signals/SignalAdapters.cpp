#include "jucevelmaralib/src/DeclarativeUI/Signals/SignalAdapters.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

bool SignalAdapters::ConnectAdapted(const AdaptedConnection& request) const
{
    // The connector has refused signal kinds without a signature.
    return DispatchOnSignature(request.signal.kind,
                               [&]<typename SignalSig>(std::type_identity<SignalSig>) {
                                   return ConnectFromSignal<SignalSig>(request);
                               })
        .value_or(false);
}

const ISignalAdapters& DefaultSignalAdapters()
{
    static const SignalAdapters adapters;
    return adapters;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Creates (or re-creates) a widget's signal and registers it under its name, for the signals a
// widget makes only when a connection asks for them.
template <typename Sig>
void CreateSignal(Signals& registry, const std::string& name,
                  std::unique_ptr<boost::signals2::signal<Sig>>& signal)
{
    signal = std::make_unique<boost::signals2::signal<Sig>>();
    registry.RegisterSignal<Sig>(name, signal.get());
}

// Emits the signal when it was created.
template <typename Signal, typename... Args>
void EmitIfCreated(const std::unique_ptr<Signal>& signal, Args... args)
{
    if (signal)
        (*signal)(args...);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include "basictools/log/LoggedCall.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::ButtonSignals {

// Emits a signal that a connection asked for; nothing otherwise.
template <typename Sig, typename... Args>
void Fire(const std::unique_ptr<boost::signals2::signal<Sig>>& signal, Args... args)
{
    if (signal)
        (*signal)(args...);
}

// Creates the signal on its first request and registers it under the name.
template <typename Sig>
bool Make(DeclarativeUI::Signals& signals, const std::string& name,
          std::unique_ptr<boost::signals2::signal<Sig>>& signal)
{
    if (!signal)
        signal = std::make_unique<boost::signals2::signal<Sig>>();
    signals.RegisterSignal(name, signal.get());
    return true;
}

// A slot body whose exceptions are logged on "gui" under the slot's name.
template <typename Sig, typename F>
void RegisterLoggedSlot(DeclarativeUI::Slots& slots, const std::string& name, F body)
{
    slots.RegisterSlot<Sig>(
        name, [name, body](auto... args) { CallLogged("gui", name.c_str(), [&] { body(args...); }); });
}

}  // namespace Velmara::JuceVelmaraLib::ButtonSignals

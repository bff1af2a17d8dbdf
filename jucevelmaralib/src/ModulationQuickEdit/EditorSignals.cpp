/*
 * Creates an editor's int signals when they are first requested by name and forwards emissions to
 * those that exist. Names are split by signature, and each signature has its own map.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/EditorSignals.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

namespace Velmara::JuceVelmaraLib {

namespace {

template <typename Sig>
void Make(DeclarativeUI::Signals& registry, const std::string& name,
          std::map<std::string, std::unique_ptr<boost::signals2::signal<Sig>>>& signals)
{
    auto& signal = signals[name];
    // A repeated request keeps the existing signal, and with it the connections already made.
    if (signal)
        return;
    signal = std::make_unique<boost::signals2::signal<Sig>>();
    // The registry gets a raw pointer; the map keeps ownership, and the signal's address survives
    // later insertions.
    registry.RegisterSignal<Sig>(name, signal.get());
}

}  // namespace

EditorSignals::EditorSignals(DeclarativeUI::Signals& registry, std::set<std::string> oneInt,
                             std::set<std::string> twoInts)
    : mRegistry(registry), mOneIntNames(std::move(oneInt)), mTwoIntNames(std::move(twoInts))
{}

bool EditorSignals::Register(const std::string& name)
{
    if (mOneIntNames.contains(name))
        Make(mRegistry, name, mOneInt);
    else if (mTwoIntNames.contains(name))
        Make(mRegistry, name, mTwoInts);
    else
        return false;
    return true;
}

void EditorSignals::Emit(const std::string& name, int value)
{
    // Uses find, because operator[] would insert a null pointer for an unrequested name and the
    // call would dereference it.
    if (const auto found = mOneInt.find(name); found != mOneInt.end())
        (*found->second)(value);
}

void EditorSignals::Emit(const std::string& name, int first, int second)
{
    if (const auto found = mTwoInts.find(name); found != mTwoInts.end())
        (*found->second)(first, second);
}

}  // namespace Velmara::JuceVelmaraLib

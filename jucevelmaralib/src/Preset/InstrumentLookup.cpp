#include "jucevelmaralib/src/Preset/InstrumentLookup.h"

#include <atomic>

namespace Velmara::JuceVelmaraLib {
namespace {

const IInstrumentLookup kUnregistered;
std::atomic<const IInstrumentLookup*> gInstalled{nullptr};

}  // namespace

const IInstrumentLookup& Instruments()
{
    const IInstrumentLookup* installed = gInstalled.load(std::memory_order_acquire);
    return installed ? *installed : kUnregistered;
}

void InstallInstrumentLookup(const IInstrumentLookup* lookup)
{
    gInstalled.store(lookup, std::memory_order_release);
}

std::string InstrumentLogName(int product)
{
    return Instruments().GetInstrumentName(product).value_or(std::to_string(product));
}

}  // namespace Velmara::JuceVelmaraLib

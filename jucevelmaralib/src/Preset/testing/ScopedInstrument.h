/*
 * Ties changes to global product and bank registrations to the lifetime of local objects.
 * Constructors make the change and destructors undo it, so a test that returns early, for instance
 * through a failed ASSERT, still cleans up.
 */
#pragma once

// Test support: products registered for one test (the control center registers none).

#include "jucevelmaralib/src/Preset/FactoryBankNameRegistry.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Velmara::JuceVelmaraLib::Testing {

class ScopedInstrument {
public:
    ScopedInstrument(std::int32_t id, InstrumentInfo info) : mId(id)
    {
        InstrumentRegistry::Register(id, std::move(info));
    }
    ~ScopedInstrument() { InstrumentRegistry::Unregister(mId); }
    // A copy would unregister the same id a second time, possibly while the other object still
    // needs it.
    ScopedInstrument(const ScopedInstrument&) = delete;
    ScopedInstrument& operator=(const ScopedInstrument&) = delete;

private:
    std::int32_t mId;
};

class ScopedCurrentProduct {
public:
    explicit ScopedCurrentProduct(std::int32_t id) { SetCurrentProductId(id); }
    // Sets the id to 0 instead of restoring the previous one, so an inner scope doesn't bring back
    // the product of an outer one.
    ~ScopedCurrentProduct() { SetCurrentProductId(0); }
    ScopedCurrentProduct(const ScopedCurrentProduct&) = delete;
    ScopedCurrentProduct& operator=(const ScopedCurrentProduct&) = delete;
};

// A factory bank name offered for one test.
class ScopedFactoryBank {
public:
    explicit ScopedFactoryBank(std::string name) : mName(std::move(name))
    {
        // Uses the member because the parameter has already been moved from.
        FactoryBankNameRegistry::Add(mName);
    }
    ~ScopedFactoryBank() { FactoryBankNameRegistry::Remove(mName); }
    ScopedFactoryBank(const ScopedFactoryBank&) = delete;
    ScopedFactoryBank& operator=(const ScopedFactoryBank&) = delete;

private:
    std::string mName;
};

}  // namespace Velmara::JuceVelmaraLib::Testing

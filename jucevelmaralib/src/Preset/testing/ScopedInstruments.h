#pragma once

// Test support: a few products installed as the instrument lookup for one test.

#include "jucevelmaralib/src/Preset/InstrumentLookup.h"

#include <map>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

struct FakeProduct {
    std::string name;
    std::string version;
    int slots = 0;  // a multi-slot instrument when not 0
    bool effect = false;
};

// The preset host (60, two slots "_Slot1_", "_Slot2_", version "1.2.3"), two instruments (16
// "Piano" "2.0.0", 17 "Keys" "3.1.0") and an effect (43 "Room" "1.0.0") while it lives.
class ScopedInstruments : public IInstrumentLookup {
public:
    ScopedInstruments()
    {
        products = {{kPresetHostProduct, {"Host", "1.2.3", 2, false}},
                    {16, {"Piano", "2.0.0", 0, false}},
                    {17, {"Keys", "3.1.0", 0, false}},
                    {43, {"Room", "1.0.0", 0, true}}};
        InstallInstrumentLookup(this);
    }
    ~ScopedInstruments() override { InstallInstrumentLookup(nullptr); }
    ScopedInstruments(const ScopedInstruments&) = delete;
    ScopedInstruments& operator=(const ScopedInstruments&) = delete;

    int CurrentProductId() const override { return currentProduct; }
    bool IsMultiPartInstrument(int product) const override
    {
        return Find(product) && Find(product)->slots > 0;
    }
    bool IsEffect(int product) const override { return Find(product) && Find(product)->effect; }
    int GetSlotCount(int product) const override { return Find(product) ? Find(product)->slots : 0; }
    std::optional<std::string> GetSlotPrefix(int slot, int product) const override
    {
        if (!IsMultiPartInstrument(product))
            return std::nullopt;
        return slot == 0 ? std::string() : "_Slot" + std::to_string(slot) + "_";
    }
    std::optional<std::string> GetInstrumentVersion(int product) const override
    {
        return Text(product, &FakeProduct::version);
    }
    std::optional<std::string> GetInstrumentName(int product) const override
    {
        return Text(product, &FakeProduct::name);
    }
    std::optional<std::string> GetDisplayName(int product) const override
    {
        return Text(product, &FakeProduct::name);
    }
    std::optional<std::string> GetFactoryBankName(int product) const override
    {
        return Text(product, &FakeProduct::name);
    }
    std::optional<Variations> GetVariations(int product) const override
    {
        const auto found = variations.find(product);
        return found == variations.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<int, FakeProduct> products;
    std::map<int, Variations> variations;
    int currentProduct = 0;

private:
    const FakeProduct* Find(int product) const
    {
        const auto found = products.find(product);
        return found == products.end() ? nullptr : &found->second;
    }
    std::optional<std::string> Text(int product, std::string FakeProduct::*field) const
    {
        const FakeProduct* found = Find(product);
        if (!found || (found->*field).empty())
            return std::nullopt;
        return found->*field;
    }
};

}  // namespace Velmara::JuceVelmaraLib::Testing

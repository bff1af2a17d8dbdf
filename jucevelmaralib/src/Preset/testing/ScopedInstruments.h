/*
 * Registers a fixed group of products on construction and unregisters them on destruction. It
 * keeps its own copy of each record, which serves both as the list of ids to unregister and as the
 * base for later changes to a product.
 */
#pragma once

// Test support: the preset host and a few products registered for one test.

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// The preset host (60 "Host" 1.2.3, two slots "_Slot1_", "_Slot2_"), two instruments (16 "Piano"
// 2.0.0, 17 "Keys" 3.1.0) and an effect (43 "Room" 1.0.0); versions read "<major>.<minor>.<patch>.0".
class ScopedInstruments {
public:
    ScopedInstruments()
    {
        Add(kPresetHostProduct, "Host", {1, 2, 3}, 2, 0);
        Add(16, "Piano", {2, 0, 0}, 0, 0);
        Add(17, "Keys", {3, 1, 0}, 0, 0);
        Add(43, "Room", {1, 0, 0}, 0, kEffectCategory);
    }
    ~ScopedInstruments()
    {
        for (const auto& entry : mProducts)
            InstrumentRegistry::Unregister(entry.first);
        // Done whether or not the test chose a current product, so the choice can't carry over
        // into the next test.
        SetCurrentProductId(0);
    }
    ScopedInstruments(const ScopedInstruments&) = delete;
    ScopedInstruments& operator=(const ScopedInstruments&) = delete;

    void SetCurrentProduct(std::int32_t id) { SetCurrentProductId(id); }
    void SetVariations(std::int32_t id, std::vector<std::string> names, std::string parameter)
    {
        // at throws std::out_of_range for an id this object didn't add. The stored copy is edited
        // and then registered again, so fields set earlier, such as name and version, are kept.
        InstrumentInfo& info = mProducts.at(id);
        info.VariationNames = std::move(names);
        info.VariationParameter = std::move(parameter);
        InstrumentRegistry::Register(id, info);
    }

private:
    void Add(std::int32_t id, const std::string& name, std::array<std::int32_t, 3> version,
             std::int32_t parts, std::int32_t category)
    {
        InstrumentInfo info;
        info.ProductName = name;
        info.InstrumentName = name;
        info.DisplayName = name;
        info.Version = version;
        info.PartCount = parts;
        // Derived from the part count: the host with its 2 slots is multi-part, the other three
        // with 0 are not.
        info.MultiPart = parts > 0;
        info.Category = category;
        mProducts[id] = info;
        InstrumentRegistry::Register(id, info);
    }

    std::map<std::int32_t, InstrumentInfo> mProducts;
};

}  // namespace Velmara::JuceVelmaraLib::Testing

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What the preset operations ask about products: the running product, slot layouts and names,
// versions and folder names. The default answers are those of a product nobody registered, which
// is what the control center sees; the instrument registry installs itself over them.
class IInstrumentLookup {
public:
    virtual ~IInstrumentLookup() = default;

    // The product the program runs as (0 when it sets none).
    virtual int CurrentProductId() const { return 0; }
    virtual bool IsMultiPartInstrument(int /*product*/) const { return false; }
    virtual bool IsEffect(int /*product*/) const { return false; }
    virtual int GetSlotCount(int /*product*/) const { return 0; }
    // The parameter-name prefix of a slot (slot 0, the whole preset, has the empty one); nothing
    // for a product without slot naming.
    virtual std::optional<std::string> GetSlotPrefix(int /*slot*/, int /*product*/) const
    {
        return std::nullopt;
    }
    virtual std::optional<std::string> GetInstrumentVersion(int /*product*/) const { return std::nullopt; }
    virtual std::optional<std::string> GetInstrumentName(int /*product*/) const { return std::nullopt; }
    virtual std::optional<std::string> GetDisplayName(int /*product*/) const { return std::nullopt; }
    // The product's variation names and the parameter that selects one; nothing without variations.
    struct Variations {
        std::vector<std::string> names;
        std::string parameter;
    };
    virtual std::optional<Variations> GetVariations(int /*product*/) const { return std::nullopt; }
    // The folder name of the product's presets under the presets folders.
    virtual std::optional<std::string> GetFactoryBankName(int /*product*/) const { return std::nullopt; }
};

// The preset host: its multi presets hold two slots named "_Slot1_" and "_Slot2_".
inline constexpr int kPresetHostProduct = 60;

// The installed lookup, else the default one. The installer keeps the object alive while it is
// installed; installing happens at start-up (or in a test), before preset operations run.
const IInstrumentLookup& Instruments();
void InstallInstrumentLookup(const IInstrumentLookup* lookup);

// The name for log texts: the registry's name, else the number.
std::string InstrumentLogName(int product);

}  // namespace Velmara::JuceVelmaraLib

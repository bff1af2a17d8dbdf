#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What the preset code knows of one product (instrument or effect).
struct InstrumentInfo {
    std::string ProductName{};
    std::string InstrumentName{};
    std::string ResourceFolderName{};
    std::array<std::int32_t, 3> Version{};  // major, minor, patch
    std::uint32_t BuildNumber = 0;          // 65535: development build
    std::string Slug{};
    std::int32_t Category = 0;  // 9: effect
    std::int32_t SubCategory = 0;
    std::int32_t PresetMode = 0;  // 0 single, 1 multi, 2 both
    std::int32_t PartCount = 0;
    std::unordered_map<std::int32_t, std::string> SlotPrefixNames{};  // -1: template with ${N}, ${N+1}
    std::unordered_map<std::int32_t, std::string> PartNames{};
    bool MultiPart = false;
    bool SampleBased = false;
    std::string DisplayName{};
    // The text of the preset toolbar's banner.
    std::string BannerText{};
    std::string PresetFolderName{};
    std::vector<std::string> VariationNames{};
    std::string VariationParameter{};
};

struct InstrumentVariations {
    std::vector<std::string> names;
    std::string parameter;  // the preset parameter whose normalised value selects the variation
};

constexpr std::int32_t kPresetHostProduct = 60;
constexpr std::int32_t kEffectCategory = 9;

// The running product's id; 0 in the control center, which never sets it.
std::int32_t CurrentProductId();
void SetCurrentProductId(std::int32_t id);

// The process-wide table of products by id. The control center registers none, so every lookup
// answers with its default; a lookup of an unknown non-zero id that logs writes
// "Instrument Id not found: <id>" on "internal". Safe from any thread.
class InstrumentRegistry {
public:
    static InstrumentRegistry& GetInstance();

    // Adds or replaces a product, or removes one (the lock is taken exclusively).
    static void Register(std::int32_t id, InstrumentInfo info);
    static void Unregister(std::int32_t id);

    static std::vector<std::int32_t> GetAllInstruments();
    static bool Contains(std::int32_t id);
    static bool IsEffect(std::int32_t id);
    static std::int32_t GetCategory(std::int32_t id);
    // 0 for id 0 and (logged) for an unknown id.
    static std::int32_t GetSubCategory(std::int32_t id);
    static std::int32_t GetMajorVersion(std::int32_t id);
    // Nothing for id 0 or an unknown id (logged).
    static std::optional<std::uint32_t> GetBuildNumber(std::int32_t id);
    static std::optional<std::string> GetInstrumentVersion(std::int32_t id);
    static std::optional<std::string> GetProductName(std::int32_t id);
    static std::optional<std::string> GetInstrumentName(std::int32_t id);
    static std::string GetInstrumentNameOrEmpty(std::int32_t id);
    static std::optional<std::string> GetDisplayName(std::int32_t id);
    static std::string GetDisplayNameOrEmpty(std::int32_t id);
    // "" for id 0 or an unknown id (logged).
    static std::string GetBannerText(std::int32_t id);
    // The display name the preset database stores in its Instruments and Variations rows.
    static std::optional<std::string> GetDatabaseDisplayName(std::int32_t id);
    static std::optional<std::string> GetPresetFolderName(std::int32_t id);
    static std::string GetPresetFolderNameOrEmpty(std::int32_t id);
    // The product's folder below the presets root: its preset folder name.
    static std::optional<std::string> GetFactoryBankName(std::int32_t id);
    static std::string GetApplicationPresetFolderName();
    static std::optional<std::string> GetResourceFolderName(std::int32_t id);
    static std::optional<std::string> GetSlug(std::int32_t id);
    static std::string GetInstrumentNameWithSuffix(std::int32_t id);
    static std::int32_t FindInstrument(const std::string& folderName);
    static std::int32_t GetPresetMode(std::optional<std::int32_t> id);
    static std::int32_t GetPartCount(std::int32_t id);
    static bool IsMultiPartInstrument(std::int32_t id);
    static bool IsSampleBased(std::int32_t id);
    static std::optional<InstrumentVariations> GetVariations(std::int32_t id);
    static std::optional<std::string> GetVariationName(std::int32_t id, std::uint32_t index);
    static std::string GetVariationNameOrEmpty(std::int32_t id, std::int32_t index);
    // (parameter-name prefix, part display name) of a part.
    static std::pair<std::string, std::string> GetSlotNaming(std::int32_t part, std::int32_t id);

    static bool IsCheckExempt(std::int32_t id);
    static std::pair<std::int32_t, std::int32_t> GetDefaultFxSelectors(std::int32_t id);

private:
    InstrumentRegistry() = default;

    // A copy of the product's record: nothing for id 0 (silently) or an unknown id (logged).
    static std::optional<InstrumentInfo> Find(std::int32_t id);

    mutable std::shared_mutex mMutex;
    std::unordered_map<std::int32_t, InstrumentInfo> mInstruments;
};

// The companion tables: created empty, never filled in the control center; readers lock them
// shared and look up or iterate themselves.
template <typename Table>
struct LockedTable {
    mutable std::shared_mutex mutex;
    Table table;
};

LockedTable<std::unordered_map<std::string, std::string>>& DeprecatedInstruments();
LockedTable<std::set<std::string>>& KnownBankNames();
LockedTable<std::unordered_map<std::int32_t, std::int32_t>>& CheckExemptProducts();
LockedTable<std::unordered_map<std::int32_t, std::pair<std::int32_t, std::int32_t>>>& DefaultFxSelectors();

}  // namespace Velmara::JuceVelmaraLib

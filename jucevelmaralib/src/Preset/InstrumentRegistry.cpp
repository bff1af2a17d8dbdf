#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"

#include <atomic>
#include <map>
#include <mutex>

namespace Velmara::JuceVelmaraLib {

namespace {

std::atomic<std::int32_t> gCurrentProductId{0};

using NamingTable = std::unordered_map<std::int32_t, std::string>;

// The table's entry for the part, else its -1 template with ${N} and ${N+1} expanded.
std::string ExpandNamingTemplate(const NamingTable& table, std::int32_t part)
{
    if (const auto exact = table.find(part); exact != table.end())
        return exact->second;
    const auto pattern = table.find(-1);
    if (pattern == table.end())
        return {};
    const std::map<std::string, std::string> constants{
        {"N", std::to_string(static_cast<std::uint32_t>(part))},
        {"N+1", std::to_string(static_cast<std::uint32_t>(part + 1))}};
    return stlutils::replace_constants(pattern->second, constants);
}

}  // namespace

std::int32_t CurrentProductId()
{
    return gCurrentProductId.load();
}

void SetCurrentProductId(std::int32_t id)
{
    gCurrentProductId.store(id);
}

InstrumentRegistry& InstrumentRegistry::GetInstance()
{
    static InstrumentRegistry registry;
    return registry;
}

void InstrumentRegistry::Register(std::int32_t id, InstrumentInfo info)
{
    InstrumentRegistry& registry = GetInstance();
    std::unique_lock lock(registry.mMutex);
    registry.mInstruments[id] = std::move(info);
}

void InstrumentRegistry::Unregister(std::int32_t id)
{
    InstrumentRegistry& registry = GetInstance();
    std::unique_lock lock(registry.mMutex);
    registry.mInstruments.erase(id);
}

std::optional<InstrumentInfo> InstrumentRegistry::Find(std::int32_t id)
{
    if (id == 0)
        return std::nullopt;
    {
        InstrumentRegistry& registry = GetInstance();
        std::shared_lock lock(registry.mMutex);
        if (const auto found = registry.mInstruments.find(id); found != registry.mInstruments.end())
            return found->second;
    }
    LOG_LOCATED(::ELogLevel::error, "internal", "Instrument Id not found: ", id);
    return std::nullopt;
}

std::vector<std::int32_t> InstrumentRegistry::GetAllInstruments()
{
    InstrumentRegistry& registry = GetInstance();
    std::shared_lock lock(registry.mMutex);
    std::vector<std::int32_t> ids;
    for (const auto& entry : registry.mInstruments)
        ids.push_back(entry.first);
    return ids;
}

bool InstrumentRegistry::Contains(std::int32_t id)
{
    InstrumentRegistry& registry = GetInstance();
    std::shared_lock lock(registry.mMutex);
    return registry.mInstruments.count(id) != 0;
}

bool InstrumentRegistry::IsEffect(std::int32_t id)
{
    const auto info = Find(id);
    return info && info->Category == kEffectCategory;
}

std::int32_t InstrumentRegistry::GetCategory(std::int32_t id)
{
    const auto info = Find(id);
    return info ? info->Category : 0;
}

std::int32_t InstrumentRegistry::GetSubCategory(std::int32_t id)
{
    const auto info = Find(id);
    return info ? info->SubCategory : 0;
}

std::optional<std::uint32_t> InstrumentRegistry::GetBuildNumber(std::int32_t id)
{
    const auto info = Find(id);
    if (!info)
        return std::nullopt;
    return info->BuildNumber;
}

std::int32_t InstrumentRegistry::GetMajorVersion(std::int32_t id)
{
    const auto info = Find(id);
    if (!info)
        return 0;
    return info->Version[0] == 0 ? 1 : info->Version[0];
}

std::optional<std::string> InstrumentRegistry::GetInstrumentVersion(std::int32_t id)
{
    const auto info = Find(id);
    if (!info)
        return std::nullopt;
    return std::to_string(info->Version[0]) + "." + std::to_string(info->Version[1]) + "." +
           std::to_string(info->Version[2]) + "." + std::to_string(info->BuildNumber);
}

std::optional<std::string> InstrumentRegistry::GetProductName(std::int32_t id)
{
    const auto info = Find(id);
    return info ? std::optional(info->ProductName) : std::nullopt;
}

std::optional<std::string> InstrumentRegistry::GetInstrumentName(std::int32_t id)
{
    const auto info = Find(id);
    return info ? std::optional(info->InstrumentName) : std::nullopt;
}

std::string InstrumentRegistry::GetInstrumentNameOrEmpty(std::int32_t id)
{
    return GetInstrumentName(id).value_or("");
}

std::optional<std::string> InstrumentRegistry::GetDisplayName(std::int32_t id)
{
    const auto info = Find(id);
    if (!info)
        return std::nullopt;
    return info->DisplayName.empty() ? info->InstrumentName : info->DisplayName;
}

std::string InstrumentRegistry::GetDisplayNameOrEmpty(std::int32_t id)
{
    return GetDisplayName(id).value_or("");
}

std::string InstrumentRegistry::GetBannerText(std::int32_t id)
{
    const auto info = Find(id);
    return info ? info->BannerText : std::string();
}

std::optional<std::string> InstrumentRegistry::GetDatabaseDisplayName(std::int32_t id)
{
    return GetDisplayName(id);
}

std::optional<std::string> InstrumentRegistry::GetPresetFolderName(std::int32_t id)
{
    const auto info = Find(id);
    if (!info)
        return std::nullopt;
    return info->PresetFolderName.empty() ? info->ProductName : info->PresetFolderName;
}

std::string InstrumentRegistry::GetPresetFolderNameOrEmpty(std::int32_t id)
{
    return GetPresetFolderName(id).value_or("");
}

std::optional<std::string> InstrumentRegistry::GetFactoryBankName(std::int32_t id)
{
    return GetPresetFolderName(id);
}

std::string InstrumentRegistry::GetApplicationPresetFolderName()
{
    return GetPresetFolderNameOrEmpty(CurrentProductId());
}

std::optional<std::string> InstrumentRegistry::GetResourceFolderName(std::int32_t id)
{
    const auto info = Find(id);
    return info ? std::optional(info->ResourceFolderName) : std::nullopt;
}

std::optional<std::string> InstrumentRegistry::GetSlug(std::int32_t id)
{
    const auto info = Find(id);
    return info ? std::optional(info->Slug) : std::nullopt;
}

std::string InstrumentRegistry::GetInstrumentNameWithSuffix(std::int32_t id)
{
    const auto info = Find(id);
    if (!info)
        return {};
    const std::string& product = info->ProductName;
    const std::size_t last = product.find_last_not_of("0123456789");
    if (last != std::string::npos && last != 0 && product[last] == 'V' && product[last - 1] == ' ')
        return info->InstrumentName + " V";
    return info->InstrumentName;
}

std::int32_t InstrumentRegistry::FindInstrument(const std::string& folderName)
{
    InstrumentRegistry& registry = GetInstance();
    std::shared_lock lock(registry.mMutex);
    for (const auto& [id, info] : registry.mInstruments) {
        const std::string& folder = info.PresetFolderName.empty() ? info.ProductName : info.PresetFolderName;
        if (folder == folderName)
            return id;
    }
    return 0;
}

std::int32_t InstrumentRegistry::GetPresetMode(std::optional<std::int32_t> id)
{
    if (!id)
        return 2;
    const auto info = Find(*id);
    return info ? info->PresetMode : 2;
}

std::int32_t InstrumentRegistry::GetPartCount(std::int32_t id)
{
    const auto info = Find(id);
    return info ? info->PartCount : 0;
}

bool InstrumentRegistry::IsMultiPartInstrument(std::int32_t id)
{
    const auto info = Find(id);
    return info && info->MultiPart;
}

bool InstrumentRegistry::IsSampleBased(std::int32_t id)
{
    const auto info = Find(id);
    return info && info->SampleBased;
}

std::optional<InstrumentVariations> InstrumentRegistry::GetVariations(std::int32_t id)
{
    const auto info = Find(id);
    if (!info)
        return std::nullopt;
    return InstrumentVariations{info->VariationNames, info->VariationParameter};
}

std::optional<std::string> InstrumentRegistry::GetVariationName(std::int32_t id, std::uint32_t index)
{
    const auto info = Find(id);
    if (!info)
        return std::nullopt;
    return index < info->VariationNames.size() ? info->VariationNames[index] : std::string();
}

std::string InstrumentRegistry::GetVariationNameOrEmpty(std::int32_t id, std::int32_t index)
{
    if (index < 0)
        return {};
    return GetVariationName(id, static_cast<std::uint32_t>(index)).value_or("");
}

std::pair<std::string, std::string> InstrumentRegistry::GetSlotNaming(std::int32_t part, std::int32_t id)
{
    if (id == kPresetHostProduct) {
        static const NamingTable prefixes{{0, ""}, {-1, "_Slot${N}_"}};
        static const NamingTable names{{0, ""}, {-1, "Part ${N}"}};
        return {ExpandNamingTemplate(prefixes, part), ExpandNamingTemplate(names, part)};
    }
    const auto info = Find(id);
    if (!info)
        return {};
    return {ExpandNamingTemplate(info->SlotPrefixNames, part), ExpandNamingTemplate(info->PartNames, part)};
}

bool InstrumentRegistry::IsCheckExempt(std::int32_t id)
{
    auto& exempt = CheckExemptProducts();
    std::shared_lock lock(exempt.mutex);
    return exempt.table.count(id) != 0;
}

std::pair<std::int32_t, std::int32_t> InstrumentRegistry::GetDefaultFxSelectors(std::int32_t id)
{
    auto& selectors = DefaultFxSelectors();
    std::shared_lock lock(selectors.mutex);
    const auto found = selectors.table.find(id);
    return found != selectors.table.end() ? found->second : std::pair<std::int32_t, std::int32_t>{5, 7};
}

LockedTable<std::unordered_map<std::string, std::string>>& DeprecatedInstruments()
{
    static LockedTable<std::unordered_map<std::string, std::string>> table;
    return table;
}

LockedTable<std::set<std::string>>& KnownBankNames()
{
    static LockedTable<std::set<std::string>> table;
    return table;
}

LockedTable<std::unordered_map<std::int32_t, std::int32_t>>& CheckExemptProducts()
{
    static LockedTable<std::unordered_map<std::int32_t, std::int32_t>> table;
    return table;
}

LockedTable<std::unordered_map<std::int32_t, std::pair<std::int32_t, std::int32_t>>>& DefaultFxSelectors()
{
    static LockedTable<std::unordered_map<std::int32_t, std::pair<std::int32_t, std::int32_t>>> table;
    return table;
}

}  // namespace Velmara::JuceVelmaraLib

#include "UpdateManager/src/ProductDescription.h"

#include "UpdateManager/src/VersionNumber.h"
#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/split.hpp>

#include <sys/utsname.h>

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;
using boost::property_tree::ptree;

namespace {

constexpr const char* ReaderName = "Velmara::UpdateManager::ProductDescription::AddResourceServerInfo";
constexpr const char* ReleaseNotesStyle =
    "<style type=\"text/css\"> \nh1, h2, h3, ul, li,html,p{font-family:Arial, Helvetica, sans-serif; } \n"
    "li{font-size:18px;} "
    "\nh3{font-size:20px;}\nhtml{background-color:#f7f7f7;}\np{font-size:18px;}\n</style>";

std::string Required(const ptree& entry, const std::string& path)
{
    const auto value = entry.get_optional<std::string>(ptree::path_type(path, '.'));
    if (!value)
        throw std::runtime_error("No such node (" + path + ")");
    return *value;
}

std::string Optional(const ptree& entry, const std::string& path)
{
    return entry.get<std::string>(ptree::path_type(path, '.'), "");
}

std::uint64_t OptionalSize(const ptree& entry)
{
    const std::string text = Optional(entry, "size");
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::int32_t MajorNumber(const std::string& version)
{
    const std::string major = version.substr(0, version.find('.'));
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(major.data(), major.data() + major.size(), value);
    if (major.empty() || error != std::errc() || end != major.data() + major.size())
        throw std::runtime_error("conversion of data to type \"i\" failed");
    return value;
}

bool PropertyTrue(const ptree& properties, const char* name)
{
    const std::string value = properties.get<std::string>(name, "");
    return value == "true" || value == "1";
}

std::string PlainQuotes(std::string html)
{
    boost::replace_all(html, "\u201C", "\"");
    boost::replace_all(html, "\u201D", "\"");
    boost::replace_all(html, "\u2018", "'");
    boost::replace_all(html, "\u2019", "'");
    return html;
}

// The release notes file's address, or empty when it could not be written (logged).
std::string WriteReleaseNotes(const ProductKey& key, const std::string& html)
{
    // Written to the user's data folder: program data is read-only.
    const auto data = Platform::FindFolder(Platform::Folder::UserData);
    if (!data)
        return {};
    const fs::path folder = fs::path(*data) / "temp";
    try {
        fs::create_directories(folder);
        const fs::path file = fs::absolute(folder / (key.type + "_" + key.sku + ".html"));
        if (!WriteFileAtomically(file, std::string(ReleaseNotesStyle) + "\n\n" + PlainQuotes(html)))
            return {};
        return "file://" + file.generic_string();
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR("description", ReaderName, error.what(), "\n[LOG] ## dest_dir = ", folder.string());
        return {};
    }
}

// "major.minor.servicepack" with missing parts as given; nothing when a part is not a number.
std::optional<PlatformVersion> ParseLimit(const std::string& text, std::uint32_t missing, bool roundUp)
{
    std::vector<std::string> parts;
    boost::split(parts, text, [](char c) { return c == '.'; });
    std::uint32_t values[3] = {missing, missing, missing};
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
    }
    if (roundUp && parts.size() == 3)
        ++values[2];
    return PlatformVersion{values[0], values[1], values[2], true};
}

bool AtLeast(const PlatformVersion& system, const PlatformVersion& limit)
{
    return std::tie(system.major, system.minor, system.servicePack) >=
           std::tie(limit.major, limit.minor, limit.servicePack);
}

}  // namespace

PlatformVersion RunningPlatformVersion()
{
    PlatformVersion version;
    version.is64Bit = sizeof(void*) == 8;
    utsname name{};
    if (uname(&name) == 0) {
        const auto parsed =
            ParseLimit(std::string(name.release).substr(0, std::string(name.release).find('-')), 0, false);
        if (parsed) {
            version.major = parsed->major;
            version.minor = parsed->minor;
            version.servicePack = parsed->servicePack;
        }
    }
    return version;
}

bool ProductDescription::AddResourceServerInfo(const ptree& entry)
{
    try {
        const std::string sku = Required(entry, "product_sku");
        const std::string id = Optional(entry, "product_id");
        if (key.sku != sku && key.sku != id)
            return false;
        const std::string newName = name.empty() ? Required(entry, "name") : name;
        const std::string address = Required(entry, "permalink");
        const std::string version = Required(entry, "version");
        std::string page = Optional(entry, "links.product_page.href");
        const std::string faq = Optional(entry, "links.faq_page.href");
        const std::string buy = Optional(entry, "links.buy.href");
        const std::string resources = Optional(entry, "links.product_resources.href");
        if (page.empty())
            page = Required(entry, "resources_site_link");
        const std::string html = Optional(entry, "release_notes_html");
        const std::string notes = html.empty() ? std::string() : WriteReleaseNotes(key, html);

        platformMinVersion = Optional(entry, "platform_min_version");
        platformMaxVersion = Optional(entry, "platform_max_version");
        platformDisplayVersion = Optional(entry, "platform_display_version");
        const std::string first64 = properties.get<std::string>("first_64bit_only", "");
        only64Bit = PropertyTrue(properties, "64bit_only") ||
                    (!first64.empty() && VersionToNumber(version) >= VersionToNumber(first64));
        if (only64Bit && platformDisplayVersion.find("64") == std::string::npos)
            platformDisplayVersion += " 64 bit";
        size = OptionalSize(entry);
        checksum = Optional(entry, "checksum");
        name = newName;
        downloadAddress = address;
        latestVersion = version;
        productPage = page;
        buyPage = buy;
        releaseNotes = notes;
        resourcesPage = resources;
        faqPage = faq;
        versionKeyMajor = MajorNumber(version);
        versionKeySku = sku;
        parameters = entry.get_child("params", ptree());
        components.clear();
        if (const auto list = entry.get_child_optional("components")) {
            for (const auto& [unused, item] : *list) {
                ProductComponent component{Required(item, "name"),         Required(item, "permalink"),
                                           Required(item, "checksum"),     Required(item, "hash"),
                                           Optional(item, "version"),      Required(item, "kind"),
                                           item.get<std::uint64_t>("size")};
                if (!component.downloadAddress.empty() && !component.checksum.empty() &&
                    !component.hash.empty() && !component.kind.empty() && component.kind != "vhb")
                    components.push_back(std::move(component));
            }
        }
        return true;
    } catch (const std::exception& error) {
        LOG_ERROR("description", ReaderName, "Parse error: ", error.what());
        return false;
    }
}

bool ProductDescription::IsPlatformCompatible(const PlatformVersion& system) const
{
    if (only64Bit && !system.is64Bit)
        return false;
    if (!platformMinVersion.empty()) {
        const auto minimum = ParseLimit(platformMinVersion, 0, false);
        if (!minimum || !AtLeast(system, *minimum))
            return false;
    }
    if (!platformMaxVersion.empty()) {
        const auto maximum = ParseLimit(platformMaxVersion, 65535, true);
        if (!maximum || AtLeast(system, *maximum))
            return false;
    }
    return true;
}

}  // namespace Velmara::UpdateManager

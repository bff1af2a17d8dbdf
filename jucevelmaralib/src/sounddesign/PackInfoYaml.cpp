/*
 * Builds the YAML description of a pack as one string from the identities of its presets and the
 * instrument registry. FormatPackInfoYaml calls the section writers in file order, and they all
 * append to one YamlWriter. Nothing is written to disk here. The progress callback runs four times
 * per identity: once while designers are gathered, twice while presets are listed and once in a
 * closing loop.
 */
#include "jucevelmaralib/src/sounddesign/PackInfoYaml.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

// This product is listed first among the hosts, and its version is reused for the entries that
// have fixed slugs.
constexpr int kHost = 60;

// The registry's version integer: 0 for an unknown product, 1 for a record that holds 0.
int VersionNumber(int product)
{
    if (!InstrumentRegistry::Contains(product))
        return 0;
    return std::max(1, InstrumentRegistry::GetMajorVersion(product));
}

std::string Lower(std::string text)
{
    // The parameter is unsigned char because std::tolower has undefined behaviour for negative
    // values, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Slug(int product)
{
    // A product without a slug gives an empty value, so its entry is still written, as "- slug: "
    // with nothing after it.
    return InstrumentRegistry::GetSlug(product).value_or("");
}

// Collects the lines. Item indents by two spaces and any deeper indent is part of the key, so "  -
// slug: " starts at column four and "    version: " lines up under "slug". Values are written as
// given: free text must pass through YamlScalar first.
class YamlWriter {
public:
    void Line(const std::string& text) { mOut << text << '\n'; }
    void Item(const std::string& key, const std::string& value) { Line("  " + key + value); }
    void SlugAndVersion(const std::string& slug, int version)
    {
        Item("  - slug: ", YamlScalar(slug));
        Item("    version: ", std::to_string(version));
    }
    std::string Text() const { return mOut.str(); }

private:
    std::ostringstream mOut;
};

std::string SoundDesigners(const std::vector<PresetDataId>& ids, const std::function<void()>& onPass)
{
    std::string designers;
    for (const PresetDataId& id : ids) {
        // The search looks for the name anywhere in the text so far, so order matters: "Annabel"
        // then "Anna" lists only "Annabel", while the reverse order lists both. An empty name is
        // always found and adds nothing. Each added name keeps its " , ", the last one too.
        if (designers.find(id.soundDesigner) == std::string::npos)
            designers += id.soundDesigner + " , ";
        onPass();
    }
    return designers;
}

bool AllOf(const std::vector<PresetDataId>& ids, int instrument)
{
    // Also true for an empty list, which WriteHosts relies on nowhere but does show: an empty pack
    // lists all three optional hosts.
    return std::all_of(ids.begin(), ids.end(),
                       [&](const PresetDataId& id) { return id.instrument == instrument; });
}

void WriteHeader(YamlWriter& out, const std::string& pack, const std::string& designers, std::size_t count,
                 bool hostProduct)
{
    out.Line("---");
    for (const char* key : {"product_id: ", "slug: "})
        out.Item(key, "TBD");
    out.Item("is_inapp: ", "true");
    out.Item("name: ", YamlScalar(pack));
    for (const char* key : {"baseline: ", "intro_phrase: "})
        out.Item(key, "TBD");
    out.Item("sound_designer: ", YamlScalar(designers));
    out.Item("preset_count: ", std::to_string(count));
    out.Item("price: ", "500");
    for (const char* key : {"title_color: ", "bg_color: "})
        out.Item(key, "0xFFFF0000");
    out.Item("description: ", "TBD");
    // Written only when the running program is the host and the registry knows that product's
    // version; otherwise the key is absent.
    if (const auto version = InstrumentRegistry::GetInstrumentVersion(kHost); hostProduct && version)
        out.Item("soundbay_version: ", YamlScalar(*version));
}

void WriteFixedSections(YamlWriter& out)
{
    out.Line("");
    out.Item("previewable: ", "");
    // Five empty list entries, to be filled in by hand.
    for (int i = 0; i < 5; ++i)
        out.Item("  - ", "");
    out.Line("");
    out.Item("subgenres: ", "");
    out.Item("  - genre: ", "TBD");
    out.Item("    subgenre: ", "TBD");
}

void WriteDistributions(YamlWriter& out, const std::vector<PresetDataId>& ids,
                        const std::function<void()>& onPass)
{
    out.Line("");
    out.Item("all_presets: ", "");
    // Counted by the exact type text, so "Lead" and "lead" stay two rows although both print as
    // "lead". The maps also fix the order: types by byte value, capitals first, and instruments by
    // ascending number, while names keep pack order.
    std::map<std::string, int> types;
    std::map<int, int> instruments;
    for (const PresetDataId& id : ids) {
        out.Item("  - ", YamlScalar(id.name));
        ++types[id.type];
        ++instruments[id.instrument];
        // Two calls per preset, one for each of the two counts.
        onPass(), onPass();
    }
    out.Line("");
    out.Item("sounds_distribution: ", "");
    for (const auto& [type, count] : types) {
        out.Item("  - type: ", YamlScalar(Lower(type)));
        out.Item("    nb: ", std::to_string(count));
    }
    out.Line("");
    out.Item("plugins_distribution: ", "");
    for (const auto& [instrument, count] : instruments) {
        out.SlugAndVersion(Slug(instrument), VersionNumber(instrument));
        out.Item("    nb: ", std::to_string(count));
    }
}

void WriteHosts(YamlWriter& out, const std::vector<PresetDataId>& ids)
{
    out.Line("");
    out.Item("hosts: ", "");
    std::vector<int> hosts{kHost};
    // A product joins the hosts only when every preset is of that product, so a pack that has
    // presets gains at most one of these.
    for (const int host : {22, 66, 48})
        if (AllOf(ids, host))
            hosts.push_back(host);
    for (const int host : hosts)
        out.SlugAndVersion(Slug(host), VersionNumber(host));
    const int hostVersion = VersionNumber(kHost);
    out.SlugAndVersion("soundbay-intro", hostVersion);
    out.SlugAndVersion("soundbay-play", hostVersion);
    // A single preset of a listed instrument is enough to leave out the "kerrow-61" entry.
    const auto isKeyboardless = [](const PresetDataId& id) {
        static const std::vector<int> kWithout{4, 6, 7, 16, 17, 18, 28, 35, 92};
        return std::find(kWithout.begin(), kWithout.end(), id.instrument) != kWithout.end();
    };
    if (std::none_of(ids.begin(), ids.end(), isKeyboardless))
        out.SlugAndVersion("kerrow-61", hostVersion);
}

}  // namespace

std::string YamlScalar(const std::string& text)
{
    if (text.find_first_of("\"\\\r\n") == std::string::npos)
        return text;
    // Each character is escaped once in a single pass, so added backslashes are not escaped again:
    // a"b becomes "a\"b". The braces in std::string{'\\', c} make a string of those two
    // characters.
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else
            quoted += (c == '"' || c == '\\') ? std::string{'\\', c} : std::string{c};
    }
    return quoted + "\"";
}

std::string FormatPackInfoYaml(const std::string& packName, const std::vector<PresetDataId>& ids,
                               bool hostProduct, const std::function<void()>& onPass)
{
    // Calling an empty std::function throws, so a missing callback is replaced by one that does
    // nothing.
    const std::function<void()> pass = onPass ? onPass : [] {};
    YamlWriter out;
    WriteHeader(out, packName, SoundDesigners(ids, pass), ids.size(), hostProduct);
    WriteFixedSections(out);
    WriteDistributions(out, ids, pass);
    // Nothing is written here; the loop keeps the total at four calls per identity, 12 for three
    // presets, which a caller's progress step can count on.
    for (std::size_t i = 0; i < ids.size(); ++i)
        pass();  // the instruments pass
    WriteHosts(out, ids);
    out.Line("");
    out.Item("demo_songs: ", "");
    out.Item("  - title:", "");
    out.Item("    file:", "");
    return out.Text();
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

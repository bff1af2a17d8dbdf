/*
 * Finds out which parameters of a product hold samples by reading an XML file in the development
 * tree. GetSampleHelper looks up the product's registry name, walks the sections in file order and
 * has ReadSection add each match to the caller's helper, until one of them lists a sample. The
 * helper is filled in place, so a false answer can still leave slug and exportAll set by a
 * matching section without samples.
 */
#include "jucevelmaralib/src/sounddesign/Samples/SampleHelper.h"

#include "basictools/log/CLog.h"
#include "basictools/xml/xml_tools.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

#include <charconv>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kCategory = "sample";

// An absent attribute and an empty one give the same empty string; a caller that must tell them
// apart has to look for the attribute itself.
std::string Attribute(const xml_tools::Node& node, const char* name)
{
    const xml_tools::Attribute* attribute = node.first_attribute(name);
    return attribute != nullptr ? std::string(xml_tools::ValueOf(*attribute)) : std::string();
}

// Reads the leading digits only: "12px" gives 12. Absent, empty, non-numeric or overflowing text
// leaves 0, and so does a leading space or plus sign, which from_chars does not skip.
int DecimalAttribute(const xml_tools::Node& node, const char* name)
{
    const std::string text = Attribute(node, name);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Appends to both vectors in the same pass, so that exportSubfolders[i] belongs to samples[i].
void ReadSection(const xml_tools::Node& section, int productId, SampleHelper& helper)
{
    helper.slug = InstrumentRegistry::GetSlug(productId).value_or("");
    // Tested for presence first, so a later matching section without the attribute keeps the value
    // an earlier one set.
    if (section.first_attribute("export-all") != nullptr)
        helper.exportAll = DecimalAttribute(section, "export-all") > 0;
    for (const xml_tools::Node* sample = section.first_node("sample"); sample != nullptr;
         sample = sample->next_sibling("sample")) {
        helper.samples.push_back({Attribute(*sample, "param"), DecimalAttribute(*sample, "preview")});
        helper.exportSubfolders.push_back(Attribute(*sample, "export-subfolder"));
    }
}

}  // namespace

std::filesystem::path GetSamplesParametersPath(const std::string& developmentTree)
{
    return std::filesystem::path(developmentTree) /
           "jucevelmaralib/data/resources/samples/SamplesParameters.xml";
}

bool GetSampleHelper(const int& productId, SampleHelper& helper, const std::string& developmentTree)
{
    // Cleared before any return, so a reused helper never carries over another product's samples.
    helper = {};
    if (developmentTree.empty()) {
        LOG_WARNING(
            kCategory,
            "No development folder set (SoundDesign_development_folder_path): samples parameters skipped.");
        return false;
    }
    const std::filesystem::path path = GetSamplesParametersPath(developmentTree);
    xml_tools::Document document;
    std::string content;
    if (!std::filesystem::exists(path) || !xml_tools::LoadDocument(path.string(), document, content)) {
        LOG_ERROR(kCategory, "SamplesParameters.xml file not existing.");
        return false;
    }
    const xml_tools::Node* root = document.first_node("rootnode");
    xml_tools::RequireNode(root, __FILE__, __LINE__, "rootnode");
    const std::string name = InstrumentRegistry::GetInstrumentNameOrEmpty(productId);
    // Separates a product with no section, which may be an error, from one whose section lists no
    // samples, which is not logged.
    bool matched = false;
    for (const xml_tools::Node* section = root->first_node("samplesmanager"); section != nullptr;
         section = section->next_sibling("samplesmanager")) {
        if (Attribute(*section, "value") != name)
            continue;
        matched = true;
        ReadSection(*section, productId, helper);
        if (!helper.samples.empty())
            return true;
    }
    // A product with samples but no section used to end the program; the import goes on without them.
    if (!matched && InstrumentRegistry::IsSampleBased(productId))
        LOG_ERROR(kCategory, "The instrument ", name,
                  " has samples but no samplesmanager node defined in SamplesParameters.xml");
    return false;
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Writes one edited element back into its GUI file, refusing before anything is parsed or written
 * when the resources are not those of the source tree; every failure comes back as text.
 */
#include "jucevelmaralib/src/debug/GuiFileSaving.h"

#include "basictools/core/CException.h"
#include "basictools/xml/xml_tools.h"

#include <system_error>

namespace Velmara::JuceVelmaraLib::Debug {

namespace fs = std::filesystem;

namespace {

// Compares resolved paths, so that "res/sub/.." and "res" count as the same folder; an empty first
// path matches nothing.
bool SameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return !a.empty() && fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error) && !error;
}

}  // namespace

std::string SaveEditedElement(const fs::path& resources, const fs::path& sourceResources,
                              const std::string& file, const std::string& text)
{
    if (!SameFolder(resources, sourceResources))
        return file + " is program data";
    std::string content = text;
    xml_tools::Document document;
    try {
        xml_tools::ParseContent(document, content, file, false);
    } catch (const std::exception& error) {
        return error.what();
    }
    // Only the first top-level node of the text is saved.
    const xml_tools::Node* element = document.first_node();
    if (element == nullptr)
        return file + " has no element to save";
    if (!xml_tools::ReplaceNodeInFile((resources / file).string(), *element))
        return "Could not save " + xml_tools::GetAttributeFromText(text, "title", false) + " into " + file;
    return {};
}

}  // namespace Velmara::JuceVelmaraLib::Debug

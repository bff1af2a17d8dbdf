#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetSelectionInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib {

class PresetBrowserModel;

// What the information panel's editors hold when a change is saved.
struct PresetEditTexts {
    std::string name, comment, soundDesigner, artist, bank;
    std::string type;     // the type selector's stored type
    std::string subtype;  // the type selector's text
};

// The information panel's edit rules, without drawing: the information saved from the editors over
// the one shown, and the texts and limits the panel shows.
class PresetEditInfo {
public:
    static constexpr const char* kNameCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._- (){}[]&'";
    static constexpr const char* kExtraCharacters = "+,;:!?=<>#/\\\"";
    static constexpr const char* kMultipleSelection = "Multiple Selection";
    // The product whose preset names are short.
    static constexpr std::int32_t kShortNameProduct = 66;

    // The shown name less one trailing modified marker "*", trimmed of white space at both ends.
    static std::string NameToSave(const std::string& shown);
    static std::string Trimmed(const std::string& text);
    // The name editor's length: 13 (product 66) or 32 while editing; one more while showing a name
    // with its modified marker.
    static int NameLength(std::int32_t instrument, bool showingModified);
    // "Are you sure you want to delete <n> preset(s)?"
    static std::string DeleteQuestion(std::size_t count);
    // Shown in an empty editor: nothing for one preset, "Multiple Selection" for several, the name
    // editor's with " (<count>)".
    static std::string Placeholder(std::size_t count, bool nameEditor);

    // The type of a subtype typed alone (from the product's taxonomy), no subtype equal to its type;
    // texts.type and texts.subtype are updated.
    static void ResolveType(PresetEditTexts& texts, std::int32_t product);
    // The information to save: the editors' texts over the shown information's selection; a field
    // left empty in a multiple selection stays mixed (each preset keeps its value) and a mixed name
    // reads "Multiple Selection". Keys come from the model (the bank's among the factory or the
    // user banks); a subtype without a key is dropped, and with several rows selected the type too.
    static PresetInfo BuildEdited(const PresetInfo& shown, const PresetEditTexts& texts,
                                  std::size_t selectedRows, PresetBrowserModel& model, bool factoryBank);
};

}  // namespace Velmara::JuceVelmaraLib

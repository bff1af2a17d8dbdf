/*
 * Works out what to save from the information panel's editors, along with the texts and limits it
 * shows. BuildEdited starts from the shown selection, lays the editors' texts over it, looks up
 * the keys in the model and finally marks which fields stay mixed. ResolveType changes the
 * editors' texts themselves, so its result reaches BuildEdited when it is called first.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetEditInfo.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kWhiteSpace = " \t\n\v\f\r";

// Keys below 1 mean "no key" and become empty text, which the later steps test for.
std::string KeyText(int key)
{
    return key >= 1 ? std::to_string(key) : std::string();
}

// The shown field's mixed bit, kept only while the new value is empty.
std::uint32_t KeptMixedBit(const PresetInfo& shown, PresetInfo::Field field, const std::string& value)
{
    return shown.IsMixed(field) && value.empty() ? 1u << field : 0u;
}

}  // namespace

std::string PresetEditInfo::Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Has to return before the length is computed, because text of nothing but white space has no
    // first character to count from.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string PresetEditInfo::NameToSave(const std::string& shown)
{
    // The marker must be the very last character and just one is removed: "Pad **" gives "Pad *",
    // while "Pad* " keeps its star.
    const bool marked = !shown.empty() && shown.back() == '*';
    return Trimmed(marked ? shown.substr(0, shown.size() - 1) : shown);
}

int PresetEditInfo::NameLength(std::int32_t instrument, bool showingModified)
{
    return (instrument == kShortNameProduct ? 13 : 32) + (showingModified ? 1 : 0);
}

std::string PresetEditInfo::DeleteQuestion(std::size_t count)
{
    return "Are you sure you want to delete " + std::to_string(count) + " preset" + (count >= 2 ? "s" : "") +
           "?";
}

std::string PresetEditInfo::Placeholder(std::size_t count, bool nameEditor)
{
    if (count < 2)
        return {};
    const std::string text = kMultipleSelection;
    return nameEditor ? text + " (" + std::to_string(count) + ")" : text;
}

void PresetEditInfo::ResolveType(PresetEditTexts& texts, std::int32_t product)
{
    if (texts.type.empty() && !texts.subtype.empty())
        if (const auto type = PresetBrowserModel::FindTypeOfSubtype(product, texts.subtype))
            texts.type = *type;
    // Runs after the lookup, so a type that was just found and equals the subtype clears the
    // subtype too.
    if (texts.type == texts.subtype)
        texts.subtype.clear();
}

PresetInfo PresetEditInfo::BuildEdited(const PresetInfo& shown, const PresetEditTexts& texts,
                                       std::size_t selectedRows, PresetBrowserModel& model, bool factoryBank)
{
    using F = PresetInfo::Field;
    PresetInfo edited;
    edited.presetKeys = shown.presetKeys;
    edited.instrumentKey = shown.instrumentKey;
    edited.filePath = shown.filePath;
    edited.favorite = shown.favorite;
    edited.factory = shown.factory;
    edited.hidden = shown.hidden;
    edited.name = NameToSave(texts.name);
    edited.comment = texts.comment;
    edited.soundDesigner = texts.soundDesigner;
    edited.artist = texts.artist;
    edited.bankName = Trimmed(texts.bank);
    edited.typeName = texts.type;
    edited.subtypeName = texts.subtype;
    edited.typeKey = KeyText(model.GetTypeKey(edited.typeName));
    int subtypeKey = model.GetSubtypeKey(edited.subtypeName, edited.typeName);
    // An unknown subtype is dropped and the key asked for again with an empty name, which may
    // still give none.
    if (subtypeKey < 1) {
        edited.subtypeName.clear();
        subtypeKey = model.GetSubtypeKey(edited.subtypeName, edited.typeName);
    }
    edited.subtypeKey = KeyText(subtypeKey);
    // Emptying the type as well lets it stay mixed below, if it was shown as mixed.
    if (selectedRows >= 2 && edited.subtypeKey.empty()) {
        edited.typeName.clear();
        edited.typeKey.clear();
    }
    if (!edited.bankName.empty())
        edited.packKey = KeyText(model.GetPackKey(edited.bankName, factoryBank));
    // The entries refer to the edited strings, whose emptiness decides the mixed bits, so names
    // and keys must be final by now.
    const struct {
        F field;
        const std::string& value;
    } fields[] = {{F::Name, edited.name},
                  {F::TypeKey, edited.typeKey},
                  {F::TypeName, edited.typeName},
                  {F::SubtypeKey, edited.subtypeKey},
                  {F::SubtypeName, edited.subtypeName},
                  {F::PackKey, edited.packKey},
                  {F::BankName, edited.bankName},
                  {F::SoundDesigner, edited.soundDesigner},
                  {F::Artist, edited.artist},
                  {F::Comment, edited.comment}};
    for (const auto& [field, value] : fields)
        edited.mixed |= KeptMixedBit(shown, field, value);
    // Must follow the loop: filled in earlier, the name would no longer be empty and would lose
    // its mixed bit.
    if (edited.IsMixed(F::Name))
        edited.name = kMultipleSelection;
    return edited;
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Checks the rules of PresetEditInfo, first on plain strings and numbers, then on presets that the
 * fixture puts into a database. The database tests load a selection through SelectionOf, pass it
 * to BuildEdited with typed texts, and look at which fields stay mixed, so that each preset keeps
 * its own value, and which get one value for the whole selection. The row count is an argument of
 * its own, so one loaded selection can be edited both as a single and as a multiple one.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetEditInfo.h"

#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(PresetEditInfoRules, TheSavedNameLosesOneModifiedMarkerAndItsOuterSpaces)
{
    struct Case {
        const char* shown;
        const char* saved;
    };
    // One trailing star goes, so "Bass**" still keeps one. In "Deep Bass *" the space before the
    // star goes too, while a star inside a name stays.
    for (const Case& c :
         {Case{"Bass*", "Bass"}, Case{" Bass \t", "Bass"}, Case{"Bass**", "Bass*"},
          Case{"Deep Bass *", "Deep Bass"}, Case{"*", ""}, Case{"", ""}, Case{"Ba*ss", "Ba*ss"}})
        EXPECT_EQ(PresetEditInfo::NameToSave(c.shown), c.saved) << c.shown;
}

TEST(PresetEditInfoRules, ProductSixtySixNamesAreThirteenCharactersLong)
{
    // The true argument leaves room for one more character, which the viewer uses to fit the
    // modified marker behind a name of full length.
    EXPECT_EQ(PresetEditInfo::NameLength(66, false), 13);
    EXPECT_EQ(PresetEditInfo::NameLength(66, true), 14);
    EXPECT_EQ(PresetEditInfo::NameLength(16, false), 32);
    EXPECT_EQ(PresetEditInfo::NameLength(16, true), 33);
}

TEST(PresetEditInfoRules, TheDeleteQuestionAndThePlaceholdersCountThePresets)
{
    EXPECT_EQ(PresetEditInfo::DeleteQuestion(1), "Are you sure you want to delete 1 preset?");
    EXPECT_EQ(PresetEditInfo::DeleteQuestion(2), "Are you sure you want to delete 2 presets?");
    EXPECT_EQ(PresetEditInfo::Placeholder(1, true), "");
    EXPECT_EQ(PresetEditInfo::Placeholder(3, true), "Multiple Selection (3)");
    EXPECT_EQ(PresetEditInfo::Placeholder(3, false), "Multiple Selection");
}

TEST(PresetEditInfoRules, ASubtypeAloneFindsItsTypeAndTheTypesOwnNameIsNoSubtype)
{
    // With no type given, the subtype is enough to find it: "Sub Bass" brings in "Bass".
    PresetEditTexts alone;
    alone.subtype = "Sub Bass";
    PresetEditInfo::ResolveType(alone, 0);
    EXPECT_EQ(alone.type + "|" + alone.subtype, "Bass|Sub Bass");
    // A subtype equal to its type says nothing more, so it is cleared and the type stays.
    PresetEditTexts same;
    same.type = same.subtype = "Bass";
    PresetEditInfo::ResolveType(same, 0);
    EXPECT_EQ(same.type + "|" + same.subtype, "Bass|");
}

struct PresetEditInfoTest : Testing::UserPresetsFixture {
    // The key query has no filter: every preset in the database ends up in the selection, so one
    // call has to name all the presets a test wants.
    PresetInfo SelectionOf(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            WritePreset("Basses", name);
        controller.ProcessPresetsFiles(SynthFolder(), "", false);
        std::vector<int> keys;
        for (const std::string& key : Rows(Sql("SELECT key_id FROM Preset_Id ORDER BY key_id")))
            keys.push_back(std::stoi(key));
        PresetSelectionInfo selection(controller.GetModel());
        selection.LoadFromKeys(keys);
        return selection.Info();
    }
};

TEST_F(PresetEditInfoTest, InAMultipleSelectionAnEmptyFieldKeepsEachValueAndATypedOneIsWritten)
{
    PresetInfo shown = SelectionOf({"One", "Two"});
    ASSERT_EQ(shown.presetKeys.size(), 2u);
    ASSERT_TRUE(shown.IsMixed(PresetInfo::Name));
    // Marks two more fields as differing, whatever the files hold; each field owns the bit at its
    // enumerator's position.
    shown.mixed |= 1u << PresetInfo::Comment | 1u << PresetInfo::SoundDesigner;

    PresetEditTexts texts;
    texts.soundDesigner = "Ann";
    texts.bank = "Basses";
    texts.type = "Bass";
    const PresetInfo edited = PresetEditInfo::BuildEdited(shown, texts, 2, controller.GetModel(), false);
    EXPECT_TRUE(edited.IsMixed(PresetInfo::Name));
    EXPECT_EQ(edited.name, "Multiple Selection");
    EXPECT_TRUE(edited.IsMixed(PresetInfo::Comment)) << "left empty: each keeps its comment";
    EXPECT_FALSE(edited.IsMixed(PresetInfo::SoundDesigner)) << "typed: written to all";
    EXPECT_EQ(edited.presetKeys, shown.presetKeys);
    EXPECT_FALSE(edited.packKey.empty());
}

TEST_F(PresetEditInfoTest, ASubtypeWithoutAKeyIsDroppedAndInAMultipleSelectionTheTypeToo)
{
    const PresetInfo shown = SelectionOf({"One"});
    PresetEditTexts texts;
    texts.name = "One";
    texts.bank = "Basses";
    texts.type = "Bass";
    texts.subtype = "Unknown";
    const PresetInfo one = PresetEditInfo::BuildEdited(shown, texts, 1, controller.GetModel(), false);
    EXPECT_EQ(one.typeName + "|" + one.subtypeName, "Bass|");
    EXPECT_FALSE(one.typeKey.empty());
    // The count decides, not the selection: with 2 instead of 1 the unresolved subtype also takes
    // the type's name and key with it.
    const PresetInfo several = PresetEditInfo::BuildEdited(shown, texts, 2, controller.GetModel(), false);
    EXPECT_EQ(several.typeName + "|" + several.typeKey + "|" + several.subtypeName, "||");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

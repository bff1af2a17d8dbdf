/*
 * Tests the path from the resources folder to the finished text, with real files in a temporary
 * folder. The fixture writes an English and a French dictionary and rebuilds the singletons for
 * each of its tests, since the translation looks for its folder only when it is constructed. Its
 * tests cover key syntax and fields, a change of language, the choice of folder, and the logged
 * faults. The last test uses Dictionary alone, without the folder lookup.
 */
#include "localization/src/RuntimeTextTranslation.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

using Velmara::Dictionary;
using Velmara::Resources;
using Velmara::RuntimeTextTranslation;
using Velmara::Testing::ScopedEnvironment;
using Velmara::Testing::TempFolder;

// The units go into the body verbatim, so callers escape markup themselves and can also pass other
// elements, as the "no units" case does.
std::string Xliff(const std::string& language, const std::string& units)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<xliff version=\"1.2\">\n"
           " <file source-language=\"en\" target-language=\"" +
           language +
           "\" datatype=\"plaintext\" original=\"gui\">\n"
           "  <body>\n" +
           units +
           "  </body>\n"
           " </file>\n"
           "</xliff>\n";
}

// The units serve the cases below: the note between them must be skipped, "moved" swaps its two
// fields, "one field" asks for a field the key lacks, "twice" repeats an id, and "only source" and
// "bare" take the two fallbacks. The escaped unit checks that entities are decoded in both the key
// and the translation.
const char* const kEnglishUnits =
    "   <trans-unit id=\"hello\"><source>Hello</source><target>Hello!</target></trans-unit>\n"
    "   <note>not a unit</note>\n"
    "   <trans-unit id=\"Hello {1}\"><source>Hello {1}</source><target>Hi {1}</target></trans-unit>\n"
    "   <trans-unit id=\"moved {1} to {2}\"><target>{2} now holds {1}</target></trans-unit>\n"
    "   <trans-unit id=\"one field {1}\"><target>uses {2}</target></trans-unit>\n"
    "   <trans-unit id=\"twice\"><source>s</source><target>first</target></trans-unit>\n"
    "   <trans-unit id=\"twice\"><source>s</source><target>second</target></trans-unit>\n"
    "   <trans-unit id=\"only source\"><source>From source</source><target/></trans-unit>\n"
    "   <trans-unit id=\"bare\"><source></source><target></target></trans-unit>\n"
    "   <trans-unit id=\"&lt;tags&gt; &amp; more\"><target>&lt;b&gt;</target></trans-unit>\n";

// A program data tree in a temporary folder, with the translation rebuilt over it.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.WriteFile("resources/localization/en-generated.xliff", Xliff("en", kEnglishUnits));
        data.WriteFile("resources/localization/fr-generated.xliff",
                       Xliff("fr", "<trans-unit id=\"hello\"><target>Bonjour</target></trans-unit>"));
        // Set before Rebuild, so that the Resources instance used there finds the temporary tree.
        environment.Set("TESSARO_DATA_DIR", data / "resources");
        // The gui folder is not written above: DataRootOf cuts the path after "resources", and
        // only that root has to exist.
        Rebuild(data / "resources/gui/");
    }
    void TearDown() override
    {
        RuntimeTextTranslation::DestroyInstance();
        Resources::DestroyInstance();
    }

    // Fresh singletons; the resources folder is set unless empty.
    static RuntimeTextTranslation& Rebuild(const std::string& resourcesFolder)
    {
        // Both instances go, because a surviving translation would keep its old folder and
        // entries. The resources folder has to be set before the translation is created, since the
        // constructor reads it.
        RuntimeTextTranslation::DestroyInstance();
        Resources::DestroyInstance();
        if (!resourcesFolder.empty())
            Resources::GetInstance()->SetResourcesFolder(resourcesFolder);
        return *RuntimeTextTranslation::GetInstance();
    }

    TempFolder data;
    ScopedEnvironment environment;
};

TEST_F(TranslationTest, TranslatesKeysWithTheirDynamicFields)
{
    const RuntimeTextTranslation& translation = *RuntimeTextTranslation::GetInstance();
    EXPECT_EQ(translation.GetLanguage(), "en");
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"Tr{hello}", "Hello!"},
        {"Tr{Hello {Anna}}", "Hi Anna"},
        {"Tr{moved {a.txt} to {/tmp}}", "/tmp now holds a.txt"},
        {"Tr{one field {A}}", "uses {2}"},
        {"Tr{twice}", "first"},
        {"Tr{only source}", "From source"},
        {"Tr{bare}", "bare"},
        {"Tr{<tags> & more}", "<b>"},
        {"Tr{unknown}", "unknown"},
        {"Tr{unknown {x}}", "unknown {x}"},
        {"Tr{open {x}", "open {x"},
        {"Tr{}", ""},
        // Not translation keys.
        {"hello", "hello"},
        {"Tr{", "Tr{"},
        {"tr{hello}", "tr{hello}"},
        {" Tr{hello}", " Tr{hello}"},
        {"Tr{hello} ", "Tr{hello} "},
    };
    // "Tr{open {x}" loses its last brace with the wrapper, so the key is "open {x", which is
    // malformed and comes back as it is.
    for (const Case& c : cases)
        EXPECT_EQ(translation.Translate(c.text), c.result) << c.text;
    EXPECT_EQ(Velmara::TranslateText("Hello {Bob}"), "Hi Bob");
    EXPECT_EQ(Velmara::TranslateText("Tr{hello}"), "Tr{hello}") << "takes bare keys";
}

TEST_F(TranslationTest, LoadingAnotherLanguageReplacesTheEntries)
{
    RuntimeTextTranslation& translation = *RuntimeTextTranslation::GetInstance();
    ASSERT_TRUE(translation.LoadLanguage("fr"));
    EXPECT_EQ(translation.GetLanguage(), "fr");
    EXPECT_EQ(translation.Translate("Tr{hello}"), "Bonjour");
    // Only the English file has this key, so getting the key back shows that the old entries are
    // gone.
    EXPECT_EQ(translation.Translate("Tr{twice}"), "twice");

    // The fixture writes no file for "de". The entries are cleared before the file is opened, but
    // the language name changes only on success.
    EXPECT_FALSE(translation.LoadLanguage("de"));
    EXPECT_EQ(translation.GetLanguage(), "fr");
    EXPECT_EQ(translation.Translate("Tr{hello}"), "hello") << "a failed load leaves no entries";
}

TEST_F(TranslationTest, DictionaryFolderComesFromTheResourcesFolder)
{
    EXPECT_EQ(RuntimeTextTranslation::GetInstance()->GetDictionary().GetDictionaryFolder(),
              data / "resources/localization/");

    // An installed tree keeps its data directly in the program data folder.
    data.WriteFile("share/TessaroCenter/localization/en-generated.xliff",
                   Xliff("en", "<trans-unit id=\"hello\"><target>Installed</target></trans-unit>"));
    // With no "resources" in the part of the path written here, the root is meant to be the
    // program data folder, which the variable now points to.
    environment.Set("TESSARO_DATA_DIR", data / "share/TessaroCenter");
    EXPECT_EQ(Rebuild(data / "share/TessaroCenter").Translate("Tr{hello}"), "Installed");

    // Without a resources folder the root is empty, so the dictionary folder stays empty and
    // LoadLanguage returns before it builds a path.
    RuntimeTextTranslation& unset = Rebuild("");
    EXPECT_EQ(unset.GetDictionary().GetDictionaryFolder(), "");
    EXPECT_EQ(unset.GetLanguage(), "");
    EXPECT_FALSE(unset.LoadLanguage("en"));
    EXPECT_EQ(unset.Translate("Tr{hello}"), "hello");

    EXPECT_EQ(Rebuild(data / "elsewhere/resources/").GetDictionary().GetDictionaryFolder(), "")
        << "a resources folder that does not exist";
}

TEST_F(TranslationTest, FaultsOfTheDictionaryAndTheFieldsAreLogged)
{
    Velmara::Testing::LogCapture log({"internal"});
    RuntimeTextTranslation& translation = *RuntimeTextTranslation::GetInstance();
    // SetUp loaded English before the capture began, so it is loaded again to have its warnings
    // recorded.
    ASSERT_TRUE(translation.LoadLanguage("en"));
    struct Case {
        const char* text;
        std::size_t count;
    } cases[] = {
        {"Inserting twice in dictionary failed.", 1},
        {"Target translation is empty, using source translation instead.", 2},
        {"Source translation is also empty, using key instead.", 1},
    };
    // The source fallback is logged twice because "only source" and "bare" both have an empty
    // target; only "bare" goes on to the key.
    for (const Case& c : cases)
        EXPECT_EQ(log.LinesWith(c.text).size(), c.count) << c.text;

    EXPECT_EQ(translation.Translate("Tr{one field {A}}"), "uses {2}");
    EXPECT_EQ(log.LinesWith("Missing dynamic field.").size(), 1u);
    EXPECT_EQ(translation.Translate("Tr{open {x}"), "open {x");
    EXPECT_EQ(log.LinesWith("DynamicField postfix not found.").size(), 1u);
    EXPECT_EQ(translation.Translate("Tr{unknown}"), "unknown");
    EXPECT_EQ(log.LinesWith("unknown").size(), 0u) << "a missing key is not an error";
}

TEST(DictionaryTest, FillDictionaryAcceptsOnlyXliffWithABody)
{
    TempFolder folder;
    struct Case {
        const char* name;
        std::string content;
        bool loaded;
        const char* hello;
    } cases[] = {
        {"good", Xliff("en", "<trans-unit id=\"hello\"><target>Hi</target></trans-unit>"), true, "Hi"},
        {"no units", Xliff("en", "<group/>"), true, ""},
        {"malformed", "<xliff><file><body><trans-unit id=\"hello\">", false, ""},
        {"other root", "<tmx><file><body/></file></tmx>", false, ""},
        {"no file", "<xliff><header/></xliff>", false, ""},
        {"no body", "<xliff><file><header/></file></xliff>", false, ""},
        {"empty", "", false, ""},
    };
    for (const Case& c : cases) {
        Dictionary dictionary;
        // FillDictionary takes a full path and needs no dictionary folder. A new Dictionary for
        // each case keeps the first one's "Hi" out of the others.
        EXPECT_EQ(dictionary.FillDictionary(folder.WriteFile(c.name, c.content)), c.loaded) << c.name;
        EXPECT_EQ(dictionary.Find("hello"), c.hello) << c.name;
    }
    Dictionary dictionary;
    EXPECT_FALSE(dictionary.FillDictionary(folder / "missing.xliff"));
}

}  // namespace

/*
 * Checks GetSampleHelper against XML files written into a temporary development tree. The
 * parameterized test wraps each case's sections in a root node and compares the outcome, the
 * samples, the export flag and the slug. The plain tests cover a product without a section, a
 * missing tree or file, and a missing root. All of them share a fixture that registers the product
 * as "Synth", the name the sections are matched by.
 */
#include "jucevelmaralib/src/sounddesign/Samples/SampleHelper.h"

#include "basictools/core/CException.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr int kProduct = 5;

// One row of the table: sections is the XML placed inside the root node, and params lists the
// expected samples as "name:preview", in file order.
struct HelperCase {
    const char* what;
    std::string sections;
    bool found;
    std::vector<std::string> params;
    bool exportAll = false;
};

class SampleHelperTest : public ::testing::TestWithParam<HelperCase> {
protected:
    // An output stream creates no folders, so they are made first. The temporary stream closes at
    // the end of its statement, so the text is on disk before the helper reads it.
    void WriteFile(const std::string& text)
    {
        const auto path = GetSamplesParametersPath(tree.Path().string());
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Joins name and preview into one string, so a single comparison covers names, values, order
    // and count.
    std::vector<std::string> Params() const
    {
        std::vector<std::string> params;
        for (const SampleParameter& sample : helper.samples)
            params.push_back(sample.param + ":" + std::to_string(sample.preview));
        return params;
    }

    // SampleBased has to be true for the missing section to be logged as an error.
    Testing::ScopedInstrument instrument{
        kProduct, InstrumentInfo{.InstrumentName = "Synth", .Slug = "synth", .SampleBased = true}};
    Velmara::Testing::LogCapture log{"sample"};
    Velmara::Testing::TempFolder tree;
    SampleHelper helper;
};

TEST_P(SampleHelperTest, ReadsTheProductsSections)
{
    const HelperCase& c = GetParam();
    // The leading unrelated element shows that other children of the root are passed over.
    WriteFile("<rootnode><other/>" + c.sections + "</rootnode>");
    EXPECT_EQ(GetSampleHelper(kProduct, helper, tree.Path().string()), c.found) << c.what;
    EXPECT_EQ(Params(), c.params) << c.what;
    EXPECT_EQ(helper.exportAll, c.exportAll) << c.what;
    EXPECT_EQ(helper.slug, "synth") << c.what;
}

// The rows also pin the defaults: a missing preview reads as 0, and any export-all above 0, such
// as 2, counts as true. In the last row the first "Synth" section is empty, so the search goes on,
// passes over "Other" and takes C from the third.
INSTANTIATE_TEST_SUITE_P(
    Sections, SampleHelperTest,
    ::testing::Values(
        HelperCase{
            "samples with and without preview",
            R"(<samplesmanager value="Synth"><sample param="A" preview="2" export-subfolder="x"/><skip/><sample param="B"/></samplesmanager>)",
            true,
            {"A:2", "B:0"}},
        HelperCase{"a section without samples still names the slug",
                   R"(<samplesmanager value="Synth" export-all="2"/>)",
                   false,
                   {},
                   true},
        HelperCase{"export-all 0",
                   R"(<samplesmanager value="Synth" export-all="0"><sample param="A"/></samplesmanager>)",
                   true,
                   {"A:0"},
                   false},
        HelperCase{
            "a later matching section adds the samples",
            R"(<samplesmanager value="Synth"/><samplesmanager value="Other"><sample param="O"/></samplesmanager><samplesmanager value="Synth"><sample param="C"/></samplesmanager>)",
            true,
            {"C:0"}}));

TEST_F(SampleHelperTest, ASampleProductWithoutASectionIsLoggedNotFatal)
{
    WriteFile(R"(<rootnode><samplesmanager value="Other"><sample param="O"/></samplesmanager></rootnode>)");
    EXPECT_FALSE(GetSampleHelper(kProduct, helper, tree.Path().string()));
    EXPECT_EQ(log.LinesWith("has samples but no samplesmanager node").size(), 1u);
}

TEST_F(SampleHelperTest, WithoutTheTreeOrTheFileNothingIsRead)
{
    // The first call has no tree at all. The second has one, but no file was written into it, so
    // each call logs its own message.
    EXPECT_FALSE(GetSampleHelper(kProduct, helper, ""));
    EXPECT_EQ(log.LinesWith("SoundDesign_development_folder_path").size(), 1u);
    EXPECT_FALSE(GetSampleHelper(kProduct, helper, tree.Path().string()));
    EXPECT_EQ(log.LinesWith("SamplesParameters.xml file not existing.").size(), 1u);
}

TEST_F(SampleHelperTest, AFileWithoutItsRootThrows)
{
    // Well-formed XML, so loading succeeds and the failure comes from the root check instead of
    // the missing-file branch.
    WriteFile("<other/>");
    EXPECT_THROW(GetSampleHelper(kProduct, helper, tree.Path().string()), CException);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

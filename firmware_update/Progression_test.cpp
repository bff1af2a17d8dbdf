/*
 * Checks the progress arithmetic and its reporting without any device. A fixture attaches a
 * listener that records each overall value it is told, and the tests add packages, select one, set
 * statuses and compare the getters, the recorded values and the captured log lines.
 */
#include "firmware_update/Progression.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::FwUpdate {
namespace {

struct RecordingListener : Progression::Listener {
    void OnProgress(UpdateStatus, std::uint32_t, const PackageEntry&, std::size_t, float,
                    float overall) override
    {
        overalls.push_back(overall);
    }
    std::vector<float> overalls;
};

class ProgressionTest : public ::testing::Test {
protected:
    ProgressionTest() { progression.AddListener(&listener); }
    // Progression holds a bare pointer, and the listener member is destroyed before it, so the
    // pointer is taken out first.
    ~ProgressionTest() override { progression.RemoveListener(&listener); }

    Velmara::Testing::LogCapture log{"usb.update", "usb.update.progression"};
    Progression progression;
    RecordingListener listener;
};

TEST_F(ProgressionTest, OverallFollowsTheWeightedShares)
{
    progression.AddPackage({"a", 1, 0, 0, 1});
    progression.AddPackage({"b", 3, 0, 0, 1});
    // Selecting the second package counts the first, of weight 1, as finished. Half of the second
    // gives 1 + 3 * 0.5 = 2.5 out of 4.
    progression.SelectPackage(1);
    progression.SetStatus(0.5f, UpdateStatus::Installing);
    EXPECT_FLOAT_EQ(progression.Overall(), 0.625f);
    progression.SetStatus(1, UpdateStatus::Done);
    EXPECT_FLOAT_EQ(progression.Overall(), 1.0f);
    EXPECT_EQ(listener.overalls.size(), 2u);
}

TEST_F(ProgressionTest, RepeatedOrUnknownStatusLogsOrMovesNothing)
{
    progression.SetStatus(0.5f, UpdateStatus::Installing);  // no package yet: only stored
    EXPECT_TRUE(listener.overalls.empty());
    progression.AddPackage({"a", 10, 0, 0, 1});
    progression.SelectPackage(0);
    // The same pair was stored above while no package existed, so SetStatus stops at its
    // comparison and no listener is called.
    progression.SetStatus(0.5f, UpdateStatus::Installing);
    EXPECT_TRUE(listener.overalls.empty());  // same values
    progression.SetStatus(0.2f, UpdateStatus::Installing);
    progression.SetStatus(0.9f, UpdateStatus::Unknown);
    ASSERT_EQ(listener.overalls.size(), 2u);
    EXPECT_FLOAT_EQ(listener.overalls[1], 0.2f);  // kept, listeners still told
}

// The progress lines name each status in words.
TEST_F(ProgressionTest, ProgressLinesNameTheStatus)
{
    // The comma after each name matters: without it the text for Installing would also match the
    // line for Installing without details, and the count of one would fail.
    const struct {
        UpdateStatus status;
        const char* text;
    } cases[] = {
        {UpdateStatus::Checking, "Status: Checking, "},
        {UpdateStatus::Uploading, "Status: Uploading, "},
        {UpdateStatus::Installing, "Status: Installing, "},
        {UpdateStatus::InstallingWithoutDetails, "Status: Installing without details, "},
        {UpdateStatus::Done, "Status: Done, "},
        {UpdateStatus::Unknown, "Status: Unknown status, "},
    };
    // The weight must not be zero, or SetStatus would return before it writes its line.
    progression.AddPackage({"a", 1, 0, 0, 1});
    progression.SelectPackage(0);
    float fraction = 0.0f;
    for (const auto& c : cases) {
        fraction += 0.1f;
        progression.SetStatus(fraction, c.status);
        EXPECT_EQ(log.LinesWith(c.text).size(), 1u) << c.text << "\n" << log.Text();
    }
}

TEST_F(ProgressionTest, PackageProgressByStatus)
{
    EXPECT_EQ(progression.PackageProgress(), Progression::NoFigure);
    progression.AddPackage({"a", 10, 0, 0.5f, 0.5f});
    progression.SetStatus(0.5f, UpdateStatus::Installing);
    // The upload share counts as finished: 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(progression.PackageProgress(), 0.75f);
    progression.SetStatus(0.5f, UpdateStatus::Checking);
    EXPECT_EQ(progression.PackageProgress(), Progression::NoFigure);
}

TEST_F(ProgressionTest, ZeroWeightPackagesLogNoShareAndNoProgress)
{
    progression.AddPackage({"small.bin", 0, 0, 0, 1});
    progression.AddPackage({"", 0, 0, 0, 1});
    // Counted before SelectPackage, which writes a line with the same beginning. The package
    // without a name is added but not logged.
    EXPECT_EQ(log.LinesWith("Package #").size(), 1u);
    EXPECT_EQ(log.LinesWith("weight:0,").size(), 1u) << log.Text();
    progression.SelectPackage(0);
    progression.SetStatus(1, UpdateStatus::Done);
    // With a total weight of 0 the status is stored, but nothing is divided and no listener is
    // told.
    EXPECT_TRUE(listener.overalls.empty());
    EXPECT_EQ(progression.Overall(), 0.0f);
}

}  // namespace
}  // namespace Velmara::FwUpdate

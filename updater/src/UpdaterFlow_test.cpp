/*
 * Tests the update flow against a fake manager and a recording view, with the restart pauses
 * stored instead of slept. States arrive either through manager.Report, which exercises the
 * notification path, or by changing manager.status and calling Tick, which exercises the timer
 * path. The fixture starts the flow before each of its tests, so those begin with the download
 * launched; failed starts have their own parameterised suite, which builds the flow itself.
 */
#include "updater/src/UpdaterFlow.h"
#include "UpdateManager/src/BackgroundDownloader.h"
#include "updater/src/testing/FakeUpdaterManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <stdexcept>

namespace Velmara::Updater {
namespace {

using Testing::FakeManager;
using UpdateManager::ProductState;
namespace UM = UpdateManager;

// Keeps the last value each setter received and counts the quits, so tests check the final picture
// and not the sequence of calls.
class FakeView : public IUpdaterView {
public:
    void SetMessage(const std::string& text) override { message = text; }
    void SetProgress(double value) override { progress = value; }
    void ShowInstallButtons() override { buttons = true; }
    void SetAlwaysOnTop(bool on) override { onTop = on; }
    void Quit() override { ++quits; }

    std::string message;
    // Not 0.0, so the 0.0 expected after a failed update has to come from a SetProgress call.
    double progress = 0.5;
    bool buttons = false;
    // Starts true so that the change made by LaunchInstaller is visible.
    bool onTop = true;
    int quits = 0;
};

class UpdaterFlowTest : public ::testing::Test {
protected:
    // The members are complete when this body runs, so the flow can already use the manager and
    // the view.
    UpdaterFlowTest() { EXPECT_TRUE(flow.Start()); }

    int Count(const std::string& call) const
    {
        // Matches whole strings: "download" counts the restarts and leaves out the "download
        // forced" of Start.
        return static_cast<int>(std::count(manager.calls.begin(), manager.calls.end(), call));
    }

    // The message is compared exactly, so this fits failures without a reason text.
    void ExpectFailedUpdate() const
    {
        EXPECT_EQ(view.message, UpdaterFlow::UpdateFailed);
        EXPECT_TRUE(flow.Finished());
        EXPECT_TRUE(flow.RelaunchRequested());
        EXPECT_FALSE(flow.UpdateSucceeded());
    }

    // The order of these members matters: the flow refers to the three above it, and being
    // declared last it is destroyed first, while its destructor can still unregister from the
    // manager.
    FakeManager manager;
    FakeView view;
    std::vector<std::chrono::milliseconds> pauses;
    UpdaterFlow flow{manager, view, "tool",
                     [this](std::chrono::milliseconds pause) { pauses.push_back(pause); }};
};

TEST_F(UpdaterFlowTest, StartAddsTheProductAndForcesItsDownload)
{
    // Compares the full list, so an extra or reordered call fails too.
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"add", "download forced"}));
    EXPECT_EQ(manager.added.key, (UM::ProductKey{"tool", "soft", "0"}));
    EXPECT_EQ(manager.added.name, "tool");
    EXPECT_EQ(manager.added.localVersion, "0.0");
    EXPECT_NE(manager.listener, nullptr);
    EXPECT_EQ(view.message, UpdaterFlow::Downloading);
    flow.Stop();
    EXPECT_EQ(manager.listener, nullptr);
}

// One way for Start to return false; the name is printed when an expectation fails.
struct StartCase {
    const char* name;
    std::optional<ProductState> state;  // none: the manager does not know the product
    bool acceptDownload;
};

class UpdaterStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(UpdaterStartTest, FailsWhenThereIsNothingToDownload)
{
    const StartCase& c = GetParam();
    FakeManager manager;
    FakeView view;
    manager.status = c.state ? std::optional(ProductStatus{*c.state, 0, 0, {}}) : std::nullopt;
    manager.acceptDownload = c.acceptDownload;
    UpdaterFlow flow(manager, view, "tool");
    EXPECT_FALSE(flow.Start()) << c.name;
    // Start sets the message after the launch is accepted, so a failed start leaves the view
    // untouched.
    EXPECT_EQ(view.message, "") << c.name;
    EXPECT_FALSE(flow.RelaunchRequested()) << c.name;
}

// The first two rows end at the state check, the third in the exception handler and the last at
// the refused launch.
INSTANTIATE_TEST_SUITE_P(Table, UpdaterStartTest,
                         ::testing::Values(StartCase{"unknown state", ProductState::Unknown, true},
                                           StartCase{"error state", ProductState::Error, true},
                                           StartCase{"unknown product", std::nullopt, true},
                                           StartCase{"download refused", ProductState::UpdateNeeded, false}));

TEST_F(UpdaterFlowTest, DownloadIsRestartedFiveTimesInARowThenTheUpdateFails)
{
    // Odd reports are interruptions and even ones pauses, which shows that both states share one
    // count.
    for (int report = 1; report <= 5; ++report)
        manager.Report(report % 2 == 0 ? ProductState::DownloadPaused : ProductState::DownloadInterrupted);
    EXPECT_EQ(Count("download"), 5);
    EXPECT_EQ(pauses, std::vector<std::chrono::milliseconds>(5, UpdaterFlow::RestartPause));
    EXPECT_FALSE(flow.Finished());
    EXPECT_EQ(view.message, UpdaterFlow::Downloading);

    // The sixth stop in a row: the count is already 5, so no further download is launched.
    manager.Report(ProductState::DownloadPaused);
    EXPECT_EQ(Count("download"), 5);
    ExpectFailedUpdate();
    EXPECT_EQ(view.progress, 0.0);
    // Failing sets the outcome and leaves the quit to the next tick.
    EXPECT_EQ(view.quits, 0);
    flow.Tick();
    EXPECT_EQ(view.quits, 1);
}

TEST_F(UpdaterFlowTest, ProgressBetweenPausesStartsTheCountAgain)
{
    for (int report = 0; report < 5; ++report)
        manager.Report(ProductState::DownloadPaused);
    // Sets the count back to 0, so five more restarts are allowed: 5 + 5 = 10 in all. The stop
    // after those is the eleventh overall but the sixth in a row, and fails.
    manager.Report(ProductState::DownloadInProgress, 0.4);
    EXPECT_EQ(view.progress, 0.4);
    for (int report = 0; report < 5; ++report)
        manager.Report(ProductState::DownloadPaused);
    EXPECT_EQ(Count("download"), 10);
    EXPECT_FALSE(flow.Finished());
    manager.Report(ProductState::DownloadPaused);
    ExpectFailedUpdate();
}

TEST_F(UpdaterFlowTest, ADownloadErrorBeforeTheInstallEndsTheUpdate)
{
    manager.Report(ProductState::DownloadError);
    ExpectFailedUpdate();
}

TEST_F(UpdaterFlowTest, ADownloadStoppedByAFullDiskSaysSo)
{
    // Written directly because the status has to carry a failure text; the listener is then called
    // by hand.
    manager.status =
        ProductStatus{ProductState::DownloadError, 0.1, 0, UM::BackgroundDownloader::DiskFullFailure};
    manager.listener->OnEvent({{"tool", "soft", "0"}});
    // Fail joins its fixed text and the reason with one space.
    EXPECT_EQ(view.message, "Update failed. The disk is full: the download was stopped.");
    EXPECT_TRUE(flow.Finished());
    EXPECT_FALSE(flow.UpdateSucceeded());
}

TEST_F(UpdaterFlowTest, TheInstallerStartsOnceSilentlyAndItsCompletionEndsTheUpdate)
{
    manager.Report(ProductState::InstallerAvailable);
    // The repeated report must not launch a second installer.
    manager.Report(ProductState::InstallerAvailable);
    EXPECT_EQ(Count("install silent"), 1);
    EXPECT_EQ(view.message, UpdaterFlow::Installing);
    EXPECT_EQ(view.progress, -1.0);

    manager.Report(ProductState::InstallInProgress, 0, 0.3);
    EXPECT_EQ(view.progress, 0.3);
    // Tick skips a negative progress, whereas a notification would pass it on to the view.
    manager.status->installProgress = -1;
    flow.Tick();
    EXPECT_EQ(view.progress, 0.3) << "an unknown install progress leaves the bar";

    // Removing the download leaves the product up to date, which the manager reports at once, and
    // the install's completion reports that state once more: the ended update takes neither.
    manager.stateAfterCancel = ProductState::UpToDate;
    ::testing::internal::CaptureStdout();
    manager.Report(ProductState::InstallComplete);
    manager.Report(ProductState::UpToDate);
    // HandleState prints the states it does not handle, so empty output shows that UpToDate was
    // stopped by the mFinished check before getting there.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Count("cancel"), 1) << "the downloaded files go";
    EXPECT_TRUE(flow.Finished());
    EXPECT_TRUE(flow.RelaunchRequested());
    EXPECT_TRUE(flow.UpdateSucceeded());
    EXPECT_EQ(view.message, UpdaterFlow::Installing);
    // The completion quits at once, without waiting for a tick.
    EXPECT_EQ(view.quits, 1);
}

TEST_F(UpdaterFlowTest, AFailedInstallLeavesTheChoiceToTheUser)
{
    manager.Report(ProductState::InstallerAvailable);
    for (const ProductState failed :
         {ProductState::Error, ProductState::DownloadError, ProductState::InstallError}) {
        // Cleared each round so that every failure state has to show the buttons itself.
        view.buttons = false;
        manager.Report(failed);
        EXPECT_EQ(view.message, UpdaterFlow::InstallFailed) << UM::ProductStateName(failed);
        EXPECT_TRUE(view.buttons) << UM::ProductStateName(failed);
    }
    // The tick sees the last failure state too, and must neither finish nor quit once the
    // installer has been launched.
    flow.Tick();
    EXPECT_FALSE(flow.Finished());
    EXPECT_EQ(view.quits, 0);

    manager.acceptInstall = false;
    flow.LaunchInstaller();
    EXPECT_TRUE(view.onTop) << "a refused launch keeps the window on top";
    manager.acceptInstall = true;
    // Drops the earlier calls, so the comparison below covers this launch alone, and the later
    // count of silent installs starts from zero.
    manager.calls.clear();
    flow.LaunchInstaller();
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"refresh", "install"}));
    EXPECT_FALSE(view.onTop);
    manager.Report(ProductState::InstallerAvailable);
    EXPECT_EQ(Count("install silent"), 0) << "the installer was launched already";
}

TEST_F(UpdaterFlowTest, TheTimerEndsTheUpdateOnADownloadError)
{
    // Changed without a notification, so Tick is what notices it.
    manager.status->state = ProductState::DownloadInProgress;
    manager.status->downloadProgress = 0.25;
    flow.Tick();
    EXPECT_EQ(view.progress, 0.25);
    manager.status->state = ProductState::DownloadError;
    const std::string before = view.message;
    flow.Tick();
    EXPECT_EQ(manager.calls.back(), "step");
    EXPECT_TRUE(flow.Finished());
    EXPECT_TRUE(flow.RelaunchRequested());
    // The timer path ends the update without writing the failure text.
    EXPECT_EQ(view.message, before);
    EXPECT_EQ(view.quits, 1);
}

TEST_F(UpdaterFlowTest, ALostProductEndsTheUpdate)
{
    // With no status the manager no longer knows the product; Tick catches that and, unlike for an
    // error state, goes through Fail, so the message changes.
    manager.status.reset();
    ::testing::internal::CaptureStdout();
    flow.Tick();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error: Product tool not found");
    ExpectFailedUpdate();
    EXPECT_EQ(view.quits, 1);
}

TEST_F(UpdaterFlowTest, AnUnhandledStateIsPrintedAndChangesNothing)
{
    ::testing::internal::CaptureStdout();
    manager.Report(ProductState::UpToDate);
    // The 1 is the numeric value of UpToDate, so this text depends on the order of the enum.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Update status not handled: 1");
    EXPECT_EQ(view.message, UpdaterFlow::Downloading);
    EXPECT_FALSE(flow.Finished());
}

}  // namespace
}  // namespace Velmara::Updater

/*
 * Keeps a notice painted while the message thread waits: the dialog lives from Begin to End and
 * repaints during the caller's Pause calls.
 */
#include "tscc/src/Application/WaitNotice.h"

#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"

#include <juce_events/juce_events.h>

#include <thread>

namespace Velmara::Tessaro {

namespace {

constexpr int kNoticeWidth = 400;
constexpr int kNoticeHeight = 200;

bool OnMessageThread()
{
    // Also false while no MessageManager exists; asking does not create one.
    return juce::MessageManager::existsAndIsCurrentThread();
}

}  // namespace

WaitNotice::WaitNotice() = default;

// Defined here because unique_ptr needs the complete VelmaraDialog to delete it.
WaitNotice::~WaitNotice() = default;

void WaitNotice::Begin(const std::string& text)
{
    if (!OnMessageThread())
        return;
    mDialog =
        std::make_unique<JuceVelmaraLib::VelmaraDialog>(kTitle, kNoticeWidth, kNoticeHeight, nullptr, true);
    mDialog->SetModal(false);
    // Closing the notice would not end the wait.
    mDialog->SetClosable(false);
    mDialog->SetDescription(text);
    mDialog->Show();
}

void WaitNotice::End()
{
    if (OnMessageThread())
        mDialog.reset();
}

void WaitNotice::Pause(std::chrono::milliseconds duration)
{
    // Timers, input and other callbacks run inside this call, so the caller's state may change
    // before it returns.
    if (OnMessageThread())
        juce::MessageManager::getInstance()->runDispatchLoopUntil(static_cast<int>(duration.count()));
    else
        std::this_thread::sleep_for(duration);
}

}  // namespace Velmara::Tessaro

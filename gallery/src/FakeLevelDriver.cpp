/*
 * Feeds a page's parameters with made-up engine output. The constructor turns names into ids and
 * throws on a bad one before it sets any value; Tick then works on ids alone. Levels follow the
 * elapsed time, while feedback follows a running sample count, so a late tick makes a level jump
 * but leaves no gap in the feedback.
 */
#include "gallery/src/FakeLevelDriver.h"

#include "gallery/src/model/FakeLevels.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Velmara::Gallery {

namespace {

std::uint32_t IdOf(const ParameterHost& host, const std::string& name, const char* what)
{
    const std::optional<std::uint32_t> id = host.FindId(name);
    if (!id)
        throw std::invalid_argument(std::string("the ") + what + " " + name + " is no parameter of the page");
    return *id;
}

}  // namespace

FakeLevelDriver::FakeLevelDriver(ParameterHost& host, const std::vector<std::string>& levels,
                                 const std::vector<std::string>& feedbacks,
                                 const std::vector<std::string>& byteFeedbacks,
                                 const std::vector<std::string>& reports)
    : mHost(host), mStart(JuceVelmaraLib::DeclarativeUI::WidgetNowMs())
{
    for (const std::string& name : levels)
        mIds.push_back(IdOf(host, name, "fake level"));
    for (const std::string& name : feedbacks) {
        const std::uint32_t id = IdOf(host, name, "fake feedback");
        const std::size_t size = host.GetData(id).size();
        // A parameter without data has size 0; 16 bytes pass as four floats, 6 bytes are refused.
        if (size == 0 || size % sizeof(float) != 0)
            throw std::invalid_argument("the fake feedback " + name + " is no block of floats");
        // The id, the byte flag and the sample count of a feedback share one index, so they must
        // be added together and in the same order.
        mFeedbackIds.push_back(id);
        mFeedbackInBytes.push_back(false);
    }
    for (const std::string& name : byteFeedbacks) {
        const std::uint32_t id = IdOf(host, name, "fake byte feedback");
        if (host.GetData(id).empty())
            throw std::invalid_argument("the fake byte feedback " + name + " is no block of bytes");
        mFeedbackIds.push_back(id);
        mFeedbackInBytes.push_back(true);
    }
    for (const std::string& name : reports)
        mReportIds.push_back(IdOf(host, name, "fake report"));
    mFeedbackSamples.assign(mFeedbackIds.size(), 0);
    // Without names mTimer stays null, which is why the destructor tests it.
    if (mIds.empty() && mFeedbackIds.empty() && mReportIds.empty())
        return;
    // Needs the sample counts sized above; it sets the first values without waiting for the timer.
    Tick();
    mTimer = JuceVelmaraLib::DeclarativeUI::MakeWidgetTimer([this] { Tick(); });
    mTimer->Start(kTickMs);
}

FakeLevelDriver::~FakeLevelDriver()
{
    if (mTimer)
        mTimer->Stop();
}

void FakeLevelDriver::Tick()
{
    // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0 to 0x10
    // gives 32.
    const std::uint32_t elapsed = JuceVelmaraLib::DeclarativeUI::WidgetNowMs() - mStart;
    for (std::size_t voice = 0; voice < mIds.size(); ++voice)
        mHost.SetNormalised(mIds[voice], FakeLevelAt(static_cast<int>(voice), elapsed));
    for (std::size_t index = 0; index < mFeedbackIds.size(); ++index) {
        const std::size_t size = mHost.GetData(mFeedbackIds[index]).size();
        if (mFeedbackInBytes[index]) {
            std::vector<std::uint8_t> block(size);
            // A value of 0.5 gives 127.5, which rounds to 128; 1.0 gives 255, the most a byte
            // holds.
            for (std::uint8_t& value : block)
                value = static_cast<std::uint8_t>(
                    std::lround(FakeFeedbackAt(mFeedbackSamples[index]++) * 255.0f));
            mHost.SetData(mFeedbackIds[index], block.data(), block.size());
            continue;
        }
        std::vector<float> block(size / sizeof(float));
        for (float& value : block)
            value = FakeFeedbackAt(mFeedbackSamples[index]++);
        mHost.SetData(mFeedbackIds[index], block.data(), block.size() * sizeof(float));
    }
    for (const std::uint32_t id : mReportIds)
        mHost.Retell(id);
}

}  // namespace Velmara::Gallery

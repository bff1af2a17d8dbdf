#pragma once

#include "gallery/src/model/ParameterHost.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class IWidgetTimer;
}

namespace Velmara::Gallery {

// Moves the page parameters named by its fake levels (the n-th as voice n of FakeLevelAt) and
// refreshes the blocks of its fake feedbacks (each block's floats, or each byte of a byte
// feedback's block as that value times 255, rounded, the next values of FakeFeedbackAt, as an
// engine hands its feedback on) and tells the host's listeners of its fake reports again (values
// an engine reports every block, changed or not) on a widget timer, from the time it was made:
// each one is set at once, then every kTickMs. The host outlives the driver. GUI thread only.
class FakeLevelDriver {
public:
    // A name the host does not hold, a feedback that is not a data parameter of whole floats, or a
    // byte feedback that is no data parameter, throws std::invalid_argument; no names, no timer.
    FakeLevelDriver(ParameterHost& host, const std::vector<std::string>& levels,
                    const std::vector<std::string>& feedbacks = {},
                    const std::vector<std::string>& byteFeedbacks = {},
                    const std::vector<std::string>& reports = {});
    ~FakeLevelDriver();
    FakeLevelDriver(const FakeLevelDriver&) = delete;
    FakeLevelDriver& operator=(const FakeLevelDriver&) = delete;

    static constexpr int kTickMs = 40;

private:
    void Tick();

    ParameterHost& mHost;
    std::vector<std::uint32_t> mIds;
    std::vector<std::uint32_t> mFeedbackIds;
    std::vector<bool> mFeedbackInBytes;
    std::vector<std::uint32_t> mReportIds;
    // The feedback samples handed on so far, per feedback.
    std::vector<std::int64_t> mFeedbackSamples;
    std::uint32_t mStart;
    std::unique_ptr<JuceVelmaraLib::DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::Gallery

/*
 * Connects a free-phase scope to its two raw data parameters and drives it by a timer. One
 * parameter carries the frequency, the other a key that names a published stream; changes of
 * either reach the capture through UpdateViewFromModel. Each tick looks the stream up by key,
 * tries to capture a period and asks for a repaint. Layout sizes the points that ResamplePoints
 * later fills from the held period.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/FreePhaseOscilloscopeBase.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRecord.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRegistry.h"

#include "basictools/core/CException.h"
#include "declarativecore/IParameterController.h"

#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr int kTickMs = 20;

int IdOf(const DeclarativeUI::ParametersAttributes& parameters, const std::string& title)
{
    // A missing title or an index beyond the id list gives -1, which the constructor then reports
    // as an error.
    const int index = parameters.GetParamIndexByName(title);
    return index >= 0 && static_cast<std::size_t>(index) < parameters.paramIds.size()
               ? parameters.paramIds[static_cast<std::size_t>(index)]
               : -1;
}

}  // namespace

FreePhaseOscilloscopeBase::FreePhaseOscilloscopeBase(const std::string& title,
                                                     const DeclarativeUI::ParametersAttributes& parameters)
    : SmartComponent(title),
      IViewControlled(parameters.builder, parameters.paramIds, this),
      mFrequenciesId(IdOf(parameters, "Frequencies")),
      mStreamId(IdOf(parameters, "Stream")),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{
    // The later reads dereference both controllers without a null check, so construction must fail
    // unless both are bound and hold raw data.
    for (const auto& [id, name] :
         {std::pair{mFrequenciesId, "Frequencies"}, std::pair{mStreamId, "Stream"}}) {
        const IParameterController* controller = id >= 0 ? FindBoundController(id) : nullptr;
        if (controller == nullptr || !controller->IsRawData())
            VELMARA_THROW(std::string("FreePhaseOscilloscopeBase : ") +
                          (controller != nullptr ? controller->GetName() : name) +
                          " param must be a stream data.");
    }
}

FreePhaseOscilloscopeBase::~FreePhaseOscilloscopeBase()
{
    // Tick uses this object's members, so the timer stops before they are destroyed.
    mTimer->Stop();
}

void FreePhaseOscilloscopeBase::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    ReadFrequency();
    BindStream();
    // Started last, so that the first tick already finds the frequency and stream key read.
    mTimer->Start(kTickMs);
}

void FreePhaseOscilloscopeBase::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto id = static_cast<int>(paramId);
    // An id of -1 matches neither parameter, since both were checked to be at least 0, and
    // refreshes both.
    if (id == mFrequenciesId || id == -1)
        ReadFrequency();
    if (id == mStreamId || id == -1)
        BindStream();
}

void FreePhaseOscilloscopeBase::ReadFrequency()
{
    const IParameterController::RawValue raw = FindBoundController(mFrequenciesId)->GetRawValue();
    float frequency = 0.0f;
    // A block too short for a float keeps the previous frequency.
    if (raw.data == nullptr || raw.size < sizeof(frequency))
        return;
    std::memcpy(&frequency, raw.data, sizeof(frequency));
    mCapture.SetFrequency(frequency);
}

void FreePhaseOscilloscopeBase::BindStream()
{
    // Only the key is kept, never the record's address, because the publisher can disappear
    // between two ticks.
    mStreamKey = ReadStreamKey(*FindBoundController(mStreamId));
    const StreamRecord* record = FindStream(mStreamKey);
    if (record == nullptr) {
        mStreamKey = 0;
        return;
    }
    if (record->sampleRate != mCapture.GetSampleRate()) {
        mCapture.SetSampleRate(record->sampleRate);
        mColumnsToRefresh = getWidth();
    }
}

void FreePhaseOscilloscopeBase::Tick()
{
    StreamRecord* record = FindStream(mStreamKey);
    // The order matters: the ring is dereferenced only once the record is known to be readable.
    if (IsReadable(record) && mCapture.Capture(*record->ring)) {
        mColumnsToRefresh = getWidth();
        mNewData = true;
        // Called after the flags are set, so that it sees the state of the new period.
        PeriodCaptured();
    }
    TriggerOpenGLRepaint();
}

void FreePhaseOscilloscopeBase::ResamplePoints()
{
    ResampleToPoints(mCapture.GetHeld(), mPoints, static_cast<float>(getHeight()), mDrawingHeight);
}

void FreePhaseOscilloscopeBase::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    const auto height = static_cast<float>(getHeight());
    mColumnsToRefresh = getWidth();
    mMargin = mMarginFraction * height;
    // A height of 200 with a margin fraction of 0.05 gives a margin of 10 and a drawing height of
    // 180.
    mDrawingHeight = height - 2.0f * mMargin;
    // One point per pixel column; a width of 0 leaves none, and resampling then does nothing.
    mPoints.resize(static_cast<std::size_t>(std::max(getWidth(), 0)));
}

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/FreePhaseCapture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ParametersAttributes;
}

// The base of scopes that show one period of a signal of known frequency: the parameters titled
// "Frequencies" (a data block whose first float is the frequency in Hz) and "Stream" (the key of
// a registered stream) feed a free-phase capture every 20 ms, and the derived widget draws the
// points its capture resamples. The stream is looked up by key on every tick, so a publisher that
// goes away stops the capture. The timer runs from the loading of the children on, with or
// without an OpenGL context, since the derived widgets paint in software too. Message thread only.
class FreePhaseOscilloscopeBase : public DeclarativeUI::SmartComponent,
                                  public DeclarativeUI::IViewControlled {
public:
    // Throws CException unless both parameters are data parameters.
    FreePhaseOscilloscopeBase(const std::string& title,
                              const DeclarativeUI::ParametersAttributes& parameters);
    ~FreePhaseOscilloscopeBase() override;

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    const FreePhaseCapture& GetCapture() const { return mCapture; }
    const std::vector<ScopePoint>& GetPoints() const { return mPoints; }
    bool IsBound() const { return mStreamKey != 0; }
    bool HasNewData() const { return mNewData; }
    int GetColumnsToRefresh() const { return mColumnsToRefresh; }
    float GetMargin() const { return mMargin; }
    float GetDrawingHeight() const { return mDrawingHeight; }

protected:
    // Called after a tick that captured a period (new data is set).
    virtual void PeriodCaptured() {}
    // The held period over the points, one per column.
    void ResamplePoints();
    void ClearNewData() { mNewData = false; }
    // The vertical margin as a fraction of the height (0.05 unless set), applied at the next layout.
    void SetMarginFraction(float fraction) { mMarginFraction = fraction; }
    void ClearColumnsToRefresh() { mColumnsToRefresh = 0; }

private:
    void ReadFrequency();
    void BindStream();
    void Tick();

    int mFrequenciesId = -1;
    int mStreamId = -1;
    FreePhaseCapture mCapture;
    std::uint64_t mStreamKey = 0;
    std::vector<ScopePoint> mPoints;
    int mColumnsToRefresh = 0;
    float mMarginFraction = 0.05f;
    float mMargin = 0.0f;
    float mDrawingHeight = 0.0f;
    bool mNewData = false;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib

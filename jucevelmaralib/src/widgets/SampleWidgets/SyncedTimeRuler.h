#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SyncedTicks.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRuler.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A time ruler (element "syncedtimeruler": "ruler_height", "length" in ticks, "resolution" ticks a
// bar, "default_zoom", "zoom_reset", "auto_zoom_reset", "max-synced-zoom", "trackpad-scroll",
// "trackpad-zoom") graduated in bars and their subdivisions: lines and "bar.beat.sub" labels for
// the levels that fit its width, the lines fading below the band by level. It zooms and scrolls as
// the time ruler does. With a "param" the resolution follows a discrete parameter
// (SyncedTimeRulerControlled); with a parameter list the first one switches between this
// graduation and the plain time scale (SyncableTimeRuler).
class SyncedTimeRuler : public TimeRuler {
public:
    // A resolution other than 4, 6, 8, 12, 16, 24 or 32 throws CException.
    SyncedTimeRuler(const std::string& name, const TimeRulerSettings& settings, int resolution, int length);

    // Any of the three rulers, by the element's parameters.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // The double click, pinch and wheel settings and the zoom limit.
    void ReadSyncedAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);

    int GetResolution() const { return mResolution; }
    int GetLength() const { return mLength; }
    int GetTicksShown() const { return mTicksShown; }
    const SyncedLevels& GetLineLevels() const { return mLineLevels; }

    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;

protected:
    // A resolution from the table and the ticks it shows of the length; the levels follow.
    void ShowResolution(int resolution, int ticksShown);
    void PaintSyncedScale(juce::Graphics& g) const;

private:
    void UpdateLevels();
    void PaintLines(juce::Graphics& g, float step, int band) const;
    void PaintLabels(juce::Graphics& g, float step, int band) const;

    int mResolution;
    int mLength;
    int mTicksShown;
    SyncedLevels mLabelLevels{};
    SyncedLevels mLineLevels{};
};

// The synced ruler whose resolution is the entry of 32, 24, 16, 12, 8, 6, 4 at its parameter's
// discrete index (an index beyond the table takes its last entry); "length" counts ticks of 32.
class SyncedTimeRulerControlled : public SyncedTimeRuler, public DeclarativeUI::IViewControlled {
public:
    SyncedTimeRulerControlled(const std::string& name, const TimeRulerSettings& settings, int length,
                              DeclarativeUI::IParameterControllerGenerator* generator, int paramId);

    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int mParamId;
};

// The synced ruler that draws its graduation while the first parameter of its list is at an index
// other than 0, and the plain time scale otherwise.
class SyncableTimeRuler : public SyncedTimeRuler, public DeclarativeUI::IViewControlled {
public:
    SyncableTimeRuler(const std::string& name, const TimeRulerSettings& settings, int resolution, int length,
                      DeclarativeUI::IParameterControllerGenerator* generator,
                      const std::vector<int>& paramIds);

    bool IsSynced() const { return mSynced; }
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;

private:
    int mSwitchParamId;
    bool mSynced = false;
};

}  // namespace Velmara::JuceVelmaraLib

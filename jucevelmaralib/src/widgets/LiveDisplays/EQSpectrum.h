#pragma once

#include "jucevelmaralib/src/widgets/LiveDisplays/EqResponse.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"

#include <optional>

namespace Velmara::JuceVelmaraLib {

// A spectrum under equaliser or filter response curves (element "eq_spectrum"), by
// "filter-curve-type": "feedback" (curves of dB per pixel from "nb-filter-feedbacks" data
// parameters after the "nb-spectrum-streams" streams, the last parameter receiving the width),
// "force-eq" (low shelf, bell, high shelf from the nine named band parameters), "force-filter"
// (low- and high-pass with resonance) or "simple-hp-lp" (a trapezoid between two frequencies). The
// forced modes take their parameters by name ("Spectrum Stream k", the band names, "Edited_Band"
// with "edited-band-param") and have draggable control points. Attributes of the spectrum plus
// "filter-color", "filter-curve-thickness" (numbered "-i" with several feedbacks),
// "enable-right-click-control", "filter-min-db", "filter-max-db", "filter-legend-color",
// "fill-between-filters-color", "filter-control-points-color",
// "filter-control-selected-point-fill-color", "filter-control-selected-point-border-color",
// "fill-between-filters-fadein", "fill-between-filters", "point-style", "reset-frequency". Slots
// "DisplayFilter", "SetFilterMindB", "SetFilterMaxdB", "FillBetweenFilters",
// "SetFillBetweenFiltersColor", "SetFilterColor", "SetControlPointsColor",
// "SetFilterControlSelectedPointBorderColor". Message thread only; RenderOpenGL runs under the
// message thread's lock.
class EQSpectrum : public Spectrum {
public:
    enum class Mode { Feedback, ForceEq, ForceFilter, SimpleHpLp };
    // The ids a mode binds, -1 where a role has no parameter.
    struct Roles {
        Mode mode = Mode::Feedback;
        std::vector<int> streams;
        std::vector<int> filters;  // feedback mode: one per feedback
        int widthId = -1;
        std::vector<int> bands;  // force-eq 9, force-filter 4, simple-hp-lp 2 (high pass, low pass)
        int editedBandId = -1;
    };
    // A colour fading to its target over the rendered frames.
    struct Fade {
        juce::Colour start, current, target;
        int steps = 1;
        int step = -1;
        void Reset(juce::Colour colour);
        void FadeTo(juce::Colour colour);
        void Advance();
        bool Running() const { return step >= 0; }
    };

    EQSpectrum(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
               Roles roles);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void LayoutOwnedChildren() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;
    // The parameter tooltip (simple-hp-lp only): the edited point's frequency, "%.0f <unit>".
    void DescribeParameterWithValue(std::vector<DeclarativeUI::ParameterDescription>& descriptions) override;
    void DescribeParameter(std::vector<DeclarativeUI::ParameterDescription>& descriptions) override;

    Mode GetMode() const { return mRoles.mode; }
    const std::vector<float>& GetCurve(std::size_t filter) const { return mCurves[filter]; }
    bool IsValid(std::size_t filter) const { return mValid[filter]; }
    bool IsFilterDisplayed(std::size_t filter) const { return mDisplayed[filter]; }
    const std::vector<std::pair<int, int>>& GetFillPairs() const { return mFillPairs; }
    int GetEditedBand() const { return mEditedBand; }
    int GetSelectedPoint() const { return mSelected; }
    // The control points (y up from the bottom edge).
    std::vector<juce::Point<float>> ControlPoints();
    // Levels of the dB labels on the filter range.
    std::vector<int> LabelLevels() const;

protected:
    void Tick() override;

private:
    struct Scene;
    void RegisterSlots();
    // The edited point's frequency parameter in simple-hp-lp mode; none otherwise.
    std::optional<DeclarativeUI::ParameterDescription> EditedFrequency();
    void ReadFilterLook(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared);
    float Normalised(int role);
    float Physical(int role);
    // The role's range; a default one without a controller.
    const MappingTools::MappedRange& Range(int role);
    void ReadFeedback(std::size_t filter);
    void Recompute();
    bool Hovered(juce::Point<float> point) const;
    int HitPoint();
    void SetFillPair(const std::string& text, bool on);
    void Drag(int column, float y);
    void ResetPoint(int point, bool rightButton);
    std::vector<juce::Point<float>> CurvePoints(std::size_t filter) const;
    std::vector<juce::Point<float>> TrapezoidPoints();
    Scene BuildScene();
    void PaintPoint(juce::Graphics& g, juce::Point<float> point, int index) const;
    void RenderPoint(juce::Point<float> point, int index) const;

    Roles mRoles;
    std::vector<std::vector<float>> mCurves;
    std::vector<std::uint32_t> mColours;
    std::vector<float> mThicknesses;
    std::vector<bool> mDisplayed;
    std::vector<bool> mValid;
    std::vector<Fade> mFades;
    Fade mFillFade;
    std::vector<std::pair<int, int>> mFillPairs;
    std::uint32_t mFillColour = 0xFFFFE4C4;
    std::uint32_t mPointColour = 0xFFFFFFFF;
    std::uint32_t mSelectedFill = 0xFF555555;
    std::uint32_t mSelectedBorder = 0xFF555555;
    std::uint32_t mLegendColour = 0xFFFFE4C4;
    float mFilterMinDb = -30.0f;
    float mFilterMaxDb = 20.0f;
    bool mRightClick = false;
    bool mSimpleCircle = false;
    bool mResetFrequency = true;
    bool mRecompute = true;
    juce::Point<int> mMouse;
    juce::Point<int> mDragOffset;
    int mSelected = -1;
    int mEditedBand = -1;
};

}  // namespace Velmara::JuceVelmaraLib

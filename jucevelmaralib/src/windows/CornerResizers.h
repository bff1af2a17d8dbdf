#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IWindowResizer;

// A grip in the bottom-right corner of its parent that drags the parent's size within the limits
// of a JUCE constrainer, and stays in the corner when the parent is resized.
class CornerResizer : public DeclarativeUI::SmartComponent, public DeclarativeUI::ISmartComponentListener {
public:
    // The bottom of all displays, in screen pixels.
    using DisplayBottom = std::function<int()>;

    explicit CornerResizer(const std::string& name);
    ~CornerResizer() override;

    // Listens to the parent (when it is a SmartComponent).
    void UpdateAfterChildrenLoading() override;
    void Resized(DeclarativeUI::SmartComponent* component) override;

    void SetDisplayBottom(DisplayBottom bottom) { mDisplayBottom = std::move(bottom); }
    juce::ComponentBoundsConstrainer& GetConstrainer() { return mConstrainer; }
    // The bottom of the union of JUCE's displays; no limit without a display.
    static int JuceDisplayBottom();

protected:
    DeclarativeUI::SmartComponent* ParentSmartComponent() const;
    // The room below the parent's top on the displays.
    int RoomBelowParent() const;
    void SetParentBounds(juce::Rectangle<int> bounds);
    static juce::Point<int> DragOffset(const juce::MouseEvent& e);

    juce::Rectangle<int> mStart;

private:
    juce::ComponentBoundsConstrainer mConstrainer;
    DisplayBottom mDisplayBottom = JuceDisplayBottom;
    DeclarativeUI::SmartComponent* mParent = nullptr;
};

// "scalecornercomponent": scales the whole interface with a fixed aspect ratio between the
// minimum scale and the unscaled size; on release it applies the closest declared resolution.
class ScaleCornerComponent : public CornerResizer {
public:
    ScaleCornerComponent(const std::string& name, DeclarativeUI::UIBuilder* builder,
                         std::vector<std::string> resizerNames, float minimumScale);

    static std::unique_ptr<ScaleCornerComponent> Create(XmlNode& node, const std::string& name,
                                                        DeclarativeUI::SShared& shared,
                                                        DeclarativeUI::UIBuilder& builder);
    // The index of the resolution whose width over the base width is closest to the ratio; the
    // first one on equal distance.
    static std::size_t ClosestResolution(const std::vector<DeclarativeUI::ResolutionEntry>& resolutions,
                                         float baseWidth, float ratio);

    void UpdateAfterChildrenLoading() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;

    float GetBaseWidth() const { return mBaseWidth; }
    const std::vector<IWindowResizer*>& GetWindowResizers() const { return mResizers; }

private:
    float mBaseWidth = 0.0f;
    float mMinimumScale;
    DeclarativeUI::UIBuilder* mBuilder;
    std::vector<IWindowResizer*> mResizers;
    std::vector<std::string> mResizerNames;
};

// "resizablecornercomponent": resizes its parent freely, in one direction, or keeping the aspect
// ratio, within minimum and maximum sizes at scale 1.
class ResizableCornerComponent : public CornerResizer {
public:
    enum class Mode { free, uniform, vertical, horizontal };

    ResizableCornerComponent(const std::string& name, Mode mode, int minimumWidth, int minimumHeight,
                             int maximumHeight);

    static std::unique_ptr<ResizableCornerComponent> Create(XmlNode& node, const std::string& name,
                                                            DeclarativeUI::SShared& shared);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;

private:
    Mode mMode;
    int mMinimumWidth;
    int mMinimumHeight;
    int mMaximumHeight;
};

}  // namespace Velmara::JuceVelmaraLib

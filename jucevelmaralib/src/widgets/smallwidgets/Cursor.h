#pragma once

#include "jucevelmaralib/src/widgets/smallwidgets/CursorTrack.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class IPointerControl;

// A draggable marker over a track (element "cursor"), bound to one discrete parameter: a bar
// placed by the value along x ("horizontal") or y (value 1 at the top), an overlay from the bar to
// the far end ("upper-overlay-color") and an optional child "<title>_CursorSelector" that follows
// the bar and drags it too ("selector-hover-only", "selector-clamp-to-edges"). Dragging snaps to
// the parameter's values with the pointer hidden, which comes back on the bar on release.
// Attributes: "margin-top"/"margin-bottom" (vertical only), "margin-left"/"margin-right"
// (horizontal only), "cursor-thickness", "cursor-color", "cursor-corner-size".
class Cursor : public DeclarativeUI::SmartComponent,
               public DeclarativeUI::IViewControlled,
               public DeclarativeUI::ISmartComponentListener {
public:
    Cursor(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator, int paramId);
    ~Cursor() override;
    // Throws CException for a margin across the drag axis.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Not owned; JUCE's own when null.
    void SetPointerControl(IPointerControl* control) { mPointerControl = control; }
    juce::Rectangle<float> GetCursorRect() const { return mCursorRect; }
    juce::Rectangle<float> GetOverlayRect() const { return mOverlayRect; }
    DeclarativeUI::SmartComponent* GetSelector() const { return mSelector; }

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    bool hitTest(int x, int y) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDown(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

private:
    void SetAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    CursorTrack Track() const;
    void UpdateGeometry();
    void UpdatePosition();
    juce::Rectangle<float> HitArea() const;
    bool Hits(juce::Point<float> position) const;
    void BeginDrag(const juce::MouseEvent& e);
    void DragTo(juce::Point<float> position);
    void RestorePointer(const juce::MouseEvent& e);
    juce::MouseCursor DragCursor() const;
    IPointerControl& Pointer() const;

    float mValue = 0.0f;
    bool mHorizontal = false;
    juce::Rectangle<float> mCursorRect;
    float mThickness = 5.0f;
    juce::Colour mCursorColour{0xff000000};
    float mCornerSize = 0.0f;
    DeclarativeUI::SmartComponent* mSelector = nullptr;
    float mMarginTop = 0.0f;
    float mMarginBottom = 0.0f;
    float mMarginLeft = 0.0f;
    float mMarginRight = 0.0f;
    CursorDrag mDrag;
    bool mSelectorHoverOnly = false;
    bool mSelectorClampToEdges = false;
    juce::Colour mOverlayColour{0x00ffffff};
    juce::Rectangle<float> mOverlayRect;
    IPointerControl* mPointerControl = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "declarativecore/SShared.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A round or square handle that an owner component places on its break points. It does not move
// itself: it reports presses, drags, releases, double clicks, hovering and the wheel to its owner,
// with its centre in the owner's pixels clamped to the owner's bounds (a drag with Ctrl moves a
// quarter as far). It grows while hovered (1 pixel per 20 ms tick, from 10.4 to 15.6 pixels at
// scale 1) and draws itself in the owner's point style.
class DraggablePoint : public DeclarativeUI::SmartComponent {
public:
    enum class Shape { Circle = 0, Square = 1 };
    // Transparent white: a colour that is not set.
    static constexpr juce::uint32 kUnsetColour = 0x00FFFFFFu;

    // The point style an owner reads once and its points share. An unset fill colour stands for
    // the colour, an unset ring colour for the outline colour.
    struct Style {
        Shape shape = Shape::Circle;
        bool fill = false;
        juce::Colour colour{0xFFFFFFFFu};
        juce::Colour fillColour{kUnsetColour};
        juce::Colour ringColour{kUnsetColour};
        bool ring = false;
        std::string image;
        bool displayImage = false;
        bool displayOnHover = false;
        bool shadow = false;
        juce::Colour shadowColour{0xFF000000u};
        float shadowSize = 0.0f;
        float shadowX = 0.0f;
        float shadowY = 0.0f;
        float borderThickness = 2.0f;
        juce::Colour dotColour{0x00000000u};
        float dotSize = 0.0f;
        bool flatDesign = false;
        bool operator==(const Style&) const = default;
    };

    // What owns points; it must also be a juce::Component for the clamping and the normalised
    // centre (without it both are skipped). x and y are the point centre in its pixels.
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void OnPointDragged(DraggablePoint& point, int index, int x, int y,
                                    const juce::MouseEvent& e) = 0;
        virtual void OnPointReleased(DraggablePoint&, int /*index*/, int /*x*/, int /*y*/,
                                     const juce::MouseEvent&)
        {}
        virtual void OnPointPressed(DraggablePoint&, int /*index*/, int /*x*/, int /*y*/,
                                    const juce::MouseEvent&)
        {}
        virtual void OnPointDoubleClicked(DraggablePoint&, int /*index*/, const juce::MouseEvent&) {}
        virtual void OnPointHoverStart(DraggablePoint&, int /*index*/, const juce::MouseEvent&) {}
        virtual void OnPointHoverEnd(DraggablePoint&, int /*index*/, const juce::MouseEvent&) {}
        virtual void OnPointMouseWheel(DraggablePoint&, int /*index*/, const juce::MouseEvent&,
                                       const juce::MouseWheelDetails&)
        {}
        // A value of the owner's own; the point never asks for it.
        virtual float GetPointExtraValue() { return 0.0f; }

        // The "pt-..." style attributes of the element or its predefined style; absent colours
        // and an unknown "pt-shape" keep their values, other absent attributes take the defaults.
        void GetStyleFromXML(const XmlNode* node, DeclarativeUI::SShared& shared);
        const Style& GetPointStyle() const { return mPointStyle; }
        void SetPointStyle(const Style& style) { mPointStyle = style; }

    private:
        Style mPointStyle;
    };

    // A size x size point centred at (x, y) in the owner's style; its text is hidden.
    DraggablePoint(Owner& owner, int index, int size, const std::string& name, float x = 0.0f,
                   float y = 0.0f);
    ~DraggablePoint() override;

    // Centres the point; the normalised centre follows when the owner has a size. The width
    // serves for both axes.
    void SetCentrePosition(float x, float y);
    void SetCentreX(int x);
    void SetCentreY(int y);
    void SetCentre(int x, int y) { SetCentrePosition(static_cast<float>(x), static_cast<float>(y)); }
    // The last centre over the owner's width and height; (1, 1) before any.
    juce::Point<float> GetNormalisedCentre() const { return mNormalised; }

    // Copies the style (its image becomes the "bg-image") and repaints when it changed.
    void ApplyStyle(const Style& style);
    const Style& GetStyle() const { return mStyle; }
    void SetColour(juce::Colour colour);
    // Shows the "bg-image" in place of a circle.
    void SetImage(bool image);
    bool HasImage() const { return mStyle.displayImage; }
    // A selected point has a doubled outline.
    void SetSelected(bool selected);
    bool IsSelected() const { return mSelected; }
    // A point marked as its editor's sustain point draws the outer ring of "circled-pt".
    void SetSustainMark(bool marked);
    bool HasSustainMark() const { return mSustainMark; }
    // The outer ring's alpha as a factor of its colour's alpha (0.6 at construction).
    void SetRingAlpha(float factor);
    // Grows the point as a hover does (on), or shrinks it back (off).
    void Highlight(bool on);
    // Draws the component's text over the point (hidden at construction).
    void SetTextShown(bool shown);

    // Moves the centre a drag starts from, so that the next drag event follows content that
    // scrolled under the pointer.
    void ShiftDragAnchor(int dx) { mGrab.x += dx; }
    int GetIndex() const { return mIndex; }
    // For owners that keep their points in order: the index reported from now on.
    void SetIndex(int index) { mIndex = index; }
    float GetDiameter() const { return mDiameter; }
    bool IsAnimating() const { return mTimer->IsRunning(); }
    // The drawn fill colour: the fill colour (or the colour when unset), at alpha 153 hovered and
    // 76 otherwise unless the style fills.
    juce::Colour GetDrawnFillColour() const;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    // The whole square reacts while enabled, or disabled with "react-to-mouse-when-disabled" set
    // on the point or on its owner.
    bool hitTest(int x, int y) override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;

private:
    const juce::Component* OwnerComponent() const;
    juce::Point<int> Centre() const { return {getX() + getWidth() / 2, getY() + getWidth() / 2}; }
    juce::Point<int> Clamped(juce::Point<int> p) const;
    float Scale() const;
    float RestDiameter() const { return Scale() * 10.400001f; }
    float HoverDiameter() const { return Scale() * 15.6f; }
    void StartAnimation();
    void Tick();
    void DrawShadow(juce::Graphics& g) const;
    void DrawSquare(juce::Graphics& g, float stroke) const;
    void DrawCircle(juce::Graphics& g, float stroke) const;
    void DrawClippedImage(juce::Graphics& g, const juce::Image& image, float stroke) const;
    void DrawRing(juce::Graphics& g, float stroke) const;
    void DrawText(juce::Graphics& g) const;

    Owner& mOwner;
    int mIndex;
    int mSize;
    juce::Point<int> mGrab;
    juce::Point<float> mNormalised{1.0f, 1.0f};
    float mDiameter = 0.0f;
    Style mStyle;
    bool mSelected = false;
    bool mSustainMark = false;
    float mRingAlpha = 0.6f;
    bool mHovered = false;
    bool mTextShown = false;
    bool mGrowing = false;
    bool mShrinking = false;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib

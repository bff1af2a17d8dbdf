#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// A round handle that an owner component places on its break points. It does not move itself: it
// reports presses, drags and double clicks to its owner with its centre in the owner's pixels,
// clamped to the owner's bounds (a drag with Ctrl moves a quarter as far). Drawn as a disc with an
// outline, or the "bg-image" when its image flag is on; a selected point has a thicker outline.
class DraggablePoint : public DeclarativeUI::SmartComponent {
public:
    // The point style an owner reads once and its points share.
    struct Style {
        juce::Colour colour{0xFFFFFFFFu};
        std::string image;
    };

    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void OnPointDragged(DraggablePoint& point, int index, int x, int y,
                                    const juce::MouseEvent& e) = 0;
        virtual void OnPointPressed(DraggablePoint&, int /*index*/, int /*x*/, int /*y*/,
                                    const juce::MouseEvent&)
        {}
        virtual void OnPointDoubleClicked(DraggablePoint&, int /*index*/, const juce::MouseEvent&) {}

        // "pt-color" and "pt-img" of the element or its predefined style.
        void GetStyleFromXML(const XmlNode* node, DeclarativeUI::SShared& shared);
        const Style& GetPointStyle() const { return mPointStyle; }

    private:
        Style mPointStyle;
    };

    DraggablePoint(Owner& owner, int index, int size, const std::string& name);

    void SetCentre(int x, int y);
    int GetIndex() const { return mIndex; }
    bool IsSelected() const { return mSelected; }
    void SetSelected(bool selected);
    bool HasImage() const { return mImage; }
    void SetImage(bool image);
    void SetColour(juce::Colour colour);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;

private:
    juce::Point<int> Clamped(juce::Point<int> p) const;

    Owner& mOwner;
    int mIndex;
    juce::Point<int> mGrab;
    juce::Colour mColour{0xFFFFFFFFu};
    bool mSelected = false;
    bool mImage = false;
};

}  // namespace Velmara::JuceVelmaraLib

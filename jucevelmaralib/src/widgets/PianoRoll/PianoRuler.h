#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

class ZoomableComponent;

// The vertical note ruler beside a roll (element "pianoruler"): "nb-notes" rows from
// "minimum-midi-note" upwards (the highest on top), black and white keys on the right half, C
// labels on the left, the note named by the slot "SetHoveredNote" (int; -1 none) highlighted.
// Dragging scrolls ("zoomable-comp", a zoomablecomponent) vertically or, sideways, zooms its
// content up to "max-zoom" times its declared height.
class PianoRuler : public DeclarativeUI::SmartComponent {
public:
    explicit PianoRuler(const std::string& title);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    // Finds the zoomable container; a missing or wrong one fails the load.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;

    void SetHoveredNote(int note);
    int GetHoveredNote() const { return mHovered; }
    // The MIDI note of a row (row 0 on top).
    int NoteOfRow(int row) const { return mLowest + mCount - 1 - row; }

private:
    void DrawKeys(juce::Graphics& g) const;
    juce::Rectangle<int> DrawHovered(juce::Graphics& g) const;
    void DrawOctaves(juce::Graphics& g, juce::Rectangle<int> hovered) const;
    void Zoom(int dx, int mouseY);

    std::string mZoomableName;
    ZoomableComponent* mZoomable = nullptr;
    int mLowest = 0;
    int mCount = 128;
    float mMaxZoom = 4.0f;
    juce::Point<int> mLastMouse;
    int mHovered = -1;
    juce::Colour mWhite{0xFFFFFFFF};
    juce::Colour mBlack{0xFF000000};
};

}  // namespace Velmara::JuceVelmaraLib

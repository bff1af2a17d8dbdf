/*
 * Paints a column of piano keys with note labels and turns drags on it into scrolling or zooming
 * of another component. Loading goes in two stages: the attributes give the name of the container,
 * and the pointer to it is looked up once all components exist. Painting passes the box of the
 * highlighted note's label on to the octave labels, so that the two don't overlap. The drag
 * handlers share the last mouse position, which makes every drag event a small relative move.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRuler.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRoll.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// Pitch class 0 is C. The double modulo keeps negative notes within 0 to 11: -2 % 12 is -2, which
// becomes 10, a black key.
bool IsBlack(int note)
{
    const int pitchClass = ((note % 12) + 12) % 12;
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}

}  // namespace

PianoRuler::PianoRuler(const std::string& title) : SmartComponent(title)
{
    // JUCE's dragging-hand cursor decodes an image with an out-of-bounds read; the move cursor
    // says the same.
    setMouseCursor(juce::MouseCursor::UpDownLeftRightResizeCursor);
}

// The name, the numbers and the zoom limit pass their current member as the fallback, so their
// defaults are the initial values in the header. The fallback colours are spelled out here as
// well, so a change of default has to be made in both places.
void PianoRuler::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                     DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    mZoomableName = XMLUtils::GetAttributeString(shared, "zoomable-comp", &element, style, mZoomableName);
    mLowest =
        XMLUtils::GetBoundedIntAttribute(&element, style, "minimum-midi-note", mLowest, INT_MAX, constants);
    mCount = XMLUtils::GetBoundedIntAttribute(&element, style, "nb-notes", mCount, INT_MAX, constants);
    mMaxZoom = XMLUtils::GetBoundedFloatAttribute(&element, style, "max-zoom", mMaxZoom, FLT_MAX, constants);
    mBlack =
        AColour::ReadColourAttribute(&element, "black-keys-color", style, juce::Colour(0xFF000000), shared);
    mWhite =
        AColour::ReadColourAttribute(&element, "white-keys-color", style, juce::Colour(0xFFFFFFFF), shared);
}

// Waits for the whole GUI because the container may be declared after the ruler. The pointer is
// not owned.
void PianoRuler::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    mZoomable = shared.GetRequiredComponentAs<ZoomableComponent>(mZoomableName, GetName());
}

// The slot is made only when something asks for it by name. Its lambda captures this, so it must
// not be called after the ruler is gone.
bool PianoRuler::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "SetHoveredNote")
        return SmartComponent::RegisterSlotOnDemand(name);
    RegisterSlot<void(int)>(name, [this](int note) { SetHoveredNote(note); });
    return true;
}

void PianoRuler::SetHoveredNote(int note)
{
    mHovered = note;
    repaint();
}

// The height of a key depends on the component's height, so a new layout needs a new painting.
void PianoRuler::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    repaint();
}

void PianoRuler::Draw(juce::Graphics& g)
{
    // Also protects the helpers below, which divide by mCount.
    if (mCount < 1)
        return;
    DrawKeys(g);
    // DrawHovered runs first as the argument, because its label box decides which octave labels
    // are left out.
    DrawOctaves(g, DrawHovered(g));
}

void PianoRuler::DrawKeys(juce::Graphics& g) const
{
    // Kept as a float and multiplied by the row, so rounding errors don't add up when the height
    // isn't a multiple of the count.
    const float h = static_cast<float>(getHeight()) / static_cast<float>(mCount);
    const int half = getWidth() / 2;
    for (int row = 0; row < mCount; ++row) {
        g.setColour(IsBlack(NoteOfRow(row)) ? mBlack : mWhite);
        g.fillRect(juce::Rectangle<float>(static_cast<float>(half), row * h,
                                          static_cast<float>(getWidth() - half), h));
    }
}

// Returns the label's box, or an empty rectangle, which meets no octave label, when no note is
// highlighted.
juce::Rectangle<int> PianoRuler::DrawHovered(juce::Graphics& g) const
{
    if (mHovered < 0)
        return {};
    const float h = static_cast<float>(getHeight()) / static_cast<float>(mCount);
    // The bottom edge of the note's row, rounded. With 12 notes from 60 on 120 pixels, note 64
    // gives (72 - 64) * 10 = 80, and its row spans 70 to 80. The label sits on that line.
    const int y = static_cast<int>(static_cast<float>(mLowest + mCount - mHovered) * h + 0.5f);
    const int t = static_cast<int>(Text().GetFont().getHeight());
    const juce::Rectangle<int> box(0, y - t - 1, getWidth() / 2, t + 1);
    g.setColour(Text().GetTextColour());
    g.setFont(Text().GetFont());
    g.drawText(StepRollNoteName(mHovered), box, juce::Justification::centredBottom, false);
    g.setColour(Border().GetColour());
    g.fillRect(0, y, getWidth(), 1);
    return box;
}

void PianoRuler::DrawOctaves(juce::Graphics& g, juce::Rectangle<int> hovered) const
{
    const float h = static_cast<float>(getHeight()) / static_cast<float>(mCount);
    const int t = static_cast<int>(Text().GetFont().getHeight());
    const int half = getWidth() / 2;
    g.setFont(Text().GetFont());
    // Walks the row boundaries, one more than there are rows. Boundary i is the bottom edge of
    // note mLowest + mCount - i.
    for (int i = 0; i <= mCount; ++i) {
        const int note = mLowest + mCount - i;
        const int y = static_cast<int>(static_cast<float>(i) * h + 0.5f);
        const int pitchClass = ((note % 12) + 12) % 12;
        const juce::Rectangle<int> box(0, y - (t + 1), half, t + 1);
        // Pitch class 5 is F: E and F are both white, so a short line across the keys separates
        // them. A C whose label would collide with the highlighted one gets just this short line
        // too.
        if (pitchClass == 5 || (pitchClass == 0 && box.intersects(hovered))) {
            g.setColour(Border().GetColour());
            g.fillRect(half, y, getWidth() - half, 1);
        } else if (pitchClass == 0) {
            g.setColour(Text().GetTextColour());
            g.drawText(StepRollNoteName(note), box, juce::Justification::centredBottom, false);
            g.setColour(Border().GetColour());
            g.fillRect(0, y, getWidth(), 1);
        }
    }
}

void PianoRuler::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    // Screen coordinates keep the differences right even if the ruler itself moves during the
    // drag.
    mLastMouse = e.getScreenPosition();
}

void PianoRuler::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    const juce::Point<int> now = e.getScreenPosition();
    const int dx = mLastMouse.x - now.x;
    const int dy = now.y - mLastMouse.y;
    // Stored before the early return, so each event measures from the one before it.
    mLastMouse = now;
    if (mZoomable == nullptr)
        return;
    // The larger movement decides, and a tie scrolls. For example 3 pixels sideways and 20 up
    // scroll by -20 without zooming.
    if (std::abs(dy) >= std::abs(dx))
        mZoomable->ScrollBy(0, dy);
    else
        Zoom(dx, juce::roundToInt(e.position.y));
}

// Needs mZoomable to be set, which mouseDrag checks. dx is positive for a move to the left, which
// shrinks the content by 1 % per pixel.
void PianoRuler::Zoom(int dx, int mouseY)
{
    DeclarativeUI::SmartComponent* content = mZoomable->GetAttachedComponent();
    if (content == nullptr || content->getHeight() <= 0)
        return;
    const float limit = GetScaleFactor() * static_cast<float>(content->GetDeclaredBounds().getHeight()) *
                        mMaxZoom;
    // The first term stops the growth at the limit: at a height of 790 and a limit of 800 the
    // factor is about 1.013, even if the mouse asks for 1.1.
    const float factor =
        std::min(limit / static_cast<float>(content->getHeight()), 1.0f - static_cast<float>(dx) * 0.01f);
    // Growing content shifts up in proportion to the mouse's height: at mouseY 60 a factor of 1.1
    // moves it up by 6.
    const int y = content->getY() - static_cast<int>(static_cast<float>(mouseY) * (factor - 1.0f));
    // The content never gets shorter than the view that shows it.
    const int height =
        std::max(static_cast<int>(static_cast<float>(content->getHeight()) * factor), mZoomable->getHeight());
    content->setBounds(content->getX(), y, content->getWidth(), height);
}

}  // namespace Velmara::JuceVelmaraLib

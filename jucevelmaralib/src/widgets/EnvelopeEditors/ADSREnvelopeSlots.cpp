// The slots, signals and runtime attributes of the ADSR envelope editor.
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"

#include "jucevelmaralib/src/graphics/AColour.h"

namespace Velmara::JuceVelmaraLib {

void ADSREnvelope::RegisterEditorSlots()
{
    // The "index" attribute counts from 1 and the slot's envelope number from 0, so an editor with
    // index 1 answers envelope 0. The field is read at call time, so a later change of "index"
    // takes effect without registering again.
    RegisterSlot<void(int, int)>("adsrenvelope_status", [this](int envelope, int status) {
        if (envelope == mIndex - 1)
            SetStatus(status);
    });
    RegisterSignal("SendLastPtPosition", &mSendLastPtPosition);
    RegisterSlot<void()>("LastPtPositionAsked", [this] { SendLastPointPosition(); });
    RegisterSlot<void(const std::string&)>("SetPointInnerDotColor", [this](const std::string& text) {
        for (const auto& point : mPoints) {
            DraggablePoint::Style style = point->GetStyle();
            style.dotColour = AColour::HexToColourOrTransparent(text);
            // The dot size is taken again from the editor's point style, so the result does not
            // depend on the size that this point's own style held.
            style.dotSize = GetPointStyle().dotSize;
            point->ApplyStyle(style);
        }
        repaint();
    });
    RegisterSlot<void(const std::string&)>("SetSegmentPointColor", [this](const std::string& text) {
        for (BendableSegment* segment : mSegments)
            if (segment != nullptr)
                segment->SetColour(AColour::HexToColourOrTransparent(text));
        repaint();
    });
    // Each slot captures its own copy of i and so stays tied to one point after the loop has
    // ended.
    for (int i = 0; i < 5; ++i)
        RegisterSlot<void(int)>("HighlightPoint_" + std::to_string(i), [this, i](int on) {
            GetPoint(i).Highlight(on != 0);
            repaint();
        });
}

bool ADSREnvelope::RegisterSignalOnDemand(const std::string& name)
{
    // The signal exists only once somebody asks for it, and the hover handlers test the pointer
    // before emitting. A repeated request falls through to the base class and keeps the existing
    // signal with its connections.
    if (name == "PointHovered" && !mPointHovered) {
        mPointHovered = std::make_unique<boost::signals2::signal<void(int)>>();
        RegisterSignal(name, mPointHovered.get());
        return true;
    }
    return SmartComponent::RegisterSignalOnDemand(name);
}

void ADSREnvelope::OnPointHoverStart(DraggablePoint&, int index, const juce::MouseEvent&)
{
    if (mPointHovered)
        (*mPointHovered)(index);
}

void ADSREnvelope::OnPointHoverEnd(DraggablePoint&, int, const juce::MouseEvent&)
{
    if (mPointHovered)
        (*mPointHovered)(-1);
}

std::optional<double> ADSREnvelope::LastPointPosition() const
{
    // Statuses other than 2 and 3, or a hidden editor, give no position: SendLastPointPosition
    // then stays silent, while GetPointExtraValue returns 0.
    if ((mStatus != 2 && mStatus != 3) || !isVisible())
        return std::nullopt;
    const DraggablePoint& last = *mPoints[4];
    const juce::Component* parent = getParentComponent();
    // A left edge at or before 0 yields the fixed 0.3 before the parent is even looked at; a
    // 64-pixel point centred at x 20 has its left edge at -12 and takes this path.
    if (last.getX() <= 0)
        return 0.3;
    if (parent == nullptr || parent->getWidth() <= 0)
        return std::nullopt;
    return static_cast<double>(last.getRight()) / static_cast<double>(parent->getWidth());
}

void ADSREnvelope::SendLastPointPosition()
{
    if (const std::optional<double> position = LastPointPosition())
        mSendLastPtPosition(*position);
}

float ADSREnvelope::GetPointExtraValue()
{
    return static_cast<float>(LastPointPosition().value_or(0.0));
}

int ADSREnvelope::GetSustainStyle() const
{
    return mLineSustain ? 2 : (mImageSustain ? 1 : 0);
}

void ADSREnvelope::SetSustainStyle(int style)
{
    // At most one flag ends up set, and a style other than 1 or 2 clears both.
    mImageSustain = style == 1;
    mLineSustain = style == 2;
    GetPoint(3).SetImage(mImageSustain);
    // The layout must follow the flag changes, because the plateau's share of the width depends on
    // them.
    LayoutOwnedChildren();
}

void ADSREnvelope::SetSustainSize(float size)
{
    mSustainSize = size;
    LayoutOwnedChildren();
}

const AttributesHolder::AttributeTable& ADSREnvelope::GetAttributesTable() const
{
    // Built once, by the first instance that asks, and then shared by all: the entries hold member
    // pointers, not this object's values. Style and size go through setters because changing them
    // moves the points.
    static const AttributeTable table = [this] {
        AttributeTable built(SmartComponent::GetAttributesTable(), "adsrenvelope");
        built.AddIntMemberAttribute("index", &ADSREnvelope::mIndex, -1);
        built.AddIntAttribute<ADSREnvelope>("sustain-style", &ADSREnvelope::GetSustainStyle,
                                            &ADSREnvelope::SetSustainStyle, 0);
        built.AddRealAttribute<ADSREnvelope>("sustain-size", &ADSREnvelope::GetSustainSize,
                                             &ADSREnvelope::SetSustainSize, 1.0f);
        built.AddBoolMemberAttribute("using-rates", &ADSREnvelope::mUsingRates, false);
        built.AddBoolMemberAttribute("linear-time", &ADSREnvelope::mLinearTime, true);
        built.AddColourMember("default-color", &ADSREnvelope::mDefaultColour, juce::Colour(0x4C6551D0u));
        built.AddColourMember("hl-color", &ADSREnvelope::mHighlightColour, juce::Colour(0x0000A8FFu));
        built.AddBoolMemberAttribute("draw-glow", &ADSREnvelope::mDrawGlow, true);
        built.AddBoolMemberAttribute("shift-drag-enable", &ADSREnvelope::mShiftDragEnable, false);
        return built;
    }();
    return table;
}

}  // namespace Velmara::JuceVelmaraLib

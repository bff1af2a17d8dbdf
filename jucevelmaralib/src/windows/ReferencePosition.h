#pragma once

#include "declarativecore/BasicShared.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class SmartComponent;
}

// Where a pop-up goes next to one of its reference components: an alignment code with padding,
// or explicit coordinates in the parent. After InitRefPosition, x and y are fractions of the
// parent's size, so the owner can re-apply the place when the parent is resized.
class ReferencePosition {
public:
    static constexpr std::int32_t kNoAlignment = 128;
    // Vertical codes (bits 0-2) and horizontal codes (bits 3-5); 0 centres on that axis.
    static constexpr std::int32_t kAbove = 1;
    static constexpr std::int32_t kBottomOnBottom = 2;
    static constexpr std::int32_t kBelow = 3;
    static constexpr std::int32_t kTopOnTop = 4;
    static constexpr std::int32_t kLeftOf = 8;
    static constexpr std::int32_t kRightOnRight = 16;
    static constexpr std::int32_t kLeftOnLeft = 24;
    static constexpr std::int32_t kRightOf = 32;

    virtual ~ReferencePosition() = default;

    // Fills the members from the "rf-" attributes (or their older names, with a warning) of the
    // node, then of its style node.
    void ReadReferenceAttributes(const XmlNode& node, const XmlNode* style, const std::string& componentName,
                                 BasicShared& shared);
    // Places and validates the pop-up against the current reference; nothing when that
    // reference is unknown. A place that does not fit throws CException, x and y left in pixels.
    void InitRefPosition(DeclarativeUI::SmartComponent& popup);
    // x and y from the alignment, clamped into the pop-up's parent.
    void ComputeAlignedPosition(DeclarativeUI::SmartComponent& popup);
    // The place in pixels: aligned, or without alignment just above the reference.
    void ComputePlace(DeclarativeUI::SmartComponent& popup);
    // "0" gives kNoAlignment; bad texts throw CException.
    static std::int32_t ParseReferenceAlignment(const std::string& text);
    // The current reference; null when unknown.
    juce::Component* CurrentReference() const;

    bool changeComponentPosition = true;
    std::unordered_map<std::string, juce::Component*> references;
    std::string referenceName;
    std::int32_t alignment = kNoAlignment;
    std::int32_t paddingX = 0;
    std::int32_t paddingY = 0;
    float x = -1.0f;
    float y = -1.0f;
    std::vector<std::string> referenceNames;
    bool explicitPosition = false;
};

// The base through which an owner holds its pop-up's working position.
class ReferencePositionHandler {
public:
    virtual ~ReferencePositionHandler() = default;
    ReferencePosition& GetReferencePosition() { return mReferencePosition; }

protected:
    ReferencePosition mReferencePosition;
};

}  // namespace Velmara::JuceVelmaraLib

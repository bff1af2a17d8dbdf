#pragma once

#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"

#include <cstdint>
#include <memory>

namespace Velmara::JuceVelmaraLib {

// A jack that counts the cables plugged into it and shows a ring when asked. Whoever manages the
// cables sets `shown` and `highlighted`.
class IStackableCableIO {
public:
    virtual ~IStackableCableIO() = default;
    // Takes one connection: the count before it; -1, with nothing changed, when CanConnect is false.
    virtual int AddConnection() = 0;
    // Frees one connection; nothing when none is taken.
    virtual void RemoveConnection() = 0;
    virtual bool CanConnect() const = 0;
    virtual int GetConnectionCount() const = 0;

    bool shown = false;
    bool highlighted = false;
};

// Where a jack of that size draws its ring: a circle of radius min(w, h) / 3 centred on the integer
// halves, 0.08 * min(w, h) thick, or 1.5 times that when highlighted.
struct StackRing {
    juce::Rectangle<float> bounds;
    float thickness = 0.0f;
};
StackRing ComputeStackRing(int width, int height, bool highlighted);

// A cable input (element "stackable_cableinput") that takes one cable: "param" (or the first id of
// its parameter list), "none-index", "bypass-index" as a plain input, and "highlight-color" (default
// 0x99FF0000) for its ring. Slot "SetHighlightColor" (hex text; transparent white when it does not
// parse) changes the ring colour without repainting.
class StackableCableInput : public CableInput, public IStackableCableIO {
public:
    using CableInput::CableInput;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    int AddConnection() override;
    void RemoveConnection() override;
    bool CanConnect() const override { return mFree; }
    int GetConnectionCount() const override { return mFree ? 0 : 1; }
    // Only the ring, when shown.
    void Draw(juce::Graphics& g) override;
    juce::Colour GetHighlightColour() const { return mHighlightColour; }

private:
    bool mFree = true;
    juce::Colour mHighlightColour{0x99FF0000u};
};

// A cable output (element "stackable_cableoutput") that takes up to "stack-max" cables (an
// expression, default 1): "out-target" (required) and "cable-color" as a plain output, and
// "highlight-color" (default 0x9900FF29) for its ring; slot "SetHighlightColor" as the input's.
class StackableCableOutput : public CableOutput, public IStackableCableIO {
public:
    using CableOutput::CableOutput;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    int AddConnection() override;
    void RemoveConnection() override;
    bool CanConnect() const override { return mCount < mCapacity; }
    int GetConnectionCount() const override { return mCount; }
    void Draw(juce::Graphics& g) override;
    int GetCapacity() const { return mCapacity; }
    juce::Colour GetHighlightColour() const { return mHighlightColour; }

private:
    int mCount = 0;
    int mCapacity = 1;
    juce::Colour mHighlightColour{0x9900FF29u};
};

}  // namespace Velmara::JuceVelmaraLib

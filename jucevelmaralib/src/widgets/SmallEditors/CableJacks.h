#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The input jack of a patch cable (element "cableinput"): its connection parameter ("param",
// whose discrete index names the output feeding it), the index meaning not connected
// ("none-index") and the one bypassing the default connection ("bypass-index"), both -1 when absent.
// The cable manager reads them; the jack draws as any component.
class CableInput : public DeclarativeUI::SmartComponent {
public:
    using SmartComponent::SmartComponent;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    int GetParamId() const { return mParamId; }
    int GetNoneIndex() const { return mNoneIndex; }
    int GetBypassIndex() const { return mBypassIndex; }

protected:
    // Reads the element's jack attributes into this input (for Create and derived jacks).
    void ReadJackAttributes(const DeclarativeUI::ComponentCreation& creation);

private:
    int mParamId = -1;
    int mNoneIndex = -1;
    int mBypassIndex = -1;
};

// The output jack of a patch cable (element "cableoutput"): the output target it stands for
// ("out-target", required) and the colour of the cables leaving it ("cable-color", default 0).
class CableOutput : public DeclarativeUI::SmartComponent {
public:
    using SmartComponent::SmartComponent;
    // A missing "out-target" throws the required-attribute error.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const std::string& GetOutTarget() const { return mOutTarget; }
    std::uint32_t GetCableColour() const { return mCableColour; }

protected:
    // Reads the element's jack attributes into this output (for Create and derived jacks).
    void ReadJackAttributes(const DeclarativeUI::ComponentCreation& creation);

private:
    std::string mOutTarget;
    std::uint32_t mCableColour = 0;
};

}  // namespace Velmara::JuceVelmaraLib

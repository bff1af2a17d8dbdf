#pragma once

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// A preset manager that has to make a product's parameters known before a part of that product is
// compared also implements this interface; no manager of this program does. Called from the
// task's thread.
class IInstrumentPreparation {
public:
    virtual ~IInstrumentPreparation() = default;
    // Called before the comparison rows of a host preset whose part is of that product; the answer
    // is not used.
    virtual bool PrepareInstrument(int productId) = 0;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

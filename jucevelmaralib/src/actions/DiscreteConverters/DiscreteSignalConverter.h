#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "declarativecore/BasicShared.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What a discrete converter sends: the element's "type".
enum class ConverterType {
    String = 0,
    Color = 1,
    Int = 2,
    Double = 3,
    StringInt = 4,
    IntInt = 5,
    IntIntInt = 6,
    DoubleDouble = 7,
    Gradient = 8,
};

// One "child" of a converter: the values of one index.
struct ConverterChild {
    std::string text{};
    std::string styleText{};  // colour as AARRGGBB, or the gradient's stops
    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    std::int32_t int3 = 0;
    double double1 = 0.0;
    double double2 = 0.0;
    bool ignored = false;  // a placeholder: its index sends nothing
};

// Turns an index into the typed value of its child and sends it on the type's signal
// ("StringChanged", "ColorChanged", "IntChanged", ...). Slots "Convert" (int), "ConvertVoid" (every
// child in order), "ChangeChildValue" (string, colour and int types), "SetDisabled" (int).
class DiscreteSignalConverter : public DeclarativeUI::Signals,
                                public DeclarativeUI::Slots,
                                public DeclarativeUI::ISmartComponentListener {
public:
    DiscreteSignalConverter(const std::string& title, ConverterType type,
                            std::vector<ConverterChild> children);
    ~DiscreteSignalConverter() override;

    // The "type" and the "child" elements; unknown types and ignored children with a value throw
    // CException. elementName names the element in the messages.
    static void GetTypeAndChildrenInfo(XmlNode& node, const std::string& title, BasicShared& shared,
                                       const std::string& elementName, ConverterType& type,
                                       std::vector<ConverterChild>& children);

    // The output signal of a type; a type outside the table throws CException.
    static std::string GetSignalName(ConverterType type, const std::string& elementName);

    bool RegisterSignalOnDemand(const std::string& name) override;
    // The source's signal to "ConvertVoid" (no argument) or "Convert"; an unknown signal throws.
    virtual bool ConnectInput(DeclarativeUI::Signals& source, const std::string& signalName);
    // The type's signal to the destination's slot.
    virtual bool ConnectOutput(DeclarativeUI::Slots& destination, const std::string& slotName);

    void Convert(int index);
    ConverterType GetType() const { return mType; }
    const std::vector<ConverterChild>& GetChildren() const { return mChildren; }

protected:
    std::vector<ConverterChild>& Children() { return mChildren; }

private:
    template <typename Sig>
    using SignalPtr = std::unique_ptr<boost::signals2::signal<Sig>>;

    void RegisterChildSlot();

    ConverterType mType;
    std::vector<ConverterChild> mChildren;
    bool mEnabled = true;
    SignalPtr<void(const std::string&)> mString;
    SignalPtr<void(const std::string&)> mColor;
    SignalPtr<void(int)> mInt;
    SignalPtr<void(double)> mDouble;
    SignalPtr<void(const std::string&, int)> mStringInt;
    SignalPtr<void(int, int)> mIntInt;
    SignalPtr<void(int, int, int)> mIntIntInt;
    SignalPtr<void(double, double)> mDoubleDouble;
    SignalPtr<void(const std::string&)> mGradient;
};

}  // namespace Velmara::JuceVelmaraLib

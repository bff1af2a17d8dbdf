/*
 * Maps an index to a stored value and emits it on a signal whose signature fits the converter's
 * type. GetTypeAndChildrenInfo parses the element into a type and a child list, which the
 * constructor takes over and serves through slots. A signal exists only once
 * RegisterSignalOnDemand has been asked for it by name, and Convert drops a value whose signal was
 * not created. The child list and the enabled flag are the state that the slots share.
 */
#include "jucevelmaralib/src/actions/DiscreteConverters/DiscreteSignalConverter.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/Gradient.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlAccess.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::SignalSlotEntry;

// The position here is the ConverterType value: GetTypeAndChildrenInfo casts the found offset to
// the enum, so "string_int" at 4 becomes StringInt. Reordering either side alone would give
// elements another type.
constexpr std::array<std::string_view, 9> kTypeNames = {
    "string", "color", "int", "double", "string_int", "int_int", "int_int_int", "double_double", "gradient"};
// Indexed by ConverterType as well, so it must keep the order of the enum; RegisterSignalOnDemand
// compares against the same spellings.
constexpr std::array<std::string_view, 9> kSignalNames = {
    "StringChanged", "ColorChanged",     "IntChanged",          "DoubleChanged",  "StringIntChanged",
    "IntIntChanged", "IntIntIntChanged", "DoubleDoubleChanged", "GradientChanged"};

std::string Prefix(const std::string& elementName)
{
    return "[" + elementName + "] ";
}

int ReadInt(XmlNode& child, std::string_view name, BasicShared& shared, const std::string& title)
{
    return XMLUtils::GetRequiredBoundedAttribute(&child, nullptr, name, std::numeric_limits<int>::max(),
                                                 shared.numericConstants, title);
}

double ReadDouble(XmlNode& child, std::string_view name, BasicShared& shared, const std::string& title)
{
    return GetRequiredBoundedNumberAttribute(&child, nullptr, name, title, shared.numericConstants,
                                             std::numeric_limits<double>::max());
}

std::string ReadText(XmlNode& child, std::string_view name, BasicShared& shared, const std::string& title)
{
    return XMLUtils::GetRequiredStringAttribute(shared, name, &child, nullptr, title);
}

// Fills just the fields that the type uses and leaves the others at their defaults. The attribute
// names depend on the type: a lone integer is "int", a pair is "int1" and "int2".
ConverterChild ReadChild(XmlNode& child, ConverterType type, BasicShared& shared, const std::string& title)
{
    ConverterChild read;
    switch (type) {
        case ConverterType::String:
            read.text = ReadText(child, "string", shared, title);
            break;
        case ConverterType::Color:
            // The hex text has no leading zeros, so padding restores the eight digits: ARGB
            // 0x00ff8000 gives "ff8000", then "00ff8000" and finally "00FF8000".
            read.styleText =
                juce::String::toHexString(
                    static_cast<juce::int64>(
                        AColour::ReadRequiredColourAttribute(&child, "color", nullptr, shared).getARGB()))
                    .paddedLeft('0', 8)
                    .toUpperCase()
                    .toStdString();
            break;
        case ConverterType::Int:
            read.int1 = ReadInt(child, "int", shared, title);
            break;
        case ConverterType::Double:
            read.double1 = ReadDouble(child, "double", shared, title);
            break;
        case ConverterType::StringInt:
            read.text = ReadText(child, "string", shared, title);
            read.int1 = ReadInt(child, "int", shared, title);
            break;
        case ConverterType::IntIntInt:
            // Only the third number is read here; falling through to IntInt reads the first two.
            read.int3 = ReadInt(child, "int3", shared, title);
            [[fallthrough]];
        case ConverterType::IntInt:
            read.int1 = ReadInt(child, "int1", shared, title);
            read.int2 = ReadInt(child, "int2", shared, title);
            break;
        case ConverterType::DoubleDouble:
            read.double1 = ReadDouble(child, "double1", shared, title);
            read.double2 = ReadDouble(child, "double2", shared, title);
            break;
        case ConverterType::Gradient:
            // Parsing and writing back stores the stops in the form StopsToString gives, not the
            // attribute's own text.
            read.styleText = Gradient::StopsToString(
                Gradient::ParseColourStops(ReadText(child, "gradient", shared, title), &shared));
            break;
    }
    return read;
}

// Creates and registers the signal on the first request; later requests find it present and return
// true without registering again. The registry gets a raw pointer while the converter's unique_ptr
// keeps ownership, so the signal must not be replaced once registered.
template <typename Sig>
bool MakeSignal(DeclarativeUI::Signals& owner, const std::string& name,
                std::unique_ptr<boost::signals2::signal<Sig>>& signal)
{
    if (!signal) {
        signal = std::make_unique<boost::signals2::signal<Sig>>();
        owner.RegisterSignal(name, signal.get());
    }
    return true;
}

// A null pointer means that this signal was never requested by name, so the value is dropped.
template <typename Signal, typename... Args>
void Emit(const std::unique_ptr<Signal>& signal, Args&&... args)
{
    if (signal)
        (*signal)(std::forward<Args>(args)...);
}

}  // namespace

DiscreteSignalConverter::DiscreteSignalConverter(const std::string& title, ConverterType type,
                                                 std::vector<ConverterChild> children)
    : ISmartComponentListener(title), mType(type), mChildren(std::move(children))
{
    // The slots look at mChildren when called, so children that a derived constructor adds after
    // this point are covered too.
    RegisterSlot<void(int)>("Convert", [this](int index) { Convert(index); });
    RegisterSlot<void()>("ConvertVoid", [this] {
        for (std::size_t index = 0; index < mChildren.size(); ++index)
            Convert(static_cast<int>(index));
    });
    // Positive values disable; zero and negative ones enable again.
    RegisterSlot<void(int)>("SetDisabled", [this](int value) { mEnabled = value <= 0; });
    RegisterChildSlot();
}

DiscreteSignalConverter::~DiscreteSignalConverter() = default;

// The slot's signature depends on the type, so it is registered by case; types other than string,
// colour and int get no such slot. A new value is stored without being sent and goes out with the
// next Convert of that index. Indexes outside the list are ignored.
void DiscreteSignalConverter::RegisterChildSlot()
{
    const auto valid = [this](int index) { return index >= 0 && index < static_cast<int>(mChildren.size()); };
    if (mType == ConverterType::String || mType == ConverterType::Color) {
        const bool colour = mType == ConverterType::Color;
        RegisterSlot<void(const std::string&, int)>(
            "ChangeChildValue", [this, valid, colour](const std::string& value, int index) {
                if (valid(index))
                    (colour ? mChildren[index].styleText : mChildren[index].text) = value;
            });
    } else if (mType == ConverterType::Int) {
        RegisterSlot<void(int, int)>("ChangeChildValue", [this, valid](int value, int index) {
            if (valid(index))
                mChildren[index].int1 = value;
        });
    }
}

void DiscreteSignalConverter::GetTypeAndChildrenInfo(XmlNode& node, const std::string& title,
                                                     BasicShared& shared, const std::string& elementName,
                                                     ConverterType& type,
                                                     std::vector<ConverterChild>& children)
{
    children.clear();
    const std::string typeText = XMLUtils::GetRequiredStringAttribute(shared, "type", &node, nullptr, title);
    const auto found = std::find(kTypeNames.begin(), kTypeNames.end(), typeText);
    if (found == kTypeNames.end())
        VELMARA_THROW(Prefix(elementName) + "Unknown type " + typeText);
    // Set before the children are visited, because the callback reads it to choose their
    // attributes.
    type = static_cast<ConverterType>(found - kTypeNames.begin());
    DeclarativeUI::ProcessChildNodes(
        node, shared, "child",
        [&](XmlNode* child) {
            const XmlAttribute* ignore = child->first_attribute("ignore");
            if (ignore && ParseBoolValue(ValueOf(*ignore), shared.numericConstants, "ignore")) {
                if (child->first_attribute("string") || child->first_attribute("int") ||
                    child->first_attribute("color"))
                    VELMARA_THROW(Prefix(elementName) + "ignored child can't have a value." + title);
                // The placeholder holds its place in the list so that later children keep their
                // index: with "a", ignored, "c", index 1 sends nothing and index 2 sends "c".
                children.push_back(ConverterChild{.ignored = true});
                return;
            }
            children.push_back(ReadChild(*child, type, shared, title));
        },
        DeclarativeUI::kNoControlNodeFlags);
}

std::string DiscreteSignalConverter::GetSignalName(ConverterType type, const std::string& elementName)
{
    // The unsigned cast lets one comparison reject both ends, since a negative code becomes a very
    // large number.
    const auto code = static_cast<std::size_t>(type);
    if (code >= kSignalNames.size())
        VELMARA_THROW(Prefix(elementName) + "Unknown type ");
    return std::string(kSignalNames[code]);
}

// Each of the nine signals can be created whatever the converter's type, but Convert emits only on
// the one that matches mType. Other names return false.
bool DiscreteSignalConverter::RegisterSignalOnDemand(const std::string& name)
{
    if (name == "StringChanged")
        return MakeSignal(*this, name, mString);
    if (name == "ColorChanged")
        return MakeSignal(*this, name, mColor);
    if (name == "IntChanged")
        return MakeSignal(*this, name, mInt);
    if (name == "DoubleChanged")
        return MakeSignal(*this, name, mDouble);
    if (name == "StringIntChanged")
        return MakeSignal(*this, name, mStringInt);
    if (name == "IntIntChanged")
        return MakeSignal(*this, name, mIntInt);
    if (name == "IntIntIntChanged")
        return MakeSignal(*this, name, mIntIntInt);
    if (name == "DoubleDoubleChanged")
        return MakeSignal(*this, name, mDoubleDouble);
    if (name == "GradientChanged")
        return MakeSignal(*this, name, mGradient);
    return false;
}

bool DiscreteSignalConverter::ConnectInput(DeclarativeUI::Signals& source, const std::string& signalName)
{
    SignalSlotEntry entry;
    if (!source.GetSignal(entry, signalName))
        VELMARA_THROW("this signal is not registered: " + signalName);
    // A signal without an argument carries no index, so it runs through the whole list; other
    // kinds go to the int slot.
    const char* slot = entry.kind == DeclarativeUI::e_void_void ? "ConvertVoid" : "Convert";
    return DeclarativeUI::SignalConnector(&source, this).Connect(signalName, slot);
}

bool DiscreteSignalConverter::ConnectOutput(DeclarativeUI::Slots& destination, const std::string& slotName)
{
    return DeclarativeUI::SignalConnector(this, &destination)
        .Connect(GetSignalName(mType, "discrete_signal_converter"), slotName);
}

void DiscreteSignalConverter::Convert(int index)
{
    // Without children a string converter sends the index itself as text, 5 as "5". This has to
    // precede the range test, which no index could pass on an empty list.
    if (mChildren.empty() && mType == ConverterType::String && mString) {
        (*mString)(std::to_string(index));
        return;
    }
    if (index < 0 || index >= static_cast<int>(mChildren.size()) || !mEnabled)
        return;
    const ConverterChild& child = mChildren[static_cast<std::size_t>(index)];
    if (child.ignored)
        return;
    // The cases pass the fields that ReadChild filled for the same type, so a change to one switch
    // needs a matching change in the other.
    switch (mType) {
        case ConverterType::String:
            Emit(mString, child.text);
            break;
        case ConverterType::Color:
            Emit(mColor, child.styleText);
            break;
        case ConverterType::Int:
            Emit(mInt, child.int1);
            break;
        case ConverterType::Double:
            Emit(mDouble, child.double1);
            break;
        case ConverterType::StringInt:
            Emit(mStringInt, child.text, child.int1);
            break;
        case ConverterType::IntInt:
            Emit(mIntInt, child.int1, child.int2);
            break;
        case ConverterType::IntIntInt:
            Emit(mIntIntInt, child.int1, child.int2, child.int3);
            break;
        case ConverterType::DoubleDouble:
            Emit(mDoubleDouble, child.double1, child.double2);
            break;
        case ConverterType::Gradient:
            Emit(mGradient, child.styleText);
            break;
    }
}

}  // namespace Velmara::JuceVelmaraLib

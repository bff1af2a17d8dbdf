/*
 * Maps attribute names to descriptors that read and write an object of unknown concrete class. The
 * typed additions turn accessors or data members of a class C into functions on AttributesHolder,
 * and HolderAs leads back to C when such a function runs. A holder supplies its table through a
 * virtual call and passes itself to the chosen entry, so one table serves all objects that return
 * it. Tables are filled first and then handed out as const. Typed setters convert the value before
 * they touch the object, so a wrong kind or range throws and leaves it unchanged.
 */
#pragma once

#include "jucevelmaralib/src/Utils/AttributeValue.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib {

// Base of every object whose look is exposed as named, typed attributes. Each concrete class
// describes its attributes once, in a class-wide table built on first use.
class AttributesHolder {
public:
    // Bits that can be combined. CopyAttributes tests NotCopied; SetAttributeValue tests none of
    // them, so a ReadOnly entry needs a setter that does nothing, as AddConstantAttribute
    // provides.
    enum Flags : std::uint32_t { ReadOnly = 1, NotCopied = 2, NamedString = 4 };

    // The functions receive the holder as an argument and capture none, which is what allows an
    // entry to be shared by objects and copied into other tables. The getter and setter must be
    // filled in before the entry is used, as calling an empty std::function throws.
    struct AttributeDescriptor {
        using Getter = std::function<AttributeValue(const AttributesHolder&)>;
        using Setter = std::function<void(AttributesHolder&, const AttributeValue&)>;
        using Parser = std::function<AttributeValue(const std::string& text, const std::string& owner)>;

        // CopyAttributes pairs entries of different tables only when this agrees. A setter may
        // still accept other kinds, as far as the conversions of AttributeValue allow.
        AttributeKind kind = AttributeKind::Bool;
        // Only recorded: adding an entry writes this into no object, so a new object's actual
        // value comes from its own initialisation.
        AttributeValue defaultValue = false;
        Getter getter;
        Setter setter;
        // Turns written text into a value for the setter. Empty unless one was supplied, so test
        // it before calling.
        Parser parser;
        std::uint32_t flags = 0;
    };

    // The additions return the table itself, so calls can be chained. A table made from a base
    // copies its entries: later additions to the base don't reach it, and entries replaced in it
    // leave the base as it was.
    class AttributeTable {
    public:
        explicit AttributeTable(std::string name) : mName(std::move(name)) {}
        // A derived class's table: a copy of its base's with its own name.
        AttributeTable(const AttributeTable& base, std::string name)
            : mName(std::move(name)), mEntries(base.mEntries)
        {}

        const std::string& GetName() const { return mName; }
        // The map has no defined order, and CopyAttributes follows it, so a setter must not depend
        // on another attribute having been set first.
        const std::unordered_map<std::string, AttributeDescriptor>& Entries() const { return mEntries; }

        // Throws std::out_of_range "attribute <name> not found." for an absent name.
        const AttributeDescriptor& GetAttribute(const std::string& name) const;
        // Gives null for an absent name, for callers such as CopyAttributes to whom that is no
        // error.
        const AttributeDescriptor* FindAttribute(const std::string& name) const;
        // Inserts, or replaces the whole entry of an existing name.
        AttributeTable& AddAttribute(const std::string& name, AttributeDescriptor descriptor);
        AttributeTable& AddConstantAttribute(const std::string& name, const AttributeValue& value);

        // Typed additions from a getter and a setter of the class C.
        template <typename C>
        AttributeTable& AddBoolAttribute(const std::string& name, bool (C::*get)() const,
                                         void (C::*set)(bool), bool defaultValue);
        template <typename C>
        AttributeTable& AddIntAttribute(const std::string& name, int (C::*get)() const, void (C::*set)(int),
                                        int defaultValue);
        template <typename C>
        AttributeTable& AddRealAttribute(const std::string& name, float (C::*get)() const,
                                         void (C::*set)(float), float defaultValue);
        template <typename C>
        AttributeTable& AddColourAttribute(const std::string& name, juce::Colour (C::*get)() const,
                                           void (C::*set)(juce::Colour), juce::Colour defaultValue);
        // An owned text; the getter returns a copy.
        template <typename C>
        AttributeTable& AddStringAttribute(const std::string& name, std::string (C::*get)() const,
                                           void (C::*set)(const std::string&),
                                           const std::string& defaultValue);
        // A text the holder keeps; the getter returns a reference to it.
        template <typename C>
        AttributeTable& AddStringRefAttribute(const std::string& name, const std::string& (C::*get)() const,
                                              void (C::*set)(std::string_view),
                                              const std::string& defaultValue);
        // An integer whose written form a class function parses.
        template <typename C>
        AttributeTable& AddParsedIntAttribute(const std::string& name, int (C::*get)() const,
                                              void (C::*set)(int), int defaultValue,
                                              int (*parse)(const std::string& text,
                                                           const std::string& owner));

        // Typed additions bound to a data member of C; no repaint, no notification.
        template <typename C>
        AttributeTable& AddBoolMember(const std::string& name, bool C::*member, bool defaultValue);
        template <typename C>
        AttributeTable& AddIntMember(const std::string& name, int C::*member, int defaultValue);
        template <typename C>
        AttributeTable& AddRealMember(const std::string& name, float C::*member, float defaultValue);
        template <typename C>
        AttributeTable& AddColourMember(const std::string& name, juce::Colour C::*member,
                                        juce::Colour defaultValue);

        // Member additions of widgets: a changed value is stored and the widget (a C with a
        // repaint()) repaints itself; an equal one changes nothing.
        template <typename C>
        AttributeTable& AddIntMemberAttribute(const std::string& name, int C::*member, int defaultValue);
        template <typename C>
        AttributeTable& AddFloatMemberAttribute(const std::string& name, float C::*member,
                                                float defaultValue);
        template <typename C>
        AttributeTable& AddBoolMemberAttribute(const std::string& name, bool C::*member, bool defaultValue);
        // The getter gives a reference to the member text.
        template <typename C>
        AttributeTable& AddStringMemberAttribute(const std::string& name, std::string C::*member);

        // An image name of a widget C (flag NamedString): read with C::GetImageAttributeName,
        // written with C::SetImageAttribute, which resolves it through the image manager.
        template <typename C>
        AttributeTable& AddImageAttribute(const std::string& name);

        // Every entry of a member object's table, under prefix + its name, forwarded to the member
        // found by `locate`, which is of the class whose table that is.
        AttributeTable& ImportTable(const AttributeTable& memberTable,
                                    std::function<AttributesHolder&(AttributesHolder&)> locate,
                                    const std::string& prefix);

    private:
        // Shared by the widget member additions; `convert` selects the conversion from
        // AttributeValue to the member's type.
        template <typename C, typename T, typename Convert>
        AttributeTable& AddRepaintingMember(const std::string& name, T C::*member, T defaultValue,
                                            Convert convert);
        // Builds the descriptor from functions written for C, adding the cast from the holder.
        template <typename C>
        AttributeTable& AddAccessor(const std::string& name, AttributeValue defaultValue,
                                    std::function<AttributeValue(const C&)> get,
                                    std::function<void(C&, const AttributeValue&)> set);

        std::string mName;
        // Keyed by the full name, including a prefix given to ImportTable.
        std::unordered_map<std::string, AttributeDescriptor> mEntries;
    };

    virtual ~AttributesHolder() = default;

    // The entries cast the holder to the class they were added for, so the table must belong to
    // this object's class or one of its bases. Returning the same table object for each instance
    // also spares CopyAttributes the lookup by name.
    virtual const AttributeTable& GetAttributesTable() const = 0;

    // Throws std::out_of_range for an unknown name. For an attribute read by reference, the result
    // points to the holder's text and must not outlive it.
    AttributeValue GetAttributeValue(const std::string& name) const;
    // An unknown name throws, as do the conversions in the typed setters when the value has the
    // wrong kind or doesn't fit.
    void SetAttributeValue(const std::string& name, const AttributeValue& value);
    // Copies every copyable attribute of the source that differs from this holder's.
    void CopyAttributes(const AttributesHolder& source);
    // The same copy, telling `copied` about every attribute it sets, with the value set.
    using CopiedAttribute =
        std::function<void(const AttributeDescriptor& entry, const AttributeValue& value)>;
    // An empty `copied` is allowed. A text value may refer to the source's string, so a callback
    // that keeps the value must make sure that string stays alive.
    void CopyAttributes(const AttributesHolder& source, const CopiedAttribute& copied);
};

// The holder of a table's entry as the class C that added it. A table's entries are only called on
// holders whose table it is (or a copy of it), which are Cs: a C derived from AttributesHolder is
// reached without a run-time check; another base (juce::Component) through a cross-cast.
template <typename C>
const C& HolderAs(const AttributesHolder& holder)
{
    if constexpr (std::is_base_of_v<AttributesHolder, C>) {
        // Checks the rule above in builds with assertions; elsewhere the static_cast relies on it
        // alone.
        assert(dynamic_cast<const C*>(&holder) != nullptr);
        return static_cast<const C&>(holder);
    } else {
        // C isn't related to AttributesHolder, so only the object's dynamic type connects them.
        // The reference form throws std::bad_cast if the holder is no C.
        return dynamic_cast<const C&>(holder);
    }
}

// Reuses the const version for both branches. Removing const is valid because the holder came in
// as mutable.
template <typename C>
C& HolderAs(AttributesHolder& holder)
{
    return const_cast<C&>(HolderAs<C>(static_cast<const AttributesHolder&>(holder)));
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddAccessor(
    const std::string& name, AttributeValue defaultValue, std::function<AttributeValue(const C&)> get,
    std::function<void(C&, const AttributeValue&)> set)
{
    AttributeDescriptor descriptor;
    // Read before the next line moves the value away. The default decides the kind, so its type
    // matters: 0 gives Int and 0.0f gives Double.
    descriptor.kind = defaultValue.Kind();
    descriptor.defaultValue = std::move(defaultValue);
    // Holds its own copy of `get`, so the entry doesn't depend on the arguments of this call.
    descriptor.getter = [get](const AttributesHolder& holder) { return get(HolderAs<C>(holder)); };
    descriptor.setter = [set](AttributesHolder& holder, const AttributeValue& value) {
        set(HolderAs<C>(holder), value);
    };
    return AddAttribute(name, std::move(descriptor));
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddBoolAttribute(const std::string& name,
                                                                                     bool (C::*get)() const,
                                                                                     void (C::*set)(bool),
                                                                                     bool defaultValue)
{
    // The accessors are called through member pointers, so a virtual one runs the override of the
    // actual object. ToBool accepts numbers, any nonzero one being true, and throws for text and
    // colours.
    return AddAccessor<C>(
        name, defaultValue, [get](const C& c) { return AttributeValue((c.*get)()); },
        [set](C& c, const AttributeValue& v) { (c.*set)(v.ToBool()); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddIntAttribute(const std::string& name,
                                                                                    int (C::*get)() const,
                                                                                    void (C::*set)(int),
                                                                                    int defaultValue)
{
    // ToInt runs before the setter is called: 2.9 arrives as 2, while a text or 3000000000 throws
    // and the setter isn't reached.
    return AddAccessor<C>(
        name, defaultValue, [get](const C& c) { return AttributeValue((c.*get)()); },
        [set](C& c, const AttributeValue& v) { (c.*set)(v.ToInt()); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddRealAttribute(const std::string& name,
                                                                                     float (C::*get)() const,
                                                                                     void (C::*set)(float),
                                                                                     float defaultValue)
{
    // A float is kept as a double, which represents it exactly, so a finite value that is read and
    // written back arrives unchanged.
    return AddAccessor<C>(
        name, defaultValue, [get](const C& c) { return AttributeValue((c.*get)()); },
        [set](C& c, const AttributeValue& v) { (c.*set)(v.ToFloat()); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddColourAttribute(
    const std::string& name, juce::Colour (C::*get)() const, void (C::*set)(juce::Colour),
    juce::Colour defaultValue)
{
    // AsColour takes only a stored colour. A text such as "ff0000ff" throws here and has to go
    // through ToColour before it is set.
    return AddAccessor<C>(
        name, defaultValue, [get](const C& c) { return AttributeValue((c.*get)()); },
        [set](C& c, const AttributeValue& v) { (c.*set)(v.AsColour()); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddStringAttribute(
    const std::string& name, std::string (C::*get)() const, void (C::*set)(const std::string&),
    const std::string& defaultValue)
{
    // The getter's value owns its text and stays valid after the holder changes or is gone. The
    // setter takes only text, as AsString throws for numbers.
    return AddAccessor<C>(
        name, defaultValue, [get](const C& c) { return AttributeValue((c.*get)()); },
        [set](C& c, const AttributeValue& v) { (c.*set)(v.AsString()); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddStringRefAttribute(
    const std::string& name, const std::string& (C::*get)() const, void (C::*set)(std::string_view),
    const std::string& defaultValue)
{
    // Stores the address of the holder's string and copies nothing, so `get` must return a
    // reference to a string that lasts, and the value shows later changes to it. The setter gets a
    // view into the value and must copy what it wants to keep.
    return AddAccessor<C>(
        name, defaultValue, [get](const C& c) { return AttributeValue(&(c.*get)()); },
        [set](C& c, const AttributeValue& v) { (c.*set)(v.AsStringView()); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddParsedIntAttribute(
    const std::string& name, int (C::*get)() const, void (C::*set)(int), int defaultValue,
    int (*parse)(const std::string& text, const std::string& owner))
{
    // Creates the entry that the next line completes; at() would throw without it.
    AddIntAttribute(name, get, set, defaultValue);
    // Only the parser is added. The setter still expects a number, so written text has to pass
    // through the parser first and its integer result goes to the setter.
    mEntries.at(name).parser = [parse](const std::string& text, const std::string& owner) {
        return AttributeValue(parse(text, owner));
    };
    return *this;
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddBoolMember(const std::string& name,
                                                                                  bool C::*member,
                                                                                  bool defaultValue)
{
    // Writes the member directly, so this suits plain data that no other state of the object
    // depends on.
    return AddAccessor<C>(
        name, defaultValue, [member](const C& c) { return AttributeValue(c.*member); },
        [member](C& c, const AttributeValue& v) { c.*member = v.ToBool(); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddIntMember(const std::string& name,
                                                                                 int C::*member,
                                                                                 int defaultValue)
{
    // The conversion finishes before the assignment, so when it throws, the member keeps its old
    // value.
    return AddAccessor<C>(
        name, defaultValue, [member](const C& c) { return AttributeValue(c.*member); },
        [member](C& c, const AttributeValue& v) { c.*member = v.ToInt(); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddRealMember(const std::string& name,
                                                                                  float C::*member,
                                                                                  float defaultValue)
{
    // ToFloat also takes integers and bools, so writing the integer 3 stores 3.0f.
    return AddAccessor<C>(
        name, defaultValue, [member](const C& c) { return AttributeValue(c.*member); },
        [member](C& c, const AttributeValue& v) { c.*member = v.ToFloat(); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddColourMember(const std::string& name,
                                                                                    juce::Colour C::*member,
                                                                                    juce::Colour defaultValue)
{
    // As with the accessor form, a text is refused and not parsed.
    return AddAccessor<C>(
        name, defaultValue, [member](const C& c) { return AttributeValue(c.*member); },
        [member](C& c, const AttributeValue& v) { c.*member = v.AsColour(); });
}

// Filled in by hand because the entry needs a flag and both functions need the attribute's name.
// Passing that name on lets one pair of methods in C serve several image attributes.
template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddImageAttribute(const std::string& name)
{
    AttributeDescriptor descriptor;
    descriptor.kind = AttributeKind::String;
    descriptor.defaultValue = std::string();
    descriptor.flags = NamedString;
    descriptor.getter = [name](const AttributesHolder& holder) {
        return AttributeValue(HolderAs<C>(holder).GetImageAttributeName(name));
    };
    descriptor.setter = [name](AttributesHolder& holder, const AttributeValue& value) {
        // Copied first, so the name stays intact even if the value refers to a text that setting
        // the image changes.
        const std::string imageName = value.AsString();
        HolderAs<C>(holder).SetImageAttribute(imageName, true, name);
    };
    return AddAttribute(name, std::move(descriptor));
}

// T is deduced from the member and from the default, so both must have exactly the same type.
template <typename C, typename T, typename Convert>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddRepaintingMember(
    const std::string& name, T C::*member, T defaultValue, Convert convert)
{
    return AddAccessor<C>(
        name, defaultValue, [member](const C& c) { return AttributeValue(c.*member); },
        [member, convert](C& c, const AttributeValue& v) {
            // Converted before the comparison, so equality is judged in the member's own type:
            // writing 2.9 to an int member that holds 2 gives 2 and causes no repaint.
            T value = convert(v);
            if (c.*member == value)
                return;
            c.*member = std::move(value);
            // Comes after the assignment, so the painting it leads to uses the new value.
            c.repaint();
        });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddIntMemberAttribute(
    const std::string& name, int C::*member, int defaultValue)
{
    return AddRepaintingMember(name, member, defaultValue, [](const AttributeValue& v) { return v.ToInt(); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddFloatMemberAttribute(
    const std::string& name, float C::*member, float defaultValue)
{
    return AddRepaintingMember(name, member, defaultValue,
                               [](const AttributeValue& v) { return v.ToFloat(); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddBoolMemberAttribute(
    const std::string& name, bool C::*member, bool defaultValue)
{
    return AddRepaintingMember(name, member, defaultValue,
                               [](const AttributeValue& v) { return v.ToBool(); });
}

template <typename C>
AttributesHolder::AttributeTable& AttributesHolder::AttributeTable::AddStringMemberAttribute(
    const std::string& name, std::string C::*member)
{
    // The default is spelled std::string() because a plain literal would deduce another type than
    // the member's.
    AddRepaintingMember(name, member, std::string(), [](const AttributeValue& v) { return v.AsString(); });
    // Replaces only the getter, which would otherwise copy the text on each read. The value now
    // points to the member, so it must not outlive the widget; the repainting setter stays in
    // place.
    mEntries.at(name).getter = [member](const AttributesHolder& h) {
        return AttributeValue(&(HolderAs<C>(h).*member));
    };
    return *this;
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Finds attributes by name, forwards them to member objects and copies them between holders. A
 * read or write asks the holder for its table and passes the holder itself to the entry's getter
 * or setter, so the table keeps no state of a single object. ImportTable wraps the entries of a
 * member's table so that the same route ends at the member. CopyAttributes walks the target's
 * table and sets only what differs.
 */
#include "jucevelmaralib/src/graphics/AttributesHolder.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

using AttributeTable = AttributesHolder::AttributeTable;

const AttributesHolder::AttributeDescriptor& AttributeTable::GetAttribute(const std::string& name) const
{
    const auto found = mEntries.find(name);
    if (found == mEntries.end())
        throw std::out_of_range("attribute " + name + " not found.");
    return found->second;
}

const AttributesHolder::AttributeDescriptor* AttributeTable::FindAttribute(const std::string& name) const
{
    const auto found = mEntries.find(name);
    // The pointer stays valid while the table grows, since unordered_map doesn't move its
    // elements; replacing the entry changes what it points to.
    return found == mEntries.end() ? nullptr : &found->second;
}

AttributeTable& AttributeTable::AddAttribute(const std::string& name, AttributeDescriptor descriptor)
{
    // Replacing lets a derived class redefine an attribute it copied from its base's table.
    mEntries.insert_or_assign(name, std::move(descriptor));
    return *this;
}

AttributeTable& AttributeTable::AddConstantAttribute(const std::string& name, const AttributeValue& value)
{
    AttributeDescriptor descriptor;
    descriptor.kind = value.Kind();
    descriptor.defaultValue = value;
    descriptor.getter = [value](const AttributesHolder&) { return value; };
    // A write is accepted and has no effect, so code that sets attributes by name needs no special
    // case.
    descriptor.setter = [](AttributesHolder&, const AttributeValue&) {};
    descriptor.flags = ReadOnly | NotCopied;
    return AddAttribute(name, std::move(descriptor));
}

AttributeTable& AttributeTable::ImportTable(const AttributeTable& memberTable,
                                            std::function<AttributesHolder&(AttributesHolder&)> locate,
                                            const std::string& prefix)
{
    // Takes the member's entries as they are now; later additions to that table don't appear here.
    // An entry "color" under the prefix "text-" becomes "text-color" and replaces an existing
    // entry of that name.
    for (const auto& [ownName, entry] : memberTable.mEntries) {
        AttributeDescriptor forwarded;
        forwarded.kind = entry.kind;
        forwarded.defaultValue = entry.defaultValue;
        forwarded.parser = entry.parser;
        forwarded.flags = entry.flags;
        forwarded.getter = [locate, get = entry.getter](const AttributesHolder& holder) {
            // locate has one signature, for a mutable holder. The constness removed here returns
            // at once, as the getter takes a const reference.
            return get(locate(const_cast<AttributesHolder&>(holder)));
        };
        forwarded.setter = [locate, set = entry.setter](AttributesHolder& holder,
                                                        const AttributeValue& value) {
            set(locate(holder), value);
        };
        AddAttribute(prefix + ownName, std::move(forwarded));
    }
    return *this;
}

AttributeValue AttributesHolder::GetAttributeValue(const std::string& name) const
{
    return GetAttributesTable().GetAttribute(name).getter(*this);
}

void AttributesHolder::SetAttributeValue(const std::string& name, const AttributeValue& value)
{
    GetAttributesTable().GetAttribute(name).setter(*this, value);
}

void AttributesHolder::CopyAttributes(const AttributesHolder& source)
{
    CopyAttributes(source, {});
}

void AttributesHolder::CopyAttributes(const AttributesHolder& source, const CopiedAttribute& copied)
{
    const AttributeTable& own = GetAttributesTable();
    const AttributeTable& theirs = source.GetAttributesTable();
    for (const auto& [name, entry] : own.Entries()) {
        if (entry.flags & NotCopied)
            continue;
        const AttributeDescriptor* sourceEntry = &entry;
        // The same table serves both holders, so the lookup by name is needed only when the tables
        // differ.
        if (&own != &theirs) {
            sourceEntry = theirs.FindAttribute(name);
            // An attribute the source lacks, or has with another kind, is skipped and not
            // converted.
            if (sourceEntry == nullptr || sourceEntry->kind != entry.kind)
                continue;
        }
        // Read through the source's own entry, because a getter casts the holder to the class it
        // was added for.
        const AttributeValue sourceValue = sourceEntry->getter(source);
        const AttributeValue ownValue = entry.getter(*this);
        // The kinds are compared first because operator== throws for pairs such as number and
        // text.
        if (ownValue.Kind() == sourceValue.Kind() && ownValue == sourceValue)
            continue;
        // Set before the callback, which therefore finds the holder already updated. If a setter
        // throws, the attributes copied before it keep their new values.
        entry.setter(*this, sourceValue);
        if (copied)
            copied(entry, sourceValue);
    }
}

}  // namespace Velmara::JuceVelmaraLib

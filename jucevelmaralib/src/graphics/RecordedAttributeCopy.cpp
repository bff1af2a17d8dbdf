/*
 * Replays one holder's attributes onto others: the first call copies and records what it set,
 * later calls run the recorded setters if the target has the same table, compared by address.
 */
#include "jucevelmaralib/src/graphics/RecordedAttributeCopy.h"

namespace Velmara::JuceVelmaraLib {

void RecordedAttributeCopy::CopyInto(AttributesHolder& target, const AttributesHolder& source)
{
    const AttributesHolder::AttributeTable& table = target.GetAttributesTable();
    if (mTable == &table) {
        for (const auto& [entry, value] : mSet)
            entry->setter(target, value);
        return;
    }
    if (mTable != nullptr) {
        target.CopyAttributes(source);
        return;
    }
    // Set even if the first copy then changes nothing: an empty record makes later copies do
    // nothing.
    mTable = &table;
    target.CopyAttributes(
        source, [this](const AttributesHolder::AttributeDescriptor& entry, const AttributeValue& value) {
            // A text reference points into the source: the record keeps its own text.
            mSet.emplace_back(
                &entry, value.Kind() == AttributeKind::String ? AttributeValue(value.AsString()) : value);
        });
}

}  // namespace Velmara::JuceVelmaraLib

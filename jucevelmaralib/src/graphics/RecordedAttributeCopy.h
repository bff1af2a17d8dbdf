#pragma once

#include "jucevelmaralib/src/graphics/AttributesHolder.h"

#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One source's attributes copied into many new holders made alike (the rows of a list, copies of
// its item template): the first copy compares every attribute and records what it set; the others
// only set those values again, in the same order. Every target must start in the state the first
// one started in, with the same attribute table, and the source must not change meanwhile; a
// target with another table gets a whole copy.
class RecordedAttributeCopy {
public:
    void CopyInto(AttributesHolder& target, const AttributesHolder& source);

private:
    const AttributesHolder::AttributeTable* mTable = nullptr;
    std::vector<std::pair<const AttributesHolder::AttributeDescriptor*, AttributeValue>> mSet;
};

}  // namespace Velmara::JuceVelmaraLib

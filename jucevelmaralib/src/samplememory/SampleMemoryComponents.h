#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/samplememory/MultiSampleMemory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The memory of a "multi_sample_memory" or "swappable_sample_memory" element: "memory-index"
// (required), "max-duration" (ms, 0: whole files) and the "multiple_params" titled "sample-path-1",
// "sample-path-2" ... in that order (and "selected-slot" for the swappable one). Faults throw
// CException.
std::unique_ptr<MultiSampleMemory> CreateSampleMemory(XmlNode& element, const std::string& elementName,
                                                      const std::string& title,
                                                      DeclarativeUI::SShared& shared);

// The memory a viewer or marker element names by its required "memory-index" (on the element or
// its style, at most 2147483647): the first of the build whose index it is; null when none is.
// A missing or too large index throws CException naming the context.
MultiSampleMemory* FindListenedMemory(const XmlNode& node, DeclarativeUI::SShared& shared,
                                      const std::string& context);

// The slot a viewer or marker element listens to: its required "listen-slot" (on the element or
// its style), "all" giving MultiSampleMemory::kAllSlots, else an expression of the GUI's constants
// truncated to a whole slot number. Absent, or a value outside 0 .. 2147483647, throws CException.
int ReadListenSlot(const XmlNode& node, DeclarativeUI::SShared& shared);

// Lets the builders make the sample memories of their "sharedcomponents" sections.
void RegisterSampleMemoryComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib

/*
 * Turns XML elements into sample memories and resolves the references by which other elements find
 * them. RegisterSampleMemoryComponents installs a hook in the factory; for each declaration the
 * hook calls CreateSampleMemory, which reads the attributes, then the parameters, and throws on
 * the first fault, so nothing is registered for a faulty element. FindListenedMemory and
 * ReadListenSlot serve the listening side and read the index and the slot number.
 */
#include "jucevelmaralib/src/samplememory/SampleMemoryComponents.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "basictools/core/CException.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr std::string_view kSlotPrefix = "sample-path-";
constexpr const char* kSelectedSlotTitle = "selected-slot";
// Applies only when the attribute is absent; an explicit 0 is passed on as 0.
constexpr std::uint32_t kDefaultMaxDurationMs = 60000;

// The entries titled with the prefix followed by 1, 2, 3 ... in that order; others are skipped.
std::vector<int> SlotParamIds(const DeclarativeUI::ParametersAttributes& parameters)
{
    // The number awaited is one more than the ids found, in a single pass. Titles 1, 3, 2 give the
    // entries of 1 and 2: at 3 the number 2 is awaited. A repeated title, or a 2 placed before the
    // 1, is passed over in the same way.
    std::vector<int> ids;
    for (std::size_t entry = 0; entry < parameters.paramNames.size(); ++entry)
        if (parameters.paramNames[entry] == std::string(kSlotPrefix) + std::to_string(ids.size() + 1))
            ids.push_back(parameters.paramIds[entry]);
    return ids;
}

}  // namespace

std::unique_ptr<MultiSampleMemory> CreateSampleMemory(XmlNode& element, const std::string& elementName,
                                                      const std::string& title,
                                                      DeclarativeUI::SShared& shared)
{
    // Any other element name makes the plain memory.
    const bool swappable = elementName == "swappable_sample_memory";
    const XmlNode* style = shared.GetPredefinedStyleNode(&element);
    // Read as unsigned but held to the range of int, the same limit FindListenedMemory uses, so
    // every index accepted here can also be named by a listener.
    const auto memoryIndex = XMLUtils::GetRequiredAttributeWithMax<unsigned int>(
        &element, style, shared.numericConstants, std::numeric_limits<int>::max(), "memory-index", title);
    const std::uint32_t maxDuration = XMLUtils::GetBoundedUnsignedAttribute(
        &element, style, "max-duration", kDefaultMaxDurationMs, std::numeric_limits<std::uint32_t>::max(),
        shared.numericConstants);
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(element, parameters, title, shared);
    const std::vector<int> slots = SlotParamIds(parameters);
    const std::string owner = swappable ? "SwappableSampleMemory : swappable_sample_memory"
                                        : "MultiSampleMemory : multi_sample_memory";
    // Comes before the check for the selected slot, so a swappable memory lacking both is reported
    // for its samples.
    if (slots.empty())
        VELMARA_THROW(owner + " must declare at least one sample with a multiple_params titled " +
                      std::string(kSlotPrefix) + "N.");
    if (!swappable)
        return std::make_unique<MultiSampleMemory>(title, shared.controllerGenerator, parameters.paramIds,
                                                   slots, memoryIndex, maxDuration, shared.rootComponent);
    // A negative answer means no such title; testing it first lets the index be cast to an
    // unsigned type below.
    const int selectedEntry = parameters.GetParamIndexByName(kSelectedSlotTitle);
    if (selectedEntry < 0)
        VELMARA_THROW(owner + " must declare one selected slot param titled " + kSelectedSlotTitle);
    return std::make_unique<SwappableSampleMemory>(
        title, shared.controllerGenerator, parameters.paramIds, slots,
        parameters.paramIds[static_cast<std::size_t>(selectedEntry)], memoryIndex, maxDuration,
        shared.rootComponent);
}

MultiSampleMemory* FindListenedMemory(const XmlNode& node, DeclarativeUI::SShared& shared,
                                      const std::string& context)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const int index = XMLUtils::GetRequiredBoundedAttribute(
        &node, style, "memory-index", std::numeric_limits<int>::max(), shared.numericConstants, context);
    return shared.FindSampleMemory(static_cast<std::uint32_t>(index));
}

int ReadListenSlot(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const std::string text = XMLUtils::GetRequiredStringAttribute(shared, "listen-slot", &node, style, {});
    if (text == "all")
        return MultiSampleMemory::kAllSlots;
    // Truncation comes before the range check, so -0.5 becomes slot 0 while -1 is refused.
    const double slot = std::trunc(DeclarativeUI::EvaluateExpression(&shared.numericConstants, text));
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // check is made on the double because converting a value outside the range of int is
    // undefined.
    if (!(slot >= 0.0 && slot <= std::numeric_limits<int>::max()))
        VELMARA_THROW("attribute listen-slot out of range: " + text);
    return static_cast<int>(slot);
}

void RegisterSampleMemoryComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.GetSharedServiceHooks().makeSampleMemory = [](XmlNode& element, const std::string& elementName,
                                                          const std::string& title,
                                                          DeclarativeUI::SShared& shared) {
        // Owned here until release, so an exception on the way frees the memory.
        std::unique_ptr<MultiSampleMemory> memory = CreateSampleMemory(element, elementName, title, shared);
        DeclarativeUI::RegisteredSampleMemory registered;
        registered.title = title;
        registered.memoryIndex = memory->GetMemoryIndex();
        // A second, non-owning pointer to the same object, taken before release empties the
        // unique_ptr; it is good as long as the registered memory lives.
        registered.signals = memory.get();
        // Ownership moves together with its deleter, which is compiled here, where the class is
        // fully defined.
        registered.memory = {memory.release(), [](MultiSampleMemory* owned) { delete owned; }};
        return registered;
    };
}

}  // namespace Velmara::JuceVelmaraLib

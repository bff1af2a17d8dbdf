// Fuzz target: a GUI XML text parsed and walked the way the UI builder walks it, with every
// attribute resolved. The first input byte picks the syntax version and the walker's flags.
#include "declarativecore/ControlNodes.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/SShared.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;
using namespace Velmara::JuceVelmaraLib::DeclarativeUI;

void BuildChildren(XmlNode& node, SShared& shared, ControlNodeFlags flags)
{
    ForEachChildNode(node, shared, flags, [&](XmlNode* child) {
        for (XmlAttribute* a = child->first_attribute(); a; a = a->next_attribute()) {
            const std::string value = shared.ResolveConstants(a->value(), a->value_size());
            if (a->name_size() == 1 && a->name()[0] == 'w')
                EvaluateExpression(&shared.numericConstants, value);
        }
        BuildChildren(*child, shared, flags);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t control = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        ParsedXmlFile file(control & 1 ? ParsedXmlFile::kAllNodes : ParsedXmlFile::kDefaultNodes, "<fuzz>",
                           std::move(text));
        if (!file.GetRoot())
            return 0;
        SShared shared;
        shared.SetSyntaxVersion(control & 2 ? 2 : 1);
        shared.stringConstants = {{"IDX", "1"}, {"NAME", "n"}};
        shared.numericConstants.Set("PW", 100.0);
        shared.expansionsLeft = 20000;
        BuildChildren(*file.GetRoot(), shared, static_cast<ControlNodeFlags>((control >> 2) & 7));
    } catch (const std::exception&) {
        // Refusing malformed input is the expected outcome; crashing is not.
    }
    return 0;
}

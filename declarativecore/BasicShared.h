#pragma once

#include "declarativecore/ChildWalk.h"
#include "declarativecore/ConstantTable.h"
#include "declarativecore/IncludeChain.h"
#include "declarativecore/XmlAccess.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class Signals;  // named signal registry of a component or action (declarative core)
class Slots;    // named slot registry of a component or action (declarative core)
class SmartComponent;
class IComponentEffects;  // the effects a widget paints with itself (widget layer)
}  // namespace DeclarativeUI

using StringConstants = std::map<std::string, std::string>;
using ColourConstants = std::map<std::string, std::uint32_t>;  // ARGB

// The named constants of a GUI XML build and the operations that turn an attribute text into
// its final value. Every widget and action creator and every control-node step receives it.
struct BasicShared {
    virtual ~BasicShared();
    virtual DeclarativeUI::Signals* GetSignalsByName(const std::string& name) = 0;
    virtual DeclarativeUI::Slots* GetSlotsByName(const std::string& name) = 0;
    // The text with string constant references replaced and, when the result is a translation
    // key, translated. Throws CException for an unknown constant or unbalanced brackets.
    virtual std::string ResolveConstants(const char* text, std::size_t length);

    std::string ResolveConstants(std::string_view text) { return ResolveConstants(text.data(), text.size()); }
    // As ResolveConstants, but a "${...}" reference to an unknown name stays in the text.
    std::string Translate(std::string_view text) const;

    // Look-ups in the registries of the UI builder's context (SShared): null, or the failure of
    // the SShared operation, when this context is not one.
    DeclarativeUI::SmartComponent* FindComponent(std::string_view name) const;
    // The registered component of that name when it is a T; null when absent or of another
    // type. T must be complete where it is used (the widget layer).
    template <typename T>
    T* GetComponentAs(std::string_view name) const
    {
        return dynamic_cast<T*>(FindComponent(name));
    }
    std::uint32_t GetParamIdByName(const std::string& parameterName, std::string_view componentName) const;
    const XmlNode* GetPredefinedStyleNode(const XmlNode* node);
    const XmlNode* GetStyleNode(const XmlAttribute* attribute);

    // Sets syntaxVersion and the dollar-syntax flag that follows from it.
    void SetSyntaxVersion(std::int32_t version);

    // Defines a string constant (see XMLUtils for the rules). With replaceAllowed an existing
    // name keeps its text silently; without, it fails.
    void AddStringConstant(const std::string& name, const std::string& value, bool replaceAllowed);
    // The existing string constant `name` takes `value` with constants substituted.
    void OverrideStringConstant(const std::string& name, const std::string& value);
    // A bool attribute that may name a numeric constant; a null attribute fails.
    bool ReadBoolAttribute(const XmlAttribute* attribute, std::string_view contextName) const;
    // True unless the numeric constant "IS_USING_PLAYLISTS" exists with a value other than 1.
    bool IsUsingPlaylists() const;

    // The attribute on the node, else on the style node, constants resolved by this base;
    // the default (unchanged) when absent.
    std::string GetAttributeString(const XmlNode* node, const XmlNode* style, std::string_view name,
                                   const std::string& defaultText);
    std::string GetStyledPrefixedStringAttribute(std::string_view prefix, std::string_view name,
                                                 const XmlNode* node, const XmlNode* style,
                                                 const std::string& defaultText);
    std::optional<std::string> GetOptionalStyledPrefixedStringAttribute(std::string_view prefix,
                                                                        std::string_view name,
                                                                        const XmlNode* node,
                                                                        const XmlNode* style);
    // The styled attribute, constants resolved, split at any separator character (empty items
    // dropped); empty when absent.
    std::vector<std::string> GetStyledAttributeList(const XmlNode* node, const XmlNode* style,
                                                    std::string_view name, std::string_view separators);

    StringConstants stringConstants;
    ColourConstants colourConstants;
    ConstantTable numericConstants;
    std::int32_t syntaxVersion = 1;
    bool useDollarSyntax = false;
    // Seams filled by the layers that own these features; unset, their elements are refused
    // with a clear error.
    // Parses a colour text (colour syntax of the look and feel) into ARGB.
    std::function<std::uint32_t(BasicShared& shared, std::string_view text)> colourParser;
    // Expands a "template:<id>" element, handing its resulting children to the callback.
    std::function<void(XmlNode& instance, std::string_view id, std::string_view filter,
                       const DeclarativeUI::ChildNodeCallback& callback,
                       DeclarativeUI::ControlNodeFlags flags)>
        templateExpander;
    // Builds a widget's effect stack from the "fx1", "fx2", ... attributes of its element and
    // style; null when it has none (the effects library installs it).
    std::function<std::unique_ptr<DeclarativeUI::IComponentEffects>(DeclarativeUI::SmartComponent& component,
                                                                    const XmlNode* node, const XmlNode* style,
                                                                    BasicShared& shared)>
        effectsCreator;

    // The used-component record: while on, the names of the components created, each once.
    void AddUsedComponent(const std::string& name)
    {
        if (recordUsedComponents)
            usedComponents.insert(name);
    }
    bool recordUsedComponents = false;
    std::set<std::string> usedComponents;

    // Bounds that keep a malformed file from exhausting memory: the nesting of control
    // elements, the loop bodies and replace copies one context may still expand, and the files
    // being read through includes (no file twice, no deeper than its limit).
    int controlNodeDepth = 0;
    std::int64_t expansionsLeft = 1000000;
    DeclarativeUI::IncludeChain includeChain;

    // The GUI or description file being evaluated, named by the errors that refuse malformed
    // loops; empty when unknown.
    std::string currentFile;

protected:
    // The substitution shared by ResolveConstants and its overrides (no translation step).
    std::string SubstituteConstants(std::string_view text) const;
};

}  // namespace Velmara::JuceVelmaraLib

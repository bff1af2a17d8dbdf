#pragma once

#include "declarativecore/ChildWalk.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

enum class TemplateAttributeType : std::int32_t { Double = 0, String = 1, Colour = 2, Index = 3 };

// A parameter a template declares: published as a constant while the template's body is walked.
struct TemplateAttribute {
    std::string name;
    std::string defaultValue;  // as written; empty when the declaration has none
    TemplateAttributeType type = TemplateAttributeType::Double;
};

// A registered component template: the element whose children form its body and its declared
// parameters.
struct ComponentTemplateDefinition {
    // Reads the "attribute" declarations of the definition element (its copy in the builder's
    // templates document).
    ComponentTemplateDefinition(XmlNode& definition, SShared& shared);
    // Reuses the base's body and declarations; the derived element's attributes (after those of
    // its predefined style) replace their defaults.
    ComponentTemplateDefinition(const ComponentTemplateDefinition& base, XmlNode& derived, SShared& shared);

    XmlNode* definitionNode = nullptr;
    std::vector<TemplateAttribute> attributes;
};

// Constants published for the time of a template's expansion. Each store remembers what the name
// held; the destructor removes every published name and puts back what was hidden, and the
// inside-template flag as it was, on every way out. A name that exists already is an error
// outside template bodies, unless the scope always hides (BuildTemplate's variables).
class TemplateConstantsScope {
public:
    explicit TemplateConstantsScope(SShared& shared, bool alwaysHide = false);
    ~TemplateConstantsScope();
    TemplateConstantsScope(const TemplateConstantsScope&) = delete;
    TemplateConstantsScope& operator=(const TemplateConstantsScope&) = delete;

    void StoreNumber(const std::string& name, double value);
    // `key` is the string table's key; `name` the parameter named by the error.
    void StoreText(const std::string& key, const std::string& name, std::string value);
    void StoreColour(const std::string& name, std::uint32_t colour);
    // Marks the context inside a template body until the scope ends.
    void EnterBody() { mShared.insideTemplate = true; }

private:
    void Save(const std::string& name, const SavedConstant& previous);
    void Remove(const SavedConstant& published);

    SShared& mShared;
    bool mAlwaysHide;
    bool mWasInsideTemplate;
    std::vector<SavedConstant> mPublished;
    std::vector<SavedConstant> mSaved;
};

// Walks the body of the template `name` in place of the instance element, with the instance's
// values published as constants; afterwards the parameters are removed and the constants they hid,
// and the inside-template flag, are back, also when the walk fails.
void ExpandTemplateInstance(XmlNode& instance, std::string_view name, SShared& shared,
                            std::string_view filter, const ChildNodeCallback& callback,
                            ControlNodeFlags flags);

// Makes the control-node walker of the context expand "template:<id>" elements.
void InstallTemplateExpander(SShared& shared);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

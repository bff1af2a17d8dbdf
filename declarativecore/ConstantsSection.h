#pragma once

#include "declarativecore/ConstantTable.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/SShared.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// What the constants section needs of the UI builder that reads it.
class IConstantsBuilder {
public:
    virtual ~IConstantsBuilder() = default;
    virtual std::string GetProductName() const = 0;
    // The entries of the preset manager's multi-part loader; nothing when it has none.
    virtual std::optional<std::vector<std::string>> GetMultiPartLoaderEntries() const = 0;
    virtual bool IsSoundDesignMode() const = 0;
    virtual std::string GetPreference(const std::string& name) const = 0;
    virtual void SetPreference(const std::string& name, const std::string& value) = 0;
    // Loads a GUI XML file included by "xmlfile" (the builder keeps it alive for the build) and
    // returns it, with a root element and named by its path; throws when it cannot.
    virtual ParsedXmlFile& LoadIncludedFile(const std::string& fileName) = 0;
    virtual void ReadResolutions(XmlNode& resolutions) = 0;
    virtual void ReadLookAndFeel(XmlNode& lookAndFeel) = 0;
    // The "__SKIN__" string constant (skin default and skin choice).
    virtual void ReadSkinConstant(XmlNode& constant) = 0;
    // The owning view copies its GUI files again and rebuilds; nothing without a view.
    virtual void RefreshView() = 0;
};

// Sets the geometry constants "PW", "PH", "PXB", "PXE", "PYB", "PYE" and "FILL" to 0 (not "PXC" and
// "PYC"): at the start of a main "constants" section and before a new component reads its
// attributes, so that the first child of a component sees no sibling.
void ResetGeometryConstants(ConstantTable& constants);

// Fills the build context's constant tables from "constants" sections, defines the builder's
// macros and binds the "__LANGUAGE__" and "__SIZE__" constants to their parameters.
class ConstantsSection {
public:
    ConstantsSection(SShared& shared, IConstantsBuilder& builder);
    ~ConstantsSection();
    ConstantsSection(const ConstantsSection&) = delete;
    ConstantsSection& operator=(const ConstantsSection&) = delete;

    // Reads one "constants" element (may be null); mainFile resets the geometry constants and
    // defines the macros first. False when an element of unknown type was met.
    bool BuildConstantsAndMacrosNode(XmlNode* constants, bool mainFile);

    // Switches the translation language when it is one of the language parameter's items and
    // not the current one; stores the preference; with refresh the view rebuilds.
    void SetLanguage(const std::string& language, bool refresh);

    // Microseconds spent reading constants sections so far.
    std::int64_t GetConstantsMicroseconds() const { return mMicroseconds; }

private:
    void DefineMacros();
    bool ReadConstant(XmlNode& element);
    void IncludeFile(XmlNode& element);
    void ReadStringConstant(XmlNode& element, const std::string& name, bool ignore);
    void ReadLanguage(XmlNode& element, bool ignore);
    void ReadSize(XmlNode& element);
    std::unique_ptr<IParameterController> CreateController(const std::string& parameterName,
                                                           std::string_view constantName);
    std::string ChooseParameterValue(XmlNode& element, const std::string& name,
                                     const std::string& parameterName);

    SShared& mShared;
    IConstantsBuilder& mBuilder;
    std::unique_ptr<IParameterController> mLanguageController;
    std::unique_ptr<IParameterController> mSizeController;
    std::int64_t mMicroseconds = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

/*
 * Turns the elements of a "constants" section into entries of the shared context's numeric, colour
 * and string tables. Elements are read in document order, and a value can use constants read
 * before it, so the order in the XML matters. An included file goes back through the same entry
 * point as a non-main section, which makes reading recursive. The language and size controllers
 * are created once and kept for later reads. The language itself lives outside this class, in the
 * process-wide translation instance and the builder's preferences.
 */
#include "declarativecore/ConstantsSection.h"

#include "declarativecore/ConstantSubstitution.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "localization/src/RuntimeTextTranslation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr const char* kBlockIndexMacro = "BLOCK_IDX";
constexpr const char* kGeometryConstants[] = {"PW", "PH", "PXB", "PXE", "PYB", "PYE", "FILL"};

// The attribute's text; a missing attribute fails with the mandatory-attribute message.
std::string_view RequiredValue(const XmlNode& element, const char* name, std::string_view context)
{
    const XmlAttribute* attribute = Attribute(element, name);
    XMLUtils::GetAttributeRequired(kXMLUtilsOrigin, __LINE__, attribute, name, context);
    return ValueOf(*attribute);
}

bool IsValidConstantName(std::string_view name)
{
    return !name.empty() && name[0] != '-' && !(name[0] >= '0' && name[0] <= '9');
}

std::string CurrentLanguage()
{
    return RuntimeTextTranslation::GetInstance()->GetLanguage();
}

}  // namespace

void ResetGeometryConstants(ConstantTable& constants)
{
    for (const char* name : kGeometryConstants)
        constants.Set(name, 0.0);
}

ConstantsSection::ConstantsSection(SShared& shared, IConstantsBuilder& builder)
    : mShared(shared), mBuilder(builder)
{
    // Also done here because a section read with mainFile false skips DefineMacros. It writes to
    // the shared context, so creating a section clears geometry values already there.
    ResetGeometryConstants(mShared.numericConstants);
}

ConstantsSection::~ConstantsSection() = default;

bool ConstantsSection::BuildConstantsAndMacrosNode(XmlNode* constants, bool mainFile)
{
    const auto start = std::chrono::steady_clock::now();
    const bool result = AsBuildError(kUIBuilderUtilsOrigin, __LINE__, [&] {
        if (mainFile)
            DefineMacros();
        // ReadConstant stands before "&& allKnown" so that short-circuiting cannot skip it: after
        // an unknown element the rest are still read, and only the result stays false.
        bool allKnown = true;
        if (constants)
            ForEachChildNode(*constants, mShared, kNoControlNodeFlags,
                             [&](XmlNode* element) { allKnown = ReadConstant(*element) && allKnown; });
        return allKnown;
    });
    mMicroseconds +=
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();
    return result;
}

void ConstantsSection::DefineMacros()
{
    ResetGeometryConstants(mShared.numericConstants);
    // With entries "1", "2", "2", "0" INSTRUMENTS_NB is 4 + 1 = 5, while the set, which starts
    // with 0 and drops duplicates, holds 0, 1 and 2, so VARIATIONS_NB is 3. Without a loader
    // neither name is set here. An entry that is no number makes std::stoi throw, which ends the
    // build.
    if (const auto entries = mBuilder.GetMultiPartLoaderEntries()) {
        mShared.numericConstants.Set("INSTRUMENTS_NB", static_cast<double>(entries->size() + 1));
        std::set<int> variations = {0};
        for (const std::string& entry : *entries)
            variations.insert(std::stoi(entry));
        mShared.numericConstants.Set("VARIATIONS_NB", static_cast<double>(variations.size()));
    }
    mShared.numericConstants.Set("__HOSTED__", 0.0);
    mShared.numericConstants.Set("__SIDEPANEL_ONLY__", 0.0);
    mShared.numericConstants.Set("SOUND_DESIGN_MODE", mBuilder.IsSoundDesignMode() ? 1.0 : 0.0);
    // Added before the elements are read and with the ignore flag, so a value already in the
    // context stays and causes no error.
    mShared.AddStringConstant("PRODUCT_NAME", mBuilder.GetProductName(), true);
}

bool ConstantsSection::ReadConstant(XmlNode& element)
{
    const std::string_view type = NameOf(element);
    if (type == "xmlfile") {
        IncludeFile(element);
        return true;
    }
    const std::string name(RequiredValue(element, "name", type));
    if (!IsValidConstantName(name))
        THROW_UIBUILDER_ERROR("Constants can't begin with a '-' or a number: " + name);
    const XmlAttribute* ignoreAttribute = Attribute(element, "ignore-if-exists");
    const bool ignore = name == "__SKIN__" || (ignoreAttribute && ValueOf(*ignoreAttribute) == "1");

    // The chosen "val" text is an expression too: "20+1" gives 21. Evaluation sees the constants
    // read so far, so with W = 100 above it "W/2" gives 50.
    if (type == "double") {
        const XmlAttribute* param = Attribute(element, "param");
        const std::string expression =
            param ? ChooseParameterValue(element, name, mShared.ResolveConstants(ValueOf(*param)))
                  : std::string(RequiredValue(element, "value", name));
        AddDoubleConstant(mShared, EvaluateExpression(&mShared.numericConstants, expression), name, ignore);
    } else if (type == "color") {
        const std::string_view text = RequiredValue(element, "value", name);
        if (!mShared.colourParser)
            THROW_UIBUILDER_ERROR("Color constant " + name +
                                  " needs the colour parser of the look and feel.");
        AddColourConstant(mShared.colourConstants, name, mShared.colourParser(mShared, text), ignore);
    } else if (type == "string") {
        ReadStringConstant(element, name, ignore);
    } else {
        LOG_ERROR("gui", "[XML] Constants Node not existing ", type, " title = ", name);
        return false;
    }
    return true;
}

// Reads another file in place, so constants it defines are available to the elements after the
// include. The file is loaded before the cycle check because the chain works with the loaded
// file's own name.
void ConstantsSection::IncludeFile(XmlNode& element)
{
    const std::string fileName = mShared.ResolveConstants(RequiredValue(element, "filename", "xmlfile"));
    ParsedXmlFile& file = mBuilder.LoadIncludedFile(fileName);
    // Enter throws on a cycle or too deep a nesting. The link has to stay a named local: it keeps
    // the file on the chain while its constants, resolutions and look and feel are read, and
    // leaving the function takes it off, so that the file may be included again.
    const IncludeChain::Link link = mShared.includeChain.Enter(file.GetName());
    XmlNode& root = *file.GetRoot();
    // Constants go first so that they are in the tables when the other two sections are read.
    BuildConstantsAndMacrosNode(root.first_node("constants"), false);
    if (XmlNode* resolutions = root.first_node("resolutions"))
        mBuilder.ReadResolutions(*resolutions);
    if (XmlNode* lookAndFeel = root.first_node("lookandfeel"))
        mBuilder.ReadLookAndFeel(*lookAndFeel);
}

void ConstantsSection::ReadStringConstant(XmlNode& element, const std::string& name, bool ignore)
{
    // Bare-name substitution replaces a name inside longer words, so there an overlap in either
    // direction is refused: with a constant IDX = 1, "BLOCK_IDX" would become "BLOCK_1". Dollar
    // references name a constant exactly, so only the same name conflicts.
    if (mShared.useDollarSyntax) {
        if (name == kBlockIndexMacro)
            THROW_UIBUILDER_ERROR(std::string("Constant ") + kBlockIndexMacro +
                                  " is reserved by ParamBlockSelector.");
    } else if (name.find(kBlockIndexMacro) != std::string::npos ||
               std::string(kBlockIndexMacro).find(name) != std::string::npos) {
        THROW_UIBUILDER_ERROR("Constant " + name + " conflicts with macro " + kBlockIndexMacro +
                              " reserved by ParamBlockSelector.");
    }
    if (name == "__SKIN__") {
        mBuilder.ReadSkinConstant(element);
        return;
    }
    if (name == "__LANGUAGE__") {
        ReadLanguage(element, ignore);
        return;
    }
    if (name == "__SIZE__") {
        ReadSize(element);
        return;
    }
    if (const XmlAttribute* param = Attribute(element, "param")) {
        const std::string value =
            ChooseParameterValue(element, name, mShared.ResolveConstants(ValueOf(*param)));
        mShared.AddStringConstant(name, mShared.ResolveConstants(value), ignore);
        return;
    }

    // The value comes first, then the appended pieces: "v" with an appended "w" gives "v,w".
    // Appended texts are resolved here and again with the joined text, so a reference that the
    // first pass brings in is replaced by the second.
    std::vector<std::string> pieces;
    if (const XmlAttribute* value = Attribute(element, "value"))
        pieces.emplace_back(ValueOf(*value));
    ProcessChildNodes(
        element, mShared, "append",
        [&](XmlNode* append) {
            pieces.push_back(mShared.ResolveConstants(RequiredValue(*append, "value", "append")));
        },
        RejectArrayAndReplace);
    // An empty value attribute still counts as a piece; this fails only when there is neither
    // value nor append.
    if (pieces.empty())
        THROW_UIBUILDER_ERROR("Constant " + name + ": Attribute value required not defined");
    const XmlAttribute* delimiter = Attribute(element, "delimiter");
    const std::string joined = stlutils::join(delimiter ? std::string(ValueOf(*delimiter)) : std::string(","),
                                              pieces.begin(), pieces.end());
    mShared.AddStringConstant(name, mShared.ResolveConstants(joined), ignore);
}

void ConstantsSection::ReadLanguage(XmlNode& element, bool ignore)
{
    if (const XmlAttribute* param = Attribute(element, "param")) {
        if (!mLanguageController)
            mLanguageController = CreateController(mShared.ResolveConstants(ValueOf(*param)), "__LANGUAGE__");
        const std::string preferred = mBuilder.GetPreference("__LANGUAGE__");
        if (!preferred.empty()) {
            // No refresh here, since a build is running already and RefreshView would start
            // another.
            SetLanguage(preferred, false);
            const std::vector<std::string> items = mLanguageController->GetItemList();
            const auto found = std::find(items.begin(), items.end(), preferred);
            // Maps the item's index to 0..1: with two items the second gives 1 / 1 = 1. A single
            // item would divide by zero, and a preference outside the list leaves the parameter
            // alone.
            if (found != items.end() && items.size() > 1)
                mLanguageController->SetNormalizedValue(
                    static_cast<float>(found - items.begin()) / static_cast<float>(items.size() - 1), true);
        } else {
            std::string current;
            mLanguageController->GetValueText(current);
            SetLanguage(current, false);
        }
    }
    // Takes the language actually loaded, which differs from the wanted one when SetLanguage
    // refused it.
    mShared.AddStringConstant("__LANGUAGE__", CurrentLanguage(), ignore);
}

void ConstantsSection::ReadSize(XmlNode& element)
{
    // A size text already set wins: the parameter is then not even looked up, so an unknown name
    // causes no error.
    if (!mShared.sizeText.empty())
        return;
    const std::string parameterName = mShared.ResolveConstants(RequiredValue(element, "param", "__SIZE__"));
    mShared.sizeParamId = static_cast<std::int32_t>(mShared.GetParamIdByName(parameterName, "__SIZE__"));
    if (!mSizeController)
        mSizeController = CreateController(parameterName, "__SIZE__");
    mSizeController->GetValueText(mShared.sizeText);
}

void ConstantsSection::SetLanguage(const std::string& language, bool refresh)
{
    if (!mLanguageController || language == CurrentLanguage())
        return;
    const std::vector<std::string> items = mLanguageController->GetItemList();
    if (std::find(items.begin(), items.end(), language) == items.end())
        return;
    RuntimeTextTranslation::GetInstance()->LoadLanguage(language);
    // Stored before the refresh, because a rebuild reads this preference in ReadLanguage and would
    // switch back to an old one.
    mBuilder.SetPreference("__LANGUAGE__", language);
    if (refresh)
        mBuilder.RefreshView();
}

std::unique_ptr<IParameterController> ConstantsSection::CreateController(const std::string& parameterName,
                                                                         std::string_view constantName)
{
    if (!mShared.controllerGenerator)
        THROW_UIBUILDER_ERROR("Constant " + std::string(constantName) + " is bound to parameter " +
                              parameterName + " but this build has no parameters.");
    const std::uint32_t id = mShared.GetParamIdByName(parameterName, constantName);
    std::unique_ptr<IParameterController> controller(
        mShared.controllerGenerator->CreateParameterController(id, nullptr, nullptr));
    if (!controller)
        THROW_UIBUILDER_ERROR("No controller for parameter " + parameterName + " of constant " +
                              std::string(constantName));
    return controller;
}

// Picks the child element that matches the parameter's current position. The controller lives only
// for this call, so a later change of the parameter does not reach the constant until it is read
// again.
std::string ConstantsSection::ChooseParameterValue(XmlNode& element, const std::string& name,
                                                   const std::string& parameterName)
{
    const std::unique_ptr<IParameterController> controller = CreateController(parameterName, name);
    const int discreteCount = controller->GetNbDiscreteValues();
    std::vector<std::string_view> values;
    for (const XmlNode* child = element.first_node(); child; child = child->next_sibling())
        if (child->type() == rapidxml::node_element)
            values.push_back(RequiredValue(*child, "val", name));
    if (static_cast<int>(values.size()) != discreteCount)
        THROW_UIBUILDER_ERROR("Number of values node of constant " + name +
                              " doesn't match with nb of discrete values of param " + parameterName + " : " +
                              std::to_string(values.size()) + " vs " + std::to_string(discreteCount) + " ");
    // Three values at 0.5 give 0.5 * 2 = 1, the middle one; 0.75 gives 1.5, rounded to 2. The
    // clamp keeps a position outside 0..1 within the list.
    const float position = controller->GetNormalizedValue() *
                           static_cast<float>(std::max(discreteCount - 1, 0));
    const auto index = std::clamp(static_cast<int>(std::lround(position)), 0, std::max(discreteCount - 1, 0));
    // Gets here without values only when the parameter reports 0 as well; index 0 would then be
    // out of range.
    if (values.empty())
        THROW_UIBUILDER_ERROR("Constant " + name + ": parameter " + parameterName +
                              " has no discrete values");
    return std::string(values[static_cast<std::size_t>(index)]);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

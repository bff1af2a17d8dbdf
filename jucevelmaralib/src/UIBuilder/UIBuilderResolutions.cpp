// Resolutions, scaling and skins.
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/BuiltView.h"
#include "jucevelmaralib/src/UIBuilder/SyntaxVersion.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Serves both as the key in the string constants and as the key of the stored preference.
constexpr const char* kSkinConstant = "__SKIN__";
constexpr const char* kSizeMismatch = "The resolutions node doesn't match the size parameter: ";

// "90%" -> 90; anything else throws std::invalid_argument or std::out_of_range.
int PercentOf(const std::string& name)
{
    // The length test rejects a lone "%", which would leave no digits to convert.
    if (name.size() < 2 || name.back() != '%')
        throw std::invalid_argument("Resolution name " + name + " is not a percentage");
    const std::string digits = name.substr(0, name.size() - 1);
    std::size_t used = 0;
    const int percent = std::stoi(digits, &used);
    // std::stoi stops at the first character it can't use, so "9.5%" converts to 9 with used at 1
    // of 3 characters. Comparing the two lengths turns such partial reads into an error.
    if (used != digits.size())
        throw std::invalid_argument("Resolution name " + name + " is not a percentage");
    return percent;
}

std::optional<int> TryPercentOf(const std::string& name)
{
    return UIBuilder::ResolutionPercent(name);
}

// Reads a size that may be written as a number or through a numeric constant. The fraction is cut
// off, so 99.9 becomes 99.
int RequiredSize(const XmlNode& entry, const char* name, SShared& shared)
{
    const std::optional<double> value =
        GetStyledNumberAttribute(&entry, name, nullptr, shared.numericConstants);
    // The dereference below relies on this call raising the error for the absent attribute and not
    // returning.
    if (!value)
        XMLUtils::GetAttributeRequired(kXMLUtilsOrigin, __LINE__, nullptr, name, NameOf(entry));
    return static_cast<int>(*value);
}

}  // namespace

std::optional<double> FindJuceDisplayScale(juce::Point<int> position)
{
    const juce::Displays::Display* display =
        juce::Desktop::getInstance().getDisplays().getDisplayForPoint(position);
    if (display == nullptr)
        return std::nullopt;
    return display->scale;
}

// The pointer refers into mResolutions and is valid only until that vector changes. With duplicate
// names the first entry wins.
const ResolutionEntry* UIBuilder::FindResolution(const std::string& name) const
{
    const auto found = std::find_if(mResolutions.begin(), mResolutions.end(),
                                    [&](const ResolutionEntry& entry) { return entry.name == name; });
    return found == mResolutions.end() ? nullptr : &*found;
}

// Rebuilds the list from nothing, so a null node leaves it empty. The order of the entries matters
// later: the last one is the reference for scaling, and positions must match the items of the size
// parameter.
bool UIBuilder::BuildResolutionsNode(XmlNode* resolutions)
{
    mResolutions.clear();
    mShared.resolutions.clear();
    if (resolutions) {
        for (XmlNode* child = resolutions->first_node(); child; child = child->next_sibling()) {
            if (child->type() != rapidxml::node_element)
                continue;
            if (NameOf(*child) == "xmlfile") {
                // The included file's resolutions node comes back into BuildResolutionsNode, which
                // clears the list again, so entries read before the include are replaced by those
                // of the file. Siblings after the include are not read.
                IncludeResolutionsFile(*child);
                break;
            }
            ResolutionEntry entry;
            entry.name =
                XMLUtils::GetRequiredStringAttribute(mShared, "name", child, nullptr, NameOf(*child));
            // The path is what the image manager receives. Without the attribute it equals the
            // name, so name="90%" alone also selects the images of "90%".
            entry.path = XMLUtils::GetAttributeString(mShared, "path", child, nullptr, entry.name);
            entry.width = RequiredSize(*child, "w", mShared);
            entry.height = RequiredSize(*child, "h", mShared);
            mResolutions.push_back(entry);
            mShared.resolutions.push_back(entry.name);
        }
    }
    // A negative id means that there is no size parameter. CheckSizeParameter reads the last
    // entry, so an empty list must not reach it.
    if (mShared.sizeParamId >= 0 && !mResolutions.empty())
        CheckSizeParameter();
    return true;
}

void UIBuilder::IncludeResolutionsFile(XmlNode& include)
{
    const std::string fileName =
        XMLUtils::GetRequiredStringAttribute(mShared, "filename", &include, nullptr, {});
    ParsedXmlFile& file = LoadIncludedFile(fileName);
    // The link has to live until the end of the function: while the sections below are read, it is
    // what lets a nested include of the same file be seen as a cycle.
    const IncludeChain::Link link = mShared.includeChain.Enter(file.GetName());
    XmlNode& root = *file.GetRoot();
    // Constants come first because the w and h of the resolutions may refer to them.
    mConstants.BuildConstantsAndMacrosNode(root.first_node("constants"), false);
    if (XmlNode* resolutions = root.first_node("resolutions"))
        BuildResolutionsNode(resolutions);
    if (XmlNode* lookAndFeel = root.first_node("lookandfeel"))
        ReadLookAndFeel(*lookAndFeel);
}

// Creates the controller on first use and keeps it. Callers must have checked that sizeParamId is
// not negative, since the cast would turn -1 into a huge unsigned id.
IParameterController& UIBuilder::SizeController()
{
    if (!mSizeController)
        mSizeController.reset(
            CreateParameterController(static_cast<std::uint32_t>(mShared.sizeParamId), nullptr, nullptr));
    if (!mSizeController)
        THROW_UIBUILDER_ERROR("No controller for the size parameter");
    return *mSizeController;
}

void UIBuilder::CheckSizeParameter()
{
    IParameterController& controller = SizeController();
    // Starts with the images of the last resolution; SetResolution may choose others later.
    VelmaraImageManager::GetInstance()->SetImageSize(mResolutions.back().path);
    const std::vector<std::string>& items = controller.GetItemList();
    if (items.size() != mResolutions.size())
        THROW_UIBUILDER_ERROR(std::string(kSizeMismatch) + "The number of resolutions is not the same.");
    // Names are compared by position and not just as a set, because SetResolution turns an entry's
    // index into the parameter value.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] != mResolutions[i].name)
            THROW_UIBUILDER_ERROR(std::string(kSizeMismatch) + "Got \"" + items[i] + "\" in param, \"" +
                                  mResolutions[i].name + "\" in resolution node.");
}

void UIBuilder::SetResolution(const std::string& name)
{
    // Setting the parameter or telling a listener may lead back here. The nested call is dropped
    // so that the change in progress finishes with its own name.
    if (mResolutionChanging)
        return;
    mResolutionChanging = true;
    // The view follows the root once the change is applied, not at each of its steps.
    auto* view = dynamic_cast<IBuiltRoot*>(mRoot);
    if (view)
        view->SetResizing(true);
    // Restores the flag and the view on each way out, including the early return for an unknown
    // name and an exception from SizeController. A flag left set would block later changes.
    struct Leave {
        bool& changing;
        IBuiltRoot* view;
        ~Leave()
        {
            changing = false;
            if (view)
                view->SetResizing(false);
        }
    } leave{mResolutionChanging, view};
    mShared.currentResolution = name;
    const ResolutionEntry* entry = FindResolution(name);
    // An unknown name stays stored as the current resolution, and the root takes the size of the
    // last entry. The scale factor, the parameter and the listeners are left alone. An empty name
    // does the same without a log entry.
    if (!entry) {
        if (!name.empty())
            LOG_ERROR("gui", "Resolution ", name, " not found in UIBuilder");
        if (!mResolutions.empty() && mRoot)
            mRoot->setSize(mResolutions.back().width, mResolutions.back().height);
        return;
    }
    if (mShared.sizeParamId >= 0) {
        IParameterController& controller = SizeController();
        const int count = controller.GetNbDiscreteValues();
        // Maps the index onto 0 to 1: with three values, index 1 gives 1 / 2 = 0.5. A count of one
        // or less would divide by zero or worse, so it gives 0.
        const float value = count > 1 ? static_cast<float>(entry - mResolutions.data()) /
                                            static_cast<float>(count - 1)
                                      : 0.0f;
        // Skips the write when the parameter already holds the value, as when the parameter itself
        // caused the change.
        if (value != controller.GetNormalizedValue())
            controller.SetNormalizedValue(value, true);
    }
    ChooseResolutionForDisplay();
    UpdateRootCompSize();
    // A listener may delete others (or itself) while it is told.
    std::erase_if(mResolutionListeners, [](const auto& listener) { return listener == nullptr; });
    // Listeners are told last, when the scale and size are in place. Looping over a copy keeps the
    // iteration valid if a callback changes the list, and the null test skips a listener deleted
    // by an earlier one.
    const auto listeners = mResolutionListeners;
    for (const auto& listener : listeners)
        if (listener != nullptr)
            listener->ResolutionChanged();
}

// Also gives nullopt for a number too large for an int, since std::out_of_range is caught together
// with std::invalid_argument.
std::optional<int> UIBuilder::ResolutionPercent(const std::string& name)
{
    try {
        return PercentOf(name);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Picks the images for the current resolution on the display under the root. With no usable
// display scale, the image size stays as it was.
void UIBuilder::ChooseResolutionForDisplay()
{
    const ResolutionEntry* entry = FindResolution(mShared.currentResolution);
    if (!entry || !mRoot)
        return;
    const std::optional<int> current = TryPercentOf(entry->name);
    if (!current) {
        LOG_ERROR("gui", "Resolution ", entry->name, " Invalid name, should be of type 90% ");
        return;
    }
    const std::optional<double> displayScale = mDisplayScale ? mDisplayScale(mRoot->getScreenPosition())
                                                             : std::nullopt;
    if (!displayScale || *displayScale <= 0.0)
        return;
    for (const ResolutionEntry& candidate : mResolutions) {
        const std::optional<int> percent = TryPercentOf(candidate.path);
        // Takes the first entry with enough pixels, so the list has to run from small to large for
        // this to be the smallest fit. At 100% on a display of scale 2, "100%" gives 50 and is
        // passed over, while "200%" gives 100 and is chosen. If none is enough, the last entry is
        // used.
        if (percent && *percent / *displayScale >= *current) {
            VelmaraImageManager::GetInstance()->SetImageSize(candidate.path);
            return;
        }
    }
    VelmaraImageManager::GetInstance()->SetImageSize(mResolutions.back().path);
}

void UIBuilder::UpdateRootCompSize()
{
    const ResolutionEntry* entry = FindResolution(mShared.currentResolution);
    if (!entry || !mRoot)
        return;
    const std::optional<int> current = TryPercentOf(entry->name);
    const std::optional<int> reference = TryPercentOf(mResolutions.back().name);
    // A reference of "0%" parses but can't be divided by, so it is refused along with unreadable
    // names.
    if (!current || !reference || *reference == 0) {
        LOG_ERROR("gui", "Resolution ", current ? mResolutions.back().name : entry->name,
                  " Invalid name, should be of type 90% ");
        return;
    }
    // The last resolution counts as full size: "50%" with a last entry of "200%" gives a factor of
    // 0.25. Both copies of the factor are set before the root is resized, so that code run by the
    // resize reads the new one.
    mScale.factor = static_cast<float>(*current) / static_cast<float>(*reference);
    mShared.scaleFactor = mScale.factor;
    mRoot->SetSize(entry->width, entry->height);
    ScaleDefaultPopupMenuFont(mScale.factor);
}

bool UIBuilder::IsSkin(const std::string& name) const
{
    return std::any_of(mSkins.begin(), mSkins.end(),
                       [&](const SkinEntry& skin) { return skin.name == name; });
}

// Collects the skin files and then applies the stored preference. The old state is cleared first,
// so a missing folder leaves no skins and no skin constant behind.
void UIBuilder::LoadSkins()
{
    mShared.currentSkin.clear();
    mSkins.clear();
    mShared.stringConstants.erase(kSkinConstant);

    const std::string skinsFolder = GetSkinsFolder();
    std::string found;
    if (!Resources::GetInstance()->FindFile(skinsFolder, found, false, true)) {
        LOG_ERROR("gui", "Skin folder not found: ", skinsFolder);
        return;
    }
    const std::string folder = found + skinsFolder;
    LOG_INFO("gui", "Found skin folder: ", folder);
    std::set<std::string> subskins;
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty range instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        std::string extension = file.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
        if (!file.is_regular_file() || extension != ".xml")
            continue;
        const std::unique_ptr<ParsedXmlFile> parsed = LoadIncludedSkinFile(file.path().string());
        // Null means that the file has another syntax version; such a skin is left out without
        // failing the build.
        if (!parsed)
            continue;
        SkinEntry skin;
        skin.name = file.path().stem().string();
        skin.displayName = skin.name;
        if (const XmlNode* description = parsed->GetRoot()->first_node("skin")) {
            if (const XmlAttribute* displayName = Attribute(*description, "display-name"))
                skin.displayName = std::string(ValueOf(*displayName));
            // Each subskin goes into the set, but the skin itself keeps just the last one.
            for (XMLUtils::NamedChildIterator it(description, "subskin"); it.Current(); it.Next()) {
                const XmlAttribute* fileName = Attribute(*it.Current(), "filename");
                if (!fileName)
                    THROW_UIBUILDER_ERROR("Missing attribut filename which is mandatory for subskin");
                skin.subskin = std::string(ValueOf(*fileName));
                subskins.insert(skin.subskin);
            }
        }
        mSkins.push_back(skin);
    }
    // A skin named as another's subskin can't be chosen by itself. If light.xml has a subskin with
    // filename "dark", the entry from dark.xml is removed. This has to wait until the whole folder
    // is read, as dark.xml may come before or after light.xml.
    std::erase_if(mSkins, [&](const SkinEntry& skin) { return subskins.contains(skin.name); });
    // Directory iteration has no defined order, so sorting keeps the list stable between runs.
    std::sort(mSkins.begin(), mSkins.end(),
              [](const SkinEntry& a, const SkinEntry& b) { return a.name < b.name; });

    const std::string preferred = GetPreference(kSkinConstant);
    if (preferred.empty())
        return;
    const auto chosen = std::find_if(mSkins.begin(), mSkins.end(), [&](const SkinEntry& skin) {
        // A preference that names a subskin selects the skin that owns it: "dark" leads to "light"
        // in the example above.
        return skin.name == preferred || skin.subskin == preferred;
    });
    if (chosen == mSkins.end())
        THROW_UIBUILDER_ERROR("[UIBuilder] Default value for __SKIN__ macro is not a valid skin (" +
                              preferred + ")");
    mShared.currentSkin = chosen->name;
    mShared.stringConstants[kSkinConstant] = mShared.currentSkin;
}

// Throws when the file is not found or has no root, but returns null for a different syntax
// version, so the caller must check the result.
std::unique_ptr<ParsedXmlFile> UIBuilder::LoadIncludedSkinFile(const std::string& path)
{
    std::string folder;
    if (!Resources::GetInstance()->FindFile(path, folder, false, true))
        THROW_UIBUILDER_ERROR(std::string("template-xml-file") + ": File " + path + " not found");
    std::unique_ptr<ParsedXmlFile> parsed = LoadParsedXmlFile(path);
    if (!parsed || !parsed->GetRoot())
        THROW_UIBUILDER_ERROR("File " + path + " has no root node.");
    if (SyntaxVersionOf(*parsed->GetRoot()) != mShared.syntaxVersion)
        return nullptr;
    return parsed;
}

void UIBuilder::ReadSkinConstant(XmlNode& constant)
{
    if (mSkins.empty()) {
        LOG_NOTICE(
            "gui",
            "[UIBuilder] Found __SKIN__ macro definition but no skins are available. Let's ignore it.");
        return;
    }
    // A skin already taken from the preference wins over the default in the XML, which is then not
    // even validated.
    if (!mShared.currentSkin.empty())
        return;
    const std::string value =
        XMLUtils::GetRequiredStringAttribute(mShared, "value", &constant, nullptr, kSkinConstant);
    if (!IsSkin(value))
        THROW_UIBUILDER_ERROR("[UIBuilder] Default value for __SKIN__ macro is not a valid skin (" + value +
                              ")");
    mShared.currentSkin = value;
    mShared.AddStringConstant(kSkinConstant, value, true);
    // Stores the default so that the next LoadSkins finds it as the preference.
    if (GetPreference(kSkinConstant).empty())
        SetPreference(kSkinConstant, value);
}

bool UIBuilder::SetSkin(const std::string& name)
{
    if (name == mShared.currentSkin)
        return true;
    if (!IsSkin(name))
        return false;
    // The preference must be written before the refresh, because LoadSkins takes the current skin
    // from it; currentSkin is not changed here directly.
    SetPreference(kSkinConstant, name);
    RefreshView();
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

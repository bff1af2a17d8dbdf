/*
 * Turns an action's XML element into a manager, along one of two paths. One path walks declared
 * parameters, nested conditions and included files; the other gathers the parameters bound to
 * named components. Both fill a single list of keys and parameter ids, in the order met, and hand
 * it to Make, which adds the options, the preset manager and the error display. A repeated key
 * throws on the first path, while on the second a repeated name is skipped.
 */
#include "jucevelmaralib/src/actions/MiniPresetManager/MiniPresetManager.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/system/Resources.h"
#include "basictools/xml/xml_tools.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SShared;
using Param = MiniPresetManager::Param;

// Reads the declarations below one element into params, keys prefixed and conditions inherited.
class DeclarationReader {
public:
    DeclarationReader(const std::string& title, SShared& shared, std::vector<Param>& params)
        : mTitle(title), mShared(shared), mParams(params)
    {}

    // Read and ReadChild call each other, so conditions and included files may nest. The prefix
    // and the conditions travel down as arguments, and the reader itself holds no state about its
    // depth.
    void Read(XmlNode& node, const std::string& prefix,
              const std::vector<MiniPresetManager::SaveCondition>& conditions)
    {
        DeclarativeUI::ProcessChildNodes(
            node, mShared, "", [&](XmlNode* child) { ReadChild(*child, prefix, conditions); },
            DeclarativeUI::kNoControlNodeFlags);
    }

private:
    // The conditions come by value, so the one pushed below reaches the children of this element
    // but not its siblings. An element with another name than the three tested here adds nothing.
    void ReadChild(XmlNode& child, const std::string& prefix,
                   std::vector<MiniPresetManager::SaveCondition> conditions)
    {
        const std::string_view name(child.name(), child.name_size());
        if (name == "param")
            AddParam(prefix + Required(child, "key"), ParamId(Required(child, "name")), conditions);
        else if (name == "condition") {
            // Pushed at the back, so the outermost condition stays first in each parameter's list.
            conditions.push_back({ParamId(Required(child, "param")), ConditionValues(child)});
            Read(child, prefix, conditions);
        } else if (name == "xmlfile_parameters")
            ReadFile(Required(child, "filename"),
                     prefix + XMLUtils::GetAttributeString(mShared, "keys-prefix", &child, nullptr, ""),
                     conditions);
    }

    void AddParam(const std::string& key, int paramId,
                  std::vector<MiniPresetManager::SaveCondition> conditions)
    {
        // The key is compared with its prefix already in place, so two files may use the same
        // short key under different prefixes. The parameter id plays no part: one parameter may
        // have two keys.
        const bool taken =
            std::any_of(mParams.begin(), mParams.end(), [&](const Param& param) { return param.key == key; });
        if (taken)
            VELMARA_THROW("[MiniPresetManager] Key: " + key + " already found. [" + mTitle + "]");
        mParams.push_back({key, paramId, std::move(conditions)});
    }

    std::vector<std::string> ConditionValues(const XmlNode& child)
    {
        std::vector<std::string> values;
        const bool plain = child.first_attribute("value") != nullptr;
        if (plain)
            values.push_back(XMLUtils::GetAttributeString(mShared, "value", &child, nullptr, ""));
        // Numbering goes on from "value" to "value2"; without a plain "value" it starts at
        // "value1". The first gap ends it: "value", "value2" and "value4" give two names.
        for (int k = plain ? 2 : 1; child.first_attribute(("value" + std::to_string(k)).c_str()); ++k)
            values.push_back(
                XMLUtils::GetAttributeString(mShared, "value" + std::to_string(k), &child, nullptr, ""));
        return values;
    }

    void ReadFile(const std::string& filename, const std::string& prefix,
                  const std::vector<MiniPresetManager::SaveCondition>& conditions)
    {
        // A file that is not found is logged with an empty path and adds no parameters, and the
        // build goes on. When the filename is absolute, the path join drops the folder and keeps
        // the filename.
        std::string folder;
        const bool found = Resources::GetInstance()->FindFile(filename, folder, false, true);
        const std::string path = found ? (std::filesystem::path(folder) / filename).string() : std::string();
        LOG_INFO("gui", "Read Mini Preset Manager Param File" + path);
        if (!found)
            return;
        // The document lives until Read returns, because the nodes walked there belong to it.
        xml_tools::Document document;
        std::string content;
        xml_tools::LoadDocument(path, document, content);
        XmlNode* root = document.first_node("rootnode");
        xml_tools::RequireNode(root, __FILE__, __LINE__, "rootnode", "rootnode in file " + path);
        Read(*root, prefix, conditions);
    }

    std::string Required(const XmlNode& child, std::string_view name)
    {
        return XMLUtils::GetRequiredStringAttribute(mShared, name, &child, nullptr, mTitle);
    }
    int ParamId(const std::string& name) { return static_cast<int>(mShared.GetParamIdByName(name, mTitle)); }

    // References to the caller's objects, so a reader must not outlive them. Create uses it as a
    // temporary within one statement.
    const std::string& mTitle;
    SShared& mShared;
    std::vector<Param>& mParams;
};

// Shows a message in the root's "MessagePopup", found when first needed.
std::function<void(const std::string&)> PopupDisplay(DeclarativeUI::SmartComponent* root)
{
    // The found popup is kept inside the lambda, hence mutable. While none is found, each message
    // searches again; with a null root or no popup the message is dropped. The root is held as a
    // raw pointer and has to outlive the display.
    return [root, popup = static_cast<MessagePopup*>(nullptr)](const std::string& message) mutable {
        // The first null child ends the search. A child of the right name but another type leaves
        // the popup null, and the search moves on.
        for (std::size_t i = 0; !popup && root && root->GetOwnedChildAt(i); ++i)
            if (root->GetOwnedChildAt(i)->GetName() == "MessagePopup")
                popup = dynamic_cast<MessagePopup*>(root->GetOwnedChildAt(i));
        if (!popup)
            return;
        popup->SetPopupType(IMessagePopup::Error);
        popup->SetMessage(message);
        popup->setVisible(true);
    };
}

MiniPresetManager::Options ReadOptions(const DeclarativeUI::ActionCreation& creation)
{
    SShared& shared = creation.shared;
    XmlNode& node = creation.node;
    // An absent or empty attribute gives -1, the id that stands for no parameter.
    const auto id = [&](const char* name) {
        const std::string text = XMLUtils::GetAttributeString(shared, name, &node, nullptr, "");
        return text.empty() ? -1 : static_cast<int>(shared.GetParamIdByName(text, creation.title));
    };
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(&node, nullptr, name, fallback, shared.numericConstants);
    };
    MiniPresetManager::Options options;
    options.loadParamId = id("load");
    options.presetLoadingParamId = id("preset-loading");
    options.dontReload = flag("dont-reload", false);
    options.undoRedoTransaction = flag("undo-redo-transaction", false);
    options.reversedUndo = flag("reversed-undo", true);
    // When the platform reports no user data folder, the path is left empty.
    options.userFolder = Platform::FindFolder(Platform::Folder::UserData).value_or("");
    options.sampleFolder = shared.GetSamplesFolder();
    options.resourcesFolder = Resources::GetInstance()->GetResourcesFolder();
    return options;
}

std::unique_ptr<MiniPresetManager> Make(const DeclarativeUI::ActionCreation& creation,
                                        std::vector<Param> params)
{
    return std::make_unique<MiniPresetManager>(
        creation.title, creation.shared.controllerGenerator, std::move(params), ReadOptions(creation),
        creation.builder.GetPresetManager(), PopupDisplay(creation.builder.GetRoot()));
}

// The parameters bound to the component and its owned descendants, each name once.
void AddComponentParams(DeclarativeUI::SmartComponent& component, std::vector<Param>& params)
{
    // A component that binds nothing adds nothing itself, yet its children are still visited.
    if (auto* bound = dynamic_cast<DeclarativeUI::IViewControlled*>(&component)) {
        for (const auto& entry : bound->GetParams()) {
            const std::string name = bound->GetParamName(entry.paramId);
            if (std::none_of(params.begin(), params.end(), [&](const Param& p) { return p.key == name; }))
                params.push_back({name, entry.paramId, {}});
        }
    }
    // Children come after their parent, so where both use a name the parent's parameter is kept.
    for (std::size_t i = 0; DeclarativeUI::SmartComponent* child = component.GetOwnedChildAt(i); ++i)
        AddComponentParams(*child, params);
}

}  // namespace

std::unique_ptr<MiniPresetManager> MiniPresetManager::Create(const DeclarativeUI::ActionCreation& creation)
{
    std::vector<Param> params;
    // The reader fills params through its reference, so the list is complete before it is moved on
    // the next line.
    DeclarationReader(creation.title, creation.shared, params).Read(creation.node, "", {});
    return Make(creation, std::move(params));
}

std::unique_ptr<MiniPresetManager> MiniPresetManager::CreateFixed(
    const DeclarativeUI::ActionCreation& creation)
{
    std::vector<Param> params;
    DeclarativeUI::ProcessChildNodes(
        creation.node, creation.shared, "component",
        [&](XmlNode* child) {
            const std::string name = XMLUtils::GetRequiredStringAttribute(creation.shared, "title", child,
                                                                          nullptr, creation.title);
            // The component is looked up now, so it has to exist before this action is created; a
            // name that finds none is passed over.
            if (DeclarativeUI::SmartComponent* component = creation.shared.FindComponent(name))
                AddComponentParams(*component, params);
        },
        DeclarativeUI::kNoControlNodeFlags);
    return Make(creation, std::move(params));
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Builds a working preset manager from one XML element. The "controlled-block" children are read
 * first, giving a list of parameter sources and a name parameter per block; the attributes of the
 * element then fill the options. Once the manager is constructed from these, its folders are set,
 * which scans for presets, and the GUI handlers are attached last. Names are resolved through the
 * shared state during the call, so the components, listeners and parameters that the element
 * refers to must be registered there beforehand.
 */
#include "jucevelmaralib/src/actions/LocalPresetManager/LocalPresetManager.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/core/CException.h"
#include "basictools/stlutils/stlutils.h"
#include "basictools/system/Resources.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::IViewControlled;
using DeclarativeUI::SmartComponent;

// The component and, when recursive, every owned descendant in pre-order: each bound one.
void AddComponentItems(SmartComponent& component, bool recursive, LocalPresetManager::Target& target)
{
    // A component that is not view-controlled adds no item of its own, but with recursion its
    // children are still visited, so a plain container can stand for the bound widgets inside it.
    if (auto* binding = dynamic_cast<IViewControlled*>(&component))
        target.push_back({binding, &component, -1});
    if (!recursive)
        return;
    // The walk ends at the first null child, so the owned children are expected at consecutive
    // indexes from 0.
    for (std::size_t i = 0; SmartComponent* child = component.GetOwnedChildAt(i); ++i)
        AddComponentItems(*child, true, target);
}

// Appends what one "controlled" element stands for: a single parameter, a component with or
// without its descendants, or an action. The order of these calls sets the order of the values in
// the preset file.
void AddControlledItem(XmlNode& controlled, const std::string& title, DeclarativeUI::SShared& shared,
                       LocalPresetManager::Target& target)
{
    // Presence counts, not content: name="" together with param="cutoff" is still refused as
    // having both.
    const bool hasName = Attribute(controlled, "name") != nullptr;
    const bool hasParam = Attribute(controlled, "param") != nullptr;
    if (hasName && hasParam)
        VELMARA_THROW(title + ": " + " can't have both 'name' and 'param' attribute.");
    if (!hasName && !hasParam)
        VELMARA_THROW(title + ": " + " requires either 'name' or 'param' attribute.");
    if (hasParam) {
        const std::string param = XMLUtils::GetAttributeString(shared, "param", &controlled, nullptr, "");
        target.push_back({nullptr, nullptr, static_cast<int>(shared.GetParamIdByName(param, title))});
        return;
    }
    const std::string name = XMLUtils::GetAttributeString(shared, "name", &controlled, nullptr, "");
    // Components are searched before listeners, so a component hides a listener of the same name.
    // A name found in neither place adds nothing and raises no error, unlike an unknown parameter
    // name.
    if (SmartComponent* component = shared.FindComponent(name)) {
        AddComponentItems(
            *component,
            GetStyledBoolAttribute(&controlled, nullptr, "recursive", false, shared.numericConstants),
            target);
    } else if (auto* action = dynamic_cast<IViewControlled*>(shared.FindComponentListener(name))) {
        // An action has no component of its own to ask about visibility, hence the null.
        target.push_back({action, nullptr, -1});
    }
}

}  // namespace

std::unique_ptr<LocalPresetManager> LocalPresetManager::Create(XmlNode& node, const std::string& title,
                                                               DeclarativeUI::SShared& shared,
                                                               IPresetManager* presetManager)
{
    // Both lists get one entry per block, so index i in each refers to the same target. A block
    // without a name parameter still pushes -1 to keep them in step.
    std::vector<Target> targets;
    std::vector<int> nameParams;
    DeclarativeUI::ProcessChildNodes(
        node, shared, "controlled-block",
        [&](XmlNode* block) {
            const std::string nameParam =
                XMLUtils::GetAttributeString(shared, "preset-name-param", block, nullptr, "");
            nameParams.push_back(
                nameParam.empty() ? -1 : static_cast<int>(shared.GetParamIdByName(nameParam, title)));
            // The reference is good until the next emplace_back, which may move the targets; the
            // inner pass fills this block before the next one begins.
            Target& target = targets.emplace_back();
            DeclarativeUI::ProcessChildNodes(
                *block, shared, "controlled",
                [&](XmlNode* controlled) { AddControlledItem(*controlled, title, shared, target); },
                DeclarativeUI::kNoControlNodeFlags);
        },
        DeclarativeUI::kNoControlNodeFlags);

    const ConstantTable& constants = shared.numericConstants;
    Options options;
    options.extension = XMLUtils::GetRequiredStringAttribute(shared, "extension", &node, nullptr, title);
    const std::string path = XMLUtils::GetRequiredStringAttribute(shared, "path", &node, nullptr, title);
    // Read as an integer, so 2 selects the shared folder just as 1 does.
    const bool sharedFolder =
        XMLUtils::GetBoundedIntAttribute(&node, nullptr, "path_shared", 0, INT_MAX, constants) != 0;
    options.showSubfolders = GetStyledBoolAttribute(&node, nullptr, "show-subfolders", false, constants);
    options.saveOnlyShownTargets =
        GetStyledBoolAttribute(&node, nullptr, "save-only-shown-targets", false, constants);
    options.saveAllTargets = GetStyledBoolAttribute(&node, nullptr, "save-all-targets", false, constants);
    options.historyDescription =
        XMLUtils::GetAttributeString(shared, "history-description", &node, nullptr, "");
    options.reverseUndo = GetStyledBoolAttribute(&node, nullptr, "reverse-undo", false, constants);
    options.verboseSave = GetStyledBoolAttribute(&node, nullptr, "verbose-save", false, constants);
    options.prioritaryParam =
        XMLUtils::GetBoundedIntAttribute(&node, nullptr, "prioritary-param", -1, INT_MAX, constants);

    // The lists and options are moved out here and must not be read afterwards; path and
    // sharedFolder stay outside the options because the folders are worked out below.
    auto manager = std::make_unique<LocalPresetManager>(title, shared.controllerGenerator, std::move(targets),
                                                        std::move(nameParams), std::move(options),
                                                        presetManager);
    // Without a preset manager the product name is empty, and the folders below then have no
    // product level.
    const std::string product = presetManager ? presetManager->GetProductName() : std::string();
    const std::string factoryRoot =
        sharedFolder ? (std::filesystem::path(Resources::GetInstance()->GetSharedFolder()) / product).string()
                     : (std::filesystem::path(shared.guiFolder) / "resources").string();
    // A refused path throws here, before SetPresetFolders can create a user folder from it.
    const auto [factory, user] = PresetFoldersFor(factoryRoot, path, product);
    manager->SetPresetFolders(factory, user);

    for (DeclarativeUI::XmlAttributeIterator handlers(&node, "handler"); handlers.Current() != nullptr;
         handlers.Next()) {
        std::vector<std::string> names;
        // Constants are resolved before the split, so one constant may expand to several
        // comma-separated handler names.
        stlutils::split(names, false, shared.ResolveConstants(ValueOf(*handlers.Current())), ",");
        for (const std::string& name : names)
            manager->AddGuiHandler(shared.GetRequiredComponentAs<GuiHandler>(name, "Local Preset Manager",
                                                                             "Must be a GuiHandler."));
    }
    return manager;
}

}  // namespace Velmara::JuceVelmaraLib

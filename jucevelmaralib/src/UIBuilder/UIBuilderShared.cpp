// The shared components: services the whole GUI finds in the build context while it is built.
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/BuildTimer.h"
#include "jucevelmaralib/src/UIBuilder/widgets/ColorSelector.h"
#include "jucevelmaralib/src/UIBuilder/widgets/MessageManager.h"

#include "basictools/log/CLog.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XmlErrors.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr const char* kMessageManagerName = "Message Manager";

}  // namespace

bool UIBuilder::BuildSharedComponentsNode(XmlNode* shared)
{
    BuildTimer timer("UIBuilder::BuildSharedComponentsNode", ELogLevel::info);
    ReleaseSharedServices();
    if (shared)
        ForEachChildNode(*shared, mShared, NumericLoopVariables | TimingLogs,
                         [this](XmlNode* element) { BuildSharedElement(*element); });
    return true;
}

void UIBuilder::BuildSharedElement(XmlNode& element)
{
    const std::string name = ResolveGenericElementName(element);
    if (name == "messagemanager")
        CreateMessageManager(element);
    else if (name == "color_selector")
        CreateColorSelector();
    else if (name == "predef-xml-file")
        IncludePredefinedStylesFile(element);
    else if (name == "predefined-style")
        BuildPredefinedStyle(element);
    else if (name == "template-xml-file")
        IncludeTemplatesFile(element);
    else if (name != "dialog_midi_assign" && !CreateCustomSharedComponent(element, name))
        THROW_UIBUILDER_ERROR("sharedcomponent - Node not existing " + name);
}

bool UIBuilder::CreateCustomSharedComponent(XmlNode&, const std::string& elementName)
{
    if (elementName == "multi_sample_memory" || elementName == "swappable_sample_memory" ||
        elementName == "text_tooltip")
        LOG_WARNING("gui", "[XML] Shared component ", elementName, " is not available in this builder");
    return true;
}

void UIBuilder::CreateMessageManager(XmlNode& element)
{
    if (mShared.textTooltipManager)
        THROW_UIBUILDER_ERROR("Can't have both \"text_tooltip\" and \"messagemanager\".");
    std::unique_ptr<MessageManager> manager = MessageManager::Create(element, kMessageManagerName, mShared);
    if (mRoot)
        manager->SetScaleProvider(mRoot->GetScaleProvider());
    // The registry takes the new manager before the one it replaces is deleted.
    mShared.messageManager = manager.get();
    mShared.components.insert_or_assign(kMessageManagerName,
                                        RegisteredComponent{manager.get(), manager.get(), manager.get()});
    mMessageManagerParent = mShared.GetAttributeString(&element, nullptr, "parent", {});
    mMessageManager = std::move(manager);
    CreateTooltipManagers(*mMessageManager);
}

void UIBuilder::CreateColorSelector()
{
    mColorSelector.reset();
    mColorSelector = std::make_unique<ColorSelector>();
    mColorSelector->ShowAsSharedComponent();
}

void UIBuilder::AttachMessageManager()
{
    if (!mMessageManager)
        return;
    SmartComponent* parent = mMessageManagerParent.empty() ? mRoot : FindComponent(mMessageManagerParent);
    if (!parent)
        THROW_UIBUILDER_ERROR("Couldn't find component " + mMessageManagerParent +
                              " (parent of messagemanager)");
    MessageManager* manager = mMessageManager.get();
    manager->setBounds(parent->getLocalBounds());
    parent->addAndMakeVisible(manager, -1);
    parent->AddOwnedChild(std::move(mMessageManager));
    mMessageManagerParent.clear();
    manager->UpdateAfterChildrenLoading();
}

void UIBuilder::ReleaseSharedServices()
{
    if (mMessageManager) {
        const auto registered = mShared.components.find(kMessageManagerName);
        if (registered != mShared.components.end() && registered->second.component == mMessageManager.get())
            mShared.components.erase(registered);
        if (mShared.messageManager == mMessageManager.get())
            mShared.messageManager = nullptr;
        mMessageManager.reset();
    }
    mMessageManagerParent.clear();
    mColorSelector.reset();
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

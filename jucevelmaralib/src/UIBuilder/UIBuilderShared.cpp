// The shared components: services the whole GUI finds in the build context while it is built.
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ScopedTimer.h"
#include "jucevelmaralib/src/UIBuilder/widgets/ColorSelector.h"

#include "basictools/log/CLog.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Serves both as the component name and as the key in the registry. Creation and release must use
// the same text, or the release would leave a dangling entry behind.
constexpr const char* kMessageManagerName = "Message Manager";

}  // namespace

// The services of an earlier build go first, even when the new GUI has no such section: a null
// node means "release only". The result is always true, since a bad element is reported by an
// exception.
bool UIBuilder::BuildSharedComponentsNode(XmlNode* shared)
{
    const auto timer = PhaseTimer("UIBuilder::BuildSharedComponentsNode", ELogLevel::info);
    ReleaseSharedServices();
    if (shared)
        ForEachChildNode(*shared, mShared, NumericLoopVariables | TimingLogs,
                         [this](XmlNode* element) { BuildSharedElement(*element); });
    return true;
}

// Maps one element to its service. Names not listed here go to CreateCustomSharedComponent, and
// only its refusal raises the error; dialog_midi_assign is accepted without making anything.
void UIBuilder::BuildSharedElement(XmlNode& element)
{
    // A generic component element is replaced by the class it names, so both ways of writing an
    // element reach the same branch.
    const std::string name = ResolveGenericElementName(element, mShared);
    if (name == "messagemanager")
        CreateMessageManager(element);
    else if (name == "text_tooltip")
        CreateTextTooltip();
    else if (name == "color_selector")
        CreateColorSelector();
    else if (name == "predef-xml-file")
        IncludePredefinedStylesFile(element);
    else if (name == "predefined-style")
        BuildPredefinedStyle(element);
    else if (name == "template-xml-file")
        IncludeTemplatesFile(element);
    else if (name == "multi_sample_memory" || name == "swappable_sample_memory")
        CreateSampleMemory(element, name);
    else if (name != "dialog_midi_assign" && !CreateCustomSharedComponent(element, name))
        THROW_UIBUILDER_ERROR("sharedcomponent - Node not existing " + name);
}

// This implementation accepts every element, so with it an unknown name passes silently.
bool UIBuilder::CreateCustomSharedComponent(XmlNode&, const std::string&)
{
    return true;
}

// The makers come from the factory's hooks and may be absent. In that case the element is skipped
// with a warning before its title is read, so a missing title is an error only where a maker
// exists.
void UIBuilder::CreateSampleMemory(XmlNode& element, const std::string& elementName)
{
    const SharedServiceHooks& hooks = mFactory.GetSharedServiceHooks();
    if (!hooks.makeSampleMemory) {
        LOG_WARNING("gui", "[XML] Shared component ", elementName, " is not available in this builder");
        return;
    }
    const std::string title =
        XMLUtils::GetRequiredStringAttribute(mShared, "title", &element, nullptr, elementName);
    mShared.sampleMemories.push_back(hooks.makeSampleMemory(element, elementName, title, mShared));
}

// Makes the manager and its tooltip managers but does not place it among the components yet;
// AttachMessageManager does that later.
void UIBuilder::CreateMessageManager(XmlNode& element)
{
    // A text tooltip manager made for an earlier message manager is replaced below.
    if (mShared.textTooltipManager && mTextTooltipInBubble)
        THROW_UIBUILDER_ERROR("Can't have both \"text_tooltip\" and \"messagemanager\".");
    const SharedServiceHooks& hooks = mFactory.GetSharedServiceHooks();
    if (!hooks.makeMessageManager) {
        LOG_WARNING("gui", "[XML] Shared component messagemanager is not available in this builder");
        return;
    }
    // The maker publishes the new manager, and the registry takes it, before the one it replaces
    // is deleted.
    std::unique_ptr<SmartComponent> manager = hooks.makeMessageManager(element, kMessageManagerName, mShared);
    // Gives the manager the same scale source as the root, so that both scale alike.
    if (mRoot)
        manager->SetScaleProvider(mRoot->GetScaleProvider());
    mShared.components.insert_or_assign(kMessageManagerName,
                                        RegisteredComponent{manager.get(), manager.get(), manager.get()});
    // Only the name is kept here, because the parent is looked up when the manager is attached.
    mMessageManagerParent = mShared.GetAttributeString(&element, nullptr, "parent", {});
    // The new tooltip managers replace those that show through the manager being replaced.
    CreateTooltipManagers(*manager);
    // Deletes any earlier manager, which is why it comes last. The reference passed on above stays
    // valid, since only the ownership moves and not the object.
    mMessageManager = std::move(manager);
}

// Each hook is optional on its own. What a maker left in the shared context is noted beside the
// owned object, so that ReleaseSharedServices can tell later whether the published pointer is
// still the builder's own.
void UIBuilder::CreateTooltipManagers(SmartComponent& messageManager)
{
    const SharedServiceHooks& hooks = mFactory.GetSharedServiceHooks();
    if (hooks.makeParamTooltipManager) {
        mParamTooltipManager = hooks.makeParamTooltipManager(messageManager, mShared);
        mPublishedParamTooltipManager = mShared.paramTooltipManager;
    }
    if (hooks.makeTextTooltipManager) {
        mTextTooltipManager = hooks.makeTextTooltipManager(&messageManager, mShared);
        mPublishedTextTooltipManager = mShared.textTooltipManager;
        mTextTooltipInBubble = false;
    }
}

// The variant without a message manager: the maker gets a null pointer in place of one.
void UIBuilder::CreateTextTooltip()
{
    const SharedServiceHooks& hooks = mFactory.GetSharedServiceHooks();
    if (!hooks.makeTextTooltipManager) {
        LOG_WARNING("gui", "[XML] Shared component text_tooltip is not available in this builder");
        return;
    }
    mTextTooltipManager = hooks.makeTextTooltipManager(nullptr, mShared);
    mPublishedTextTooltipManager = mShared.textTooltipManager;
    // Marks the manager as made by a text_tooltip element. CreateMessageManager reads this to
    // refuse a messagemanager that comes after it.
    mTextTooltipInBubble = true;
}

// Does nothing unless there is a manager, a hook to register with and a tooltip text, so it can be
// called for components without a tooltip.
void UIBuilder::RegisterTextTooltip(SmartComponent& component)
{
    const SharedServiceHooks& hooks = mFactory.GetSharedServiceHooks();
    if (mShared.textTooltipManager && hooks.addTextTooltip && !component.GetTooltip().empty())
        hooks.addTextTooltip(component, mShared);
}

void UIBuilder::CreateColorSelector()
{
    // Destroys the old selector before the new one is constructed; the assignment alone would have
    // both alive for a moment.
    mColorSelector.reset();
    mColorSelector = std::make_unique<ColorSelector>();
    mColorSelector->ShowAsSharedComponent();
}

// Hands the manager over to its parent component. A second call returns at once, because the first
// has moved the pointer out.
void UIBuilder::AttachMessageManager()
{
    if (!mMessageManager)
        return;
    // An empty name means the root. A missing root and an unknown name both end in the error
    // below.
    SmartComponent* parent = mMessageManagerParent.empty() ? mRoot : FindComponent(mMessageManagerParent);
    if (!parent)
        THROW_UIBUILDER_ERROR("Couldn't find component " + mMessageManagerParent +
                              " (parent of messagemanager)");
    // The raw pointer is taken before the move, since the member is empty afterwards but the
    // manager is still needed.
    SmartComponent* manager = mMessageManager.get();
    manager->setBounds(parent->getLocalBounds());
    // The index -1 places the manager in front of the children already there.
    parent->addAndMakeVisible(manager, -1);
    parent->AddOwnedChild(std::move(mMessageManager));
    mMessageManagerParent.clear();
    // Runs last, when the manager has its bounds and its parent.
    manager->UpdateAfterChildrenLoading();
}

// Takes down what the builder made, users before the things they use: the tooltip managers go
// before the message manager they show through. Each shared pointer is cleared before its object
// is deleted, so that none is left pointing at freed memory.
void UIBuilder::ReleaseSharedServices()
{
    // Managers given from outside the builder stay; those it made go.
    if (mParamTooltipManager && mShared.paramTooltipManager == mPublishedParamTooltipManager)
        mShared.paramTooltipManager = nullptr;
    mParamTooltipManager.reset();
    if (mTextTooltipManager && mShared.textTooltipManager == mPublishedTextTooltipManager)
        mShared.textTooltipManager = nullptr;
    mTextTooltipManager.reset();
    mTextTooltipInBubble = false;
    if (mMessageManager) {
        const auto registered = mShared.components.find(kMessageManagerName);
        // Erased only if the entry still refers to this manager; another component registered
        // under the name keeps its place.
        if (registered != mShared.components.end() && registered->second.component == mMessageManager.get())
            mShared.components.erase(registered);
        mMessageManager.reset();
    }
    // Stands outside the check above, so the pointer is also cleared when the manager already
    // belongs to a parent component.
    mShared.messageManager = nullptr;
    mMessageManagerParent.clear();
    mColorSelector.reset();
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

/*
 * Turns component text into live child components of a preview component it does not own. Update
 * clears the old content, then Build expands the text, parses it, centres the component and hands
 * the tree to a new PlainUIBuilder. Failures end in ShowMessage, which removes any children and
 * sets a text on the preview component itself. That component must outlive the previewer, whose
 * destructor still deletes its children.
 */
#include "jucevelmaralib/src/debug/WidgetPreviewer.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/debug/PlainUIBuilder.h"
#include "jucevelmaralib/src/debug/WidgetPreviewXml.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include "basictools/xml/xml_tools.h"
#include "declarativecore/ConstantSubstitution.h"

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

// Replaces the attribute by another of the given value, when it is there.
void Rename(xml_tools::Document& document, xml_tools::Node& node, const char* from, const char* to,
            const char* value)
{
    // The old value is dropped, not converted: x="10" becomes center-x="PW/2". A node without the
    // attribute is left alone.
    if (xml_tools::Attribute* attribute = node.first_attribute(from)) {
        node.remove_attribute(attribute);
        xml_tools::AppendAttribute(document, &node, to, value);
    }
}

}  // namespace

WidgetPreviewer::WidgetPreviewer(DeclarativeUI::SmartComponent& preview, std::string guiFile)
    : mPreview(preview), mGuiFile(std::move(guiFile))
{}

WidgetPreviewer::~WidgetPreviewer()
{
    // The destructor body runs before the members are destroyed, so the built children go while
    // mBuilder still exists.
    mPreview.DeleteOwnedChildren();
}

void WidgetPreviewer::ShowMessage(const std::string& text)
{
    mPreview.DeleteOwnedChildren();
    mPreview.SetText(text.empty() ? std::string(kNoWidgetMessage) : text);
}

void WidgetPreviewer::ClearPreview()
{
    mPreview.DeleteOwnedChildren();
    mPreview.SetText("");
}

bool WidgetPreviewer::HasPreview() const
{
    // A message is text and not a child, so this is false while one is shown.
    return mPreview.GetOwnedChildCount() != 0;
}

void WidgetPreviewer::Update(const std::string& componentText, const std::vector<std::string>& styleTexts,
                             const Variables& variables)
{
    if (componentText.empty())
        return;
    ClearPreview();
    if (mGuiFile.empty()) {
        ShowMessage(std::string(kPreviewUnavailable));
        return;
    }
    try {
        // An exception may leave children from a half-finished build; ShowMessage deletes them
        // before it sets the error text.
        Build(componentText, styleTexts, variables);
    } catch (const std::exception& error) {
        ShowMessage(error.what());
    }
}

void WidgetPreviewer::Build(const std::string& componentText, const std::vector<std::string>& styleTexts,
                            const Variables& variables)
{
    const auto resolveVariables = [&variables](const std::string& text) {
        return SubstituteStringConstants(variables, true, text, UnknownConstant::Keep);
    };
    std::string content = BuildPreviewXml(componentText, styleTexts, resolveVariables);
    xml_tools::Document document;
    xml_tools::ParseContent(document, content, "preview", false);
    xml_tools::Node* wrapper = document.first_node();
    if (wrapper == nullptr)
        return;
    // The component stands directly behind the wrapper's opening tag, ahead of the toolbar element
    // in the closing text, so the first child is the one to centre.
    if (xml_tools::Node* component = wrapper->first_node()) {
        Rename(document, *component, "x", "center-x", "PW/2");
        Rename(document, *component, "y", "center-y", "PH/2");
    }
    // Destroys the old builder before the new one is constructed; assignment alone would let both
    // exist for a moment. Its children were already deleted by ClearPreview in Update.
    mBuilder.reset();
    mBuilder = std::make_unique<PlainUIBuilder>(&mPreview, BasicMidiAssignmentManager::GetInstance());
    if (!mBuilder->BuildUI(mGuiFile, {}, {}, true, wrapper))
        ShowMessage(std::string(kPreviewUnavailable));
}

}  // namespace Velmara::JuceVelmaraLib::Debug

/*
 * Common part of the editor's panels: looks components up by name through the builder and shows or
 * hides one root.
 */
#include "jucevelmaralib/src/debug/WidgetEditorPanel.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

namespace Velmara::JuceVelmaraLib::Debug {

WidgetEditorPanel::WidgetEditorPanel(DeclarativeUI::UIBuilder& builder, DeclarativeUI::SmartComponent& root)
    : ISmartComponentListener("Widget Editor Catalog Listener"), mBuilder(builder), mRoot(root)
{}

void WidgetEditorPanel::Init()
{
    mSidePanel = &FindComponent("side-panel");
}

void WidgetEditorPanel::Show(bool visible)
{
    // Null until Init has run. The side panel is hidden on both showing and hiding, so it never
    // stays open across a switch.
    if (mSidePanel)
        mSidePanel->Hide();
    if (visible)
        mRoot.Show();
    else
        mRoot.Hide();
}

DeclarativeUI::SmartComponent* WidgetEditorPanel::FindAny(const std::string& name) const
{
    return mBuilder.FindComponent(name);
}

}  // namespace Velmara::JuceVelmaraLib::Debug

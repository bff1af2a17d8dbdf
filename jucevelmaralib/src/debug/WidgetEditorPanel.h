#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/core/CException.h"

#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class UIBuilder;
}

namespace Velmara::JuceVelmaraLib::Debug {

// A panel of the widget editor: a root component of the editor's GUI and the components it
// finds there by name in the editor's builder.
class WidgetEditorPanel : public DeclarativeUI::ISmartComponentListener {
public:
    WidgetEditorPanel(DeclarativeUI::UIBuilder& builder, DeclarativeUI::SmartComponent& root);

    // Finds the side panel; a missing one throws.
    virtual void Init();
    // Hides the side panel, then shows or hides the root.
    virtual void Show(bool visible);
    DeclarativeUI::SmartComponent& GetRoot() { return mRoot; }

protected:
    // The component of that name in the builder, of that type; CException "Component \"<name>\" not
    // found." when there is none or it has another type.
    template <typename T = DeclarativeUI::SmartComponent>
    T& FindComponent(const std::string& name)
    {
        if (auto* typed = dynamic_cast<T*>(FindAny(name)))
            return *typed;
        throw CException("Component \"" + name + "\" not found.", "WidgetEditorPanel::FindComponent",
                         __LINE__);
    }

private:
    DeclarativeUI::SmartComponent* FindAny(const std::string& name) const;

    DeclarativeUI::UIBuilder& mBuilder;
    DeclarativeUI::SmartComponent& mRoot;
    DeclarativeUI::SmartComponent* mSidePanel = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::Debug

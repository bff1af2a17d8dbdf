#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/windows/CustomShapedComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class TextBoxControlled;
struct TextBoxAttributes;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Tessaro {

// "matrixheadertextbox": a row or column header of a routing screen, a polygon that shows a text
// parameter (a channel name). A click inside the polygon opens an edit box for the name at the click
// point, over everything; a text change closes it.
class MatrixHeaderTextBox : public JuceVelmaraLib::CustomShapedComponent,
                            public JuceVelmaraLib::DeclarativeUI::IViewControlled,
                            public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    // The edit box, bound to the same parameter, goes to the root component, which owns it.
    MatrixHeaderTextBox(const std::string& title, std::vector<juce::Point<float>> points, bool closed,
                        int paramId, const JuceVelmaraLib::TextBoxAttributes& textBox,
                        JuceVelmaraLib::DeclarativeUI::SShared& shared);
    ~MatrixHeaderTextBox() override;

    // Fewer than 2 points (3 when closed), or a point without "x" or "y", throws CException.
    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void LayoutOwnedChildren() override;
    // Shows the parameter's text.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ComponentClicked(JuceVelmaraLib::DeclarativeUI::SmartComponent* component,
                          const juce::MouseEvent& e) override;
    void TextChanged(JuceVelmaraLib::DeclarativeUI::SmartComponent* component, bool) override;
    void ComponentDeleted(JuceVelmaraLib::DeclarativeUI::SmartComponent* component) override;

    // Null once the root has deleted it.
    JuceVelmaraLib::TextBoxControlled* GetEditBox() const { return mEditBox; }

private:
    // The drawable of the "textbox-" attributes gives the edit box's place and font size.
    void ReadEditBoxLooks(const JuceVelmaraLib::XmlNode& node, const JuceVelmaraLib::XmlNode* style,
                          JuceVelmaraLib::DeclarativeUI::SShared& shared);

    JuceVelmaraLib::DeclarativeUI::SmartComponent* mRoot;
    JuceVelmaraLib::TextBoxControlled* mEditBox = nullptr;
    juce::Rectangle<int> mEditBounds;  // unscaled
    float mEditFontSize;               // unscaled
};

}  // namespace Velmara::Tessaro

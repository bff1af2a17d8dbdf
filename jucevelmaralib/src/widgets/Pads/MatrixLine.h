#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A row of a toggle matrix (element "matrixline"): its parameter carries a bit field whose bit i
// is column i, drawn with "img-on" or "img-off" (or "img-path" followed by "On.png" / "Off.png")
// in a square cell of the line's height. "nb-column" (default 24) columns share the width; "mask"
// (C notation) says which exist, keeping its low "nb-column" bits. A click on a column toggles
// its bit. With "mouse-to-parent" (default true) the line reports the mouse to a parent that
// listens, a MatrixHighlight.
class MatrixLine : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    MatrixLine(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator, int paramId);

    // An image that cannot be loaded throws CException.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The bit field the parameter holds now (0 without a parameter).
    int GetBits();
    int GetMask() const { return mMask; }
    int GetColumnCount() const { return mColumnCount; }
    float GetStep() const { return mStep; }

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadMask(const XmlNode& node, const XmlNode* style);
    void SetImage(const std::string& imageName, const std::string& attribute);
    bool HasColumn(int column) const { return column < 32 && ((mMask >> column) & 1) != 0; }

    int mParamId = -1;
    int mMask = 0;
    int mColumnCount = 24;
    float mStep = 0.0f;
    int mCellSize = 0;
    bool mMouseToParent = true;
};

}  // namespace Velmara::JuceVelmaraLib

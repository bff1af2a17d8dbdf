#pragma once

#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/IFilterScreen.h"

namespace Velmara::JuceVelmaraLib {

// "filterscreen_cluster": one to five identical peaks, band-passes or notches spread around the
// cutoff, or a low-pass and high-pass pair pushed apart from it, each mode group on its own fixed
// vertical range (the adaptive axis is always off). Entries 4 mode ("ePeak9", "ePeak18", "eBP12",
// "eBP24", "eLPHP12", "eLPHP24", "eNotch24"; the slot "SetMode" without it), 5 spread, 6 count
// (its index + 1). A count parameter of more than five items throws at creation.
class ClusterFilterScreen : public IFilterScreen {
public:
    enum Own { kMode = 4, kSpread, kCount };

    ClusterFilterScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                        const std::vector<int>& paramIds);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int paramId, bool& changed) override;
    int GetCount() const { return mCount; }

private:
    template <typename T>
    static void Change(T& field, T value, bool& changed);

    ClusterMode mMode = ClusterMode::Notch24;
    float mSpread = 0.0f;
    int mCount = 1;
};

}  // namespace Velmara::JuceVelmaraLib

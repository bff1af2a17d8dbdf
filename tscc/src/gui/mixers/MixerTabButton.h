#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include <boost/signals2/signal.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

// The tab button of one mix ("mixer-tab-button"). A right click offers "Copy Mix", "Paste Mix"
// and "Reset Mix" over the parameters named by its "content"/"custom_multiple_params" patterns,
// where "#" stands for the mix number ("index"). Copying keeps a snapshot of one mix's values;
// pasting writes the snapshot into this tab's mix; resetting writes the defaults.
class MixerTabButton : public JuceVelmaraLib::IButton,
                       public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    enum MenuItem { kCopy = 1, kPaste = 2, kReset = 3 };
    struct MenuEntry {
        int id;
        std::string text;
        bool enabled;
    };

    explicit MixerTabButton(const std::string& name);
    MixerTabButton(const std::string& name,
                   JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds);
    ~MixerTabButton() override;

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);
    // "index", the button's attributes and the patterns of the "content" child.
    void ReadExtraAttributes(const JuceVelmaraLib::XmlNode& node, const JuceVelmaraLib::XmlNode* style,
                             JuceVelmaraLib::DeclarativeUI::SShared& shared) override;

    void ComponentClicked(JuceVelmaraLib::DeclarativeUI::SmartComponent* component,
                          const juce::MouseEvent& event) override;
    std::vector<MenuEntry> MenuEntries() const;
    // The chosen menu item; a failure (a pattern naming no parameter) is logged.
    void ApplyMenuChoice(int item);
    void TakeSnapshot(int mix);

    int GetIndex() const { return mIndex; }
    int GetCopiedIndex() const { return mCopiedIndex; }
    const std::vector<std::string>& Patterns() const { return mPatterns; }
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

private:
    static std::string Fill(const std::string& pattern, int mix);
    // The parameter of that name, written with notification; CException when there is none.
    void WriteParam(const std::string& name,
                    const std::function<float(JuceVelmaraLib::IParameterController&)>& value);
    std::unique_ptr<JuceVelmaraLib::IParameterController> ControllerOf(const std::string& name);

    int mIndex = -1;
    int mCopiedIndex = -1;
    std::vector<std::string> mPatterns;
    std::map<std::string, float> mSnapshot;
    JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* mGenerator = nullptr;
    std::function<std::optional<std::uint32_t>(const std::string&)> mLookup;
    std::unique_ptr<boost::signals2::signal<void(int)>> mMixCopied;
};

}  // namespace Velmara::Tessaro

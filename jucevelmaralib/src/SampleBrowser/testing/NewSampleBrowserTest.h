#pragma once

// Test support: a new sample browser "B" built from a GUI file over a temporary sample root, with
// its bank lists, its sample list (or explorer), its buttons and the message popup; the builder's
// element registrations.

#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowser.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserComponents.h"

#include "jucevelmaralib/src/Preset/testing/FakeSamplesManager.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// The elements of a browser's GUI file: the browser's, the scrolling views, the popup, test buttons.
inline void RegisterNewSampleBrowserElements(DeclarativeUI::ComponentFactory& factory)
{
    RegisterSampleBrowserComponents(factory);
    RegisterListsComponents(factory);
    RegisterDialogsComponents(factory);
    RegisterPlainButton(factory);
}

// A GUI file of the message popup and the element.
inline std::string NewSampleBrowserGui(const std::string& element)
{
    return DeclarativeUI::Testing::GuiFile("<components>" + PopupElement("message-popup", "MessagePopup") +
                                           element + "</components>");
}

// A browser "B" with its children, each list 200 x 300 in its scrolling view; the attributes (the
// parameter "1" by default) and extra children go into the browser's element.
inline std::string NewSampleBrowserElement(const std::string& attributes = R"(param="1")",
                                           const std::string& sampleList = "newsamplelist",
                                           const std::string& children = {}, bool withImportSample = true)
{
    const auto zoomed = [](const std::string& element, const std::string& name, int x) {
        return "<zoomablecomponent title=\"" + name + "_View\" x=\"" + std::to_string(x) +
               "\" y=\"0\" w=\"200\" h=\"300\" attached_comp=\"" + name + "\"><" + element + " title=\"" +
               name +
               "\" x=\"0\" y=\"0\" w=\"200\" h=\"300\" item-height=\"20\" item-padding-y=\"0\" "
               "wildcard=\"*.WAV;*.aiff\"/></zoomablecomponent>";
    };
    return "<newsamplebrowser title=\"B\" x=\"0\" y=\"0\" w=\"600\" h=\"340\" default-bank=\"Basics\" "
           "default-sample=\"Init\" default-user-bank=\"Mine\" " +
           attributes + ">" + children + zoomed("newsamplebanklist", "B_FactoryBankList", 0) +
           zoomed("newsamplebanklist", "B_UserBankList", 0) + zoomed(sampleList, "B_SampleList", 200) +
           R"(<testbutton title="B_Close" x="0" y="310" w="20" h="20"/>)"
           R"(<testbutton title="B_ImportFolder" x="30" y="310" w="20" h="20"/>)" +
           (withImportSample ? R"(<testbutton title="B_ImportSample" x="60" y="310" w="20" h="20"/>)" : "") +
           "</newsamplebrowser>";
}

class NewSampleBrowserTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    static constexpr int kSample = 1;

    NewSampleBrowserTest() { model.AddSamplePath(kSample); }
    ~NewSampleBrowserTest() override
    {
        DestroyComponents();
        ALookAndFeel::DestroyInstance();
    }

    // Builds the browser with a new builder; the build error, empty on success.
    std::string BuildBrowser(const std::string& element = NewSampleBrowserElement())
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModelBuilder>(newRoot, model);
            RegisterNewSampleBrowserElements(fresh->GetFactory());
            return fresh;
        });
        builder->GetShared().samplesProvider = &provider;
        if (!Build(NewSampleBrowserGui(element)))
            return builder->GetLastError();
        root->setSize(800, 600);
        return {};
    }

    NewSampleBrowser& Browser() { return Built<NewSampleBrowser>("B"); }
    NewSampleBankList& Banks() { return Built<NewSampleBankList>("B_FactoryBankList"); }
    NewSampleBankList& Folders() { return Built<NewSampleBankList>("B_UserBankList"); }
    NewSampleList& Samples() { return Built<NewSampleList>("B_SampleList"); }
    IMessagePopup& Popup() { return Built<IMessagePopup>("MessagePopup"); }
    std::string PopupMessage() { return Popup().GetMessageComponent()->GetText(); }
    void AnswerOk() { Popup().OnButtonClicked(Popup().GetButton(0)); }

    static std::vector<std::string> RowNames(const NewSampleBrowserList& list)
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < list.GetItemCount(); ++i)
            names.push_back(list.GetItem(i)->GetName());
        return names;
    }
    std::string Value() { return model.parameters.at(kSample).text; }
    std::string Root(const std::string& relative = {}) const
    {
        return relative.empty() ? sampleRoot.Path().generic_string()
                                : sampleRoot.Path().generic_string() + "/" + relative;
    }
    std::string Sample(const std::string& relative) const { return sampleRoot.WriteFile(relative, "RIFF"); }
    // Records the browser's signal as "<name>(<text>)" entries of journal.
    void Record(const std::string& name)
    {
        DeclarativeUI::Testing::RecordSignal<void(const std::string&)>(Browser(), name, journal);
    }
    template <typename Sig, typename... Args>
    void Call(const std::string& slot, Args... args)
    {
        DeclarativeUI::Testing::CallSlot<Sig>(Browser(), slot, args...);
    }

    std::vector<std::string> journal;
    ParameterModel model;
    Velmara::Testing::TempFolder sampleRoot;
    FakeSamplesProvider provider{nullptr, sampleRoot.Path().string()};
    Velmara::Testing::LogCapture sampleLog{{"sample", "internal"}, "error"};
};

}  // namespace Velmara::JuceVelmaraLib::Testing

/*
 * Builds a page of export and import buttons from one table and turns each click into a task on
 * the controller. A click arrives as an index into that table: a row with an operation starts it
 * directly, while the others first ask for a file, and the factory import asks for a bank before
 * that. The answers are stored in the controller or copied into the task before it starts. A
 * dismissed dialog ends the click with no task started.
 */
#include "jucevelmaralib/src/sounddesign/TabExport.h"

#include "jucevelmaralib/src/Preset/FactoryBankNameRegistry.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/sounddesign/Products.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

using Operation = void (SoundDesignerModeController::*)();

// A button of the tab, its place in the grid of sixths (column, row of P = H / 16) and what it
// starts; a null operation is handled by the tab itself.
struct ExportButton {
    const char* text;
    int column;
    int row;
    Operation operation;
};
// The order counts: a row's position is the index OnButton receives, the index resized uses to
// place the button, and the number the constants below repeat. A row inserted before those
// constants' rows shifts them all.
constexpr ExportButton kExportButtons[] = {
    {"Export to Yaml", 0, 1, &SoundDesignerModeController::ExportPackToYaml},
    {"Export to InApp", 1, 1, &SoundDesignerModeController::ExportInApp},
    {"Export to .CSV", 2, 1, &SoundDesignerModeController::ExportPackToCsv},
    {"Export Comments", 3, 1, &SoundDesignerModeController::ExportComments},
    {"Export Artists", 4, 1, &SoundDesignerModeController::ExportArtists},
    {"Spell Issues", 5, 1, &SoundDesignerModeController::ExportSpellIssues},
    {"Import As Default", 0, 3, nullptr},
    {"Import As Factory", 1, 3, nullptr},
    {"Import Comments", 3, 3, nullptr},
    {"Export all params\nto .CSV", 0, 5, nullptr},
    {"Export diff between\npresets to .CSV", 1, 5, nullptr},
};
constexpr size_t kImportAsDefault = 6;
constexpr size_t kImportAsFactory = 7;
constexpr size_t kImportComments = 8;
constexpr size_t kExportAllParameters = 9;
constexpr size_t kExportDifferences = 10;

// The packages of these products are described and exported for the app.
bool ExportsPackages(int productId)
{
    return productId == kPresetHostProduct || productId == 48;
}

std::optional<std::string> ShowBankMenu(const std::vector<std::string>& banks)
{
    // Item ids start at 1 because JUCE answers 0 for a dismissed menu. With three banks the ids
    // are 1 to 3, and the answer 2 gives banks[1].
    juce::PopupMenu menu;
    for (size_t i = 0; i < banks.size(); ++i)
        menu.addItem(static_cast<int>(i) + 1, juce::String::fromUTF8(banks[i].c_str()));
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withMousePosition());
    if (chosen < 1 || static_cast<size_t>(chosen) > banks.size())
        return std::nullopt;
    return banks[static_cast<size_t>(chosen) - 1];
}

}  // namespace

TabExport::TabExport(SoundDesignerModeController& controller)
    : ToolButtonPage(controller, "Export Folder: ", "Export path: "), mBankMenu(ShowBankMenu)
{
    // The condition can be false just for the first two buttons: column 2 and up passes the first
    // test, rows 3 and 5 pass the second, so only columns 0 and 1 of row 1 depend on the product.
    for (const ExportButton& spec : kExportButtons)
        AddButton(spec.text, spec.column > 1 || spec.row > 1 || ExportsPackages(controller.GetProductId()));
    mSelectionLabel.setText("Actions on presets selected in the result list:", juce::dontSendNotification);
    mSelectionLabel.setLookAndFeel(&Look());
    addAndMakeVisible(mSelectionLabel);
}

TabExport::~TabExport()
{
    mSelectionLabel.setLookAndFeel(nullptr);
}

void TabExport::resized()
{
    // At 1200 x 640 a column is 200 wide and a row 40 high, so "Import Comments" (3, 3) lands at x
    // 600, y 120. The label starts at 200 - 30 = 170 and is 20 high, which fits it between the
    // buttons of row 3, ending at 160, and those of row 5, starting at 200.
    const int width = getWidth();
    const int height = getHeight();
    const int row = height / 16;
    const int column = width / 6;
    LayoutFolderRow();
    mSelectionLabel.setBounds(0, 5 * row - (3 * row) / 4, width / 2, height / 32);
    for (size_t i = 0; i < ButtonCount(); ++i)
        Button(i).setBounds(kExportButtons[i].column * column, kExportButtons[i].row * row, column, row);
}

void TabExport::OnButton(size_t index)
{
    if (const Operation operation = kExportButtons[index].operation) {
        // The task captures the controller and the operation, not the tab.
        StartTask(mController, [controller = &mController, operation] { (controller->*operation)(); });
        return;
    }
    if (index == kImportAsDefault)
        ImportFile("Choose a exported file...", &SoundDesignerModeController::ImportAsDefaultBank);
    else if (index == kImportComments)
        ImportFile("Choose the comments file...", &SoundDesignerModeController::ImportComments);
    else if (index == kImportAsFactory)
        ImportAsFactory();
    else if (index == kExportAllParameters)
        ExportSelectedPresets("presets.csv", false);
    else if (index == kExportDifferences)
        ExportSelectedPresets("presets_diff.csv", true);
}

void TabExport::ImportFile(const std::string& title, Operation import)
{
    const auto file = ChooseOne(Chooser(), InWorkingDirectory(FileChooserRequest::Mode::file, title));
    if (!file)
        return;
    // The import operations take no arguments, so the file has to be in the controller before the
    // task starts.
    mController.SetImportFile(*file);
    StartTask(mController, [controller = &mController, import] { (controller->*import)(); });
}

void TabExport::ImportAsFactory()
{
    // Both questions are answered before either answer is stored: cancelling the file dialog
    // leaves the controller's import file and bank name as they were.
    const auto bank = mBankMenu(FactoryBankNameRegistry::GetNames());
    if (!bank)
        return;
    const auto file = ChooseOne(
        Chooser(), InWorkingDirectory(FileChooserRequest::Mode::file, "Choose an exported file..."));
    if (!file)
        return;
    mController.SetImportFile(*file);
    mController.SetImportBankName(*bank);
    StartTask(mController, [controller = &mController] { controller->ImportAsFactoryBank(); });
}

void TabExport::ExportSelectedPresets(const std::string& fileName, bool differencesOnly)
{
    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::save;
    request.title = "Export params to...";
    request.startFolder = (std::filesystem::path(mController.RefreshExportFolder()) / fileName).string();
    request.wildcard = "*.csv";
    const auto file = ChooseOne(Chooser(), request);
    if (!file)
        return;
    // Going through u8string makes the path read the chosen bytes as UTF-8 instead of the
    // platform's narrow encoding.
    const std::filesystem::path path(std::u8string(file->begin(), file->end()));
    StartTask(mController, [controller = &mController, path, differencesOnly] {
        controller->ExportPresetsToCsv(path, differencesOnly);
    });
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

/*
 * Turns the controls of a tool page into controller operations. The constructor fills and styles
 * the controls, and a click or a box change then reads their current values on the message thread
 * and packs them into a lambda that holds the controller and those values, not the page. Most
 * lambdas go through Start(); the instrument check, the list reset and the macro reset take other
 * routes. The operator box decides what the GET/SET button does: a comparison filters the presets,
 * while "=" and "New" write a parameter. The layout cuts the page into a grid and clips each
 * control to it.
 */
#include "jucevelmaralib/src/sounddesign/TabUtils.h"

#include "basictools/stlutils/stlutils.h"
#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/sounddesign/PresetNameEdits.h"
#include "jucevelmaralib/src/sounddesign/Products.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignHandlers.h"
#include "jucevelmaralib/src/sounddesign/ToolTabSupport.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string_view>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

const juce::Colour kUtilsGreen{0xFF008000};
const juce::Colour kUtilsOrange{0xFFFFA500};
constexpr const char* kMacroButtonTexts[] = {"All", "1", "2", "3", "4"};
constexpr const char* kDigits = "0123456789.";
constexpr int kValueLength = 10;

// The operators of the filter, with their comparison codes; "=" and "New" set instead.
struct FilterOperator {
    std::string_view text;
    ParameterComparison code;
};
// A row's position plus one is its item id in the operator box, so these six take ids 1 to 6 and
// the two set operators follow with 7 and 8. Filter() looks a row up by its text, so the text
// shown in the box has to stay identical to the text here.
constexpr FilterOperator kFilterOperators[] = {
    {"==", ParameterComparison::Equal},       {">=", ParameterComparison::GreaterOrEqual},
    {"<=", ParameterComparison::LessOrEqual}, {">", ParameterComparison::Greater},
    {"<", ParameterComparison::Less},         {"!=", ParameterComparison::Different},
};

// Compares the shown text rather than the item id, so renaming the "=" or "New" item means
// changing this test as well.
bool IsSetOperator(const juce::String& text)
{
    return text == "=" || text == "New";
}

juce::String ItemText(const std::string& text)
{
    return juce::String::fromUTF8(text.c_str());
}

// Bounds cut to the room left on the page.
void PlaceClipped(juce::Component& control, juce::Rectangle<int> bounds, int width, int height)
{
    // On a page 500 wide, a control at x 450 with width 100 is cut to 50. One at x 600 would get
    // -100, which the outer max turns into 0, so a control beyond the edge collapses instead of
    // taking a negative size.
    control.setBounds(bounds.withWidth(std::max(0, std::min(bounds.getWidth(), width - bounds.getX())))
                          .withHeight(std::max(0, std::min(bounds.getHeight(), height - bounds.getY()))));
}

void CentreBox(juce::ComboBox& box)
{
    box.setJustificationType(juce::Justification::centred);
}

}  // namespace

TabUtils::TabUtils(SoundDesignerModeController& controller)
    : mController(controller), mParameterField(controller)
{
    mController.AddObserver(this);
    mParameterField.SetParamListFlag(false);
    Build();
    // The designers are filled after Build(), so the box already has its listener; adding items
    // selects nothing and therefore starts no filter.
    RunHandler(mController, [this] { FillDesigners(); });
}

TabUtils::~TabUtils()
{
    // Components keep a plain pointer to their look-and-feel, so the pointers are cleared while
    // mLookAndFeel still exists.
    for (juce::Component* child : getChildren())
        child->setLookAndFeel(nullptr);
    // These two become children only for the preset host product, yet StyleButtons() styles them
    // for each product, so the loop over the children can miss them.
    for (juce::Component* hidden : std::initializer_list<juce::Component*>{&mMultiButton, &mDuplicateButton})
        hidden->setLookAndFeel(nullptr);
}

void TabUtils::Style(juce::TextButton& button, juce::Colour colour)
{
    StyleToolButton(button, mLookAndFeel, *this, colour);
}

void TabUtils::Build()
{
    // Choices come before ShowCommonControls(), so the boxes already hold their items and default
    // selections when they become visible.
    BuildChoices();
    StyleButtons();
    FillInstruments();
    CentreBox(mInstrumentBox);
    mInstrumentBox.setTextWhenNothingSelected("Instrument");
    mDesignersBox.addListener(this);
    // This button is not among those StyleButtons() handles, so it is registered for clicks here.
    mVariationButton.addListener(this);
    // Matches the operator selected at the start, "==", which compares with a number. The allowed
    // characters contain no minus sign, so a negative value can't be typed for a filter.
    // FollowOperator() changes the limits later.
    mValueField.setInputRestrictions(kValueLength, kDigits);
    ShowCommonControls();
    BuildEffectsRows();
}

void TabUtils::BuildChoices()
{
    mPositionBox.addItem("Prefix", 1);
    mPositionBox.addItem("Suffix", 2);
    mActionBox.addItem("Add", 1);
    mActionBox.addItem("Remove", 2);
    for (juce::ComboBox* box : {&mPositionBox, &mActionBox}) {
        CentreBox(*box);
        // Id 1 preselects "Prefix" and "Add". buttonClicked() tests only for id 2, so these ids
        // and that test belong together.
        box->setSelectedId(1, juce::dontSendNotification);
    }
    mOperatorBox.addSectionHeading("Get");
    // Ids start at 1 because a combo box reserves 0 for "nothing selected".
    for (size_t i = 0; i < std::size(kFilterOperators); ++i)
        mOperatorBox.addItem(ItemText(std::string(kFilterOperators[i].text)), static_cast<int>(i) + 1);
    mOperatorBox.addSeparator();
    mOperatorBox.addSectionHeading("Set");
    mOperatorBox.addItem("=", 7);
    mOperatorBox.addItem("New", 8);
    CentreBox(mOperatorBox);
    // Selected without a notification and before the listener is added, so FollowOperator() does
    // not run during construction; the button's "GET" text and the value field's limits are
    // already set to suit "==".
    mOperatorBox.setSelectedId(1, juce::dontSendNotification);
    mOperatorBox.addListener(this);
}

void TabUtils::StyleButtons()
{
    for (juce::TextButton* button : {&mAffixButton, &mCaseButton, &mGetSetButton, &mInstrumentButton,
                                     &mMultiButton, &mReformatButton, &mDuplicateButton})
        Style(*button, kUtilsGreen);
    Style(mCheckButton, kToolButtonGrey);
    Style(mResetListButton, kUtilsOrange);
    // Slot 0 is "All" and slots 1 to 4 carry the macro numbers; HandleMacroButton() relies on this
    // order.
    for (size_t k = 0; k < 5; ++k)
        for (auto* buttons : {&mResetMacroButtons, &mRenameMacroButtons}) {
            (*buttons)[k].setButtonText(kMacroButtonTexts[k]);
            Style((*buttons)[k], kUtilsGreen);
        }
}

void TabUtils::ShowCommonControls()
{
    // The multi, base preset, duplicate and variation controls are left out, since
    // BuildEffectsRows() shows them only for certain products.
    for (juce::Component* control : std::initializer_list<juce::Component*>{
             &mAffixLabel,     &mAffixField,       &mPositionBox,      &mActionBox,         &mAffixButton,
             &mFormatLabel,    &mCaseButton,       &mCheckButton,      &mParameterLabel,    &mParameterField,
             &mOperatorBox,    &mValueField,       &mGetSetButton,     &mResetListButton,   &mInstrumentLabel,
             &mInstrumentBox,  &mInstrumentButton, &mResetMacrosLabel, &mRenameMacrosLabel, &mReformatButton,
             &mDesignersLabel, &mDesignersBox})
        Show(*control);
    for (size_t k = 0; k < 5; ++k) {
        Show(mResetMacroButtons[k]);
        Show(mRenameMacroButtons[k]);
    }
}

void TabUtils::BuildEffectsRows()
{
    CentreBox(mBasePresetBox);
    mBasePresetBox.setTextWhenNothingSelected("Base Preset");
    // Controls not shown here remain members without a parent; resized() still gives them bounds,
    // which has no visible effect.
    if (mController.GetProductId() == kPresetHostProduct)
        for (juce::Component* control : std::initializer_list<juce::Component*>{
                 &mMultiButton, &mEffectsLabel, &mBasePresetBox, &mDuplicateButton})
            Show(*control);
    const int product = mController.GetProductId();
    // Variations are asked for only when the product is an effect; otherwise the optional stays
    // empty and the variation row stays hidden.
    const auto variations = InstrumentRegistry::IsEffect(product) ? InstrumentRegistry::GetVariations(product)
                                                                  : std::nullopt;
    if (!variations)
        return;
    // The ids only number the entries: the conversion receives the selected text, so that text
    // must remain the variation's name.
    for (size_t i = 0; i < variations->names.size(); ++i)
        mVariationBox.addItem(ItemText(variations->names[i]), static_cast<int>(i) + 1);
    for (juce::Component* control :
         std::initializer_list<juce::Component*>{&mVariationLabel, &mVariationBox, &mVariationButton})
        Show(*control);
}

void TabUtils::FillInstruments()
{
    for (const std::int32_t id : InstrumentRegistry::GetAllInstruments()) {
        const std::string name = InstrumentRegistry::GetDisplayNameOrEmpty(id);
        // The instrument id doubles as the item id, which lets the SET button pass getSelectedId()
        // straight on. Id 0 has to be skipped because the box uses it for "no selection", and an
        // entry without a display name would be blank.
        if (id != 0 && !name.empty())
            mInstrumentBox.addItem(ItemText(name), id);
    }
    // Preselects the first instrument quietly; with an empty list the box shows its placeholder
    // text instead.
    if (mInstrumentBox.getNumItems() > 0)
        mInstrumentBox.setSelectedItemIndex(0, juce::dontSendNotification);
}

void TabUtils::FillDesigners()
{
    // The set removes duplicates and sorts the names by their bytes, so capitals come before small
    // letters.
    std::set<std::string> designers;
    for (const PresetDataId& id : mController.GetAllPresets())
        designers.insert(id.soundDesigner);
    mDesignersBox.addItem("ALL", 1);
    mDesignersBox.addSeparator();
    // Id 1 belongs to "ALL". The id also advances for an empty designer, which sorts first: the
    // set "", "A", "B" gives "A" id 3 and "B" id 4. The gap doesn't matter, as comboBoxChanged()
    // passes on the text and not the id.
    int itemId = 2;
    for (const std::string& designer : designers) {
        if (!designer.empty())
            mDesignersBox.addItem(ItemText(designer), itemId);
        ++itemId;
    }
}

void TabUtils::OnMessageChanged()
{
    // Controls may be touched only on the message thread, so a call from another thread posts
    // itself there and returns. The safe pointer becomes null if the page is deleted before the
    // posted call runs, and the refill is then dropped.
    if (!juce::MessageManager::existsAndIsCurrentThread()) {
        juce::MessageManager::callAsync([safe = juce::Component::SafePointer<TabUtils>(this)] {
            if (safe != nullptr)
                safe->OnMessageChanged();
        });
        return;
    }
    RunHandler(mController, [this] { FillBasePresets(); });
}

void TabUtils::FillBasePresets()
{
    // Clearing also drops the user's selection, so after a refill the box is empty until a preset
    // is picked again.
    mBasePresetBox.clear();
    const std::vector<PresetDataId> presets = mController.GetPackPresets();
    // An id is the preset's position in the pack plus one, and unnamed presets leave gaps: "A", ""
    // and "B" give ids 1 and 3.
    for (size_t i = 0; i < presets.size(); ++i)
        if (!presets[i].name.empty())
            mBasePresetBox.addItem(ItemText(presets[i].name), static_cast<int>(i) + 1);
}

void TabUtils::buttonClicked(juce::Button* button)
{
    // The branches run inside RunHandler(), so an exception such as the one from ResetResultList()
    // leaves the branch and reaches that wrapper. Each value is read before Start(), because the
    // operation runs on the worker, where the controls must not be touched.
    RunHandler(mController, [this, button] {
        SoundDesignerModeController* controller = &mController;
        if (button == &mAffixButton) {
            // Anything but id 2 counts as "Prefix", and likewise as "Add" below, so an empty
            // selection falls back to the first choice.
            const bool atStart = mPositionBox.getSelectedId() != 2;
            const bool add = mActionBox.getSelectedId() != 2;
            Start([controller, atStart, add, text = mAffixField.getText().toStdString()] {
                controller->ChangeAffix(atStart, add, text);
            });
        } else if (button == &mCaseButton) {
            Start([controller] { controller->FormatPresetNamesCase(); });
        } else if (button == &mCheckButton) {
            Check();
        } else if (button == &mGetSetButton) {
            GetOrSet();
        } else if (button == &mResetListButton) {
            ResetResultList();
        } else if (button == &mInstrumentButton) {
            Start([controller, id = mInstrumentBox.getSelectedId()] { controller->SetInstrumentId(id); });
        } else if (button == &mMultiButton) {
            Start([controller] { controller->ConvertPresetsToMulti(); });
        } else if (button == &mReformatButton) {
            Start([controller] { controller->ReformatMacroNames(); });
        } else if (button == &mDuplicateButton) {
            Start([controller, base = mBasePresetBox.getText().toStdString()] {
                controller->DuplicateFx(base);
            });
        } else if (button == &mVariationButton) {
            Start([controller, variation = mVariationBox.getText().toStdString()] {
                controller->ConvertToVariation(variation);
            });
        } else {
            // Only the ten macro buttons remain here; they are told apart by address in a loop.
            HandleMacroButton(button);
        }
    });
}

// "All" works on the four macros, "k" on macro k alone; the reset runs on the message thread.
void TabUtils::HandleMacroButton(juce::Button* button)
{
    SoundDesignerModeController* controller = &mController;
    for (size_t k = 0; k < 5; ++k) {
        // The controller counts macros from 0. Button "3" is slot 3 and gives index 2 with onlyOne
        // true; "All" gives index 0 with onlyOne false. The separate case for slot 0 keeps the
        // unsigned subtraction from wrapping.
        const unsigned index = k == 0 ? 0u : static_cast<unsigned>(k - 1);
        const bool onlyOne = k != 0;
        if (button == &mResetMacroButtons[k]) {
            mController.RunTask([controller, index, onlyOne] { controller->ResetMacros(index, onlyOne); },
                                false);
            return;
        }
        if (button == &mRenameMacroButtons[k]) {
            Start([controller, index, onlyOne] { controller->RenameMacros(index, onlyOne); });
            return;
        }
    }
}

void TabUtils::Check()
{
    // Runs directly in the click rather than through Start(), which is why the method sets its own
    // message and asks for the progress display at the end.
    mController.CheckPresetsInstrument();
    if (mController.PackHasOneInstrument())
        mController.SetMessage("All presets shared the same instrument", MessageKind::Success);
    else
        mController.SetMessage("All presets doesnt share the same instrument", MessageKind::Error);
    mController.ShowTaskProgress();
}

// The browser's query runs again with its own filters, replacing a list a filter left.
void TabUtils::ResetResultList()
{
    IPresetManager* manager = mController.GetPresetManager();
    // Thrown before anything is started, so in GetOrSet() a missing manager stops both the filter
    // and the set.
    if (manager == nullptr)
        throw std::runtime_error(kNoPresetBrowserController);
    manager->GetPresetBrowserControllerOrThrow().UpdateBrowser(false, false);
}

void TabUtils::GetOrSet()
{
    // Comes first so that a filter starts from the browser's own list and not from what an earlier
    // filter left. The list is therefore reset even when Filter() then refuses the value.
    ResetResultList();
    const juce::String operatorText = mOperatorBox.getText();
    if (IsSetOperator(operatorText)) {
        // The value stays text and is not checked here, since setting also allows entries that are
        // not numbers. The create flag is the only difference between "New" and "=".
        Start([controller = &mController, parameter = mParameterField.GetText(),
               value = mValueField.getText().toStdString(), create = operatorText == "New"] {
            controller->SetParameterInAllPresets(parameter, value, create);
        });
        return;
    }
    Filter(operatorText.toStdString());
}

void TabUtils::Filter(const std::string& operatorText)
{
    const std::string value = mValueField.getText().toStdString();
    // The field's input limits are not enough: it can be empty, or still hold text typed while a
    // set operator was selected.
    if (value.empty() || !stlutils::is_number(value)) {
        mController.SetMessage("Wrong value", MessageKind::Error);
        // No task was started on this path, so its end is announced by hand.
        mController.NotifyTaskFinished();
        mController.ShowTaskProgress();  // the bar's timer may have stopped: it shows the message again
        return;
    }
    for (const FilterOperator& filter : kFilterOperators)
        if (filter.text == operatorText) {
            // The number is converted while the lambda is built, on the message thread, so a
            // conversion error would surface in the click handler and not in the task. With ">="
            // and "0.5" the operation gets GreaterOrEqual and 0.5.
            Start(
                [controller = &mController, code = filter.code, parameter = mParameterField.GetText(),
                 number = std::stof(value)] { controller->FilterByParameterValue(parameter, code, number); });
            return;
        }
}

void TabUtils::comboBoxChanged(juce::ComboBox* box)
{
    // Only the operator and designer boxes have this listener; the other boxes are read when their
    // button is clicked. Picking a designer is itself the command and starts the filter at once.
    RunHandler(mController, [this, box] {
        if (box == &mOperatorBox)
            FollowOperator();
        else if (box == &mDesignersBox)
            Start([controller = &mController, designer = mDesignersBox.getText().toStdString()] {
                controller->FilterBySoundDesigner(designer);
            });
    });
}

void TabUtils::FollowOperator()
{
    const bool sets = IsSetOperator(mOperatorBox.getText());
    mGetSetButton.setButtonText(sets ? "SET" : "GET");
    // A length of 0 and an empty character set lift both limits. Switching back restricts only new
    // typing: "abc" entered under "=" stays in the field under "==", and Filter() rejects it.
    if (sets)
        mValueField.setInputRestrictions(0, {});
    else
        mValueField.setInputRestrictions(kValueLength, kDigits);
}

void TabUtils::paint(juce::Graphics& g)
{
    g.fillAll(mBackground);
    g.setColour(juce::Colour(0xFFFFFFFF));
    // An eighth of the height is four grid rows: on a page 640 high the line lies at y 80, level
    // with the top of the instrument row.
    g.fillRect(0, getHeight() / 8, getWidth(), mLineThickness);
}

// The page's rows: R a row, C a fifth, T a tenth, Q a quarter and S a twentieth of the page.
struct TabUtils::Grid {
    // The units below are computed from these two, so width and height must stay declared first. A
    // page of 1000 by 640 gives r 20, c 200, t 100, q 250 and s 50; integer division drops
    // remainders, which leaves a few spare pixels at the right and bottom.
    int width;
    int height;
    int r = height / 32;
    int c = width / 5;
    int t = width / 10;
    int q = width / 4;
    int s = width / 20;
    void Place(juce::Component& control, int x, int y, int w, int h) const
    {
        PlaceClipped(control, {x, y, w, h}, width, height);
    }
};

void TabUtils::resized()
{
    const Grid grid{getWidth(), getHeight()};
    LayoutEditRows(grid);
    LayoutParameterRows(grid);
}

void TabUtils::LayoutEditRows(const Grid& g)
{
    // At width 1000 the first row starts its controls at 0, 200, 500, 700 and 900, and the last
    // one ends exactly at 1000.
    g.Place(mAffixLabel, 0, 0, g.c, g.r);
    g.Place(mAffixField, g.c, 0, g.c + g.t, g.r);
    g.Place(mPositionBox, 2 * g.c + g.t, 0, g.c, g.r);
    g.Place(mActionBox, 3 * g.c + g.t, 0, g.c, g.r);
    g.Place(mAffixButton, 4 * g.c + g.t, 0, g.t, g.r);
    g.Place(mFormatLabel, 0, 2 * g.r, g.c, g.r);
    g.Place(mCaseButton, 2 * g.c + g.t, 2 * g.r, g.t, g.r);
    g.Place(mInstrumentLabel, 0, 4 * g.r, g.c, g.r);
    g.Place(mInstrumentBox, 2 * g.c + g.t, 4 * g.r, 2 * g.c, g.r);
    g.Place(mInstrumentButton, 4 * g.c + g.t, 4 * g.r, g.t, g.r);
    g.Place(mMultiButton, 10, 6 * g.r, g.q, g.r);
    g.Place(mResetMacrosLabel, 10, 8 * g.r, g.q, g.r);
    g.Place(mRenameMacrosLabel, 10, 10 * g.r, g.q, g.r);
    for (int k = 0; k < 5; ++k) {
        // Multiplying before halving keeps rounding errors from adding up: with t 101, button 3 is
        // offset by 151 and not 150. At width 1000 the five buttons start at 250, 300, 350, 400
        // and 450, each 50 wide, so they touch.
        g.Place(mResetMacroButtons[static_cast<size_t>(k)], g.q + (k * g.t) / 2, 8 * g.r, g.s, g.r);
        g.Place(mRenameMacroButtons[static_cast<size_t>(k)], g.q + (k * g.t) / 2, 10 * g.r, g.s, g.r);
    }
    // Starts at 550 on a page 1000 wide, half a tenth after the last rename button ends.
    g.Place(mReformatButton, g.q + 3 * g.t, 10 * g.r, (3 * g.t) / 2, g.r);
}

void TabUtils::LayoutParameterRows(const Grid& g)
{
    g.Place(mParameterLabel, 0, 12 * g.r, g.width, g.r + 4);
    // The label above is 4 pixels taller than a row, so this row and those below carry the same
    // offset of 4; a height of 640 puts this one at y 264.
    const int row = 13 * g.r + 4;
    g.Place(mCheckButton, 0, row, g.t, g.r);
    g.Place(mParameterField, g.t, row, g.c, g.r);
    g.Place(mOperatorBox, g.t + g.c, row, g.c, g.r);
    g.Place(mValueField, g.t + 2 * g.c, row, g.c, g.r);
    g.Place(mGetSetButton, g.t + 3 * g.c, row, g.t, g.r);
    g.Place(mResetListButton, 2 * g.t + 3 * g.c, row, g.t, g.r);
    // The effects and variation rows keep their places when hidden, so the designer row stays at
    // the same height for each product.
    g.Place(mEffectsLabel, 0, 15 * g.r + 4, g.c, g.r);
    g.Place(mBasePresetBox, g.c, 15 * g.r + 4, g.c + g.t, g.r);
    g.Place(mDuplicateButton, 2 * g.c + g.t, 15 * g.r + 4, g.t, g.r);
    g.Place(mVariationLabel, 0, 17 * g.r + 4, g.c, g.r);
    g.Place(mVariationBox, g.c, 17 * g.r + 4, g.c + g.t, g.r);
    g.Place(mVariationButton, 2 * g.c + g.t, 17 * g.r + 4, g.c, g.r);
    g.Place(mDesignersLabel, 0, 19 * g.r + 4, g.c, g.r);
    g.Place(mDesignersBox, g.c, 19 * g.r + 4, g.c, g.r);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

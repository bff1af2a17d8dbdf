// Every element and action name of the builder's factory tables against the classes this code base
// builds: each name of a built class must reach its creator in the program's builder, and every name
// the tables hold must be listed here.
#include "tscc/src/gui/WidgetLibraries.h"

#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "tscc/src/gui/TessaroPresetManager.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// The element names whose classes are built here, with the names this code base gives to the
// table's unnamed entries of built classes ("button", "combobox", "sclist", "scales", "dialog").
constexpr const char* kBuiltElements[] = {
    "aboutpanel", "activefilterscomponent", "autoscroll-label", "blurable-component", "browsercombobox",
    "buttoncontrolled", "circularbutton", "circularstatusbar", "codebox", "combobox-custom", "cpumeter",
    "custom-shaped-component", "data_message_textbox", "double_fader", "double_knob",
    "dropcomponentmousegroup", "droppresetcomponent", "dynalist", "editablebutton",
    "editablesmartfilledcomponent", "eq-icon-visualizer", "file_navigator", "flex-horizontal",
    "flex-vertical", "glower", "graduation", "hoverable_knob", "ibutton", "icon-button",
    "icon-buttoncontrolled", "imagevumeter", "joystick", "joystick-path", "knob", "label", "led",
    "liveplaylistcomponent", "liveplaylistpanel", "logger_output", "message-popup", "newplaylistbutton",
    "okcanceldialog", "opengl-smartcomponent", "paramtext", "playlistcomponent", "playlistsmenu",
    "preset-save-popup", "preset-viewer", "presetbrowserresultlist", "presetbrowserresultlistheader",
    "presetmultiloader", "presetloader", "progressbar", "progressbar-popup", "resizablecornercomponent",
    "scalecornercomponent", "search-result-dialog", "shadower", "simplefilledcomponent", "smartcomponent",
    "smartcomponentmousegroup", "smartcomponentover", "smartfilledcomponent", "smartfilledicon",
    "smartfilledtypes", "smartfilledwithimage", "smartfilledbanklist", "smartfilledbankimage",
    "smartsearchbar", "smartsearchbarpresetbrowser", "softvumeter", "statusbar", "tagslistcomponent",
    "text-input-popup", "textbox", "toplevel", "tuto_title", "vumeter", "vumeterclip", "vumeterpeak",
    "webbrowser", "window", "windowresizerbutton", "windowresizerbuttoncontrolled", "zoomablecomponent",
    "zoomableheader",
    // The preset browser panel.
    "presetbrowser",
    // The envelope preset strip.
    "msegpresetbrowser",
    // The sound-design tips.
    "highlight_overlay", "highlightcontainer", "highlightmenu",
    // The compact file browser.
    "mini_file_browser",
    // The column browser.
    "filebrowser",
    // The multi-column browsers' columns, rows and separators, the file and toolbar preset browsers
    // and the dispatcher.
    "MCBBrowserlistcontainer", "MCBBrowsertextitem", "MCBItemseparator", "MCBFileBrowser",
    "MCBToolbarPresetBrowser", "MCBDispatcher",
    // The store's pack grid.
    "purchasablepacksfilter",
    // The pack-selector popup.
    "combobox-popup",
    // The preset toolbars.
    "browser_toolbar_preset", "simple_browser_toolbar_preset",
    // The sound store's page, pack page and preset list.
    "soundstore", "pack-info-viewer", "storeresultlist", "storeresultlistheader",
    // The busy spinner.
    "spinner",
    // The sample viewers.
    "sampleviewer", "samplewaveformviewer",
    // The waveform display, the organ wave drawer and the parameter label.
    "waveformdisplay", "orgella-wavedrawer", "param-label",
    // The bar viewers.
    "discretesampleviewer", "creative-sampler-visualizer",
    // The sample markers, the rulers and the sample loader.
    "samplemarker", "zoomruler", "timeruler", "syncedtimeruler", "sampleloader",
    // The undo history's buttons and list.
    "undosystemdisplay", "undosystemdisplaylist",
    // The envelope editors.
    "adsrenvelope", "multisegment", "notecurveeditor", "loopablemultisegment", "paramdata-functioneditor",
    "copyblockcomp", "basiccurveeditor", "velocitycurveeditor", "msegregen-envelope",
    "msegregen-loopable-envelope",
    // The older widgets.
    "browsablevelocityeditor",
    // The sample browser window and its bank and sample lists.
    "samplebanklist", "samplelist", "samplebrowser",
    // The new sample browser, its bank and sample lists, the folder explorer and the missing-sample
    // popup.
    "newsamplebrowser", "newsamplebanklist", "newsamplelist", "samplefolderexplorer", "sample-missing-popup",
    // The live displays.
    "spectrum", "filterscreen_lofi", "eq_spectrum", "oscilloscope", "opengl_oscilloscope", "feedbacktracer",
    "streamfeedbacktracer", "env-follower-visualizer", "circular-bands-view", "param-eq",
    // The filter-response screens.
    "filterscreen_multimode", "filterscreen_sev", "filterscreen_rk20", "filterscreen_surgeon",
    "filterscreen_cluster", "filterscreen_comb", "filterscreen_formant", "filterscreen_phaser",
    "filterscreen_ripple", "filterscreen_rage", "filterscreen_reverb",
    // The LFO, grain and gate shape screens, the distortion and reverb screens, the small curve view
    // and the multi-band equaliser.
    "lfoscreen", "grainshapescreen", "trancegateshapescreen", "curve-editor", "distortion-screen",
    "reverb-screen", "curve-small-view", "multibandeq",
    // The slider views.
    "slider", "softknob", "softimageknob", "softbar", "slidingknob", "imageslider", "imagetextslider",
    "textslider", "curveslopeslider",
    // The control center's own elements.
    "appended-textbox", "group-modifier", "httpapiport-textbox", "matrixheadertextbox", "mixer",
    "mixer-tab-button", "parameter-positioning-component", "routing-matrix", "sls-toolbar",
    "tspresetcomponent", "tsvumeter",
    // The slots, the colour picker, the copy icon, the OpenGL knob and the animated image.
    "draggable_slot_container", "draggable_slot", "colorpicker", "copyicon", "opengl_knob", "glanimatedimage",
    // The local preset browsers.
    "localpresetcombobrowser", "localpresetcombobrowser_controlled",
    // The pedal board, the stomp slots, the module rack and the cable jacks.
    "effect-pedals", "stomps", "stomp-cable", "modulemanager", "cableinput", "cableoutput",
    // The small editors.
    "envelopeeditor", "envelopemixer", "modulation-curve", "ribbon", "step-sequencer", "histogram",
    "rhythmic-pattern-editor", "trance-gate-sequencer-editor",
    // The patch cable manager.
    "cablemanager",
    // The free piano roll and its velocity roll and range display.
    "freepianoroll", "freevelocityroll", "freepianoroll-rangedisplay",
    // The MIDI configuration list, its header and toolbar.
    "midiassignmentresultlist", "midiassignmentresultlistheader", "toolbar_midiconfig",
    // The XY pads and pins, the vocal filter control and the matrix lines.
    "xypad", "xyparameterpin", "vocalfilter", "matrixline", "matrixhighlight",
    // The free-phase scope, the modulable button, the live clock and the confirmation button.
    "remanence-oscilloscope", "modbutton", "liveclock", "confirmationbutton",
    // The step piano rolls, the piano ruler and the velocity viewer.
    "pianoroll", "pianoruler", "velocityroll", "velocityviewer",
    // The keyboards and the key zone selectors.
    "keyboard", "eight-positions-keyboard", "soft-keyboard", "rangeselector", "keyboardselector",
    // The rich text, the dispersion panel, the cursor and the file drop target.
    "text-layout", "dispersion_panel", "cursor", "filedroptarget",
    // The partial selector.
    "partialselector",
    // The modulation widgets.
    "stackable_cableinput", "stackable_cableoutput", "voicemodulator", "modulation-drag-target",
    "draggable_modulation_container", "modulation_drag_source", "modulation_drag_source_display",
    "modulation_drag_dest",
    // The modulation quick editors.
    "source-editor-with-slots", "source-editor-with-matrix", "destination-editor-with-slots",
    "destination-editor-with-matrix",
    // The tutorial list, step text display, focus overlay and the editor's zone overlay.
    "tuto-list", "tuto_text_display", "tuto_focus_component", "tuto_zones_selection",
    // Unnamed entries.
    "button", "combobox", "sclist", "scales", "dialog"};

constexpr const char* kBuiltActions[] = {
    "discrete_constant_converter", "discrete_signal_converter", "discrete_param_converter",
    "file-path-formatter", "group_dispatcher", "localpresetmanager", "param_changed_notifier",
    "resizable_tabbed_group", "tabbed_group", "sliding_tabbed_group", "view_linked", "view_linked_controlled",
    "expression", "abcomparison", "animation", "mini_preset_manager", "fixed_params_mini_preset_manager",
    "component-flasher", "function-generator", "knob-mover", "msegpanelmanager", "unisonpolyconstrainer",
    "layout", "animated-layout", "component-animator", "ms-component-animator", "exclusive_combobox",
    "linkedcompparamdispatcher", "view_linked_group", "envelopepanelmanager", "env_tabbed_group",
    "multienvautozoom", "mouseboundsscroll", "signal_dispatcher", "data_dispatcher", "groupvoicemanager",
    "param_block_modifier", "copyselector", "param_copier", "param_block_selector", "modulationmanager",
    "positionner", "relative-positionner", "mouse_dispatcher", "multicomponentlistener",
    "click_and_drag_selector", "tuto_action",
    // The control center's own actions.
    "mixer-copier", "mixer_channel", "param_linker"};

class WidgetLibrariesTest : public Testing::ViewTest {
protected:
    ~WidgetLibrariesTest() override
    {
        mBuilder.reset();
        mRoot.reset();
    }

    // The names of the list whose presence in the table is not the one wanted.
    template <typename Table, std::size_t N>
    static std::vector<std::string> NamesWhere(const Table& table, const char* const (&names)[N], bool known)
    {
        std::vector<std::string> found;
        for (const char* name : names)
            if ((table.Find(name) != nullptr) == known)
                found.push_back(name);
        return found;
    }

    // The program's builder: made after the names joined the tables it starts from.
    std::unique_ptr<TessaroUIBuilder> MakeBuilder()
    {
        RegisterWidgetLibraries();
        return std::make_unique<TessaroUIBuilder>(mRoot.get(), &mPresetManager,
                                                  JuceVelmaraLib::BasicMidiAssignmentManager::GetInstance());
    }

    std::unique_ptr<SmartComponent> mRoot = std::make_unique<SmartComponent>("root");
    TessaroPresetManager mPresetManager;
    std::unique_ptr<TessaroUIBuilder> mBuilder = MakeBuilder();
};

TEST_F(WidgetLibrariesTest, EveryElementNameOfABuiltClassReachesItsCreator)
{
    EXPECT_EQ(NamesWhere(mBuilder->GetFactory(), kBuiltElements, false), std::vector<std::string>())
        << "element names missing from the component factory";
}

TEST_F(WidgetLibrariesTest, EveryActionNameOfABuiltClassReachesItsCreator)
{
    EXPECT_EQ(NamesWhere(mBuilder->GetActionFactory(), kBuiltActions, false), std::vector<std::string>())
        << "action names missing from the action factory";
}

// The registered names missing from the list, sorted: classes no test here sees reach their creator.
template <std::size_t N>
std::vector<std::string> NamesNotListed(std::vector<std::string> names, const char* const (&listed)[N])
{
    const std::set<std::string> known(std::begin(listed), std::end(listed));
    std::vector<std::string> missing;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        if (known.count(name) == 0)
            missing.push_back(name);
    return missing;
}

TEST_F(WidgetLibrariesTest, EveryRegisteredNameIsListed)
{
    EXPECT_EQ(NamesNotListed(mBuilder->GetFactory().Names(), kBuiltElements), std::vector<std::string>())
        << "element names registered but not listed";
    EXPECT_EQ(NamesNotListed(mBuilder->GetActionFactory().Names(), kBuiltActions), std::vector<std::string>())
        << "action names registered but not listed";
}

}  // namespace
}  // namespace Velmara::Tessaro

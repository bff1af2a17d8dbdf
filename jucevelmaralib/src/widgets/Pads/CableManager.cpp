/*
 * Shows patch cables between input and output jacks, where the connection of an input is the
 * discrete index of its parameter. Create reads the XML and builds the manager, then
 * UpdateAfterChildrenLoading finds the jacks among the children and makes the cables. After that,
 * parameter changes and layout both end in UpdateCable, which hides a cable or places it between
 * two jacks, while a timer runs the simulation. mInputParamIds, mInputs and mCables share one
 * index, the parameter's position in the list; mOutputs is indexed by the parameter's item.
 */
#include "jucevelmaralib/src/widgets/Pads/CableManager.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/Pads/Cable.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlAccess.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

const char* const kOrigin = "Velmara::JuceVelmaraLib::CableManager";

// A required attribute read as a decimal integer: 0 when the text does not start with one.
int RequiredInteger(const XmlNode& node, const char* name)
{
    const XmlAttribute* attribute = Attribute(node, name);
    // Has to come before the next line, which dereferences the pointer.
    XMLUtils::GetAttributeRequired(kOrigin, __LINE__, attribute, name, {});
    const long value = std::strtol(std::string(ValueOf(*attribute)).c_str(), nullptr, 10);
    // A long may be wider than an int, so the value is limited before the cast: "3000000000" gives
    // 2147483647 instead of wrapping to a negative count.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// A missing attribute leaves the value as it was, which keeps the default from CablePhysics; text
// that cannot be read stops the creation with an exception.
void ReadNumber(const XmlNode& node, const char* name, double& value)
{
    const XmlAttribute* attribute = Attribute(node, name);
    if (attribute == nullptr)
        return;
    const std::string text(ValueOf(*attribute));
    try {
        // The text is read as a float and then widened, so the double has float precision only. A
        // number too large for a float, such as "1e50", throws as well and is reported by the same
        // message.
        value = std::stof(text);
    } catch (const std::exception&) {
        throw CException("Cable Manager - Attribute " + std::string(name) + " is not a number: " + text,
                         kOrigin, __LINE__);
    }
}

CableManager::Settings ReadSettings(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode& node = creation.node;
    CableManager::Settings s;
    s.inputCount = RequiredInteger(node, "nb-inputs");
    s.outputCount = RequiredInteger(node, "nb-outputs");
    s.noneIndex = RequiredInteger(node, "none-index");
    CablePhysics& p = s.physics;
    ReadNumber(node, "gravity", p.gravity);
    ReadNumber(node, "air_damping", p.airDamping);
    ReadNumber(node, "spring_strength", p.springStrength);
    ReadNumber(node, "delta_time", p.deltaTime);
    ReadNumber(node, "mass", p.mass);
    ReadNumber(node, "finger_size", p.fingerSize);
    ReadNumber(node, "finger_strength", p.fingerStrength);
    p.fingerActive = GetStyledBoolAttribute(&node, nullptr, "finger_active", p.fingerActive,
                                            creation.shared.numericConstants);
    return s;
}

// Each child element of that name with a "title" and a "display-order" (its own, else the style's).
void ForEachSubMenu(const XmlNode& node, const XmlNode* style, const char* element,
                    const std::function<void(const std::string&, const std::string&)>& add)
{
    for (const XmlNode* child = node.first_node(element); child != nullptr;
         child = child->next_sibling(element)) {
        // A child that lacks either attribute is skipped without an error.
        const XmlAttribute* title = FindStyledAttribute(style, child, "title");
        const XmlAttribute* order = FindStyledAttribute(style, child, "display-order");
        if (title != nullptr && order != nullptr)
            add(std::string(ValueOf(*title)), std::string(ValueOf(*order)));
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so mPhysics has to be declared before
// mCurrentCable, which receives it. A negative output count becomes 0 here, because it is later
// cast to an unsigned size. The timer is only created at this point and starts once the children
// are loaded.
CableManager::CableManager(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds, const Settings& settings)
    : SmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      IViewControlled(generator, paramIds, this),
      mInputParamIds(paramIds),
      mInputCount(settings.inputCount),
      mOutputCount(std::max(0, settings.outputCount)),
      mNoneIndex(settings.noneIndex),
      mPickedIndex(settings.noneIndex),
      mPhysics(settings.physics),
      mCurrentCable(
          std::make_unique<Cable>("Current Cable", juce::Point<int>(), juce::Point<int>(), mPhysics)),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{
    // The jack arrays are sized by the parameter list while the binding loop runs to mInputCount,
    // so the two have to agree. This also refuses a negative input count.
    if (static_cast<int>(paramIds.size()) != mInputCount)
        throw CException("Cable Manager - The number of cable inputs does not match the number of parameters",
                         kOrigin, __LINE__);
    // The outputs are the items of the inputs' parameters: without an input they name nothing.
    if (mInputParamIds.empty() && mOutputCount > 0)
        throw CException("Cable Manager - Cable outputs need at least one cable input, whose parameter lists "
                         "their targets",
                         kOrigin, __LINE__);
    // A connection is read and written as a discrete index, which a continuous parameter could not
    // supply.
    for (int id : paramIds)
        CheckParamIsDiscrete(id);
    mCurrentCable->GetSimulation().suppressFade = true;
    addChildComponent(mCurrentCable->GetStyle());
    RegisterMenuSlots();
}

CableManager::~CableManager()
{
    // Stopped before the members are destroyed, so that Tick does not run on cables that are
    // already gone.
    mTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> CableManager::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    auto manager = std::make_unique<CableManager>(creation.title, parameters.builder, parameters.paramIds,
                                                  ReadSettings(creation));
    CableManager& m = *manager;
    // The submenus are added after construction because building them needs the manager's name and
    // the item count of its first parameter.
    ForEachSubMenu(
        creation.node, style, "input-submenu",
        [&m](const std::string& title, const std::string& order) { m.AddInputSubMenu(title, order); });
    ForEachSubMenu(
        creation.node, style, "output-submenu",
        [&m](const std::string& title, const std::string& order) { m.AddOutputSubMenu(title, order); });
    return manager;
}

void CableManager::AddInputSubMenu(const std::string& title, const std::string& order)
{
    // The first input's parameter stands for all the inputs, as it also does when the outputs are
    // bound. Without inputs the count is 0.
    const int items = mInputParamIds.empty() ? 0 : GetParamNbItems(mInputParamIds.front());
    mInputSubMenus.push_back(MakeInputSubMenu(title, order, GetName(), items, mInputCount));
}

void CableManager::AddOutputSubMenu(const std::string& title, const std::string& order)
{
    const int items = mInputParamIds.empty() ? 0 : GetParamNbItems(mInputParamIds.front());
    mOutputSubMenus.push_back(MakeOutputSubMenu(title, order, GetName(), items, mInputCount));
}

void CableManager::RegisterMenuSlots()
{
    // Each slot refers to the member vector itself, not to a copy, so it also reaches the submenus
    // that Create adds after the constructor has registered the slots. The index selects a whole
    // submenu or a single item depending on wholeGroup, and a non-zero second argument enables it.
    const auto slot = [this](const char* name, std::vector<CableSubMenu>& groups, bool wholeGroup) {
        RegisterSlot<void(int, int)>(name, [&groups, wholeGroup](int index, int enabled) {
            if (wholeGroup)
                SetCableSubMenuEnabled(groups, index, enabled != 0);
            else
                SetCableMenuItemEnabled(groups, index, enabled != 0);
        });
    };
    slot("SetInputMenuItemEnabled", mInputSubMenus, false);
    slot("SetInputSubMenuEnabled", mInputSubMenus, true);
    slot("SetOutputMenuItemEnabled", mOutputSubMenus, false);
    slot("SetOutputSubMenuEnabled", mOutputSubMenus, true);
}

void CableManager::UpdateAfterChildrenLoading()
{
    mTimer->Start(kTickMs);
    // Slots start out null and are filled by parameter or item position, not in the order of the
    // jacks' names.
    mInputs.assign(mInputParamIds.size(), nullptr);
    mCables.resize(mInputParamIds.size());
    mOutputs.assign(static_cast<std::size_t>(mOutputCount), nullptr);
    // The numbers in the jacks' names start at 1, the array slots at 0.
    for (int k = 1; k <= mInputCount; ++k)
        BindInput(k);
    // The input cables were just added as children on top, so the current cable is raised above
    // them again; false leaves the keyboard focus alone.
    mCurrentCable->GetStyle().toFront(false);
    for (int k = 1; k <= mOutputCount; ++k)
        BindOutput(k);
    HighlightInputs(false);
    HighlightOutputs(false);
    // Comes last because it updates every cable, which needs both the inputs and the outputs
    // bound.
    LayoutOwnedChildren();
}

void CableManager::BindInput(int k)
{
    const std::string name = GetName() + " In " + std::to_string(k);
    auto* input = dynamic_cast<CableInput*>(FindOwnedChild(name, true));
    if (input == nullptr)
        throw CException("Cable Manager - Cable input not found: " + name, kOrigin, __LINE__);
    const auto found = std::find(mInputParamIds.begin(), mInputParamIds.end(), input->GetParamId());
    if (found == mInputParamIds.end())
        throw CException("Cable Manager - Param id for cable input: " + name +
                             " not found in the cable manager param list",
                         kOrigin, __LINE__);
    // The slot follows the parameter, not the number in the name: with ids {40, 41}, a jack "In 1"
    // that carries id 41 goes to slot 1.
    const auto i = static_cast<std::size_t>(found - mInputParamIds.begin());
    mInputs[i] = input;
    input->AddListener(this);
    const juce::Point<int> centre = CentreOf(*input);
    // Both ends start at the jack's centre, and the cable stays hidden until UpdateCable finds a
    // connection to show.
    mCables[i] = std::make_unique<Cable>("Cable Input " + std::to_string(k), centre, centre, mPhysics);
    addChildComponent(mCables[i]->GetStyle());
}

// An output whose item has no place among the outputs would be lost to every connection: refused.
void CableManager::BindOutput(int k)
{
    const std::string name = GetName() + " Out " + std::to_string(k);
    auto* output = dynamic_cast<CableOutput*>(FindOwnedChild(name, true));
    if (output == nullptr)
        throw CException("Cable Manager - Cable output not found: " + name, kOrigin, __LINE__);
    // Taking the front is valid here: the constructor refuses outputs when there is no input.
    const std::vector<std::string> items = GetParamItemList(mInputParamIds.front());
    const auto found = std::find(items.begin(), items.end(), output->GetOutTarget());
    const std::string target = "Cable Manager - Target : " + output->GetOutTarget() +
                               ", for cable ouput: " + name;
    if (found == items.end())
        throw CException(target + " not found in the cable manager out target list", kOrigin, __LINE__);
    // The item's position becomes the output's slot, so that a parameter index leads straight to
    // its jack. With items {"A", "B", "C"} and 2 outputs, target "C" has position 2 and is
    // refused.
    const auto position = found - items.begin();
    if (position >= mOutputCount)
        throw CException(target + " is item " + std::to_string(position) + ", past the " +
                             std::to_string(mOutputCount) + " outputs",
                         kOrigin, __LINE__);
    mOutputs[static_cast<std::size_t>(position)] = output;
    output->AddListener(this);
}

void CableManager::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // Without a jack in the first slot, as before the children are loaded, there is no width to
    // take over and no cable to place.
    if (mInputs.empty() || mInputs.front() == nullptr)
        return;
    // The first jack's width sets the thickness of all the cables.
    const int thickness = mInputs.front()->getWidth();
    mCurrentCable->GetStyle().SetWidth(thickness);
    for (const auto& cable : mCables)
        if (cable != nullptr)
            cable->GetStyle().SetWidth(thickness);
    for (int i = 0; i < static_cast<int>(mInputs.size()); ++i)
        UpdateCable(i);
}

void CableManager::UpdateViewFromModel(std::uint32_t paramId)
{
    // An id of -1, cast to unsigned, stands for every parameter. The loop does not stop at the
    // first match.
    for (std::size_t i = 0; i < mInputParamIds.size(); ++i)
        if (paramId == static_cast<std::uint32_t>(-1) ||
            static_cast<std::uint32_t>(mInputParamIds[i]) == paramId)
            UpdateCable(static_cast<int>(i));
}

int CableManager::GetConnection(int input)
{
    // at() throws std::out_of_range for a bad input; a negative one becomes a huge unsigned index
    // and throws too.
    return GetParamController(mInputParamIds.at(static_cast<std::size_t>(input)))->GetDiscreteIndex();
}

// Writes the index's value, limited to the parameter's items so that no write leaves its range.
void CableManager::Connect(int input, int index)
{
    const int id = mInputParamIds.at(static_cast<std::size_t>(input));
    const int items = GetParamNbItems(id);
    // With 4 items, index 9 is written as 3 and -1 as 0. The inner max keeps the upper limit from
    // falling below the lower one when there are no items, which std::clamp does not allow.
    SetParamDiscreteIndex(id, std::clamp(index, 0, std::max(0, items - 1)), true);
}

// Null means either an index outside the outputs or a slot with no jack, so callers need a single
// check.
CableOutput* CableManager::OutputAt(int index) const
{
    return index >= 0 && index < static_cast<int>(mOutputs.size()) ? mOutputs[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

void CableManager::UpdateCable(int input)
{
    // A parameter change can arrive before the jacks are bound; mInputs is then empty and the call
    // does nothing.
    if (input >= static_cast<int>(mInputs.size()) || mInputs[static_cast<std::size_t>(input)] == nullptr)
        return;
    CableInput& jack = *mInputs[static_cast<std::size_t>(input)];
    Cable& cable = *mCables[static_cast<std::size_t>(input)];
    const int k = GetConnection(input);
    CableOutput* output = OutputAt(k);
    // Indexes up to and including mNoneIndex mean unconnected: with a none index of 0, item 0
    // hides the cable and item 2 leads to mOutputs[2]. A cable also needs both of its jacks
    // visible.
    if (k <= mNoneIndex || !jack.isVisible() || output == nullptr || !output->isVisible()) {
        cable.GetStyle().setVisible(false);
        return;
    }
    cable.GetStyle().SetColour(juce::Colour(output->GetCableColour()));
    // The positions are reset and handed to the drawing before it is made visible, so the cable
    // does not first appear at its previous place.
    cable.Reset(CentreOf(jack), CentreOf(*output));
    cable.Refresh();
    cable.GetStyle().setVisible(true);
}

juce::Point<int> CableManager::CentreOf(const juce::Component& jack) const
{
    // Converts from the jack's coordinates to the manager's, which also works for a jack nested
    // inside another child.
    return getLocalPoint(&jack, jack.getLocalBounds().getCentre());
}

void CableManager::Tick()
{
    const bool pressed = juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();
    // The finger follows the mouse while no button is down and holds its last position during a
    // press. The exception is a drag with the finger inactive, where it keeps following.
    if (!pressed || (!mPhysics.fingerActive && mDragMode != DragMode::none)) {
        const juce::Point<int> mouse = getMouseXYRelative();
        mPhysics.fingerX = mouse.x;
        mPhysics.fingerY = mouse.y;
    }
    // One time is read for the whole tick, so all the cables advance to the same moment.
    const std::int64_t now = DeclarativeUI::WidgetNowMs();
    mCurrentCable->GetSimulation().suppressFade = pressed;
    mCurrentCable->Step(now);
    mCurrentCable->Refresh();
    // Cables that are not showing are not stepped. The time they miss is limited by the cap on
    // steps when they show again.
    for (const auto& cable : mCables)
        if (cable != nullptr && cable->GetStyle().isShowing()) {
            cable->Step(now);
            cable->Refresh();
        }
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Rebuilds the connection counts on a cable manager's jacks from the parameters that pick an
 * output for each input. Create reads the element, InitAfterAllGUILoaded looks the jacks up by
 * name, and from then on each parameter change runs Restack, which counts from zero, lets
 * ShowRings copy the result into the drawing flags and writes the none index back for a refused
 * cable. The entry at position k of mInputs belongs to the parameter at position k, and Restack
 * relies on that match.
 */
#include "gallery/src/GalleryCableStacker.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/Modulation/StackableCables.h"

#include "basictools/core/CException.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <numeric>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

template <typename Jack>
Jack* FindJack(JuceVelmaraLib::DeclarativeUI::SShared& shared, const std::string& name)
{
    // The cast gives null for a missing component as well as for one of another type, so the
    // single check below covers both.
    auto* jack = dynamic_cast<Jack*>(shared.FindComponent(name));
    if (jack == nullptr)
        throw CException("Gallery cable stacker: no stackable jack " + name, "GalleryCableStacker", __LINE__);
    return jack;
}

}  // namespace

GalleryCableStacker::GalleryCableStacker(
    const std::string& name, JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds, std::string manager)
    : SmartComponent(name), IViewControlled(generator, paramIds, this), mManager(std::move(manager))
{}

std::unique_ptr<SmartComponent> GalleryCableStacker::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    JuceVelmaraLib::DeclarativeUI::ParametersAttributes attributes;
    JuceVelmaraLib::DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title,
                                                            creation.shared);
    std::string manager = JuceVelmaraLib::XMLUtils::GetRequiredStringAttribute(
        creation.shared, "manager", &creation.node, nullptr, creation.title);
    return std::make_unique<GalleryCableStacker>(creation.title, attributes.builder, attributes.paramIds,
                                                 std::move(manager));
}

void GalleryCableStacker::InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    mInputs.clear();
    mOutputs.clear();
    for (int k = 1; k <= static_cast<int>(GetParams().size()); ++k)
        mInputs.push_back(
            FindJack<JuceVelmaraLib::StackableCableInput>(shared, mManager + " In " + std::to_string(k)));
    // The number of outputs is given nowhere, so names are probed from 1 until one finds no
    // component; a gap in the numbering ends the list.
    for (int k = 1; shared.FindComponent(mManager + " Out " + std::to_string(k)) != nullptr; ++k)
        mOutputs.push_back(
            FindJack<JuceVelmaraLib::StackableCableOutput>(shared, mManager + " Out " + std::to_string(k)));
    Restack(-1);
}

void GalleryCableStacker::UpdateViewFromModel(std::uint32_t paramId)
{
    // Until the jacks are found there is nothing to count; initialisation ends with a Restack of
    // its own.
    if (!mInputs.empty())
        Restack(static_cast<int>(paramId));
}

void GalleryCableStacker::Restack(int changedParamId)
{
    for (auto* output : mOutputs)
        while (output->GetConnectionCount() > 0)
            output->RemoveConnection();
    for (auto* input : mInputs)
        input->RemoveConnection();

    std::vector<int> order(mInputs.size());
    std::iota(order.begin(), order.end(), 0);
    // Moves the changed input to the end and keeps the others in order: with four inputs and a
    // change on input 1, 0 1 2 3 becomes 0 2 3 1. The cables already there thus claim their places
    // first.
    std::stable_partition(order.begin(), order.end(),
                          [&](int k) { return GetParamIdFromIdx(k) != changedParamId; });
    int refused = -1;
    for (int k : order) {
        JuceVelmaraLib::StackableCableInput& input = *mInputs[static_cast<std::size_t>(k)];
        JuceVelmaraLib::IParameterController* controller = GetParamControllerAt(k);
        const int index = controller == nullptr ? -1 : controller->GetDiscreteIndex();
        if (index == input.GetNoneIndex() || index < 0 || index >= static_cast<int>(mOutputs.size()))
            continue;
        // The output is asked first, and the input counts its cable only if the output took it, so
        // both sides agree.
        if (mOutputs[static_cast<std::size_t>(index)]->AddConnection() < 0)
            refused = k;
        else
            input.AddConnection();
    }
    // The rings are set before the parameter is written, so an update caused by that write finds
    // this pass complete.
    ShowRings();
    if (refused >= 0)
        SetParamDiscreteIndex(GetParamIdFromIdx(refused),
                              mInputs[static_cast<std::size_t>(refused)]->GetNoneIndex(), true);
}

void GalleryCableStacker::ShowRings()
{
    for (auto* input : mInputs) {
        input->shown = input->GetConnectionCount() > 0;
        input->repaint();
    }
    for (auto* output : mOutputs) {
        output->shown = output->GetConnectionCount() > 0;
        output->highlighted = !output->CanConnect();
        output->repaint();
    }
}

}  // namespace Velmara::Gallery

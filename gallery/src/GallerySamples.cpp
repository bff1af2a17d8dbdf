/*
 * Serves sample slots out of the host's path parameters: the host holds each slot's path, and
 * mKnownPaths keeps the one last seen. An import checks slot and path and then writes to the host,
 * whose change callback leads to OnHostChanged. From there the listeners are told and an undo step
 * is recorded. The recorded actions write through SetPath too, so an undone path reaches the
 * listeners the same way.
 */
#include "gallery/src/GallerySamples.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include <system_error>

namespace Velmara::Gallery {

GallerySamples::GallerySamples(ParameterHost& host, std::filesystem::path root,
                               JuceVelmaraLib::IPresetUndoRecorder* undo)
    : mHost(host), mRoot(std::move(root)), mUndo(undo)
{
    // Filled before the host is listened to: OnHostChanged skips ids without an entry and takes a
    // step's old path from here.
    for (const int id : GetSampleParamIds())
        mKnownPaths[id] = GetPath(id);
    mHostListener = mHost.AddListener([this](std::uint32_t id) { OnHostChanged(static_cast<int>(id)); });
}

GallerySamples::~GallerySamples()
{
    // Comes first, so that no host change arrives while the listeners are being told.
    mHost.RemoveListener(mHostListener);
    // Loops over a copy, so a listener may change mListeners from its callback without breaking
    // the iteration.
    for (IListener* listener : std::set<IListener*>(mListeners))
        listener->OnSamplesManagerDeleted(this);
}

JuceVelmaraLib::ISamplesManager* GallerySamples::GetSamplesManager() const
{
    return const_cast<GallerySamples*>(this);
}

int GallerySamples::CheckSample(const AudioSample& sample, const std::string&)
{
    const std::string path = sample.GetName();
    if (path.empty())
        return kEmptySample;
    std::error_code error;
    // With the error code given, a path that can't be examined counts as missing instead of
    // throwing.
    return std::filesystem::is_regular_file(path, error) ? kSuccess : kPathDoesNotExist;
}

int GallerySamples::ImportSample(const std::string& path, int paramId, bool notify)
{
    if (!IsSlot(paramId))
        return kInvalidNodeDependency;
    // A path as long as the name array is refused too, which keeps one element free after the
    // longest path.
    if (path.size() >= AudioSample().name.size())
        return kPathTooLong;
    std::error_code error;
    // An empty path passes and empties the slot.
    if (!path.empty() && !std::filesystem::is_regular_file(path, error))
        return kPathDoesNotExist;
    SetPath(paramId, path, notify);
    return kSuccess;
}

JuceVelmaraLib::ISamplesManager::AudioSample GallerySamples::GetSample(int paramId) const
{
    AudioSample sample;
    if (IsSlot(paramId))
        sample.SetName(GetPath(paramId));
    return sample;
}

std::vector<int> GallerySamples::GetSampleParamIds() const
{
    std::vector<int> ids;
    const std::vector<ParameterSpec>& specs = mHost.GetSpecs();
    for (std::size_t index = 0; index < specs.size(); ++index)
        if (specs[index].path)
            ids.push_back(static_cast<int>(index + 1));
    return ids;
}

bool GallerySamples::IsSlot(int paramId) const
{
    // The range is checked first, so GetSpec is asked only for ids that exist.
    return paramId >= 1 && static_cast<std::size_t>(paramId) <= mHost.GetSpecs().size() &&
           mHost.GetSpec(static_cast<std::uint32_t>(paramId)).path.has_value();
}

std::string GallerySamples::GetPath(int paramId) const
{
    const std::vector<std::uint8_t>& bytes = mHost.GetData(static_cast<std::uint32_t>(paramId));
    return {bytes.begin(), bytes.end()};
}

void GallerySamples::SetPath(int paramId, const std::string& path, bool notify)
{
    // Works only if the host calls OnHostChanged before SetData returns. A quiet change skips the
    // listeners but still updates the known path and records a step.
    mQuiet = !notify;
    mHost.SetData(static_cast<std::uint32_t>(paramId), path.data(), path.size());
    mQuiet = false;
}

void GallerySamples::OnHostChanged(int paramId)
{
    const auto known = mKnownPaths.find(paramId);
    if (known == mKnownPaths.end())
        return;
    const std::string before = known->second;
    known->second = GetPath(paramId);
    if (!mQuiet) {
        // An emptied slot is reported as a success, where CheckSample would give kEmptySample.
        const int status = known->second.empty() ? kSuccess : CheckSample(GetSample(paramId), {});
        for (IListener* listener : std::set<IListener*>(mListeners))
            listener->OnSampleChanged(paramId, status, known->second);
    }
    RecordStep(paramId, before, known->second);
}

void GallerySamples::RecordStep(int paramId, const std::string& before, const std::string& after)
{
    if (mUndo == nullptr || mUndo->IsBusy())
        return;
    // "/a/Tom.wav" gives the step "Sample Tom", an emptied slot "Sample No sample".
    const std::string name = after.empty() ? std::string("No sample")
                                           : std::filesystem::path(after).stem().string();
    mUndo->BeginTransaction("Sample " + name, false);
    // The recorder may keep the actions longer than this object lives; once mAlive is gone they do
    // nothing.
    const std::weak_ptr<bool> alive = mAlive;
    auto setter = [this, alive, paramId](const std::string& path) {
        return [this, alive, paramId, path] {
            if (alive.lock())
                SetPath(paramId, path, true);
        };
    };
    mUndo->AddAction(setter(after), setter(before), "Sample");
    mUndo->EndTransaction(true);
}

}  // namespace Velmara::Gallery

/*
 * Mirrors the editor's point centres in a vector whose indices have to match the point indices, so
 * each insertion or removal shifts the later entries just as the editor's points shift.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegPointCentres.h"

namespace Velmara::JuceVelmaraLib {

void MsegPointCentres::Rebuild()
{
    mCentres.clear();
    for (int i = 0; i < mEditor.GetPointCount(); ++i)
        mCentres.push_back(CentreOf(i));
}

juce::Point<int> MsegPointCentres::CentreOf(int index) const
{
    if (index < 0 || index >= mEditor.GetPointCount())
        return {-1, -1};
    return mEditor.GetPointCentre(index);
}

void MsegPointCentres::OnPointAdded(int index)
{
    // A negative index goes to the front and one past the end is appended: 9 in a list of 4 lands
    // at 4.
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    mCentres.insert(mCentres.begin() + static_cast<std::ptrdiff_t>(std::min(at, mCentres.size())),
                    CentreOf(index));
}

bool MsegPointCentres::CanRemovePoint(int index)
{
    // An index without an entry is ignored, as erasing there would be undefined.
    if (index >= 0 && index < static_cast<int>(mCentres.size()))
        mCentres.erase(mCentres.begin() + index);
    return true;
}

void MsegPointCentres::OnPointMoved(DraggablePoint& /*point*/, int index)
{
    if (index >= 0 && index < static_cast<int>(mCentres.size()))
        mCentres[static_cast<std::size_t>(index)] = CentreOf(index);
}

}  // namespace Velmara::JuceVelmaraLib

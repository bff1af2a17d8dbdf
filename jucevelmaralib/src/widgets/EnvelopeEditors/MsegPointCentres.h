#pragma once

#include "jucevelmaralib/src/widgets/EnvelopeEditors/IMultiPointEnvelopeEditor.h"

#include <vector>

namespace Velmara::JuceVelmaraLib {

// The pixel centres of an editor's points, in point order, kept by listening to the points the
// editor adds, removes and moves. A centre asked for an index outside the points is (-1, -1). It
// never refuses a removal: it drops the entry when asked.
class MsegPointCentres : public IMultiPointEnvelopeEditor::EnvelopeListener {
public:
    explicit MsegPointCentres(IMultiPointEnvelopeEditor& editor) : mEditor(editor) {}

    // Every centre read again from the editor's points.
    void Rebuild();
    const std::vector<juce::Point<int>>& Get() const { return mCentres; }

    void OnPointAdded(int index) override;
    bool CanRemovePoint(int index) override;
    void OnPointMoved(DraggablePoint& point, int index) override;

private:
    juce::Point<int> CentreOf(int index) const;

    IMultiPointEnvelopeEditor& mEditor;
    std::vector<juce::Point<int>> mCentres;
};

}  // namespace Velmara::JuceVelmaraLib

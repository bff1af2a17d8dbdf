/*
 * Extends the library's slider tags with the two application tags declared here and hands the
 * result out as one shared constant set.
 */
#include "tscc/src/gui/sliders/TessaroSliders.h"

#include "tscc/src/gui/sliders/WithLimiter.h"
#include "tscc/src/gui/sliders/WithTessaroFader.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"

namespace Velmara::Tessaro {

// The centre-zero fader with magnet zones, and the control that cannot pass a limiter parameter.
struct TSFader {
    static constexpr std::string_view kTypeName = "tsfader";
};
struct LimitedKnob {
    static constexpr std::string_view kTypeName = "limited-knob";
};

const JuceVelmaraLib::SliderTagSet& ApplicationSliderTagSet()
{
    // Built on the first call and only once, even with several threads calling; later calls return
    // the same object, so the reference stays valid until static destruction.
    static const JuceVelmaraLib::SliderTagSet tags = [] {
        JuceVelmaraLib::SliderTagSet set = JuceVelmaraLib::LibrarySliderTagSet();
        set.rows.push_back(JuceVelmaraLib::MakeSliderTagRow<TSFader, JuceVelmaraLib::WithMagnetism,
                                                            JuceVelmaraLib::Tessaro::WithTessaroFader>());
        set.rows.push_back(JuceVelmaraLib::MakeSliderTagRow<LimitedKnob, WithLimiter>());
        set.recordsCustomFeatures = true;
        return set;
    }();
    return tags;
}

}  // namespace Velmara::Tessaro

#pragma once

// The responses the filter screens draw, as plain functions of the filter's settings: each writes
// one value per frequency (Hz) into `out`, sized like `frequencies`. Values are in dB unless a
// function says otherwise. fc is the cutoff in Hz, r the resonance value, q a quality factor.
// Single precision, as the screens draw; a zero divisor gives the zero line (every value 0).

#include "basictools/math/mapping/MappedRange.h"

#include <span>

namespace Velmara::JuceVelmaraLib {

// A range from min to max through an exponential mapping of order k.
MappingTools::MappedRange MakeExponentialRange(float min, float max, float k);

using Frequencies = std::span<const float>;
using Response = std::span<float>;

// The filter types of the multi-mode screen; AllPass draws the phase in radians.
enum class BiquadKind { LowPass = 0, HighPass = 1, BandPass = 2, Notch = 3, AllPass = 4 };

// Mode 0 ("eLP6") and 4 ("eHP6") draw first-order slopes whatever the kind; otherwise the kind
// with slope 0, 1 or 2 (12, 24 or 36 dB per octave, one to three sections).
void MultiModeBiquadResponse(int mode, BiquadKind kind, int slope, float fc, float q, Frequencies frequencies,
                             Response out);

// The state-variable filter: the band-pass output, or the morph 0 (low-pass) .. 0.5 (notch) .. 1
// (high-pass) of its other outputs; r 0 .. 1 narrows it.
void SevResponse(bool bandPass, float morph, float fc, float r, Frequencies frequencies, Response out);

// Mode 0 "eHP6", 1 "eLP12"; any other mode gives no signal (minus infinity).
void Rk20Response(int mode, float fc, float q, Frequencies frequencies, Response out);

// Mode 0 low-pass, 1 high-pass, 2 notch and 3 band-pass `width` wide around fc, very steep; any
// other mode the zero line.
void SurgeonResponse(int mode, float width, float fc, Frequencies frequencies, Response out);

// The cluster modes, in their parameter's item order.
enum class ClusterMode { Peak9 = 0, Peak18, BandPass12, BandPass24, LowHigh12, LowHigh24, Notch24 };
struct AxisRange {
    float min = 0.0f;
    float max = 0.0f;
};
// The fixed vertical range each mode group is drawn on.
AxisRange ClusterAxis(ClusterMode mode);
// The Q range of the mode's group.
const MappingTools::MappedRange& ClusterQRange(ClusterMode mode);
// The centres of a cluster of `count` filters (clamped to 1 .. 5) spread around fc, each limited
// to 20 .. 20000 Hz.
float ClusterCentre(float fc, int count, int filter, float spread);
// One to five peaks, band-passes or notches around fc, or a low-pass and high-pass pair pushed
// apart by the spread. Peaks are in linear units, the others in dB.
void ClusterResponse(ClusterMode mode, int count, float spread, float fc, float q, Frequencies frequencies,
                     Response out);

// A feedforward or feedback comb of base frequency F (Hz) and gain g; F <= 0 the zero line.
void CombResponse(bool feedforward, float combFrequency, float g, Frequencies frequencies, Response out);

// Four vowel formants at the vowel position 0 .. 4, shifted by a factor, with a Q factor; a
// shift or Q factor <= 0 the zero line.
void FormantResponse(float shift, float qFactor, float vowelPosition, Frequencies frequencies, Response out);

// A chain of `stages` first-order all-passes at fc mixed with the dry signal.
void PhaserResponse(int stages, float fc, Frequencies frequencies, Response out);

// The phase delay of a second-order all-pass at fc with resonance r (0 .. 1), normalised so that
// its top is 1; the zero line when no delay is above 0.
void RippleResponse(float fc, float r, Frequencies frequencies, Response out);

// The feedback of the four-pole ladder at resonance r, from its breakpoint table.
float RageFeedback(float r);
// The ladder with its drive's copies at the harmonics of fc below 20 kHz; drive 0.001 .. 0.99.
void RageResponse(float drive, float fc, float r, Frequencies frequencies, Response out);

// The low shelf's amount for a damping 0 .. 1: 0.8 up to 0.875, then down to 0 at 1.
float ReverbShelfAmount(float damping);
// Eight damped combs sized by fc and followed by a low shelf.
void ReverbResponse(float damping, float shelfAmount, float fc, float r, Frequencies frequencies,
                    Response out);

// A response with a value that is not finite becomes the zero line; true when it did.
bool ZeroLineWhenNotFinite(Response values);

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "basictools/math/mapping/MappingHolder.h"

#include <string>

namespace Velmara::MappingTools {

// Kind numbers of MakePotardMapping.
enum PotardMappingType : int {
    kLinearMapping = 0,
    kLinearMappingAlias = 1,
    kPolynomialMapping = 2,
    kInvPolynomialMapping = 3,
    kExponentialMapping = 4,
    kBipolarExpMapping = 5,
    kBipolarPolynomialMapping = 6,
    kBipolarVariableCenterInvPowMapping = 7,
    kPotAMapping = 8,
    kEnveloppeTimeMapping = 9,
    kMixerTimeMapping = 10,
    kVuMeterMapping = 11,
    kHarmonicMapping = 12,
    kReverseMapping = 13,
    kPiecewiseLinearMapping = 14,
    kInverseMapping = 15,
    kSemiToneToFreqMapping = 16,
};

// Builds a mapping from its tag: a type name, optionally followed by "(order)" or
// "(order,center)". Throws CException for a malformed tag or an unknown type.
MappingHolder CreatePotardMapping(const std::string& tag);

// Builds a mapping kind by number; throws CException for an unknown number or a bad range.
MappingHolder MakePotardMapping(int kind, float order, float center = 0.5f);

}  // namespace Velmara::MappingTools

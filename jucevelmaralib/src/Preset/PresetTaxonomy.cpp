/*
 * Holds the vocabulary for sorting presets, with one variant for instruments and one for effects,
 * and the tables that bring older type and subtype names up to date. The tables are constant and
 * built inside their accessor functions on first use; callers get references that stay valid while
 * the program runs. Two ways lead to a variant: the type and characteristic tables are picked by a
 * product id the caller passes, the rename and migration tables by the product that is current at
 * the time of the call. The effect and instrument migration data share a common base, so a change
 * to a base table reaches both kinds.
 */
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

namespace Velmara::JuceVelmaraLib::PresetTaxonomy {

namespace {

// The order written here is the order callers see, and it is not strictly alphabetical.
// GetInstrumentCharacteristicTable copies the list when it is first called, so that call must come
// after the globals of this file have been constructed.
const std::vector<std::string> kInstrumentGenres{"60s",
                                                 "70s",
                                                 "80s",
                                                 "90s",
                                                 "Ambient",
                                                 "Bass Music",
                                                 "Berlin",
                                                 "Breakbeat",
                                                 "Chiptune",
                                                 "Cinematic",
                                                 "Classical",
                                                 "Disco",
                                                 "Detroit",
                                                 "Downtempo",
                                                 "Drum & Bass",
                                                 "Dub/Reggae",
                                                 "Dubstep",
                                                 "Electro",
                                                 "Experimental",
                                                 "Footwork",
                                                 "Funk",
                                                 "Fusion",
                                                 "Future Bass",
                                                 "Game Audio",
                                                 "Grime",
                                                 "Hard Techno",
                                                 "Heavy Metal",
                                                 "Hip Hop/Trap",
                                                 "House",
                                                 "IDM",
                                                 "Industrial",
                                                 "Indie Dance",
                                                 "Jazz/Blues",
                                                 "Jungle",
                                                 "Latin",
                                                 "Lofi",
                                                 "Minimal",
                                                 "Modern",
                                                 "Pop",
                                                 "Psytrance",
                                                 "Reggaeton",
                                                 "Rock",
                                                 "Soundtrack",
                                                 "Soul/R&B",
                                                 "Synthwave",
                                                 "Techno",
                                                 "Trance",
                                                 "Trip Hop",
                                                 "Tropical House",
                                                 "UK Garage",
                                                 "World"};

// Kept apart from the instrument list because the entries differ in more than order: this one
// writes "Dub / Reggae" and "Soul / R&B" with spaces around the slash where the other has
// "Dub/Reggae" and "Soul/R&B", it has "Neo-Classical", and it lacks "Latin". An exact comparison
// of a genre from one list with the other can therefore miss, and an edit here does not reach the
// instrument list.
const std::vector<std::string> kEffectGenres{"60s",
                                             "70s",
                                             "80s",
                                             "90s",
                                             "Ambient",
                                             "Bass Music",
                                             "Berlin",
                                             "Breakbeat",
                                             "Chiptune",
                                             "Cinematic",
                                             "Classical",
                                             "Detroit",
                                             "Disco",
                                             "Downtempo",
                                             "Drum & Bass",
                                             "Dub / Reggae",
                                             "Dubstep",
                                             "Electro",
                                             "Experimental",
                                             "Footwork",
                                             "Funk",
                                             "Fusion",
                                             "Future Bass",
                                             "Game Audio",
                                             "Grime",
                                             "Hard Techno",
                                             "Heavy Metal",
                                             "Hip Hop / Trap",
                                             "House",
                                             "IDM",
                                             "Indie Dance",
                                             "Industrial",
                                             "Jazz / Blues",
                                             "Jungle",
                                             "Lofi",
                                             "Minimal",
                                             "Modern",
                                             "Neo-Classical",
                                             "Pop",
                                             "Psytrance",
                                             "Reggaeton",
                                             "Rock",
                                             "Soul / R&B",
                                             "Soundtrack",
                                             "Synthwave",
                                             "Techno",
                                             "Trance",
                                             "Trip Hop",
                                             "Tropical House",
                                             "UK Garage",
                                             "World"};

// The order of the tests matters: an empty optional must be ruled out before it is dereferenced,
// and an id of 0 is answered with false before the registry is asked.
bool IsRegisteredEffect(std::optional<std::int32_t> product)
{
    return product && *product != 0 && InstrumentRegistry::IsEffect(*product);
}

// Older type name to current one, and also the base that the instrument renames are copied from.
// That is why it holds targets from both type tables: "Mix" is a type of the effect table only,
// "Lead" of the instrument table only, "Drums" of both. No target is itself a key, so a single
// lookup gives the final name and a second pass changes nothing; a new entry should keep it that
// way. The names apply to types only: "Percussive" is also a current subtype of "Piano", and
// renaming that one would turn it into "Drums".
const TypeRenames& EffectTypeRenames()
{
    static const TypeRenames table{{"Brass", "Brass & Winds"}, {"FX Chain", "Mix"},
                                   {"Percussion", "Drums"},    {"Percussive", "Drums"},
                                   {"SFX", "Sound Effects"},   {"Synth Lead", "Lead"}};
    return table;
}

const TypeRenames& InstrumentTypeRenames()
{
    // Built by a lambda that runs once, since the table is constant afterwards and has to start as
    // a copy of the effect renames.
    static const TypeRenames table = [] {
        TypeRenames renames = EffectTypeRenames();
        // Only instruments turn the older type "Guitar" into "Keys"; for an effect the name is
        // left as it is. The current subtype "Guitar" under "Strings" is a different thing and
        // must not go through this table. emplace keeps an existing entry, so a "Guitar" added to
        // the base table would win over this one.
        renames.emplace("Guitar", "Keys");
        return renames;
    }();
    return table;
}

// The outer keys are current type names, so a type has to go through the rename table before its
// subtype is looked up here. An older "Brass" with "Woodwind" first becomes "Brass & Winds" and
// then finds ("Brass & Winds", "Acoustic Winds"); looked up under "Brass" it would find nothing.
// Several older names share a target, as "Brass Hybrid" and "Creative Brass" both give "Hybrid
// Brass", so the mapping cannot be turned back. The targets are all subtypes listed in
// GetInstrumentTypeTable, and none is an older name of the same type, so migrating twice gives the
// same result as once.
const SubtypeMigrations& InstrumentSubtypeMigrations()
{
    static const SubtypeMigrations table{{"Brass & Winds",
                                          {{"Brass Acoustic", {"Brass & Winds", "Acoustic Brass"}},
                                           {"Brass Hybrid", {"Brass & Winds", "Hybrid Brass"}},
                                           {"Brass Synth", {"Brass & Winds", "Synth Brass"}},
                                           {"Creative Brass", {"Brass & Winds", "Hybrid Brass"}},
                                           {"Orchestral Brass", {"Brass & Winds", "Acoustic Brass"}},
                                           {"Wind Ensemble", {"Brass & Winds", "Hybrid Winds"}},
                                           {"Winds Acoustic", {"Brass & Winds", "Acoustic Winds"}},
                                           {"Winds Hybrid", {"Brass & Winds", "Hybrid Winds"}},
                                           {"Winds Synth", {"Brass & Winds", "Synth Winds"}},
                                           {"Woodwind", {"Brass & Winds", "Acoustic Winds"}}}},
                                         {"Piano",
                                          {{"Cinematic Piano", {"Piano", "Hybrid Piano"}},
                                           {"Creative Piano", {"Piano", "Hybrid Piano"}},
                                           {"Grand Piano", {"Piano", "Acoustic Grand"}},
                                           {"Hybrid", {"Piano", "Hybrid Piano"}},
                                           {"Upright Piano", {"Piano", "Acoustic Upright"}}}}};
    return table;
}

// Adds the effect-only moves to a copy of the instrument migrations, so the "Brass & Winds" and
// "Piano" entries apply to effects as well.
const SubtypeMigrations& EffectSubtypeMigrations()
{
    static const SubtypeMigrations table = [] {
        SubtypeMigrations migrations = InstrumentSubtypeMigrations();
        // "Other" is not a type in either type table; its subtypes are spread over current types.
        // A user of the result must therefore take both halves of the pair: "Tape" under "Other"
        // becomes "Distortion" with "Tape", and replacing the subtype alone would leave the preset
        // under "Other". The map type is spelled out because emplace cannot deduce a type from a
        // braced list.
        migrations.emplace("Other", std::map<std::string, std::pair<std::string, std::string>>{
                                        {"Enhancer", {"Dynamics", "Enhancer"}},
                                        {"Exciter", {"Dynamics", "Exciter"}},
                                        {"Imaging", {"Stereo", "Imaging"}},
                                        {"Mechanical", {"Texture", "Mechanical"}},
                                        {"Phase Shifter", {"Modulation", "Phase Shifter"}},
                                        {"Spectral FX", {"Experimental", "Spectral FX"}},
                                        {"Sub Bass", {"EQ", "Sub Bass"}},
                                        {"Surround", {"EQ", "Surround"}},
                                        {"Tape", {"Distortion", "Tape"}},
                                        {"Template", {"Template", ""}},
                                        {"Time Stretch", {"Rhythmic", "Time Stretch"}},
                                        {"Vinyl", {"Texture", "Vinyl"}}});
        // Here the type stays and only the subtype changes, from "Harmonizer" to "Harmony".
        // emplace would ignore this whole map if the copied base already had a "Pitch" entry, so
        // further moves for "Pitch" belong inside this map or have to be merged into the existing
        // one.
        migrations.emplace("Pitch", std::map<std::string, std::pair<std::string, std::string>>{
                                        {"Harmonizer", {"Pitch", "Harmony"}}});
        return migrations;
    }();
    return table;
}

}  // namespace

// Built on the first call, with the once-only initialisation C++ gives local statics even when
// threads race for it. The map sorts the types, so moving a type in the source changes nothing,
// while moving a subtype changes the order callers see. "Custom" and "Template" are valid types
// with an empty list, so finding a type does not mean it has a first subtype. The migration and
// rename tables write some of these names out again, so a name changed here has to be changed
// there too.
const NameLists& GetInstrumentTypeTable()
{
    static const NameLists table{
        {"Bass", {"Bass Line", "Hard Bass", "Plucked Bass", "Soft Bass", "Sub Bass"}},
        {"Brass & Winds",
         {"Acoustic Brass", "Hybrid Brass", "Synth Brass", "Acoustic Winds", "Hybrid Winds", "Synth Winds"}},
        {"Custom", {}},
        {"Drums",
         {"Clap", "Cowbell", "Cymbal", "High Hat", "Kick", "Drum Kit", "Snare", "Tom", "Percussion",
          "Creative Drums", "Drum Loop"}},
        {"Electric Piano", {"Clavinet", "Classic EP", "Creative EP", "Digital Piano"}},
        {"Keys",
         {"Classic Synth Keys", "Lofi Keys", "Evolving Keys", "Percussive Keys", "Plucked Keys", "Bells",
          "Mallets"}},
        {"Lead",
         {"Solo Lead", "Poly Lead", "Big Lead", "Hard Lead", "Soft Lead", "Percussive Lead", "Plucked Lead",
          "Dirty Lead", "Synced Lead"}},
        {"Organ", {"Combo Organ", "Synth Organ", "Tonewheel Organ", "Pipe Organ"}},
        {"Pad", {"Choir", "Atmosphere", "Classic Synth Pad", "Evolving Pad", "Bright Pad", "Strings Pad"}},
        {"Piano", {"Acoustic Grand", "Acoustic Upright", "Hybrid Piano", "Percussive"}},
        {"Sequence", {"Arpeggio", "Rhythmic Sequence", "Noise Sequence", "Melodic Sequence"}},
        {"Sound Effects",
         {"Ambient SFX", "Nature Sounds", "Soundtrack", "Noise", "Creative SFX", "Machines", "Hit", "Sweeps",
          "Drone"}},
        {"Strings", {"Bowed Strings", "Plucked Strings", "String Ensemble", "Guitar"}},
        {"Template", {}},
        {"Vocal", {"Real Choir", "Synth Choir", "Vocoder"}}};
    return table;
}

// A subtype name is unique only within its type: "Doubler" stands under both "Delay" and "Pitch",
// "Enhancer" under both "Dynamics" and "Stereo". Look up or compare the pair, not the subtype
// alone. Entries such as "Tape" under "Distortion" and "Vinyl" under "Texture" are also targets of
// EffectSubtypeMigrations; removing one here would make the migration produce a subtype this table
// no longer has.
const NameLists& GetEffectTypeTable()
{
    static const NameLists table{
        {"Custom", {}},
        {"Delay",
         {"Analog Delay", "Creative Delay", "Digital Delay", "Doubler", "Looper", "M/S Delay",
          "Modulated Delay", "Multi-tap Delay", "Ping-Pong Delay", "Slap Delay", "Tape Delay"}},
        {"Distortion",
         {"Bass Amp", "Bitcrusher", "Cabinet & Speaker", "Feedback", "Fuzz", "Guitar Amp",
          "Multiband Distortion", "Overdrive", "Preamp", "Saturation", "Tube Distortion", "Waveshaper",
          "Tape"}},
        {"Drums", {"Kick", "Snare", "Tom", "Clap", "Natural Drums", "Processed Drums", "Creative Drums"}},
        {"Dynamics",
         {"Clipper", "Compressor", "De-Esser", "Ducker", "Enhancer", "Exciter", "Expander", "Gate",
          "Glue Comp", "Limiter", "Multiband Comp", "Levelling", "Transient Shaper", "Wobble"}},
        {"EQ",
         {"Classic EQ", "Dynamic EQ", "Graphical EQ", "Loudness Curve", "M/S EQ", "Resonant EQ",
          "Telephone FX", "Tilt", "Vocal Presence", "Sub Bass", "Surround"}},
        {"Experimental", {"Glitches", "Sci-Fi", "Spectral FX"}},
        {"Filter",
         {"Bandpass", "Comb Filter", "Envelope Filter", "Formant", "High pass", "Low pass",
          "Modulated Filter", "Multimode Filter", "Notch Filter", "Sequenced Filter", "Static Filter",
          "Wah FX"}},
        {"Mix", {"Bus Processing", "Channel Strip", "Mastering", "Mixing", "Multi FX"}},
        {"Modulation",
         {"Chorus", "Flanger", "Rotator", "Panner", "Phaser", "Ring Mod", "Sequenced Modulation", "Tremolo",
          "Vibrato", "Frequency Shifter", "Phase Shifter"}},
        {"Pitch",
         {"Arpeggiator", "Pitch Shifter", "Doubler", "Granular", "Harmony", "MicroShift", "Pitch Correction",
          "Octaver", "Unison/Spread", "Vocoder", "Tape Stop", "Formant Shifter"}},
        {"Reverb",
         {"Ambience Reverb", "Chamber", "Church Reverb", "Early Reflections", "FX Reverb", "Gated Reverb",
          "Hall", "IR Reverb", "Non Linear", "Plate", "Reverse Reverb", "Room", "Spring", "Studio Reverb"}},
        {"Rhythmic",
         {"Gated Rhythm", "Stutter", "Beat Repeat", "Groove & Swing", "Sequenced", "Time Stretch"}},
        {"Stereo", {"Enhancer", "Imaging", "Modulated Stereo"}},
        {"Template", {}},
        {"Texture", {"Crackles", "Ambiance", "Slow Movement", "Reverse", "Mechanical", "Vinyl"}},
        {"Transition", {"Sweeps", "Risers"}},
        {"Utilities",
         {"Audio Repair", "Dithering", "Gain", "Metering", "Noise Reduction", "Signal Generator", "Tuner",
          "Modulator", "Phase Correction"}}};
    return table;
}

// Never fails to give a table: whatever is not a registered effect falls back to the instrument
// types. An unknown id is therefore not told apart from an instrument.
const NameLists& GetTypeTable(std::optional<std::int32_t> product)
{
    return IsRegisteredEffect(product) ? GetEffectTypeTable() : GetInstrumentTypeTable();
}

// The three outer keys are the same as in the effect table, so code that walks the groups works
// with either. The genres are a copy of kInstrumentGenres, made when the table is built. The names
// within a group keep the order written here.
const NameLists& GetInstrumentCharacteristicTable()
{
    static const NameLists table{
        {"Characteristics",
         {"Acoustic",    "Additive",    " Ad Libs", "Amp",       "Analog",       "Arpeggiated",
          "Chord",       "Delay",       "Digital",  "Distorted", "Dry",          "Ensemble",
          "Evolving",    "Filtered",    "FM",       "Gated",     "Glide",        "Glitch",
          "Granular",    "Hoover",      "Hybrid",   "Layered",   "Leslie",       "Long",
          "Multi/Split", "Natural",     "Noise",    "Phrases",   "Processed",    "Random",
          "Reese",       "Reverb",      "Reversed", "Rise",      "Sample-based", "Sequence/Loop",
          "Short",       "Slow Attack", "Solo",     "Stab",      "Synced",       "Synth",
          "Transient",   "Tribute",     "Vibrato",  "Wah"}},
        {"Genres", kInstrumentGenres},
        {"Styles",
         {"Acid", "Airy",  "Atmospheric", "Bizarre", "Bright",     "Classic", "Clean",  "Complex", "Dark",
          "Deep", "Dirty", "Funky",       "Hard",    "Harsh",      "Huge",    "Mellow", "Melodic", "Punchy",
          "Sad",  "Sharp", "Simple",      "Soft",    "Soundscape", "Thin",    "Warm"}}};
    return table;
}

// Same groups as for instruments but separate vocabularies: "Lush" is a style for effects only and
// "Funky" for instruments only, while "Warm" is in both. A name added to one table has to be added
// to the other as well if both kinds should offer it.
const NameLists& GetEffectCharacteristicTable()
{
    static const NameLists table{
        {"Characteristics",
         {"Acoustic",      "Bass",         "Digital",      "Distorted",  "Drums",       "Envelope Follower",
          "Evolving",      "Feedback",     "Filtered",     "Gated",      "Guitar",      "Keys",
          "LFO",           "Long Release", "Mechanical",   "Mono",       "Noise",       "Orchestral",
          "Parallel",      "Piano",        "Plucks",       "Random",     "Resonant",    "Reverse",
          "Rhythmic",      "Rotating",     "Sequenced",    "Short Tail", "Side Chain",  "Solid State",
          "Sound Effects", "Synth",        "Tempo-Synced", "Threshold",  "Transformer", "Transient",
          "Triggered",     "Tube",         "Vocals"}},
        {"Genres", kEffectGenres},
        {"Styles", {"Airy",   "Atmospheric", "Bizarre",  "Bright",    "Chaotic",  "Dark",    "Dusty",
                    "Fast",   "Glitchy",     "Harsh",    "Hissy",     "Hypnotic", "Loud",    "Lush",
                    "Mellow", "Metallic",    "Piercing", "Pulsating", "Sci-Fi",   "Shimmer", "Slammed",
                    "Slow",   "Subtle",      "Thick",    "Thin",      "Warm",     "Wide"}}};
    return table;
}

// Unlike GetTypeTable this takes a plain id and hands it to the registry as it is, 0 included.
// Whatever the registry does not call an effect gets the instrument names.
const NameLists& GetCharacteristicTable(std::int32_t product)
{
    return InstrumentRegistry::IsEffect(product) ? GetEffectCharacteristicTable()
                                                 : GetInstrumentCharacteristicTable();
}

// The product is asked for on each call and not remembered, so the answer follows the current
// product. It is not the product of a preset: when data of another product is being handled, these
// names are still chosen by the current one. With an effect running, "Guitar" has no entry; with
// an instrument it maps to "Keys".
const TypeRenames& GetTypeRenameTable()
{
    return InstrumentRegistry::IsEffect(CurrentProductId()) ? EffectTypeRenames() : InstrumentTypeRenames();
}

// Makes the same choice by current product as GetTypeRenameTable, so the two fit together as long
// as the product stays the same between the calls. Use the rename table first, because the keys
// here are current type names.
const SubtypeMigrations& GetSubtypeMigrationTable()
{
    return InstrumentRegistry::IsEffect(CurrentProductId()) ? EffectSubtypeMigrations()
                                                            : InstrumentSubtypeMigrations();
}

}  // namespace Velmara::JuceVelmaraLib::PresetTaxonomy

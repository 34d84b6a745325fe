// A sound as NAME.sound.json describes it; docs/sounds.md is the guide. Times are seconds and pitches hertz.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "Engine/Assets/Field.h"

namespace Bake {

// Values spread evenly over the length of a note.
struct SoundCurve {
    // `progress` is from 0 to 1.
    double At(double progress) const;
    void Read(Engine::Field field);

    std::vector<double> values;
};

// Written in hertz or as notes ("C#5"), and gliding evenly to the ear.
struct PitchCurve {
    double At(double progress) const;
    void Read(Engine::Field field);

    SoundCurve octaves;  // Above 1 Hz.
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };
ENUM_NAMES(Wave, Sine, Triangle, Square, Saw, Noise)

enum class FilterType { LowPass, HighPass, BandPass };
ENUM_NAMES(FilterType, LowPass, HighPass, BandPass)

struct Voice {
    struct Partial {
        void Read(Engine::Field field);
        double ratio = 1;
        double gain = 1;
        std::optional<double> decay;
    };
    struct Filter {
        void Read(Engine::Field fields);
        FilterType type = FilterType::BandPass;
        PitchCurve pitch;
        double q = 0.7;
        double gain = 1;
    };
    struct Wobble {
        void Read(Engine::Field fields);
        double rate = 0;
        SoundCurve depth{{0}};
    };
    // One sounding of the voice.
    struct Note {
        double at = 0;
        double length = 0;
        double transposition = 1;
        double gain = 1;
    };

    void Read(Engine::Field fields);

    Wave wave = Wave::Sine;
    PitchCurve pitch{{{std::log2(440.0)}}};
    std::vector<Partial> partials{Partial()};

    double attack = 0.003;
    std::optional<double> decay;
    double release = 0.02;
    SoundCurve level{{1}};

    Wobble vibrato;  // Its depth is in semitones.
    Wobble tremolo;  // Its depth is from 0 to 1.
    Wobble growl;    // Phase modulation: its rate is a multiple of the pitch, and its depth in radians.

    std::vector<Filter> filters;   // One after another.
    std::vector<Filter> formants;  // Side by side, after the filters.

    std::vector<Note> notes;
};

struct Reverb {
    void Read(Engine::Field fields);
    double mix = 0.2;
    double time = 0.8;  // To fall by 60 dB.
};

struct Sound {
    void Read(Engine::Field fields);

    std::vector<Voice> voices;
    double peak = -9;  // In dBFS.
    std::optional<Reverb> reverb;
    // The length of a seamless loop: whatever sounds later is folded back onto its start.
    std::optional<double> loop;
};

}  // namespace Bake

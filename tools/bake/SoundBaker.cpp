/*
 * Synthesises a sound and writes it as a 16-bit mono WAVE file. Each note of each voice is added
 * into one growing mix: oscillators, filters, formants, then the envelope. Reverb follows, then
 * either folding into a loop or trimming the tail, and scaling to the wanted peak comes last
 * because all the earlier steps change the level. One noise generator runs through all the notes,
 * so the order of voices and notes affects the result.
 */
#include "bake/SoundBaker.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Bake {
namespace {

using Samples = std::vector<double>;
using std::numbers::pi;

// Pitches above this would fold back as false tones.
constexpr double HighestPitch = 0.45 * SampleRate;

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// A smooth rise from 0 to 1, which stays there.
double Ramp(double progress) {
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(pi * progress);
}

// Also wraps negative values upwards: -0.25 gives 0.75.
double Fraction(double value) {
    return value - std::floor(value);
}

// Rounds off the jump of a saw over the two samples around it, which removes most of its aliasing.
double Saw(double phase, double step) {
    // `phase` must be from 0 to 1. At both ends the correction brings the value to 0, so the jump
    // from 1 to -1 passes through the middle.
    double value = 2 * phase - 1;
    if (phase < step) value += std::pow(1 - phase / step, 2);
    if (phase > 1 - step) value -= std::pow(1 - (1 - phase) / step, 2);
    return value;
}

// `phase` is in turns, and `step` in turns for each sample.
double Oscillate(Wave wave, double phase, double step, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * pi * phase);
        case Wave::Triangle:
            // The shift makes it start at 0 and reach 1 at a quarter turn, like the sine.
            return 4 * std::abs(Fraction(phase - 0.25) - 0.5) - 1;
        case Wave::Square:
            // Two saws half a turn apart leave a square, with both of its jumps rounded off: at
            // 0.25 it is 0.5 + 0.5 = 1.
            return Saw(Fraction(phase + 0.5), step) - Saw(Fraction(phase), step);
        case Wave::Saw:
            return Saw(Fraction(phase), step);
        case Wave::Noise:
            return 2 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    }
    return 0;
}

// A state-variable filter, which stays stable however fast its pitch is swept.
class RunningFilter {
public:
    RunningFilter(const Voice::Filter& filter) : _filter(&filter) {}

    double Pass(double input, double progress) {
        // The limit matters because the tangent runs off to infinity at half the sample rate.
        const double g = std::tan(pi * std::min(_filter->pitch.At(progress), HighestPitch) / SampleRate);
        const double damping = 1 / _filter->q;
        // Solves for the new band value with the feedback of the same sample included, which is
        // what keeps the filter stable. The two states then move to twice the output minus their
        // old value.
        const double band = (_band + g * (input - _low)) / (1 + g * (g + damping));
        const double low = _low + g * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        switch (_filter->type) {
            case FilterType::LowPass:
                return _filter->gain * low;
            case FilterType::HighPass:
                return _filter->gain * (input - damping * band - low);
            case FilterType::BandPass:
                // The damping cancels the resonance, so the peak is at `gain` for any q.
                return _filter->gain * damping * band;
        }
        return 0;
    }

private:
    // Points into the voice, which has to outlive the filter.
    const Voice::Filter* _filter;
    double _band = 0;
    double _low = 0;
};

// Attack and release multiply, so a note shorter than both together never reaches full level.
// Decay is the time to fall to about 0.37, and tremolo starts at full level and dips by its depth.
double Envelope(const Voice& voice, double time, double length) {
    const double progress = time / length;
    const double tremolo =
        1 - voice.tremolo.depth.At(progress) * (0.5 - 0.5 * std::cos(2 * pi * voice.tremolo.rate * time));
    const double decay = voice.decay ? std::exp(-time / *voice.decay) : 1;
    return Ramp(time / voice.attack) * Ramp((length - time) / voice.release) * decay * tremolo *
           voice.level.At(progress);
}

void AddNote(Samples& mix, const Voice& voice, const Voice::Note& note, std::minstd_rand& noise) {
    const std::size_t start = SamplesIn(note.at);
    const std::size_t count = SamplesIn(note.length);
    mix.resize(std::max(mix.size(), start + count));
    // Made anew for each note, so no ringing carries over from the one before.
    std::vector<RunningFilter> filters(voice.filters.begin(), voice.filters.end());
    std::vector<RunningFilter> formants(voice.formants.begin(), voice.formants.end());

    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        // Stays below 1, as the curves need: rounding the count puts the last sample at least half
        // a sample before the end.
        const double progress = time / note.length;
        const double vibrato = voice.vibrato.depth.At(progress) * std::sin(2 * pi * voice.vibrato.rate * time);
        const double pitch = voice.pitch.At(progress) * note.transposition * std::exp2(vibrato / 12);
        // Follows the phase instead of the time, so the growl keeps its ratio to a gliding pitch.
        // Dividing by 2 pi turns radians into turns.
        const double growl = voice.growl.depth.At(progress) * std::sin(2 * pi * voice.growl.rate * phase) / (2 * pi);

        double value = 0;
        for (const Voice::Partial& partial : voice.partials) {
            if (pitch * partial.ratio > HighestPitch) continue;
            const double gain = partial.gain * (partial.decay ? std::exp(-time / *partial.decay) : 1);
            // The phase is left unwrapped, because a ratio such as 1.5 would jump by half a turn
            // at each wrap.
            value +=
                gain * Oscillate(voice.wave, phase * partial.ratio + growl, pitch * partial.ratio / SampleRate, noise);
        }
        for (RunningFilter& filter : filters) value = filter.Pass(value, progress);
        if (!formants.empty()) {
            // Every formant hears the same source, and their outputs add up.
            const double source = std::exchange(value, 0);
            for (RunningFilter& formant : formants) value += formant.Pass(source, progress);
        }

        mix[start + i] += value * note.gain * Envelope(voice, time, note.length);
        // Summing small steps keeps the wave continuous while the pitch moves, where pitch times
        // time would jump.
        phase += pitch / SampleRate;
    }
}

// A small room: damped echoes of unrelated lengths side by side, blurred by all-pass stages.
void AddReverb(Samples& mix, const Reverb& reverb) {
    constexpr std::size_t EchoLengths[]{1051, 1193, 1307, 1433, 1549, 1663};
    constexpr std::size_t BlurLengths[]{211, 347, 521};
    // Makes room for the echoes that outlast the last note.
    mix.resize(mix.size() + SamplesIn(reverb.time));

    Samples wet(mix.size());
    for (const std::size_t length : EchoLengths) {
        // Makes an echo fall to 0.001, or 60 dB down, after `time`. A 0.025 second echo with a
        // time of 0.5 goes round 20 times, so each round keeps about 0.71.
        const double feedback = std::pow(0.001, static_cast<double>(length) / SampleRate / reverb.time);
        Samples line(length);
        double damped = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            // Still holds what was written `length` samples ago, so it must be read before it is
            // replaced.
            double& slot = line[i % length];
            wet[i] += slot / std::size(EchoLengths);
            // A simple low-pass in the feedback, so high tones die away sooner than low ones.
            damped = std::lerp(slot, damped, 0.3);
            slot = mix[i] + feedback * damped;
        }
    }
    for (const std::size_t length : BlurLengths) {
        Samples line(length);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            double& slot = line[i % length];
            const double fed = wet[i] + 0.5 * slot;
            // Feeding back and subtracting the same share leaves the level of each tone alone and
            // only spreads it in time.
            wet[i] = std::exchange(slot, fed) - 0.5 * fed;
        }
    }
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += reverb.mix * wet[i];
}

double PeakOf(const Samples& samples) {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Samples FoldIntoLoop(const Samples& mix, double seconds) {
    Samples loop(SamplesIn(seconds));
    // With a loop of 3 samples, sample 7 lands on sample 1. The loop has to be at least one sample
    // long.
    for (std::size_t i = 0; i < mix.size(); ++i) loop[i % loop.size()] += mix[i];
    return loop;
}

// Drops the tail that is 54 dB down, and fades what remains to nothing.
void TrimTail(Samples& mix) {
    // The mix must not be empty. The loudest sample is never below this limit, so the trimming
    // stops there at the latest.
    const double inaudible = PeakOf(mix) / 500;
    while (std::abs(mix.back()) < inaudible) mix.pop_back();
    const std::size_t fade = std::min(SamplesIn(0.005), mix.size());
    // Counts back from the end, so the very last sample becomes 0.
    for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= Ramp(static_cast<double>(i) / fade);
}

std::string ToWave(const Samples& samples) {
    std::string wave;
    // Writes the lowest byte first, as the format demands.
    const auto put = [&](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave += static_cast<char>(value >> (8 * i));
    };
    const std::size_t dataBytes = 2 * samples.size();
    wave += "RIFF";
    // The 36 bytes are the rest of the header after this field.
    put(36 + dataBytes, 4);
    wave += "WAVEfmt ";
    put(16, 4);              // The size of the format
    put(1, 2);               // PCM
    put(1, 2);               // Channels
    put(SampleRate, 4);      //
    put(2 * SampleRate, 4);  // Bytes a second
    put(2, 2);               // Bytes a frame
    put(16, 2);              // Bits a sample
    wave += "data";
    put(dataBytes, 4);
    // The cast keeps the bit pattern of negative samples: -1 is written as two bytes of 255.
    for (const double sample : samples) put(static_cast<std::uint16_t>(std::lround(sample * 32767)), 2);
    return wave;
}

}  // namespace

Samples Synthesise(const Sound& sound) {
    Samples mix;
    // Has the default seed, so the same sound bakes to the same samples each time.
    std::minstd_rand noise;
    for (const Voice& voice : sound.voices) {
        for (const Voice::Note& note : voice.notes) AddNote(mix, voice, note, noise);
    }
    // Returning here keeps the scale from dividing by 0 and TrimTail from an empty mix; BakeSound
    // reports it as an error.
    if (PeakOf(mix) == 0) return {};

    if (sound.reverb) AddReverb(mix, *sound.reverb);
    if (sound.loop) {
        mix = FoldIntoLoop(mix, *sound.loop);
    } else {
        TrimTail(mix);
    }
    // A peak of -20 dB means 0.1 of full scale.
    const double scale = std::pow(10, sound.peak / 20) / PeakOf(mix);
    for (double& sample : mix) sample *= scale;
    return mix;
}

void BakeSound(Job& job) {
    Engine::Field::ReadDocument(job.ReadDocument(job.Source()), [&](Engine::Field root) {
        const Samples samples = Synthesise(root.As<Sound>());
        if (samples.empty()) root.At("voices").Fail("they make no sound");
        job.Write(job.Stem() + ".wav", ToWave(samples));
    });
}

}  // namespace Bake

/*
 * Reads a sound's description into the structures that the synthesiser plays, checking ranges on
 * the way. Each Read takes one level of the document, and missing optional keys leave the defaults
 * in place. Voice::Read turns its length, melody and repeat into one flat list of notes. The
 * curves are sampled later through At, which relies on Read having stored at least one value.
 */
#include "bake/Sound.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Bake {
namespace {

using Engine::Field;

constexpr double LongestSeconds = 30;

double Number(const Field& field, double least, double most) {
    const auto value = field.As<double>();
    if (value < least || value > most) field.Fail(fmt::format("expected a number from {} to {}", least, most));
    return value;
}

// T can also be an optional, which stays empty when the key is missing.
template <class T>
void ReadNumber(const Field& fields, std::string_view key, T& value, double least, double most) {
    if (const auto field = fields.Find(key)) value = Number(*field, least, most);
}

// A single value counts as a list of one. Empty lists are refused because the curves need a value
// to hold.
std::vector<Field> OneOrMany(const Field& field) {
    const auto items = field.Value().is_array() ? field.Items() : std::vector{field};
    if (items.empty()) field.Fail("expected at least one value");
    return items;
}

std::vector<Field> Row(const Field& field, std::size_t least, std::size_t most, std::string_view form) {
    const auto items = field.Items();
    if (items.size() < least || items.size() > most) field.Fail(fmt::format("expected {}", form));
    return items;
}

double Hertz(const Field& field) {
    if (!field.Value().is_string()) return Number(field, 1, 20'000);

    constexpr std::string_view Scale = "C.D.EF.G.A.B";
    const auto name = field.As<std::string>();
    // A third character that isn't # or b leaves this at 0, and the length check below then
    // refuses the name.
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    if (name.size() != (accidental ? 3 : 2) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '9') {
        field.Fail(R"(expected hertz or a note such as "C#5")");
    }
    // The place of a letter in Scale is its semitones above C, and A is at 9. "C#5" gives 0 + 1 -
    // 9 + 12 = 4, so about 554 hertz.
    const int semitonesAboveA4 = static_cast<int>(Scale.find(name[0])) + accidental - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(semitonesAboveA4 / 12.0);
}

// Times add to the voice's own start and gains multiply with its gain. Pitches become ratios to
// the voice's first pitch, so a glide keeps its shape: if it starts at 440, a note at 880 plays
// all of it an octave up.
std::vector<Voice::Note> ReadMelody(const Field& melody, const Voice::Note& plain, double firstPitch) {
    std::vector<Voice::Note> notes;
    for (const Field& item : melody.Items()) {
        const auto row = Row(item, 2, 4, "[time, pitch, length, gain], of which the last two are optional");
        notes.push_back({
            .at = plain.at + Number(row[0], 0, LongestSeconds),
            .length = row.size() > 2 ? Number(row[2], 0.001, LongestSeconds) : plain.length,
            .transposition = Hertz(row[1]) / firstPitch,
            .gain = plain.gain * (row.size() > 3 ? Number(row[3], 0, 100) : 1),
        });
    }
    return notes;
}

std::vector<Voice::Note> Repeat(const std::vector<Voice::Note>& notes, const Field& repeat) {
    const auto count = static_cast<int>(Number(repeat.At("count"), 1, 1000));
    // The limit shrinks with the count, so that all turns start within LongestSeconds of the
    // first.
    const double every = Number(repeat.At("every"), 0, LongestSeconds / count);
    double semitones = 0;
    double gain = 1;
    ReadNumber(repeat, "semitones", semitones, -24, 24);
    ReadNumber(repeat, "gain", gain, 0, 2);

    std::vector<Voice::Note> repeated;
    for (int turn = 0; turn < count; ++turn) {
        for (Voice::Note note : notes) {
            note.at += turn * every;
            // The changes build up from turn to turn, and the first turn stays as written. With 12
            // semitones and a gain of 0.5, the third turn is at four times the pitch and a quarter
            // of the gain.
            note.transposition *= std::exp2(turn * semitones / 12);
            note.gain *= std::pow(gain, turn);
            repeated.push_back(note);
        }
    }
    return repeated;
}

}  // namespace

double SoundCurve::At(double progress) const {
    // Three values 0, 10 and 40 at 0.75 give place 1.5 and so 25. A single value is constant, and
    // the min below keeps progress 1 inside the list.
    const double place = progress * static_cast<double>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<double>(index));
}

void SoundCurve::Read(Field field) {
    values.clear();
    for (const Field& item : OneOrMany(field)) values.push_back(Number(item, 0, 100));
}

// Blending octaves makes the glide even to the ear: halfway from 220 to 880 is 440, not 550.
double PitchCurve::At(double progress) const {
    return std::exp2(octaves.At(progress));
}

void PitchCurve::Read(Field field) {
    octaves.values.clear();
    for (const Field& item : OneOrMany(field)) octaves.values.push_back(std::log2(Hertz(item)));
}

void Voice::Partial::Read(Field field) {
    const auto row = Row(field, 2, 3, "[ratio, gain, decay], of which the last is optional");
    ratio = Number(row[0], 0.01, 100);
    gain = Number(row[1], 0, 100);
    if (row.size() > 2) decay = Number(row[2], 0.0001, LongestSeconds);
}

void Voice::Filter::Read(Field fields) {
    fields("type", type);
    fields.Require("pitch", pitch);
    ReadNumber(fields, "q", q, 0.1, 100);
    ReadNumber(fields, "gain", gain, 0, 100);
}

void Voice::Wobble::Read(Field fields) {
    rate = Number(fields.At("rate"), 0, 1000);
    fields.Require("depth", depth);
}

void Voice::Read(Field fields) {
    fields("wave", wave);
    fields("pitch", pitch);
    fields("partials", partials);
    // Neither may be 0: a sound that starts or stops at once pops.
    ReadNumber(fields, "attack", attack, 0.0005, LongestSeconds);
    ReadNumber(fields, "release", release, 0.001, LongestSeconds);
    ReadNumber(fields, "decay", decay, 0.0001, LongestSeconds);
    fields("level", level);
    fields("vibrato", vibrato);
    fields("tremolo", tremolo);
    fields("growl", growl);
    fields("filters", filters);
    fields("formants", formants);

    // The note played when there is no melody, and otherwise the source of each melody note's
    // defaults.
    Note plain{.length = Number(fields.At("length"), 0.001, LongestSeconds)};
    ReadNumber(fields, "at", plain.at, 0, LongestSeconds);
    ReadNumber(fields, "gain", plain.gain, 0, 100);
    const auto melody = fields.Find("notes");
    // Needs `pitch` to have been read already, since the melody is measured against its start.
    notes = melody ? ReadMelody(*melody, plain, pitch.At(0)) : std::vector{plain};
    if (const auto repeat = fields.Find("repeat")) notes = Repeat(notes, *repeat);
}

void Reverb::Read(Field fields) {
    ReadNumber(fields, "mix", mix, 0, 1);
    ReadNumber(fields, "time", time, 0.05, 5);
}

void Sound::Read(Field fields) {
    fields.Require("voices", voices);
    // The upper limit keeps samples within about 0.7 of full scale, so they fit into 16 bits.
    ReadNumber(fields, "peak", peak, -60, -3.1);
    fields("reverb", reverb);
    ReadNumber(fields, "loop", loop, 0.01, LongestSeconds);
}

}  // namespace Bake

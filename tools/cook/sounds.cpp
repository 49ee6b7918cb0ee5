// Reads sound recipes (docs/sound.md) into scores and renders them.
#include <sstream>

#include "cook/kitchen.h"
#include "cook/synthesiser.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/random.h"

namespace quindle::cook {
namespace synth {
ENUM_NAMES(Wave, Sine, Triangle, Square, Saw, Noise);
ENUM_NAMES(Pass, All, Low, High, Band);
}  // namespace synth

namespace {

constexpr std::string_view kInstruments = "sounds/instruments";
// Change it together with the synthesiser, so that cached sounds are rendered again.
constexpr std::string_view kSynthesiserVersion = "synthesiser 1";
// FrequencyAt in the synthesiser turns this pitch into 440 Hz; pitches count semitones.
constexpr int kPlainPitch = 69;
constexpr int kOctave = 12;
// Split allows this many levels, the voice's own text included, and so stops a phrase that leads
// back to itself.
constexpr int kDeepestPhrase = 8;

using Words = std::vector<std::string>;

void ReadNumbers(const Json& json, std::initializer_list<float*> targets) {
    if (json.IsNull()) return;
    if (json.items().size() > targets.size()) throw ContentError("too many numbers in {}", json.Dump());
    // Numbers left out at the end keep their defaults: an "env" of [0.01, 0.2] sets attack and
    // decay, and leaves sustain and release alone.
    for (size_t i = 0; i < json.size(); ++i) *targets.begin()[i] = json[i].AsFloat();
}

synth::Instrument ReadInstrument(const Json& json) {
    synth::Instrument instrument;
    // The names bind by position, so they must follow the order in which Instrument declares its
    // members.
    auto& [wave, partials, envelope, glide, vibrato, tremolo, filter] = instrument;
    if (json.Has("wave")) wave = FromJson<synth::Wave>(json["wave"]);
    // At least one partial is made, so an instrument that lists none still sounds, with the
    // default values.
    partials.resize(std::max<size_t>(json["partials"].size(), 1));
    for (size_t i = 0; i < json["partials"].size(); ++i) {
        ReadNumbers(json["partials"][i], {&partials[i].ratio, &partials[i].gain, &partials[i].decay});
    }
    ReadNumbers(json["env"], {&envelope.attack, &envelope.decay, &envelope.sustain, &envelope.release});
    ReadNumbers(json["glide"], {&glide.from, &glide.to, &glide.time});
    ReadNumbers(json["vibrato"], {&vibrato.rate, &vibrato.depth});
    ReadNumbers(json["tremolo"], {&tremolo.rate, &tremolo.depth});
    // The list holds a pass, a first frequency, and then, if wanted, a last frequency and the
    // resonance.
    if (const Json* sweep = json.Find("filter")) {
        filter.pass = FromJson<synth::Pass>((*sweep)[0]);
        // Both ends start out equal, so a filter with a single frequency stands still.
        filter.from = filter.to = (*sweep)[1].AsFloat();
        ReadNumbers(Json::Array({sweep->items().begin() + 2, sweep->items().end()}), {&filter.to, &filter.resonance});
    }
    // The synthesiser divides by these values. Decay is not among them, since a decay of 0 stands
    // for no fading there.
    Require(std::min({envelope.attack, envelope.release, glide.time, filter.from, filter.to, filter.resonance}) > 0,
            "times, frequencies and resonance must be above 0");
    return instrument;
}

// Takes a letter and its sharp or flat off the front of the text, and gives semitones above C.
int TakeNoteName(std::string_view& text) {
    // The place in this text is the number of semitones: D is at 2, E at 4, F at 5 and B at 11.
    // The gaps are the black keys.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t letter = text.empty() ? text.npos : kScale.find(text.front());
    if (letter == text.npos) throw ContentError("\"{}\" is not a note", text);
    // "Bb" gives 11 - 1 = 10. The flat is a small b, so it cannot be taken for the note B.
    const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

struct Chord {
    int root = 0;
    int third = 4;

    static Chord Parse(std::string_view text, int octave) {
        // C in octave 4 is 0 + 5 * 12 = 60, and A is 69. "Am" leaves "m" in the text once the
        // letter is taken, which picks the minor third.
        const int root = TakeNoteName(text) + (octave + 1) * kOctave;
        Require(text.empty() || text == "m", "a chord is major (C) or minor (Cm)");
        return {root, text.empty() ? 4 : 3};
    }
};

std::vector<int> Pitches(const std::string& word, const Chord& chord) {
    constexpr int kFifth = 7;
    if (word == "x") return {kPlainPitch};
    if (word == "*") return {chord.root, chord.root + chord.third, chord.root + kFifth};
    // Over C major in octave 4, "3" is 60 + 4 = 64 and "8" is 72, while "*" above gives 60, 64 and
    // 67 together.
    const std::map<std::string, int> degrees = {{"1", 0}, {"3", chord.third}, {"5", kFifth}, {"8", kOctave}};
    if (degrees.contains(word)) return {chord.root + degrees.at(word)};

    std::vector<int> pitches;
    std::istringstream notes(word);
    for (std::string note; std::getline(notes, note, '+');) {
        std::string_view text = note;
        const int semitone = TakeNoteName(text);
        // Just one digit may be left after the name, so "C4+E4" gives 60 and 64, and both "C" and
        // "C10" are turned down.
        if (text.size() != 1 || !std::isdigit(text.front())) throw ContentError("\"{}\" has no octave", note);
        pitches.push_back(semitone + (text.front() - '0' + 1) * kOctave);
    }
    return pitches;
}

class RecipeReader {
public:
    // Keeps references to both arguments, which must outlive the reader. A tempo of 120 makes a
    // beat of 0.5 seconds.
    RecipeReader(const Json& recipe, const Json& instruments)
        : _recipe(recipe), _instruments(instruments), _beat(60 / recipe.Get("tempo", 60.0f)) {}

    synth::Score Read() {
        _recipe.AllowOnly({"tempo", "loop", "room", "peak", "phrases", "voices"});
        synth::Score score;
        score.loopLength = _recipe.Get("loop", 0.0f) * _beat;
        score.room = _recipe.Get("room", score.room);
        score.peakDecibels = _recipe.Get("peak", score.peakDecibels);
        Require(score.peakDecibels < 0, "a peak of 0 dB or more would clip");
        for (const Json& voice : _recipe["voices"].items()) {
            At(fmt::format("voice {}", score.voices.size()), [&] { score.voices.push_back(ReadVoice(voice)); });
        }
        return score;
    }

private:
    synth::Voice ReadVoice(const Json& own) {
        Json json = own.Has("use") ? _instruments[own["use"].AsString()] : Json::Record();
        Require(json.IsRecord(), "there is no such instrument");
        // The voice's own fields replace those of the instrument whole: an "env" with one number
        // does not inherit the other three.
        for (const auto& [key, value] : own.members()) json.Set(key, value);
        json.AllowOnly({"use", "wave", "partials", "env", "glide", "vibrato", "tremolo", "filter", "notes", "chords",
                        "octave", "transpose", "at", "step", "gate", "gain", "repeat", "scatter"});
        std::vector<synth::Note> notes = ReadNotes(json);
        Require(!notes.empty(), "it plays no note");
        return {ReadInstrument(json), json.Has("scatter") ? Scatter(notes, json["scatter"]) : notes};
    }

    std::vector<synth::Note> ReadNotes(const Json& json) const {
        const float step = json.Get("step", 1.0f) * _beat;
        const float gate = json.Get("gate", 1.0f);
        float time = json.Get("at", 0.0f) * _beat;
        Require(step > 0 && gate > 0 && time >= 0, "its times must be above 0");
        const Words pattern = Split(json["notes"]);
        const Words chords = json.Has("chords") ? Split(json["chords"]) : Words{"C"};

        std::vector<synth::Note> notes;
        size_t firstHeld = 0;
        // Each round plays the full pattern over one chord. The chords "C Am" with a repeat of 2
        // make four rounds: C, Am, C, Am.
        for (size_t round = 0; round < chords.size() * json.Get("repeat", 1); ++round) {
            const Chord chord = Chord::Parse(chords[round % chords.size()], json.Get("octave", 4));
            for (const std::string& word : pattern) {
                // A "-" keeps the old mark, so the next line lengthens the notes struck last. Any
                // other word moves the mark to the end, where that line finds nothing; after a "."
                // a hold is thus silent too. With a step of 0.5 and a gate of 0.5, "C4 -" lasts
                // 0.25 + 0.5 = 0.75 seconds. The mark outlives the round, so a pattern that begins
                // with "-" holds the chord before.
                if (word != "-") firstHeld = notes.size();
                for (size_t i = firstHeld; i < notes.size(); ++i) notes[i].length += step;
                for (int pitch : word == "-" || word == "." ? std::vector<int>() : Pitches(word, chord)) {
                    notes.push_back({time, step * gate, static_cast<float>(pitch + json.Get("transpose", 0)),
                                     json.Get("gain", 1.0f)});
                }
                // Rests and holds take up their step as well, and the gate shortens only the note.
                time += step;
            }
        }
        return notes;
    }

    // Copies of a phrase at random times, pitches and strengths.
    std::vector<synth::Note> Scatter(const std::vector<synth::Note>& phrase, const Json& json) {
        std::vector<synth::Note> notes;
        for (int copy = 0; copy < json[0].AsInt(); ++copy) {
            // The list gives the number of copies, the spread in beats and the spread in
            // semitones. One draw serves a whole copy, so the phrase keeps its inner rhythm and
            // intervals. The unshifted phrase is not added.
            const float later = _chance.Value() * json[1].AsFloat() * _beat;
            const float higher = _chance.Range(-1.0f, 1.0f) * json[2].AsFloat();
            const float gain = _chance.Range(0.4f, 1.0f);
            for (const synth::Note& note : phrase) {
                notes.push_back({note.start + later, note.length, note.pitch + higher, note.gain * gain});
            }
        }
        return notes;
    }

    // The words of a text or a list of texts, without bar lines and with each "@phrase" written out.
    Words Split(const Json& json, int depth = 0) const {
        Require(depth < kDeepestPhrase, "a phrase contains itself");
        Words words;
        for (const Json& line : json.IsArray() ? json.items() : Json::Items{json}) {
            std::istringstream text(line.AsString());
            for (std::string word; text >> word;) {
                if (word.starts_with('@')) {
                    // The name is looked up without its "@", and its words are put in its place.
                    // If "riff" is "E4 -", then "C4 @riff" becomes "C4 E4 -".
                    const Words phrase = At(word, [&] { return Split(_recipe["phrases"][word.substr(1)], depth + 1); });
                    words.insert(words.end(), phrase.begin(), phrase.end());
                } else if (word != "|") {
                    words.push_back(word);
                }
            }
        }
        return words;
    }

    const Json& _recipe;
    const Json& _instruments;
    float _beat;
    // One stream serves the whole recipe, so a scattered voice changes the draws of those after
    // it.
    RandomStream _chance;
};

void CookSound(const Source& source, Kitchen& kitchen) {
    // The instruments lie under a prefix cooked here, but they are no sound and make no asset.
    if (source.name == kInstruments) return;
    const std::string& instruments = kitchen.SourceNamed(kInstruments).text;
    const auto render = [&] {
        const synth::Score score = RecipeReader(Json::Parse(source.text), Json::Parse(instruments)).Read();
        return SoundClip::Encode(synth::Render(score), synth::kSampleRate);
    };
    // All that shapes the sound is in the key, so a change to any instrument renders every sound
    // again. A recipe that throws leaves nothing in the cache.
    kitchen.Output(source.name,
                   kitchen.Cached(fmt::format("{}{}{}", kSynthesiserVersion, instruments, source.text), render));
}

REGISTER_COOKER("sounds/", CookSound);
REGISTER_COOKER("resources/Sound/", CookSound);

}  // namespace
}  // namespace quindle::cook

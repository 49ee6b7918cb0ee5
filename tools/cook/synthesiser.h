// The small synthesiser that renders the game's sounds from recipes (docs/sound.md).
#pragma once

#include <vector>

namespace quindle::cook::synth {

constexpr int kSampleRate = 32000;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Pass { All, Low, High, Band };

// One oscillator of an instrument, at a multiple of the note's frequency. A decay of 0 never fades.
struct Partial {
    float ratio = 1;
    float gain = 1;
    float decay = 0;
};

// Times are seconds; a decay is the time to fade by 40 dB.
struct Instrument {
    Wave wave = Wave::Sine;
    std::vector<Partial> partials{{}};
    struct {
        float attack = 0.004f, decay = 0.3f, sustain = 0, release = 0.05f;
    } envelope;
    struct {
        float from = 0, to = 0, time = 1;  // Semitones off the note.
    } glide;
    struct {
        float rate = 0, depth = 0;
    } vibrato, tremolo;
    // The cut-off sweeps over the length of the note.
    struct {
        Pass pass = Pass::All;
        float from = 1000, to = 1000, resonance = 0.7f;
    } filter;
};

struct Note {
    float start = 0;
    float length = 0;
    float pitch = 69;  // Semitones; 69 is the A of 440 Hz.
    float gain = 1;
};

struct Voice {
    Instrument instrument;
    std::vector<Note> notes;
};

struct Score {
    std::vector<Voice> voices;
    // When above 0, whatever sounds past this time wraps round to the start, so that the loop has no seam.
    float loopLength = 0;
    float room = 0;  // Share of reverberation.
    float peakDecibels = -6;
};

// Mono samples whose loudest is exactly at the score's peak. The same score always gives the same samples.
std::vector<float> Render(const Score& score);

}  // namespace quindle::cook::synth

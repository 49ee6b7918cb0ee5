/*
 * Renders a score into samples. Render lets AddNote add each note to one growing mix, then adds
 * the room, folds what passes the end of a loop back onto its start, and at last scales the whole
 * to the wished peak. That order matters: the echoes must exist before they are folded, and the
 * peak is known only when nothing more is added. The notes share one random generator with its
 * default seed, so the same score gives the same noise each time.
 */
#include "cook/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quindle::cook::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
// Stays below half the sample rate, where tones would fold back as false ones and the tangent in
// Tune would grow without bound.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr float kRoomTail = 1.0f;
constexpr float kSilence = 0.002f;  // Of the peak: quieter endings are cut off.
// Pitch and cut-off move slowly enough to be worked out once per block.
constexpr size_t kControlBlock = 16;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// What a level is multiplied by each sample to lose 40 dB in `decay` seconds.
float FadePerSample(float decay) {
    // 40 dB is a factor of 0.01, which is reached after decay seconds of multiplying. A decay of 0
    // gives 1, so the level never falls.
    return decay > 0 ? std::pow(0.01f, kSampleTime / decay) : 1;
}

// Rounds off the jump of a saw or square wave, which would otherwise whistle at high notes.
float SmoothJump(float phase, float step) {
    // At phase 0 this is -1, which lifts the saw from -1 to 0; just before phase 1 it is nearly 1
    // and brings the saw down to 0. The two sides of the jump so meet in the middle.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Oscillate(Wave wave, float phase, float step, std::minstd_rand& chance) {
    const auto saw = [step](float at) { return 2 * at - 1 - SmoothJump(at, step); };
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase * kTurn);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Square:
            // Two saws half a turn apart leave a square: at phase 0.25 it is -0.5 - 0.5 = -1, and
            // at 0.75 it is 1. Both of its jumps are smoothed by the saws.
            return saw(phase) - saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f);
        case Wave::Saw:
            return saw(phase);
        case Wave::Noise:
            break;
    }
    return static_cast<float>(chance()) * (2.0f / static_cast<float>(std::minstd_rand::max())) - 1;
}

// A state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    void Tune(float frequency, float resonance) {
        // Only the factors change here. The running state stays, so the cut-off can move in the
        // middle of a note without a click.
        _gain = std::tan(kTurn / 2 * std::min(frequency, kHighestFrequency) * kSampleTime);
        _damping = 1 / resonance;
    }

    float Process(Pass pass, float input) {
        if (pass == Pass::All) return input;
        const float band = (_band + _gain * (input - _low)) / (1 + _gain * (_gain + _damping));
        const float low = _low + _gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        if (pass == Pass::Low) return low;
        // Band is scaled by the damping so that its centre passes at the same level whatever the
        // resonance. High is what remains of the input without the other two.
        return pass == Pass::Band ? band * _damping : input - _damping * band - low;
    }

private:
    float _gain = 0, _damping = 1, _band = 0, _low = 0;
};

float FrequencyAt(const Instrument& instrument, const Note& note, float time) {
    const auto& glide = instrument.glide;
    // Glide and vibrato are offsets in semitones on top of the note's pitch, and the glide holds
    // its end value once its time is over.
    const float pitch = note.pitch + std::lerp(glide.from, glide.to, std::min(time / glide.time, 1.0f)) +
                        instrument.vibrato.depth * std::sin(time * instrument.vibrato.rate * kTurn);
    // Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
    return 440 * std::exp2((pitch - 69) / 12);
}

// The envelope without its decay, which the caller keeps as a running product.
float GateAt(const Instrument& instrument, const Note& note, float time) {
    const float rise = std::min(time / instrument.envelope.attack, 1.0f);
    // Stays 1 until the note's length has passed, then falls in a straight line to 0 over the
    // release.
    const float fall = std::clamp(1 - (time - note.length) / instrument.envelope.release, 0.0f, 1.0f);
    if (instrument.tremolo.depth == 0) return rise * fall;
    // A depth of 0.5 swings the level between 1 and 0.5, starting from the top.
    return rise * fall * (1 - instrument.tremolo.depth * (1 - std::cos(time * instrument.tremolo.rate * kTurn)) / 2);
}

void AddNote(const Instrument& instrument, const Note& note, std::minstd_rand& chance, std::vector<float>& mix) {
    struct Oscillator {
        float ratio, level, fade, phase = 0;
    };
    std::vector<Oscillator> oscillators;
    for (const Partial& partial : instrument.partials) {
        oscillators.push_back({partial.ratio, partial.gain, FadePerSample(partial.decay)});
    }
    const auto& envelope = instrument.envelope;
    const auto& sweep = instrument.filter;
    const size_t first = SampleCount(note.start);
    // The release sounds after the note's length, so it needs samples of its own.
    const size_t count = SampleCount(note.length + envelope.release);
    mix.resize(std::max(mix.size(), first + count));

    const float fade = FadePerSample(envelope.decay);
    float decayed = 1;
    float frequency = 0;
    Filter filter;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        // The first sample is also the start of a block, so pitch and filter are set before they
        // are used.
        if (i % kControlBlock == 0) {
            frequency = FrequencyAt(instrument, note, time);
            // The sweep moves by equal ratios, as pitch is heard: from 200 to 800 Hz it is at 400
            // halfway. It ends with the note's length and holds through the release.
            filter.Tune(sweep.from * std::pow(sweep.to / sweep.from, std::min(time / note.length, 1.0f)),
                        sweep.resonance);
        }
        float sample = 0;
        for (Oscillator& oscillator : oscillators) {
            // Too high a partial is left out rather than folded back as a false tone. Its phase
            // and level wait meanwhile.
            if (frequency * oscillator.ratio > kHighestFrequency) continue;
            const float step = frequency * oscillator.ratio * kSampleTime;
            sample += oscillator.level * Oscillate(instrument.wave, oscillator.phase, step, chance);
            // Keeps the phase between 0 and 1: 0.9 with a step of 0.2 becomes 0.1.
            oscillator.phase += step - std::floor(oscillator.phase + step);
            oscillator.level *= oscillator.fade;
        }
        // The fall starts only after the attack. It runs from 1 towards 0, which the next line
        // maps from full level to sustain: 0.5 with a sustain of 0.4 gives 0.7.
        if (time > envelope.attack) decayed *= fade;
        const float level = note.gain * GateAt(instrument, note, time) * std::lerp(envelope.sustain, 1.0f, decayed);
        mix[first + i] += level * filter.Process(sweep.pass, sample);
    }
}

// Damped echoes of unrelated lengths, which blur into a small bright room.
void AddRoom(float share, std::vector<float>& mix) {
    constexpr float kEchoTimes[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f};
    constexpr float kDamping = 0.35f;
    mix.resize(mix.size() + SampleCount(kRoomTail));
    // The echo lines are fed from this copy, as mix already holds the output of the lines before.
    const std::vector<float> dry = mix;
    for (float echoTime : kEchoTimes) {
        // Sets the loss per trip so that each line has dropped by 60 dB after kRoomTail, whatever
        // its length. The shortest keeps about 0.81 per trip.
        const float feedback = std::pow(0.001f, echoTime / kRoomTail);
        std::vector<float> line(SampleCount(echoTime));
        float damped = 0;
        for (size_t i = 0; i < mix.size(); ++i) {
            float& echo = line[i % line.size()];
            mix[i] += echo * share / 3;
            damped = std::lerp(echo, damped, kDamping);
            // Written last, because the same slot is the echo that was just read and comes round
            // again one line length later.
            echo = dry[i] + damped * feedback;
        }
    }
}

void WrapRound(size_t length, std::vector<float>& mix) {
    // With a length of 100, sample 250 is added to sample 50. A mix shorter than the loop is only
    // filled up with silence.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

}  // namespace

std::vector<float> Render(const Score& score) {
    std::vector<float> mix;
    std::minstd_rand chance;
    for (const Voice& voice : score.voices) {
        for (const Note& note : voice.notes) AddNote(voice.instrument, note, chance, mix);
    }
    if (score.room > 0) AddRoom(score.room, mix);
    if (score.loopLength > 0) WrapRound(SampleCount(score.loopLength), mix);

    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    // Silence cannot be scaled to a peak. Leaving here also keeps back() below from an empty mix,
    // and with a peak above 0 the trimming stops at the loudest sample at the latest.
    if (peak == 0) return mix;
    while (score.loopLength <= 0 && std::abs(mix.back()) < peak * kSilence) mix.pop_back();
    // A peak of -6 dB makes the loudest sample about 0.5.
    const float gain = std::pow(10.0f, score.peakDecibels / 20) / peak;
    for (float& sample : mix) sample *= gain;
    return mix;
}

}  // namespace quindle::cook::synth

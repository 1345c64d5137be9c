/*
 * Per-sample synthesis at RATE samples a second. Each oscillator keeps a phase in [0, 1) that
 * Advance moves by hz / RATE. Saw and Pulse then smooth their jumps with PolyBlep, using the step_
 * that this same Advance call stored. The filter carries two state values from sample to sample,
 * while the envelope and Decay are pure functions of time.
 */
#include "tools/music/Dsp.h"

#include <algorithm>
#include <cmath>

namespace music {

double MidiToHz(double note) {
    // Equal temperament with note 69 at 440 Hz; note 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state divided by 2^31 lies in [0, 2), so the result lies in [-1, 1).
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

namespace {
// Correction that smooths a unit step at phase 0 over one sample either side.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        // Just after the jump the correction runs from -1 at t = 0 to 0 at t = dt. Just before it,
        // the correction rises from 0 to +1 as t reaches 1.
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
} // namespace

double Oscillator::Advance(double hz) {
    step_ = hz / RATE;
    const double current = phase_;
    phase_ += step_;
    // A single subtraction keeps the phase in [0, 1) only while hz stays below RATE.
    if (phase_ >= 1.0)
        phase_ -= 1.0;
    return current;
}

double Oscillator::Saw(double hz) {
    const double t = Advance(hz);
    // The naive saw drops from +1 to -1 at the wrap, and the correction smooths that edge.
    return 2.0 * t - 1.0 - PolyBlep(t, step_);
}

double Oscillator::Pulse(double hz, double width) {
    const double t = Advance(hz);
    double shifted = t + (1.0 - width);
    if (shifted >= 1.0)
        shifted -= 1.0;
    // The naive pulse averages 2 * width - 1; take that off so it has no DC.
    const double naive = t < width ? 2.0 - 2.0 * width : -2.0 * width;
    // The shifted phase is zero where t reaches width, so the second correction smooths the
    // falling edge there. With width 0.25 the levels are 1.5 and -0.5, which average to 0.
    return naive + PolyBlep(t, step_) - PolyBlep(shifted, step_);
}

double Oscillator::Sine(double hz) {
    return std::sin(2.0 * PI * Advance(hz));
}

Svf::Out Svf::Process(double in, double cutoffHz, double q) {
    // The cutoff is capped at 0.45 * RATE (19845 Hz), which keeps the tan argument below pi / 2.
    const double g = std::tan(PI * std::min(cutoffHz, 0.45 * RATE) / RATE);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, in - k * v1 - v2};
}

double Adsr::Level(double t, double gate) const {
    auto held = [this](double s) {
        if (s < attack)
            return s / attack;
        s -= attack;
        if (s < decay)
            return 1.0 - (1.0 - sustain) * (s / decay);
        return sustain;
    };
    if (t < 0.0)
        return 0.0;
    if (t < gate)
        return held(t);
    const double r = (t - gate) / release;
    // Release fades along (1 - r)^2 from whatever level the note held when the gate closed, even
    // if the attack never finished, and reaches 0 after release seconds.
    return r >= 1.0 ? 0.0 : held(gate) * (1.0 - r) * (1.0 - r);
}

double Decay(double t, double t60) {
    // At t = t60 this gives about 1/1000.
    return std::exp(-6.907755278982137 * t / t60);
}

} // namespace music

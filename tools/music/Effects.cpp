/*
 * Stereo delay and reverb, processed one frame at a time. Each takes the left and right samples by
 * reference and replaces them with the wet signal only. Each keeps circular buffers whose
 * positions advance one frame per call. The reverb feeds the mono sum through six parallel damped
 * combs and then four all-passes in series, with the right channel's lines STEREO_SPREAD frames
 * longer so the two sides differ.
 */
#include "tools/music/Effects.h"

namespace music {

PingPongDelay::PingPongDelay(size_t frames, double feedback)
    : left_(frames, 0.0), right_(frames, 0.0), feedback_(feedback) {}

void PingPongDelay::Process(double& left, double& right) {
    const double echoLeft = left_[at_];
    const double echoRight = right_[at_];
    // Mono in, crossing over on every repeat.
    left_[at_] = 0.5 * (left + right) + echoRight * feedback_;
    // An input written to the left line returns on the left after the buffer length. It is then
    // written to the right line scaled by feedback, so each repeat alternates sides and shrinks by
    // the same factor.
    right_[at_] = echoLeft * feedback_;
    at_ = (at_ + 1) % left_.size();
    left = echoLeft;
    right = echoRight;
}

namespace {
constexpr double COMB_FEEDBACK = 0.82;
constexpr double DAMPING = 0.25;
constexpr size_t COMB_FRAMES[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr size_t ALL_PASS_FRAMES[] = {556, 441, 341, 225};
constexpr size_t STEREO_SPREAD = 23;
} // namespace

double Reverb::Comb::Process(double in) {
    const double out = line[at];
    // One-pole low-pass on the recirculated signal: a larger DAMPING smooths it more, so the tail
    // loses treble faster.
    store = out * (1.0 - DAMPING) + store * DAMPING;
    line[at] = in + store * COMB_FEEDBACK;
    at = (at + 1) % line.size();
    return out;
}

double Reverb::AllPass::Process(double in) {
    const double delayed = line[at];
    line[at] = in + delayed * 0.5;
    at = (at + 1) % line.size();
    // The delayed signal minus the input; with the 0.5 written back, each all-pass spreads the
    // comb output in time.
    return delayed - in;
}

double Reverb::Channel::Process(double in) {
    double sum = 0.0;
    for (Comb& comb : combs)
        sum += comb.Process(in);
    for (AllPass& pass : allPasses)
        sum = pass.Process(sum);
    return sum;
}

Reverb::Reverb() {
    for (size_t frames : COMB_FRAMES) {
        left_.combs.push_back({std::vector<double>(frames, 0.0)});
        right_.combs.push_back({std::vector<double>(frames + STEREO_SPREAD, 0.0)});
    }
    for (size_t frames : ALL_PASS_FRAMES) {
        left_.allPasses.push_back({std::vector<double>(frames, 0.0)});
        right_.allPasses.push_back({std::vector<double>(frames + STEREO_SPREAD, 0.0)});
    }
}

void Reverb::Process(double& left, double& right) {
    const double in = 0.5 * (left + right);
    left = left_.Process(in);
    right = right_.Process(in);
}

} // namespace music

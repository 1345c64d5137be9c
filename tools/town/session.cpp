/*
 * Drives the game frame by frame and records what each frame achieved. Session resets the game in
 * its constructor and releases it in its destructor, and it cannot be copied. Frame issues one
 * frame's codes and updates the pickups, bounces, thresholds and trail; Finish adds the summary of
 * unreported refusals and the final weight, then returns the Outcome. PlayTown feeds it frames
 * from a Planner up to MAX_FRAMES, and ReplayRoute feeds it a recorded route.
 */
#include "tools/town/session.h"

#include "tools/town/planner.h"

#include <cmath>

namespace {

// The planner gives up after this many frames; the shipped town takes some
// 14000, and crossing the whole town under 1500.
constexpr int MAX_FRAMES = 500000;
// Refused steps of a replayed route reported one by one; the rest are counted.
constexpr int REFUSED_REPORT_LIMIT = 10;

class Session {
  public:
    Session(const std::vector<PropRecord>& records, const std::vector<float>& thresholds)
        : Records(records) {
        ResetGame(records);
        // Zero marks a record as not yet taken.
        Result.TakenOn.assign(records.size(), 0);
        for (float t : thresholds)
            Result.Passed.push_back({t, 0});
    }
    ~Session() { ReleaseGame(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Issues one frame's codes, each step only if the town bounds allow it,
    // and notes the bounces, the pickups and the thresholds passed.
    void Frame(const std::vector<int>& codes) {
        // Frames are numbered from 1, so 0 stays free to mean never.
        const int frame = ++Result.Frames;
        for (int code : codes) {
            // A refused step is not issued at all, so it never counts as a bounce.
            if (IsStep(code) && !StepInTown(code)) {
                // Only the first ten refusals are reported; with 13, Finish adds "3 more steps are
                // not taken".
                if (++Refused <= REFUSED_REPORT_LIMIT)
                    Result.Problems.push_back({-1, "frame " + std::to_string(frame) + ": step " +
                                                       std::to_string(code) +
                                                       " would leave the town and is not taken"});
                continue;
            }
            const BallPose before = Ball();
            Issue(code);
            const BallPose after = Ball();
            // A step that moves the ball less than 0.5 units in the x–n plane counts as a bounce.
            if (IsStep(code) && std::hypot(after.X - before.X, after.N - before.N) < 0.5f)
                ++Result.Bounces;
        }
        // Checked after all of the frame's codes, so a record is dated by the first frame that
        // ends with it no longer standing.
        for (size_t i = 0; i < Records.size(); ++i)
            if (!Result.TakenOn[i] && !Standing(Records[i].Index))
                Result.TakenOn[i] = frame;
        // Each threshold gets the first frame whose ending weight reaches it.
        for (auto& [threshold, on] : Result.Passed)
            if (!on && Weight() >= threshold)
                on = frame;
        Result.Trail.push_back(Ball());
    }

    Outcome Finish() {
        if (Refused > REFUSED_REPORT_LIMIT)
            Result.Problems.push_back(
                {-1, std::to_string(Refused - REFUSED_REPORT_LIMIT) + " more steps are not taken"});
        Result.FinalWeight = Weight();
        return Result;
    }

  private:
    // A reference, so the caller's records must outlive the Session.
    const std::vector<PropRecord>& Records;
    Outcome Result;
    int Refused = 0;
};

} // namespace

Outcome PlayTown(const std::vector<PropRecord>& records, const std::vector<TypeRule>& rules,
                 const std::vector<float>& thresholds, Route& route) {
    Session session(records, thresholds);
    Planner planner(records, rules, thresholds);
    route.clear();
    std::vector<int> codes;
    while (planner.NextFrame(codes)) {
        // Checked before the frame is played, so the route holds at most MAX_FRAMES frames and the
        // planner's next frame is dropped.
        if (static_cast<int>(route.size()) == MAX_FRAMES) {
            Outcome cut = session.Finish();
            cut.Problems.push_back(
                {-1, "the planner gave up after " + std::to_string(MAX_FRAMES) + " frames"});
            return cut;
        }
        session.Frame(codes);
        route.push_back(codes);
    }
    return session.Finish();
}

Outcome ReplayRoute(const std::vector<PropRecord>& records, const std::vector<float>& thresholds,
                    const Route& route) {
    // No frame cap here; the route's length bounds the run.
    Session session(records, thresholds);
    for (const std::vector<int>& codes : route)
        session.Frame(codes);
    return session.Finish();
}

/*
 * Collects every problem found in a town's prop records into one list of Problem entries, each
 * tagged with a record's Index or with -1 for a town-wide fault. ValidateProps runs CheckRecord on
 * each record, then tests each pair of heavy props for narrow lanes, then runs CheckFarthest, then
 * weighs the supply from WeightSupply against each threshold. CheckFarthest and WeightSupply both
 * take their levels from ThresholdsInUse, so only positive, finite thresholds set what they
 * compare. Checks keep running after a problem, so one record can appear several times.
 */
#include "tools/town/validate.h"

#include "tools/town/footprint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// One step of the ball: a heavy prop this close to the start would be touched
// by the very first step or sit on the start itself.
constexpr float START_REACH = 1;
// The narrowest lane between two heavy props that the ball may roll through
// without scraping both at once.
constexpr float MIN_PASSAGE = 3;

std::string Units(float v) {
    char text[32];
    // %g keeps whole values short, so 3 prints as 3 and 2.5 as 2.5.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

bool Heavy(const PropRecord& r, const std::vector<TypeRule>& rules) {
    return RuleOf(rules, r.TexID).Threshold > 0;
}

void CheckRecord(const PropRecord& r, const std::vector<TypeRule>& rules,
                 std::vector<Problem>& out) {
    const std::string who = Describe(r, rules);
    // Every message starts with the record's description and carries its Index.
    auto report = [&](const std::string& text) { out.push_back({r.Index, who + ": " + text}); };
    const TypeRule& rule = RuleOf(rules, r.TexID);
    // An Increment of zero or less marks a type that is not a town prop. The other checks still
    // run.
    if (rule.Increment <= 0)
        report("type " + std::to_string(r.TexID) + " is not a town prop");
    const float values[] = {r.PosX, r.PosY, r.PosZ, r.Depth, r.Width, r.Height};
    if (!std::all_of(std::begin(values), std::end(values),
                     [](float v) { return std::isfinite(v); })) {
        report("holds a number that is not finite");
        // The size, ground, bounds and start tests below would compare against NaN or infinity, so
        // they are skipped.
        return;
    }
    if (r.Depth < 0 || r.Width < 0 || r.Height < 0)
        report("has a negative size");
    if (r.Depth == 0 && r.Width == 0)
        report("has neither width nor depth");
    if (r.PosY != 0)
        report("does not stand on the ground (PosY " + Units(r.PosY) + ")");
    const Footprint f = FootprintOf(r);
    // Bounds are tested on the footprint, not the position. X must stay within plus or minus
    // TOWN_HALF_WIDTH, and N within 0 to TOWN_DEPTH.
    if (f.X0 < -TOWN_HALF_WIDTH || f.X1 > TOWN_HALF_WIDTH || f.N0 < 0 || f.N1 > TOWN_DEPTH)
        report("stands outside the town");
    // The footprint is grown by the contact margin plus one step. If the point (0, 0) then falls
    // inside it, the first step would touch the prop.
    if (rule.Threshold > 0 && f.Grown(CONTACT_MARGIN + START_REACH).Holds(0, 0))
        report("needs weight " + Units(rule.Threshold) + " and stands within reach of the start");
}

// The props that need the most weight close the town: whatever stands farther
// in would be left for after them.
void CheckFarthest(const std::vector<PropRecord>& records, const std::vector<TypeRule>& rules,
                   std::vector<Problem>& out) {
    const std::vector<float> thresholds = ThresholdsInUse(records, rules);
    if (thresholds.empty())
        return;
    const float last = thresholds.back();
    // At least one record carries the largest threshold, so this start value is always replaced.
    float end = -std::numeric_limits<float>::infinity();
    for (const PropRecord& r : records)
        if (RuleOf(rules, r.TexID).Threshold == last)
            end = std::max(end, FootprintOf(r).N1);
    for (const PropRecord& r : records) {
        const float n = FootprintOf(r).N1;
        // With last 10 and end 40, a threshold-5 prop reaching depth 42 is reported.
        if (RuleOf(rules, r.TexID).Threshold < last && n > end)
            out.push_back({r.Index, Describe(r, rules) + ": stands farther in (depth " + Units(n) +
                                        ") than the props that need weight " + Units(last) +
                                        " (depth " + Units(end) + ")"});
    }
}

} // namespace

std::vector<Problem> ValidateProps(const std::vector<PropRecord>& records,
                                   const std::vector<TypeRule>& rules, float margin) {
    std::vector<Problem> out;
    for (const PropRecord& r : records)
        CheckRecord(r, rules, out);
    // Each unordered pair is compared once, and the problem is filed under the first record's
    // Index.
    for (size_t i = 0; i < records.size(); ++i) {
        if (!Heavy(records[i], rules))
            continue;
        const Footprint a = FootprintOf(records[i]);
        for (size_t j = i + 1; j < records.size(); ++j) {
            if (!Heavy(records[j], rules))
                continue;
            // The contact margin is taken off both sides, leaving only the width the ball can use.
            const float lane = GapBetween(a, FootprintOf(records[j])) - 2 * CONTACT_MARGIN;
            // A lane of zero or less, where the props meet or overlap, is not reported.
            if (lane > 0 && lane < MIN_PASSAGE)
                out.push_back({records[i].Index,
                               Describe(records[i], rules) + " and " + Describe(records[j], rules) +
                                   " leave a lane of only " + Units(lane) + " between them"});
        }
    }
    CheckFarthest(records, rules, out);
    for (const Supply& s : WeightSupply(records, rules)) {
        // With margin 0.25 and threshold 8, the lighter props must weigh at least 10.
        const float needed = s.Threshold * (1 + margin);
        if (s.Available < needed)
            out.push_back({-1, "the props lighter than " + Units(s.Threshold) + " weigh only " +
                                   Units(s.Available) + " together" +
                                   (margin > 0 ? ", short of " + Units(needed) + " with the margin"
                                               : std::string())});
    }
    return out;
}

std::vector<float> ThresholdsInUse(const std::vector<PropRecord>& records,
                                   const std::vector<TypeRule>& rules) {
    std::vector<float> out;
    for (const PropRecord& r : records) {
        float t = RuleOf(rules, r.TexID).Threshold;
        if (t > 0 && std::isfinite(t) && std::find(out.begin(), out.end(), t) == out.end())
            out.push_back(t);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Supply> WeightSupply(const std::vector<PropRecord>& records,
                                 const std::vector<TypeRule>& rules) {
    std::vector<Supply> out;
    for (float t : ThresholdsInUse(records, rules)) {
        float sum = 0;
        // Only strictly lower thresholds count, including props needing no weight. Props at the
        // threshold itself do not help reach it.
        for (const PropRecord& r : records)
            if (RuleOf(rules, r.TexID).Threshold < t)
                sum += RuleOf(rules, r.TexID).Increment;
        out.push_back({t, sum});
    }
    return out;
}

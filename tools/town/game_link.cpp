/*
 * Wraps the game's global records (the object table, camera, ball) and their managers in plain
 * functions for the town checker. ResetGame must run first: it empties every slot, places the
 * given records, then resets camera and ball, and the other calls read or drive that shared state.
 * Ball turns the camera's position into ball coordinates.
 */
#include "tools/town/game_link.h"

#include "ball/CPelegesoMgr.h"
#include "ball/pelegeso.h"
#include "camera/CCameraMgr.h"
#include "camera/camera.h"
#include "props/CObjectsMgr.h"
#include "props/PropTypes.h"

namespace {

// Types a record is checked against: the town props and the title letters,
// with a few on either side.
constexpr int RULED_TYPES = 64;

} // namespace

std::vector<TypeRule> ReadTypeRules() {
    // Types with no row in the table keep threshold 0, increment 0 and an empty name.
    std::vector<TypeRule> rules(RULED_TYPES, TypeRule{0, 0, ""});
    for (int type = 0; type < RULED_TYPES; ++type)
        if (const PropType* row = FindPropType(type))
            rules[type] = {row->WeightNeeded, row->WeightAdded, row->Name};
    return rules;
}

const TypeRule& RuleOf(const std::vector<TypeRule>& rules, int type) {
    static const TypeRule none{0, 0, ""};
    // Any type outside the table, negative ones included, gets this static empty rule, which can
    // be returned by reference because it outlives the call.
    return type >= 0 && type < static_cast<int>(rules.size()) ? rules[type] : none;
}

std::string Describe(const PropRecord& r, const std::vector<TypeRule>& rules) {
    const std::string& name = RuleOf(rules, r.TexID).Name;
    // A type without a name falls back to its number, e.g. "record 7 (type 70)" when type 70 lies
    // beyond RULED_TYPES.
    return "record " + std::to_string(r.Index) + " (" +
           (name.empty() ? "type " + std::to_string(r.TexID) : name) + ")";
}

void ResetGame(const std::vector<PropRecord>& records) {
    // Emptying every slot first means slots no record names hold nothing from an earlier reset.
    for (structObjects& slot : TheObjects)
        slot = structObjects{};
    for (const PropRecord& r : records)
        ObjectsMgr->SetObject(r.Index, r.TexID, r.PosX, r.PosY, r.PosZ, r.Depth, r.Width, r.Height);
    CameraMgr->InitCamera();
    PelegesoMgr->InitPelegeso();
}

void ReleaseGame() {
    PelegesoMgr->KillWindow();
}

bool StepInTown(int code) {
    return CameraMgr->StepInTown(code);
}

void Issue(int code) {
    CameraMgr->MoveDirection(code);
}

BallPose Ball() {
    // The camera sits at the negated ball position, so x is negated while N takes the camera's z
    // as it stands.
    return {-TheCamera.PosX, TheCamera.PosZ, TheCamera.RotX};
}

float Weight() {
    return ThePelegeso.Weight;
}

bool Standing(int slot) {
    return TheObjects[slot].InWorld != 0;
}

bool Takeable(int type) {
    return ObjectsMgr->isBigEnough(type);
}

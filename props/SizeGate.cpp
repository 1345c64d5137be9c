/*
 * Compares the ball's weight against the weight a prop type needs.
 */
#include "props/CObjectsMgr.h"

#include "ball/pelegeso.h"
#include "props/PropTypes.h"

bool CObjectsMgr::isBigEnough(int ID) {
    const PropType* type = FindPropType(ID);
    // A type with no row counts as needing 0, so any ball passes.
    const float threshold = type ? type->WeightNeeded : 0.0f;
    return threshold == 0.0f || ThePelegeso.Weight >= threshold;
}

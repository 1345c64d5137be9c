/*
 * Adds a found prop type's WeightAdded to ThePelegeso; unfound ones add nothing.
 */
#include "ball/CPelegesoMgr.h"

#include "ball/pelegeso.h"
#include "props/PropTypes.h"

void CPelegesoMgr::AddWeight(int TexID) {
    if (const PropType* type = FindPropType(TexID))
        ThePelegeso.Weight += type->WeightAdded;
}

/*
 * Sets LastItemName from LastItem's prop type; an unknown item leaves it unchanged.
 */
#include "hud/CHud.h"

#include "props/PropTypes.h"

void CHud::GetName() {
    if (const PropType* type = FindPropType(LastItem))
        LastItemName = type->Name;
}

/*
 * Holds the global prop table and chooses each record's shape from its dimensions.
 */
#include "props/objects.h"

structObjects TheObjects[MAX_OBJECTS];

PropShape ShapeOf(const structObjects& prop) {
    if (prop.Depth == 0.0f)
        return PropShape::FLAT_ALONG_X;
    if (prop.Width == 0.0f)
        return PropShape::FLAT_ALONG_Z;
    return PropShape::BOX;
}

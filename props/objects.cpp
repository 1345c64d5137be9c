#include "props/objects.h"

structObjects TheObjects[MAX_OBJECTS];

PropShape ShapeOf(const structObjects& prop) {
    if (prop.Depth == 0.0f)
        return PropShape::FlatAlongX;
    if (prop.Width == 0.0f)
        return PropShape::FlatAlongZ;
    return PropShape::Box;
}

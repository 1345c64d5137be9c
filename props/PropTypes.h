// What each prop type is: the name the HUD shows, the weight a ball needs to
// take it and the weight it adds. One row per type of the town, 3 to 35.
#pragma once

struct PropType {
    int Type;
    const char* Name;
    // 0 for a type any ball can take.
    float WeightNeeded;
    float WeightAdded;
};

// The row of the type, or null for a type outside the town's (the title
// letters, the ground pictures, anything a prop file may hold).
const PropType* FindPropType(int type);

/*
 * Keeps one GL texture name and one opacity flag per slot, filled from a fixed table of slot, PNG
 * path and wrap mode. DecodeTexturesAhead hands every path to pngDecodeAhead in table order
 * without needing a GL context; InitTextures then walks the same table, binds each file into its
 * slot with pngBind and judges opacity from the shared Info that each bind refills. The lookups
 * check the slot or tile range and answer 0 or false outside it, and map tiles 0..9 are read from
 * slots 50..59.
 */
#include "ground/CTextureMgr.h"

#include <GL/gl.h>

namespace {

// One table row: the slot a file fills, its path and the wrap mode pngBind uses for both texture
// directions.
struct SlotFile {
    int slot;
    const char* path;
    int wrap;
};

// Every image of the game, in loading order. Slots 49 and 59 stay empty.
const SlotFile SLOT_FILES[] = {
    {0, "./Data//Images//Map//Grass.png", GL_REPEAT},
    {1, "./Data//Images//Pelegeso//earth.png", GL_CLAMP},
    {2, "./Data//Images//Pelegeso//vorlux.png", GL_CLAMP},
    {3, "./Data//Images//Buildings//Bakery_Front.png", GL_CLAMP},
    {4, "./Data//Images//Buildings//Drug_Front.png", GL_CLAMP},
    {5, "./Data//Images//Buildings//Hotel_Front.png", GL_CLAMP},
    {6, "./Data//Images//Buildings//Pizza_Front.png", GL_CLAMP},
    {7, "./Data//Images//Buildings//Police_Front.png", GL_CLAMP},
    {8, "./Data//Images//Buildings//Building_Front.png", GL_CLAMP},
    {9, "./Data//Images//Buildings//Building_Front2.png", GL_CLAMP},
    {10, "./Data//Images//Buildings//Game_Front.png", GL_CLAMP},
    {11, "./Data//Images//Buildings//Building_Side.png", GL_CLAMP},
    {12, "./Data//Images//Buildings//Building_Side2.png", GL_CLAMP},
    {13, "./Data//Images//Buildings//Game_Side.png", GL_CLAMP},
    {27, "./Data//Images//Buildings//Building_Side3.png", GL_CLAMP},
    {28, "./Data//Images//Buildings//Hospital_Front.png", GL_CLAMP},
    {29, "./Data//Images//Buildings//Hospital_Back.png", GL_CLAMP},
    {30, "./Data//Images//Buildings//Hospital_Side.png", GL_CLAMP},
    {31, "./Data//Images//Buildings//Building_Side4.png", GL_CLAMP},
    {33, "./Data//Images//Buildings//Burger.png", GL_CLAMP},
    {34, "./Data//Images//Buildings//Burger_Back.png", GL_CLAMP},
    {35, "./Data//Images//Buildings//Burger_Side.png", GL_CLAMP},
    {14, "./Data//Images//Objects//Bush.png", GL_CLAMP},
    {15, "./Data//Images//Objects//Bush2.png", GL_CLAMP},
    {16, "./Data//Images//Objects//Fence.png", GL_CLAMP},
    {17, "./Data//Images//Objects//Garbage.png", GL_CLAMP},
    {18, "./Data//Images//Objects//Sign.png", GL_CLAMP},
    {19, "./Data//Images//Objects//Sign2.png", GL_CLAMP},
    {20, "./Data//Images//Objects//Sign3.png", GL_CLAMP},
    {21, "./Data//Images//Objects//Sign4.png", GL_CLAMP},
    {22, "./Data//Images//Objects//TownFlag.png", GL_CLAMP},
    {23, "./Data//Images//Objects//Tree.png", GL_CLAMP},
    {24, "./Data//Images//Objects//Fence2.png", GL_CLAMP},
    {25, "./Data//Images//Objects//Fence3.png", GL_CLAMP},
    {26, "./Data//Images//Objects//Fence4.png", GL_CLAMP},
    {32, "./Data//Images//Objects//SmallBush.png", GL_CLAMP},
    {36, "./Data//Images//Title//p.png", GL_CLAMP},
    {37, "./Data//Images//Title//e.png", GL_CLAMP},
    {38, "./Data//Images//Title//l.png", GL_CLAMP},
    {39, "./Data//Images//Title//g.png", GL_CLAMP},
    {40, "./Data//Images//Title//s.png", GL_CLAMP},
    {41, "./Data//Images//Title//o.png", GL_CLAMP},
    {42, "./Data//Images//Title//a.png", GL_CLAMP},
    {43, "./Data//Images//Title//r.png", GL_CLAMP},
    {44, "./Data//Images//Title//v.png", GL_CLAMP},
    {45, "./Data//Images//Title//d.png", GL_CLAMP},
    {46, "./Data//Images//Title//u.png", GL_CLAMP},
    {47, "./Data//Images//Title//i.png", GL_CLAMP},
    {48, "./Data//Images//Title//n.png", GL_CLAMP},
    // The ground tiles; the grass is loaded again as a texture object of its own.
    {50, "./Data//Images//Map//Grass.png", GL_REPEAT},
    {51, "./Data//Images//Map//Flowers.png", GL_CLAMP},
    {52, "./Data//Images//Map//Path.png", GL_CLAMP},
    {53, "./Data//Images//Map//road.png", GL_CLAMP},
    {54, "./Data//Images//Map//roadMiddle.png", GL_CLAMP},
    {55, "./Data//Images//Map//Sidewalk.png", GL_CLAMP},
    {56, "./Data//Images//Map//roadMiddle2.png", GL_CLAMP},
    {57, "./Data//Images//Map//PathTR.png", GL_CLAMP},
    {58, "./Data//Images//Map//PathHor.png", GL_CLAMP},
};

} // namespace

void CTextureMgr::DecodeTexturesAhead() {
    // Sized by the table, so one path per row always fits; rows that name the same file give that
    // path twice.
    const char* paths[sizeof SLOT_FILES / sizeof SLOT_FILES[0]];
    int count = 0;
    for (const SlotFile& entry : SLOT_FILES)
        paths[count++] = entry.path;
    pngDecodeAhead(paths, count);
}

void CTextureMgr::InitTextures() {
    // Rows are in loading order, not slot order; slots that no row names keep the constructor's 0.
    for (const SlotFile& entry : SLOT_FILES) {
        Textures[entry.slot] =
            pngBind(entry.path, PNG_NOMIPMAP, PNG_ALPHA, &Info, entry.wrap, GL_NEAREST, GL_NEAREST);
        // Info is refilled by every bind, so it must be read here; a failed bind (name 0) counts
        // as not opaque, as does an image with an alpha channel.
        Opaque[entry.slot] = Textures[entry.slot] != 0 && Info.Alpha == 0;
    }
}

bool CTextureMgr::IsOpaque(int TextureID) const {
    // The range test guards the index: IsOpaque(-1) or IsOpaque(60) answers false without reading
    // Opaque.
    return TextureID >= 0 && TextureID < TEXTURE_SLOTS && Opaque[TextureID];
}

unsigned int CTextureMgr::GetTexture(int TextureID) const {
    if (TextureID < 0 || TextureID >= TEXTURE_SLOTS)
        return 0;
    return Textures[TextureID];
}

unsigned int CTextureMgr::GetMapTex(int TextureID) const {
    if (TextureID < 0 || TextureID >= MAP_TILES)
        return 0;
    // Tile numbers are offsets into the map slots: GetMapTex(3) reads slot 53, which the table
    // fills from road.png.
    return Textures[MAP_TEX_BASE + TextureID];
}

const char* CTextureMgr::SlotPath(int slot) {
    // A linear search in table order; the first row naming the slot wins, and slot 49 or 59 gives
    // nullptr.
    for (const SlotFile& entry : SLOT_FILES)
        if (entry.slot == slot)
            return entry.path;
    return nullptr;
}

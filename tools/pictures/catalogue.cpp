#include "catalogue.h"

#include "painters.h"

namespace {

// Pixel sizes are powers of two; the design units give each picture's proportions, which the
// town's props keep (walls 3:2, fences 10:3, trees 7:13 ...; tools/town's layout test holds
// them to it).
// Lettering on a flat prop reads the right way round from +z for a prop flat along x, and from
// -x for a prop flat along z; a box shows it the right way round on every upright face. A side
// wall is seen from -x on one side of its building and from +x on the other, and a back wall
// from -z, so side and back pictures carry no lettering, only symbols that read the same either
// way round.
constexpr int TILE_PX = 256;
constexpr double TILE_UNITS = 10.0;
constexpr double WALL_W = 36.0, WALL_H = 24.0;

Picture Tile(const char* path, void (*paint)(Canvas&)) {
    return {path, TILE_PX, TILE_PX, TILE_UNITS, TILE_UNITS, Kind::OPAQUE, paint};
}

Picture Wall(const char* path, void (*paint)(Canvas&)) {
    return {path, 512, 512, WALL_W, WALL_H, Kind::OPAQUE, paint};
}

Picture Prop(const char* path, int w, int h, double uw, double uh, void (*paint)(Canvas&)) {
    return {path, w, h, uw, uh, Kind::SEE_THROUGH, paint};
}

Picture Letter(const char* path, char ch) {
    return {path, 256, 256, 10.0, 10.0, Kind::OPAQUE, [ch](Canvas& c) { PaintLetter(c, ch); }};
}

std::vector<Picture> Build() {
    return {
        Tile("Images/Map/Grass.png", PaintGrass),
        Tile("Images/Map/Flowers.png", PaintFlowers),
        Tile("Images/Map/Path.png", PaintPath),
        Tile("Images/Map/road.png", PaintRoad),
        Tile("Images/Map/roadMiddle.png", PaintRoadMiddle),
        Tile("Images/Map/Sidewalk.png", PaintSidewalk),
        Tile("Images/Map/roadMiddle2.png", PaintRoadMiddle2),
        Tile("Images/Map/PathTR.png", PaintPathTr),
        Tile("Images/Map/PathHor.png", PaintPathHor),
        {"Images/Pelegeso/earth.png", 512, 256, 360.0, 180.0, Kind::OPAQUE, PaintEarth},
        {"Images/Pelegeso/vorlux.png", 512, 256, 360.0, 180.0, Kind::OPAQUE, PaintVorlux},
        Wall("Images/Buildings/Bakery_Front.png", PaintBakeryFront),
        Wall("Images/Buildings/Drug_Front.png", PaintDrugFront),
        Wall("Images/Buildings/Hotel_Front.png", PaintHotelFront),
        Wall("Images/Buildings/Pizza_Front.png", PaintPizzaFront),
        Wall("Images/Buildings/Police_Front.png", PaintPoliceFront),
        Wall("Images/Buildings/Building_Front.png", PaintBuildingFront),
        Wall("Images/Buildings/Building_Front2.png", PaintBuildingFront2),
        Wall("Images/Buildings/Game_Front.png", PaintGameFront),
        Wall("Images/Buildings/Building_Side.png", PaintBuildingSide),
        Wall("Images/Buildings/Building_Side2.png", PaintBuildingSide2),
        Wall("Images/Buildings/Game_Side.png", PaintGameSide),
        Wall("Images/Buildings/Building_Side3.png", PaintBuildingSide3),
        Wall("Images/Buildings/Hospital_Front.png", PaintHospitalFront),
        Wall("Images/Buildings/Hospital_Back.png", PaintHospitalBack),
        Wall("Images/Buildings/Hospital_Side.png", PaintHospitalSide),
        Wall("Images/Buildings/Building_Side4.png", PaintBuildingSide4),
        Wall("Images/Buildings/Burger.png", PaintBurgerFront),
        Wall("Images/Buildings/Burger_Back.png", PaintBurgerBack),
        Wall("Images/Buildings/Burger_Side.png", PaintBurgerSide),
        Prop("Images/Objects/Bush.png", 128, 128, 4, 4, PaintBush),
        Prop("Images/Objects/Bush2.png", 256, 128, 7, 4, PaintBigBush),
        Prop("Images/Objects/SmallBush.png", 128, 128, 3, 2.4, PaintSmallBush),
        Prop("Images/Objects/Tree.png", 256, 512, 7, 13, PaintTree),
        Prop("Images/Objects/Fence.png", 256, 64, 10, 3, PaintFence),
        Prop("Images/Objects/Fence2.png", 256, 64, 10, 3, PaintFence2),
        Prop("Images/Objects/Fence3.png", 256, 64, 10, 3, PaintFence3),
        Prop("Images/Objects/Fence4.png", 256, 64, 10, 3, PaintFence4),
        Prop("Images/Objects/Garbage.png", 128, 128, 3, 3, PaintGarbage),
        Prop("Images/Objects/Sign.png", 256, 256, 6, 6, PaintHotelSign),
        Prop("Images/Objects/Sign2.png", 512, 256, 14, 7, PaintBigSign),
        Prop("Images/Objects/Sign3.png", 256, 256, 7, 7, PaintMayorSign),
        Prop("Images/Objects/Sign4.png", 128, 128, 3, 3, PaintSmallSign),
        Prop("Images/Objects/TownFlag.png", 256, 512, 7, 12, PaintTownFlag),
        Letter("Images/Title/p.png", 'P'),
        Letter("Images/Title/e.png", 'E'),
        Letter("Images/Title/l.png", 'L'),
        Letter("Images/Title/g.png", 'G'),
        Letter("Images/Title/s.png", 'S'),
        Letter("Images/Title/o.png", 'O'),
        Letter("Images/Title/a.png", 'A'),
        Letter("Images/Title/r.png", 'R'),
        Letter("Images/Title/v.png", 'V'),
        Letter("Images/Title/d.png", 'D'),
        Letter("Images/Title/u.png", 'U'),
        Letter("Images/Title/i.png", 'I'),
        Letter("Images/Title/n.png", 'N'),
    };
}

} // namespace

const std::vector<Picture>& Catalogue() {
    static const std::vector<Picture> pictures = Build();
    return pictures;
}

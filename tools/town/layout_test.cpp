// The shipped layout against the pictures it shows: every prop keeps the
// proportions its picture is drawn in, and every pair of ground tiles that the
// town lays side by side on one surface is a pair whose join the picture check
// measures.
#include "catalogue.h"
#include "ground/CTextureMgr.h"
#include "rules.h"
#include "tools/town/town_plan.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The picture of a slot as the catalogue names it: "./Data//Images//Map//Path.png"
// becomes "Images/Map/Path.png".
const Picture* PictureOf(int slot) {
    const char* file = CTextureMgr::SlotPath(slot);
    if (!file)
        return nullptr;
    std::string path = file;
    for (size_t at; (at = path.find("//")) != std::string::npos;)
        path.erase(at, 1);
    path = path.substr(path.find("Images/"));
    for (const Picture& p : Catalogue())
        if (path == p.path)
            return &p;
    return nullptr;
}

TEST(TownLayout, PropsKeepTheProportionsOfTheirPictures) {
    const TownPlan town = BuildTown();
    for (const PropRecord& r : town.Props()) {
        const Picture* picture = PictureOf(r.TexID);
        ASSERT_NE(picture, nullptr) << "record " << r.Index << ": type " << r.TexID;
        const double drawn = picture->unitsWide / picture->unitsHigh;
        // Each upright face: a flat prop has one, a box shows the picture on all four.
        std::vector<float> faces;
        if (r.Depth == 0 || r.Width != 0)
            faces.push_back(r.Width);
        if (r.Depth != 0)
            faces.push_back(r.Depth);
        for (float across : faces)
            EXPECT_NEAR(across / r.Height / drawn, 1.0, 0.01)
                << "record " << r.Index << " (" << picture->path << "): a face " << across << " x "
                << r.Height << " shows a picture drawn " << picture->unitsWide << " x "
                << picture->unitsHigh;
    }
}

// The ground's surfaces. Tiles of one surface continue into each other, so they
// must join without a visible seam; where two surfaces meet (a lawn at a kerb, a
// path onto paving) the edge is meant to show.
int Surface(const std::string& path) {
    if (path.find("Map/road") != std::string::npos)
        return 1;
    if (path.find("Map/Sidewalk") != std::string::npos)
        return 2;
    return 0;
}

bool Measured(const char* a, Side sideA, const char* b, Side sideB) {
    for (const Seam& s : TileSeams())
        if ((s.a == std::string(a) && s.sideA == sideA && s.b == std::string(b) &&
             s.sideB == sideB) ||
            (s.a == std::string(b) && s.sideA == sideB && s.b == std::string(a) &&
             s.sideB == sideA))
            return true;
    return false;
}

TEST(TownLayout, TilesOfOneSurfaceMeetOnlyWhereTheirJoinIsMeasured) {
    const TownPlan town = BuildTown();
    const TileGrid& grid = town.Tiles();
    const int firstDrawn = 27;
    auto picture = [&](int row, int col) {
        const Picture* p = PictureOf(MAP_TEX_BASE + grid.Tiles[row][col]);
        return p ? p->path : "";
    };
    // Each pair of edges the picture check does not measure, with the first place it occurs.
    std::map<std::string, std::string> unmeasured;
    auto meet = [&](const char* a, Side sideA, const char* b, Side sideB, const char* where,
                    int row, int col) {
        if (Surface(a) == Surface(b) && !Measured(a, sideA, b, sideB))
            unmeasured.emplace(std::string(a) + " meets " + b + " on its " + where,
                               "tile row " + std::to_string(row) + " column " +
                                   std::to_string(col));
    };
    for (int row = 0; row < MAP_ROWS; ++row)
        for (int col = firstDrawn; col < MAP_COLS; ++col) {
            const char* here = picture(row, col);
            ASSERT_STRNE(here, "") << "tile row " << row << " column " << col;
            // Towards +x lies the next row; towards -z, the image's top, the column before.
            if (row + 1 < MAP_ROWS)
                meet(here, Side::RIGHT, picture(row + 1, col), Side::LEFT, "right", row, col);
            if (col > firstDrawn)
                meet(here, Side::TOP, picture(row, col - 1), Side::BOTTOM, "top", row, col);
        }
    for (const auto& [pair, where] : unmeasured)
        ADD_FAILURE() << pair << ", first at " << where;
}

} // namespace

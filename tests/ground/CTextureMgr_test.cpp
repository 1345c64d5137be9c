// The texture catalogue: which file each slot holds, its wrap mode, the order
// of loading, and the lookups.
#include "ground/CTextureMgr.h"
#include "tests/ground/gl_context.h"
#include "tests/ground/image_folder.h"
#include "tests/kit/kit.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <new>
#include <unistd.h>

namespace {

// CatalogueImages() lists slots 0..48 in slot order, then map tiles 1..8;
// slot 50 is the grass again.
int ImageOfSlot(int slot) {
    // Slots 0 to 48 hold the image of the same index. Slot 50 holds the grass, image 0, and slots
    // 51 to 58 hold images 49 to 56. For example, slot 53, which is map tile 3, gives 53 - 2 = 51,
    // the third tile after the 49 slot images.
    if (slot <= 48)
        return slot;
    return slot == MAP_TEX_BASE ? 0 : slot - 2;
}

// The 16-byte buffer holds one 2 by 2 RGBA image, and alignment 1 keeps its rows tight. The
// texture stays bound, and the parameter reads after the call in the slot loop rely on that.
std::array<int, 3> FirstTexel(unsigned int texture) {
    unsigned char rgba[2 * 2 * 4] = {};
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

class Catalogue : public ::testing::Test {
  protected:
    // Changing to the temporary folder makes the images written to "." the ones InitTextures
    // finds. The fixture builds `gl` before `textures`, so the context exists for every load and
    // outlives the manager.
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "GL tests run under Xvfb";
        ASSERT_TRUE(gl.Ready());
        ASSERT_EQ(chdir(kit::TempDir().c_str()), 0);
    }
    GlContext gl;
    CTextureMgr textures;
};

TEST(CatalogueConstruction, StartsWithEverySlotEmpty) {
    // Filling the storage with 0xAB before placement new shows that the constructor itself empties
    // each slot, rather than zeroed memory doing it.
    alignas(CTextureMgr) unsigned char storage[sizeof(CTextureMgr)];
    std::fill(std::begin(storage), std::end(storage), 0xAB);
    CTextureMgr* textures = new (storage) CTextureMgr;
    for (int slot = 0; slot < TEXTURE_SLOTS; ++slot)
        EXPECT_EQ(textures->GetTexture(slot), 0u) << slot;
    textures->~CTextureMgr();
}

TEST_F(Catalogue, EachSlotHoldsItsImageWithItsWrapMode) {
    const std::vector<ImageFile> images = CatalogueImages();
    ASSERT_TRUE(WriteImages(".", images));
    textures.InitTextures();

    for (int slot = 0; slot < TEXTURE_SLOTS; ++slot) {
        const unsigned int texture = textures.GetTexture(slot);
        if (slot == 49 || slot == 59) {
            EXPECT_EQ(texture, 0u) << "slot " << slot << " is never loaded";
            continue;
        }
        ASSERT_NE(texture, 0u) << "slot " << slot;
        EXPECT_EQ(FirstTexel(texture), images[ImageOfSlot(slot)].colour) << "slot " << slot;
        GLint wrapS = 0, wrapT = 0, minFilter = 0, magFilter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        // Only the grass in slot 0 and its map copy in slot 50 repeat; every other slot clamps.
        const GLint wrap = slot == 0 || slot == MAP_TEX_BASE ? GL_REPEAT : GL_CLAMP;
        EXPECT_EQ(wrapS, wrap) << "slot " << slot;
        EXPECT_EQ(wrapT, wrap) << "slot " << slot;
        EXPECT_EQ(minFilter, GL_NEAREST) << "slot " << slot;
        EXPECT_EQ(magFilter, GL_NEAREST) << "slot " << slot;
    }
    // Info describes the most recent load only, so it holds the last image's width.
    EXPECT_EQ(textures.Info.Width, 2u) << "the last load fills the image record";
}

TEST_F(Catalogue, LoadsInTheGameOrder) {
    ASSERT_TRUE(WriteImages(".", CatalogueImages()));
    textures.InitTextures();
    // A fresh context hands out texture names in increasing order, so the
    // names follow the order of loading.
    std::vector<int> order;
    // Expected loading order: 0 to 13, then 27 to 31 and 33 to 35, then 14 to 26, then 32, then 36
    // to 48, and last the map slots 50 to 58.
    for (int s = 0; s <= 13; ++s)
        order.push_back(s);
    for (int s : {27, 28, 29, 30, 31, 33, 34, 35})
        order.push_back(s);
    for (int s = 14; s <= 26; ++s)
        order.push_back(s);
    order.push_back(32);
    for (int s = 36; s <= 48; ++s)
        order.push_back(s);
    for (int s = 50; s <= 58; ++s)
        order.push_back(s);
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(textures.GetTexture(order[i - 1]), textures.GetTexture(order[i]))
            << "slot " << order[i - 1] << " loads before slot " << order[i];
}

TEST_F(Catalogue, MapTilesAreSlotsFromFiftyAndGrassIsLoadedTwice) {
    ASSERT_TRUE(WriteImages(".", CatalogueImages()));
    textures.InitTextures();
    for (int tile = 0; tile < MAP_TILES; ++tile)
        EXPECT_EQ(textures.GetMapTex(tile), textures.GetTexture(MAP_TEX_BASE + tile)) << tile;
    // The grass is loaded twice, so its two texture names differ but both hold the same colour.
    EXPECT_NE(textures.GetMapTex(0), textures.GetTexture(0));
    EXPECT_EQ(FirstTexel(textures.GetMapTex(0)), FirstTexel(textures.GetTexture(0)));
    // Tile 9 would be slot 59, which is never loaded.
    EXPECT_EQ(textures.GetMapTex(9), 0u);
}

TEST_F(Catalogue, LookupsOutsideTheTableGiveNoTexture) {
    ASSERT_TRUE(WriteImages(".", CatalogueImages()));
    textures.InitTextures();
    // Extreme indexes such as INT_MIN and INT_MAX must give 0 and not wrap into the table.
    for (int slot : {-1, TEXTURE_SLOTS, 1000, INT_MIN, INT_MAX})
        EXPECT_EQ(textures.GetTexture(slot), 0u) << slot;
    for (int tile : {-1, MAP_TILES, 99999, INT_MIN, INT_MAX})
        EXPECT_EQ(textures.GetMapTex(tile), 0u) << tile;
}

TEST_F(Catalogue, MissingImageFolderLeavesEverySlotEmpty) {
    // No images are written first, so every load fails and every slot stays 0.
    textures.InitTextures();
    for (int slot = 0; slot < TEXTURE_SLOTS; ++slot)
        EXPECT_EQ(textures.GetTexture(slot), 0u) << slot;
}

} // namespace

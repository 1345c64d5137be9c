#include "props/CObjectsMgr.h"

#include "ground/CTextureMgr.h"
#include "props/PropFastPath.h"
#include "props/objects.h"
#include "shell/main.h"

#include <GL/gl.h>
#include <initializer_list>

namespace {

void Vertex(float s, float t, float x, float y, float z) {
    glTexCoord2f(s, t);
    glVertex3f(x, y, z);
}

// A rectangle in the plane z = PosZ, from PosX towards +x.
void DrawFlatAlongX(const structObjects& prop) {
    const float x0 = prop.PosX, x1 = prop.PosX + prop.Width;
    const float y0 = prop.PosY, y1 = prop.PosY + prop.Height;
    const float z0 = prop.PosZ;
    Vertex(0, 1, x0, y0, z0);
    Vertex(1, 1, x1, y0, z0);
    Vertex(1, 0, x1, y1, z0);
    Vertex(0, 0, x0, y1, z0);
}

// A rectangle in the plane x = PosX, from PosZ towards +z.
void DrawFlatAlongZ(const structObjects& prop) {
    const float x0 = prop.PosX;
    const float y0 = prop.PosY, y1 = prop.PosY + prop.Height;
    const float z0 = prop.PosZ, z1 = prop.PosZ + prop.Depth;
    Vertex(0, 1, x0, y0, z0);
    Vertex(1, 1, x0, y0, z1);
    Vertex(1, 0, x0, y1, z1);
    Vertex(0, 0, x0, y1, z0);
}

// A box from PosZ towards -z; every face carries the one texture.
void DrawBox(const structObjects& prop) {
    const float x0 = prop.PosX, x1 = prop.PosX + prop.Width;
    const float y0 = prop.PosY, y1 = prop.PosY + prop.Height;
    const float z0 = prop.PosZ, zb = prop.PosZ - prop.Depth;
    // front, z = z0
    Vertex(0, 1, x0, y0, z0);
    Vertex(1, 1, x1, y0, z0);
    Vertex(1, 0, x1, y1, z0);
    Vertex(0, 0, x0, y1, z0);
    // back, z = zb
    Vertex(1, 1, x0, y0, zb);
    Vertex(0, 1, x1, y0, zb);
    Vertex(0, 0, x1, y1, zb);
    Vertex(1, 0, x0, y1, zb);
    // side, x = x0
    Vertex(1, 1, x0, y0, z0);
    Vertex(0, 1, x0, y0, zb);
    Vertex(0, 0, x0, y1, zb);
    Vertex(1, 0, x0, y1, z0);
    // side, x = x1
    Vertex(0, 1, x1, y0, z0);
    Vertex(1, 1, x1, y0, zb);
    Vertex(1, 0, x1, y1, zb);
    Vertex(0, 0, x1, y1, z0);
    // bottom, y = y0
    Vertex(1, 1, x0, y0, z0);
    Vertex(0, 1, x1, y0, z0);
    Vertex(0, 0, x1, y0, zb);
    Vertex(1, 0, x0, y0, zb);
    // top, y = y1
    Vertex(0, 1, x0, y1, z0);
    Vertex(1, 1, x1, y1, z0);
    Vertex(1, 0, x1, y1, zb);
    Vertex(0, 0, x0, y1, zb);
}

// The prop's corners in world coordinates; returns how many.
int Corners(const structObjects& prop, PropCorner (&corners)[8]) {
    const float x0 = prop.PosX, x1 = prop.PosX + prop.Width;
    const float y0 = prop.PosY, y1 = prop.PosY + prop.Height;
    float z0 = prop.PosZ, z1 = prop.PosZ - prop.Depth;
    const PropShape shape = ShapeOf(prop);
    if (shape == PropShape::FLAT_ALONG_X)
        z1 = z0;
    else if (shape == PropShape::FLAT_ALONG_Z)
        z1 = prop.PosZ + prop.Depth;
    int count = 0;
    for (float x : {x0, x1})
        for (float y : {y0, y1})
            for (float z : {z0, z1})
                corners[count++] = {x, y, z};
    return count;
}

} // namespace

// Leaves the matrix shifted by (0, -2, 0), texturing on, blend and alpha test off.
void CObjectsMgr::DrawObjects() {
    // Props stand on the ground at y = -2 when their PosY is 0.
    glTranslatef(0.0f, -2.0f, 0.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glAlphaFunc(GL_GREATER, 0.0f);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_TEXTURE_2D);
    PropFastPath fast;
    if (!LiteralDrawing)
        fast.Begin();
    const PropMatrix world = PropMatrix::Identity();
    // Props that follow each other with one texture reach the rasteriser as
    // one draw, which is clipped as a whole once any of its vertices needs
    // it, and that changes how the others in it are placed. So the fast path
    // leaves out such a run only when all of it lies outside the view, and
    // still binds its texture as the literal calls do: that ends the draw
    // before it, so the runs either side never join into one draw.
    int slot = 0;
    while (slot < MAX_OBJECTS) {
        const structObjects& first = TheObjects[slot];
        if (first.InWorld != 1) {
            ++slot;
            continue;
        }
        const unsigned int texture = TextureMgr->GetTexture(first.TexID);
        int end = slot;
        bool shown = LiteralDrawing;
        for (; end < MAX_OBJECTS; ++end) {
            const structObjects& prop = TheObjects[end];
            if (prop.InWorld != 1)
                continue;
            if (TextureMgr->GetTexture(prop.TexID) != texture)
                break;
            PropCorner corners[8];
            if (!shown)
                shown = !fast.OutsideView(world, corners, Corners(prop, corners));
        }
        if (!shown)
            glBindTexture(GL_TEXTURE_2D, texture);
        else if (!LiteralDrawing)
            fast.SetBlending(first.TexID);
        for (; shown && slot < end; ++slot) {
            const structObjects& prop = TheObjects[slot];
            if (prop.InWorld != 1)
                continue;
            glBindTexture(GL_TEXTURE_2D, texture);
            glBegin(GL_QUADS);
            switch (ShapeOf(prop)) {
            case PropShape::FLAT_ALONG_X:
                DrawFlatAlongX(prop);
                break;
            case PropShape::FLAT_ALONG_Z:
                DrawFlatAlongZ(prop);
                break;
            case PropShape::BOX:
                DrawBox(prop);
                break;
            }
            glEnd();
        }
        slot = end;
    }
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
}

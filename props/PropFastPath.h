// What the fast path leaves out when it draws props, standing or carried,
// each only where the pixels stay exactly those of the literal calls.
#pragma once

// A column-major 4 x 4 transform in double precision, built the way the GL's
// own matrix calls build theirs.
struct PropMatrix {
    double m[16];

    static PropMatrix Identity();
    // As glRotatef: degrees about the axis (x, y, z), normalised; an axis too
    // short to normalise leaves the matrix as it is.
    void Rotate(float angle, float x, float y, float z);
    void Translate(float x, float y, float z);
};

struct PropCorner {
    float x, y, z;
};

class PropFastPath {
  public:
    // Reads the matrices the props are drawn under and the current colour;
    // call it once blending and the alpha test are on, as the literal calls
    // set them.
    void Begin();
    // True when every corner, placed by `local` after the current matrix,
    // lies beyond one and the same plane of the view volume by a margin far
    // above any rounding: clipping then leaves nothing of the prop.
    bool OutsideView(const PropMatrix& local, const PropCorner* corners, int count) const;
    // Before a prop of this texture slot: blending and the alpha test off
    // while the texture has no alpha and the colour is opaque, on otherwise.
    // Every fragment then has alpha 1, so blending gives the texel itself and
    // the test passes; with both off the renderer may test depth before it
    // textures. The GL's default texture environment (modulate) is assumed.
    void SetBlending(int TexID);

  private:
    double clip_[16] = {};
    bool opaqueColour_ = false;
    bool blending_ = true;
};

// A fresh world for the tests of the ball, the camera and the props: camera
// and ball reset, every prop slot empty, and props placed by type, shape and
// anchor.
#pragma once

#include "shell/main.h"

#include "ball/CPelegesoMgr.h"
#include "ball/pelegeso.h"
#include "camera/CCameraMgr.h"
#include "camera/camera.h"
#include "props/CObjectsMgr.h"
#include "props/objects.h"

#include <cstring>
#include <gtest/gtest.h>

namespace core {

inline void ResetWorld() {
    CameraMgr->InitCamera();
    ThePelegeso = structPelegeso{};
    std::memset(TheObjects, 0, sizeof TheObjects);
}

// A case that starts from a fresh world.
class FreshWorld : public ::testing::Test {
  protected:
    void SetUp() override { ResetWorld(); }
};

// A prop standing on the ground, with the prop file's argument order.
inline void Place(int slot, int type, float x, float z, float depth, float width,
                  float height = 5.0f) {
    ObjectsMgr->SetObject(slot, type, x, 0.0f, z, depth, width, height);
}

// A type that no weight can take: a hospital front.
constexpr int HEAVY = 28;
// A type that any weight can take: a bush.
constexpr int LIGHT = 14;

} // namespace core

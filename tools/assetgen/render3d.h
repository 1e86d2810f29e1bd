// A tiny ray tracer over axis-aligned boxes: the first-person views are rooms
// of stone blocks seen from the back of a cell, lit by the player's torch.
#pragma once

#include <functional>
#include <vector>

#include "paint.h"

namespace assetgen {

struct V3 {
    float x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Len(V3 a) { return std::sqrt(Dot(a, a)); }
inline V3 Norm(V3 a) { return a * (1 / Len(a)); }

struct Box {
    V3 lo, hi;
    int mat = 0;
    bool castsShadow = true;
};

struct Hit {
    float t = 0;
    V3 p, n;        // point and outward normal
    int mat = 0;
    int box = -1;
    V3 lo, hi;      // the box that was hit
    // Coordinates on the face: u runs along it horizontally, v upwards (for
    // floors and ceilings v runs along z).
    float u = 0, v = 0;
};

struct Light {
    V3 pos;
    Rgb col;
    float range = 4;       // distance at which the light falls to half
    bool shadows = true;
};

struct Scene {
    std::vector<Box> boxes;
    std::vector<Light> lights;
    Rgb ambient{0.02f, 0.02f, 0.025f};
    float fog = 0.0f;                     // extinction per unit of distance
    Rgb background{0, 0, 0};
    Rgb fogColor{0, 0, 0};
    std::function<Rgb(V3 dir)> sky;       // colour of a ray that hits nothing (may be empty)
    std::function<Rgb(const Hit&)> albedo;
    std::function<Rgb(const Hit&)> emit;  // light of its own (may be empty)
    // Shading of the surface normal: tilts the normal for relief (may be empty).
    std::function<V3(const Hit&)> bump;
    // How much of the lights reaches a point (1 everywhere when empty).
    std::function<float(V3)> reach;
};

struct Camera {
    V3 pos;
    float focal = 200;   // pixels
    float cx = 135, cy = 107;
};

// Screen position of a world point seen by a camera.
inline Pt ProjectPoint(const Camera& c, V3 p) {
    V3 d = p - c.pos;
    return {c.cx + c.focal * d.x / d.z, c.cy - c.focal * d.y / d.z};
}

struct Frame {
    Canvas img;
    std::vector<float> depth;   // distance along the view axis, per pixel
    float depthAt(int x, int y) const { return depth[static_cast<size_t>(y) * img.width() + x]; }
};

bool Trace(const Scene& s, V3 o, V3 d, float tmax, Hit& hit, bool anyHit = false);
Frame Render(const Scene& s, const Camera& cam, int w, int h, int samples = 2);

// A flat picture standing in the scene at a depth: drawn where it is nearer
// than what the frame shows there.
void Composite(Frame& f, const Canvas& sprite, int x, int y, float depth, float opacity = 1);

}  // namespace assetgen

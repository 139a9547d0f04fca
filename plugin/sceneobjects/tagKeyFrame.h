// One KEY line of a scene object. Values a kind's KEY line does not carry keep these defaults.
#pragma once

#include <cstdint>

struct tagKeyFrame {
    int64_t frame = 0;
    float rotation[3] = {0, 0, 0};  // r1, r2, r3 in degrees
    float extra[3] = {0, 0, 0};     // third triple of a NULL2 line; kept, not built
    float position[3] = {0, 0, 0};  // x, y, z
    float angle = 0;                // camera: horizontal field of view; light: cone angle
    float distance = 1000;          // camera: distance to the point of interest
    int64_t segment = 0;            // camera: segment tag
    float color[3] = {1, 1, 1};     // light: red, green, blue
    float intensity = 1;            // light
    float shadowDarkness = 1;       // light
};

#pragma once
// A point of a module's table in micrometres or millimetres, Y upwards.
#include <cstdint>

struct TPoint32 {
    int32_t X = 0;
    int32_t Y = 0;
};

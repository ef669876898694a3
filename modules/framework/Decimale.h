#pragma once
// A real as the read-outs and lines of figures write it.
#include <string>

// x rounded to the nearest tenth, with one decimal and a point whatever the
// user's locale, padded on the left with spaces to at least `largeur`
// characters: 91.7, " 4.3" at width 4. A value that rounds to zero is
// "0.0", never "-0.0", even when a computation leaves it a hair below zero.
std::string UneDecimale(long double x, int largeur);

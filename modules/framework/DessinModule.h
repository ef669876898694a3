#pragma once
// A module's picture drawn without its window, from the tables the window
// holds, a scale and a view: how the tests and the benchmark draw it alone and
// compare it with the window's own image.
#include "modules/framework/Echelle.h"
#include "modules/framework/Vue.h"
#include "platform/Canvas.h"

struct TDessinModule {
    void (*Fond)(TCanvas& c, const TEchelle& e, const TVue& v) = nullptr;  // over the frame
    void (*Mobiles)(TCanvas& c, const TEchelle& e, const TVue& v) = nullptr;
};

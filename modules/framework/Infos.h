#pragma once
// The lines of figures a module writes in its picture's top right corner.
#include <span>
#include <string>

#include "modules/framework/Vue.h"
#include "platform/Canvas.h"

// Line i (from 0) with its top at 15 i + 5, in Arial 8 points on the
// background, left-aligned at the column where the widest ends two spaces
// before the right edge; an empty line is not written but keeps its place.
void DessineInfos(TCanvas& c, std::span<const std::string> infos, const TVue& v);

#include "modules/balle/Balleu.h"

TBalleF* BalleF = nullptr;

#include "modules/chute/Chuteu.h"

TChuteF* ChuteF = nullptr;

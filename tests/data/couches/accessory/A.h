#pragma once
#include "settings/Haut.h"
#include "modules/framework/Cadre.h"

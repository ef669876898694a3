#pragma once
#include "modules/balle/Balle.h"
#include <modules/framework/Cadre.h>
#include "modules/roue/Roue.h"

#pragma once
#include "settings/Haut.h"
#include "app/Tout.h"

#pragma once
#include <cstdint>
#include "settings/Haut.h"

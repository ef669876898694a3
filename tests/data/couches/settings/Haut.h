#pragma once
#include "platform/Bas.h"
#include <platform/Vue.h>

#pragma once
#include "platform/Bas.h"

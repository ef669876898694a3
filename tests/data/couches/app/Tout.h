#pragma once
#include "accessory/A.h"
#include "modules/roue/Roue.h"
#include "platform/Vue.h"
#include <settings/Haut.h>
#include <gtest/gtest.h>

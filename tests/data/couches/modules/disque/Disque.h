#pragma once
#include <modules/roue/Roue.h>

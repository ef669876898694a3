#pragma once
#include "platform/Bas.h"
#include "../disque/Disque.h"

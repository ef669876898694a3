#include "modules/roue/Roue.h"
#include "modules/framework/Cadre.h"
#include "modules/disque/Disque.h"
#include "accessory/A.h"

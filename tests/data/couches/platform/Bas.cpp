#include "Bas.h"
#include "platform/Vue.h"

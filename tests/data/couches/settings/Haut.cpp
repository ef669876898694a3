#include "settings/Haut.h"
  #  include "modules/framework/Cadre.h"
// #include "app/Tout.h"

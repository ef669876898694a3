#include "modules/bloc/Blocu.h"

TBlocF* BlocF = nullptr;

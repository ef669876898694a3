#pragma once
#include "modules/bloc/Bloc.h"

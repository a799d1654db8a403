#pragma once
// A low file that reaches up: the check must name this line.

#include "high/High.h"
#include "low/Other.h"

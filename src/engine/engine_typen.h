// The types that the combination engine's operations of the store use in their declarations:
// readings of expressions, load-case variants, accompanying sets and the state of a run.
#pragma once

#include "engine/begleit_mengen.h"
#include "engine/lesung.h"
#include "engine/lk_lauf.h"
#include "engine/varianten.h"

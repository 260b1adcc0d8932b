#include "fixture_analyse.h"

#include "viewer/recordings/journee_magneto.h"

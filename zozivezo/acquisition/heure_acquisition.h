#pragma once
// The acquisition objects' times of day (HeureDemarrage, HeureDerniereDonnee) are those of the
// camera clients: HeureSecondes, whole seconds of the process's steady clock.
#include "libs/camera/heure_camera.h"

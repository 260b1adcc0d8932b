#pragma once
// One client of the demo MJPEG camera: its request read, then the latest pictures as a
// multipart stream until it goes (any path is the stream, as on the cameras it stands for).
#include "services/camera_mjpeg/derniere_image.h"

// Serves the connected socket `fd` and closes it.
void ServitClient(int fd, DerniereImage& images);

#pragma once
// The image list of the settings tree: our own small icons at the indexes the nodes name.
#include <QIcon>

// Icon `index` (0 to 45; another index gives an empty icon).
QIcon IconeArbre(int index);

#pragma once
// The image list of the settings tree: a drawn picture of what each kind of node is, at the
// indexes the nodes name (cameras, alarms, users, screens…).
#include <QIcon>

// Icon `index` (0 to 47; another index gives an empty icon).
QIcon IconeArbre(int index);

/*
 * Empty bodies: a caller goes straight on, no window opens and the parent is never read.
 */
#include "viewer/shell/telechargements.h"

void AfficheTelechargementSite(QWidget*) {}

void AfficheTelechargementMulti(QWidget*) {}

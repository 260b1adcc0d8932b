#pragma once
// The command word of a plan output, queued on a pane record for its transport thread: the first
// mosaic pane fit for the device kind, else the spare pane just past the mosaic (regles_sortie.h).
// A routine set in CommandeSortieFenetre takes the place of the queuing (a window's own routing).
#include <functional>

using CommandeSortieFn = std::function<void(const char* nom, int numero, int etat, int type, int cle)>;
CommandeSortieFn& CommandeSortieFenetre();
void CommandeSortie(const char* nom, int numero, int etat, int type, int cle);
// The queuing itself, on the pane records under their locks.
void CommandeSortieVoies(const char* nom, int numero, int etat, int type, int cle);

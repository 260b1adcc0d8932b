#pragma once
// The command word of a plan output, queued on a pane record for its transport thread. The plan
// handlers set the routine while the main window lives; without one nothing is queued.
#include <functional>

using CommandeSortieFn = std::function<void(const char* nom, int numero, int etat, int type, int cle)>;
CommandeSortieFn& CommandeSortieFenetre();
void CommandeSortie(const char* nom, int numero, int etat, int type, int cle);

#pragma once
// The playback bookmarks. Their file is not read or written yet: the viewer starts with no
// bookmark and keeps none.
#include <string>

// Loads the bookmarks; answers how many there are.
int ChargeSignets();
// Saves the bookmarks.
void SauveSignets();
// The hint of the next bookmark; empty when there is none.
std::string TexteSignetSuivant();

#pragma once
// The screen check of every page of the settings program's tree, in the window as it is sized:
// what a user would see wrong on each page (the screen check and the page's unexpected
// scrolling), and with `arbreEntier` every tree label shown whole. One line per defect, named
// after the tree's node.
#include <cstddef>
#include <string>
#include <vector>

class TFormReglage;

struct PagesVerifiees {
    std::size_t pages = 0;
    std::vector<std::string> defauts;
};

PagesVerifiees VerifiePages(TFormReglage& f, bool arbreEntier);

// The defects, one a line.
std::string Liste(const std::vector<std::string>& defauts);

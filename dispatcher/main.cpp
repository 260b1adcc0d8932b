// zr8_dis: the event dispatcher that the viewer starts (with MULTI in multi-site mode).
#include <cstdio>
#include <exception>

#include "dispatcher/demarrage.h"

int main(int argc, char** argv)
{
    try {
        return ExecuteDispatcheur(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "zr8_dis: %s\n", erreur.what());
        return 1;
    }
}

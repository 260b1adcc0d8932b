// zr8_dis: the event dispatcher that the viewer starts (with MULTI in multi-site mode).
#include <cstdio>
#include <exception>

#include "dispatcher/demarrage.h"
#include "libs/store/racine_programme.h"
#include "platform/parent_lifetime.h"

int main(int argc, char** argv)
{
    // Started by a viewer: it ends with that viewer; a viewer gone already leaves nothing to relay to.
    if (!zr8::followParentLifetime())
        return 0;
    // Without a window: the refusal of a root that is no folder goes to the terminal only.
    if (!VerifieRacineProgramme("zr8_dis", false))
        return 1;
    try {
        return ExecuteDispatcheur(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "zr8_dis: %s\n", erreur.what());
        return 1;
    }
}

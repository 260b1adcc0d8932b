// Helper of the concurrency test: the settings program's save of its plate table, round after
// round, into a data folder. Round 1 adds the plates "S1-1" to "S1-3"; round r renames them
// "S<r>-1" to "S<r>-3" (their ids are those the first save gave them).
//   zr8_test_sauveur_plaques <data folder> <rounds>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "libs/store/tables/sauveurs.h"
#include "libs/store/tables/tables_parametres.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::filesystem::path rep = argv[1];
    const int tours = std::atoi(argv[2]);
    TablesParametres& t = Tables();
    for (int r = 1; r <= tours; ++r) {
        for (int k = 1; k <= 3; ++k) {
            ParametresPlaque& p = t.ParametresPlaques[std::size_t(k - 1)];
            if (r == 1)
                p.FixeId(k);
            p.FixePlaque("S" + std::to_string(r) + "-" + std::to_string(k));
        }
        t.NbPlaques = 3;
        if (!SauveParametresPlaques(rep))
            return 1;
    }
    return 0;
}

/*
 * Forwards each call of the sound input to the global function of the same name and shares one
 * object across the process.
 */
#include "zozivezo/acquisition/entree_son.h"

#include "libs/store/crochets.h"

namespace {

class EntreeSonCrochets final : public EntreeSon {
public:
    // The leading :: is needed: without it each method would call itself without end.
    void InitSonEntree(int32_t tailleBloc) override { ::InitSonEntree(tailleBloc); }
    int32_t EntreSectionCritiqueSon() override { return ::EntreSectionCritiqueSon(); }
    void QuitteSectionCritiqueSon() override { ::QuitteSectionCritiqueSon(); }
    int32_t LibereBlocSonEntree() override { return ::LibereBlocSonEntree(); }
    void TermineSonEntree() override { ::TermineSonEntree(); }
};

} // namespace

EntreeSon& EntreeSonProgramme()
{
    static EntreeSonCrochets entree;
    return entree;
}

/*
 * Searches and sorts the screens held inside one monitoring record, whose array and count are
 * reached through the record's accessors rather than as a std::array.
 */
#include "libs/store/tables/operations_tables.h"

namespace zr8 {

namespace {

std::size_t nbEcrans(const ParametresMonitoring& m)
{
    return nbUtilises(m.NbEcrans(), ParametresMonitoring::NbMaxEcrans);
}

} // namespace

int32_t chercheEcran(const ParametresMonitoring& m, int32_t id)
{
    for (std::size_t s = 0; s < nbEcrans(m); ++s)
        if (m.Ecran(s).Id() == id)
            return int32_t(s);
    return -1;
}

int32_t idMaxEcrans(const ParametresMonitoring& m)
{
    int32_t max = 0;
    for (std::size_t s = 0; s < nbEcrans(m); ++s)
        if (m.Ecran(s).Id() > max)
            max = m.Ecran(s).Id();
    return max;
}

void trieEcrans(ParametresMonitoring& m)
{
    const std::size_t n = nbEcrans(m);
    if (n < 2)
        return;
    // The keys are views, not copies; trieBlocs finishes comparing them before it moves a block.
    std::vector<std::string_view> cles;
    cles.reserve(n);
    for (std::size_t s = 0; s < n; ++s)
        cles.push_back(m.Ecran(s).vue(VueEcranConst::ChampLibelle));
    trieBlocs(m.OctetsEcrans(), sizeof(ParametresEcran), cles, texteAvantSansCasse);
}

} // namespace zr8

#include "viewer/panes/source_voie.h"

#include "viewer/panes/empreinte.h"
#include "viewer/panes/table_voies.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/sections_critiques.h"

uint64_t SourceVoie(const FicheVoie& v)
{
    Empreinte e;
    // The mode too: a recording's picture is never taken for the live picture of its camera.
    e << v.CleCamera << v.CleGlobale << v.PortEnregistreur << v.CodecDirect << v.FluxJpeg << v.AffichePlan
      << Lecteur().ModeLive.load();
    e.Texte(v.NomCamera).Texte(v.AdresseEnregistreur);
    // 0 means "no source": never the signature of a camera.
    return e.Valeur() != 0 ? e.Valeur() : 1;
}

namespace {
constexpr int VoiesAffichees = 16;
} // namespace

bool ImageDeLaVoie(int voie, int emplacement, uint64_t source)
{
    if (source == 0)
        return true;
    if (voie < 0 || voie >= VoiesAffichees || EntreSectionCritiqueUnitaire(voie) != 0)
        return false;
    const FicheVoie& f = TableVoies[static_cast<std::size_t>(voie)];
    const bool sienne = f.EmplacementAffichage == emplacement && SourceVoie(f) == source;
    QuitteSectionCritiqueUnitaire(voie);
    return sienne;
}

bool ImageDeLEmplacement(int emplacement, uint64_t source)
{
    // The pane record of the same number first: it is the one on that slot but in a few layouts.
    if (ImageDeLaVoie(emplacement, emplacement, source))
        return true;
    for (int voie = 0; voie < VoiesAffichees; ++voie)
        if (voie != emplacement && ImageDeLaVoie(voie, emplacement, source))
            return true;
    return false;
}

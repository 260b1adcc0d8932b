#include "viewer/panes/source_voie.h"

#include "viewer/panes/empreinte.h"
#include "viewer/panes/table_voies.h"

uint64_t SourceVoie(const FicheVoie& v)
{
    Empreinte e;
    e << v.CleCamera << v.CleGlobale << v.PortEnregistreur << v.CodecDirect << v.FluxJpeg << v.AffichePlan;
    e.Texte(v.NomCamera).Texte(v.AdresseEnregistreur);
    // 0 means "no source": never the signature of a camera.
    return e.Valeur() != 0 ? e.Valeur() : 1;
}

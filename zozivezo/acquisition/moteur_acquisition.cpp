/*
 * Holds the single engine instance behind a function and looks up acquisition objects by slot,
 * checking the running count and the table size.
 */
#include "zozivezo/acquisition/moteur_acquisition.h"

MoteurAcquisition& Moteur()
{
    static MoteurAcquisition moteur;
    return moteur;
}

TH_RecupVideo* ObjetDeVoie(int indexCamera)
{
    MoteurAcquisition& m = Moteur();
    if (indexCamera < 0 || indexCamera >= m.NombreThreadsRecupVideo.load() || indexCamera >= NombreMaxVoies)
        return nullptr;
    return m.ThreadsRecupVideo[indexCamera].load();
}

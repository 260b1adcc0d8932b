/*
 * Hands one request from the poster to the client thread, and its answer back, under a single
 * mutex. Poste fills the slot, Prend empties it and StockeReponse publishes the answer for
 * ReponseSiPrete, which returns a copy and leaves the answer in place.
 */
#include "zozivezo/pages/emplacement_plaque.h"

#include "libs/plates/trame_plaque.h"

void EmplacementRequetePlaque::Poste(std::string_view texte, bool attenteReponse)
{
    std::lock_guard<std::mutex> verrou(mutex_);
    reponsePrete_ = 0;
    abandon_ = 0;
    attenteReponse_ = attenteReponse ? 1 : 0;
    requete_ = texte.substr(0, LongueurRequeteMax);
    requeteEnAttente_ = 1;
}

std::optional<std::string> EmplacementRequetePlaque::ReponseSiPrete() const
{
    std::lock_guard<std::mutex> verrou(mutex_);
    if (!reponsePrete_)
        return std::nullopt;
    return reponse_;
}

std::optional<RequetePrise> EmplacementRequetePlaque::Prend()
{
    std::lock_guard<std::mutex> verrou(mutex_);
    if (!requeteEnAttente_)
        return std::nullopt;
    requeteEnAttente_ = 0;
    return RequetePrise{requete_, attenteReponse_ != 0};
}

bool EmplacementRequetePlaque::StockeReponse(std::string_view reponse)
{
    std::lock_guard<std::mutex> verrou(mutex_);
    // Tested under the lock, so Poste cannot slip a new request in between this test and the
    // storing.
    if (Perimee())
        return false;
    reponse_ = reponse.substr(0, LongueurReponseMax);
    reponsePrete_ = 1;
    return true;
}

std::string EmplacementRequetePlaque::Requete() const
{
    std::lock_guard<std::mutex> verrou(mutex_);
    return requete_;
}

#include "viewer/panes/logo_voie.h"

#include <cstring>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/taille_image.h"
#include "libs/recordings/fichier_minute.h"
#include "platform/recorder_path.h"
#include "viewer/panes/panneau/surfaces_voies.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/apparence.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"

namespace {

constexpr int NombreVoiesImage = 16;

// Loads `fichier` into the picture of slot s under the pane lock; nothing when the lock
// cannot be had. A picture that does not load is passed over.
void ChargeSousVerrou(SurfacesVoies& surfaces, int voie, const std::filesystem::path& fichier)
{
    SousVerrouVoie(voie, [&](FicheVoie&) { surfaces.ChargeImage(voie + 1, fichier); });
}

bool Existe(const std::filesystem::path& fichier)
{
    std::error_code erreur;
    return !fichier.empty() && std::filesystem::is_regular_file(fichier, erreur);
}

std::filesystem::path Skins(const char* nom)
{
    return Visu().Dossiers.DossierBase / "Skins" / nom;
}

} // namespace

std::filesystem::path CheminLogo(const std::string& nomLook, const std::filesystem::path& donnees,
                                 const std::filesystem::path& programme)
{
    if (nomLook.empty())
        return programme / "Skins" / "logo.bmp";
    return zr8::localPathUnder(donnees, nomLook).value_or(std::filesystem::path());
}

std::vector<uint8_t> ImageNoire()
{
    std::vector<uint8_t> image(static_cast<std::size_t>(TailleImageBmp(LargeurImageNoire, HauteurImageNoire)), 0);
    EcritEnteteBmp(image.data(), HauteurImageNoire, LargeurImageNoire);
    return image;
}

bool VoieSurPanneau(const FicheVoie& voie, bool modeDirectX)
{
    return modeDirectX && voie.CodecDirect == CodecH264 && voie.FluxJpeg == 0;
}

void AfficheLogoVoie(int voie)
{
    SurfacesVoies* surfaces = Surfaces();
    const int s = voie + 1;
    if (!surfaces || voie < 0 || voie >= NombreVoiesImage || !surfaces->ImageExiste(s) || !surfaces->PanneauExiste(s))
        return;
    surfaces->MontrePanneau(s, false);
    surfaces->MontreImage(s, true);
    // The panel is no longer the pane's surface: a decode or playback channel that draws on it
    // switches the pane back to it (a new graph, showing nothing of the camera before).
    surfaces->PoseTag(s, 0);
    // In playback the panel waits in black; live, it keeps "Connexion..." until its first picture.
    if (!Lecteur().ModeLive)
        surfaces->FixeAttentePanneau(s, {});
    surfaces->CacheFenetresVoie(voie);
    const EtatVisualisateur& etat = Visu();
    const std::filesystem::path logo =
        CheminLogo(LookVisu().FichierLogo, etat.Dossiers.DossierDonnees, etat.Dossiers.DossierBase);
    if (Existe(logo)) {
        ChargeSousVerrou(*surfaces, voie, logo);
        return;
    }
    if (VoieSurPanneau(TableVoies[voie], etat.Mots.ModeDirectX != 0))
        return;
    // Built apart from the pane's picture buffer, which a playback channel may be filling.
    surfaces->ChargeImageBmp(s, ImageNoire());
}

bool CameraDejaAffichee(int voie)
{
    const EtatLecteur& lecteur = Lecteur();
    if (!lecteur.LiaisonLente || !lecteur.ModeLive || voie < 0 || voie >= NombreVoies)
        return false;
    const FicheVoie& cible = TableVoies[voie];
    for (int i = 0; i < voie; ++i)
        if (std::strcmp(TableVoies[i].AdresseEnregistreur, cible.AdresseEnregistreur) == 0 &&
            std::strcmp(TableVoies[i].NomCamera, cible.NomCamera) == 0)
            return true;
    return false;
}

void AfficheImageNonConnectee(int voie)
{
    SurfacesVoies* surfaces = Surfaces();
    if (!surfaces || voie < 0 || voie >= NombreVoiesImage)
        return;
    const FicheVoie& fiche = TableVoies[voie];
    if (voie >= NombreVoiesMosaique.load() || fiche.AdresseEnregistreur[0] == '\0' || fiche.NomCamera[0] == '\0' ||
        !surfaces->ImageExiste(voie + 1))
        return;
    const std::filesystem::path image = Skins(CameraDejaAffichee(voie) ? "dejaconnect.jpg" : "noconnect.jpg");
    if (!Existe(image))
        return;
    // A pane that draws on its panel shows it too until its panel takes over, and its panel
    // until its first picture: never the logo or black while the camera connects.
    ChargeSousVerrou(*surfaces, voie, image);
    if (VoieSurPanneau(fiche, Visu().Mots.ModeDirectX != 0) && surfaces->PanneauExiste(voie + 1))
        surfaces->FixeAttentePanneau(voie + 1, image);
}

void AfficheImageDefautVoie(int voie, const std::filesystem::path& image)
{
    SurfacesVoies* surfaces = Surfaces();
    if (!surfaces || voie < 0 || voie >= NombreVoiesImage || !surfaces->ImageExiste(voie + 1))
        return;
    if (!VoieSurPanneau(TableVoies[voie], Visu().Mots.ModeDirectX != 0) && Existe(image))
        ChargeSousVerrou(*surfaces, voie, image);
}

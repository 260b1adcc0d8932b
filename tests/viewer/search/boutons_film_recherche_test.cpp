// The search dialog's film buttons on the offscreen platform: a detected-events line presets
// the film export request to its minute and camera and opens the film dialog; the zone tab's
// selection is written with its name rule, its overwrite question and its closing box.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include "controls/qjv_bouton.h"
#include "environnement_recherche.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "viewer/export/films_test.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/export_recherche.h"
#include "viewer/search/onglets/onglet_evenements.h"
#include "viewer/search/onglets/onglet_zone.h"

using namespace recherche_test;
namespace fs = std::filesystem;
namespace ch = std::chrono;

namespace {

// Clicks the film buttons of a real search dialog whose outside services are replaced by lambdas
// over the fixture's fields. Opening the film dialog only records the parent widget, the save
// question records its filter and returns choix, and the export context knows CAM1 alone and takes
// its size limit from limite. A test fills the lists, sets those fields, calls OnClick directly
// and then reads the request, the boxes shown or the film written. The services are shared by the
// whole process, so the destructor has to put the defaults back.
class BoutonsFilmRecherche : public EnvironnementRecherche {
protected:
    BoutonsFilmRecherche()
    {
        dialogue = std::make_unique<TDRechercheMagneto>();
        ServicesRecherche().OuvreCreationFilm = [this](QWidget* parent) { ouvertures.push_back(parent); };
        ServicesRecherche().ChoixSauvegarde = [this](const std::string& filtre) -> std::optional<std::string> {
            filtres.push_back(filtre);
            return choix;
        };
        // limite is read each time the context is asked for, so a test can change it between two
        // clicks without installing the service again.
        ServicesRecherche().Contexte = [this] {
            ContexteZone c;
            c.Acces.ModeLocal = true;
            c.LimiteOctets = limite;
            c.Camera = [this](const std::string& nom) -> std::optional<CameraFilm> {
                if (nom != "CAM1")
                    return std::nullopt;
                return rec.Camera("CAM1", CodecFlux::H264);
            };
            return c;
        };
    }
    // The lambdas hold this fixture's address; left in place, they would be called on a destroyed
    // object by a later test.
    ~BoutonsFilmRecherche() override { ServicesRecherche() = ServicesExportRecherche::Defaut(); }

    // Adds a line at the end of the zone tab's list. The item's constructor inserts it, and the
    // list then owns and deletes it.
    void LigneZone(const char* texte, bool cochee)
    {
        auto* item = new QListWidgetItem(zr8::versQString(zr8::ansi(texte)), dialogue->PageZone->ListeResZone);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(cochee ? Qt::Checked : Qt::Unchecked);
    }

    films_test::Enregistrements rec;
    std::unique_ptr<TDRechercheMagneto> dialogue;
    std::vector<QWidget*> ouvertures;
    std::vector<std::string> filtres;
    std::optional<std::string> choix;
    uint64_t limite = LimiteFilmOctets;
};

TEST_F(BoutonsFilmRecherche, EventLineOpensTheFilmDialogOnItsMinute)
{
    OngletEvenements& g = *dialogue->PageGlobale;
    g.ListeCameraG->addItems({"CAM1", "CAM2"});
    g.ListeRes->addItem(zr8::versQString(zr8::ansi("Le 14/12/2026 à 10H07 : CAM2->Mouvement")));
    // The request is shared state; it is cleared so that an empty DateExport after the first click
    // shows that the click set nothing.
    Film().Demande = {};
    g.QJBouton1->OnClick(g.QJBouton1); // no line chosen: the request stays
    // The dialog opens even with no line chosen; only the preset is left out.
    ASSERT_EQ(ouvertures.size(), 1u);
    EXPECT_EQ(ouvertures[0], dialogue.get());
    EXPECT_FALSE(Film().Demande.DateExport);

    g.ListeRes->setCurrentRow(0);
    g.QJBouton1->OnClick(g.QJBouton1);
    ASSERT_EQ(ouvertures.size(), 2u);
    const DemandeExportFilm& d = Film().Demande;
    EXPECT_EQ(d.DateExport, ch::year{2026} / 12 / 14);
    // A line carries no seconds, so 10H07 is widened to the whole minute, from 10:07:00 to
    // 10:07:59.
    EXPECT_EQ(std::tie(d.HeureDebutExport, d.MinuteDebutExport, d.SecondeDebutExport), std::tuple(10, 7, 0));
    EXPECT_EQ(std::tie(d.HeureFinExport, d.MinuteFinExport, d.SecondeFinExport), std::tuple(10, 7, 59));
    // Must stop the test when empty, as the next line dereferences it.
    ASSERT_TRUE(d.CameraExport);
    EXPECT_EQ(d.CameraExport->Nom, "CAM2");
}

TEST_F(BoutonsFilmRecherche, ZoneSelectionCutShowsItsBox)
{
    rec.Ecrit("CAM1", CodecFlux::H264, "F");
    LigneZone("Le 14/12/2026 à 10H00 : CAM1->Zone", true);
    LigneZone("Le 14/12/2026 à 10H01 : CAM1->Zone", true); // no minute: unticked
    // Same minute as the first line but not ticked, so it is not part of the selection.
    LigneZone("Le 14/12/2026 à 10H00 : CAM1->Zone", false);
    // Low enough for the single recorded minute to go over it and the film to be cut.
    limite = 20000;
    // Given without an extension; the film is expected at selection.avi.
    choix = (rec.dossier / "selection").string();
    OngletZone& z = *dialogue->PageZone;
    z.BoutonExportZone->OnClick(z.BoutonExportZone);
    EXPECT_EQ(filtres, std::vector<std::string>{"Film (*.avi)|*.avi"});
    // One box only: the message about the cut takes the place of the one announcing the film.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, zr8::ansi("Sélection trop longue : le film a été coupé"));
    EXPECT_EQ(messages.shown[0].titre, "quelvoZR8");
    const fs::path film = rec.dossier / "selection.avi";
    // A cut film must still hold packets that can be read back.
    EXPECT_GT(films_test::ClesPaquets(film).size(), 0u);
    EXPECT_EQ(z.ListeResZone->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(z.ListeResZone->item(1)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(z.LabelExportZone->isHidden());

    // The film exists: "No" leaves it as it is.
    const auto avant = fs::file_size(film);
    // With the full limit back, the export accepted further down is no longer cut.
    limite = LimiteFilmOctets;
    messages.answers = {zr8::ReponseNon};
    z.BoutonExportZone->OnClick(z.BoutonExportZone);
    // The boxes add up over the clicks: "No" adds the question alone, making 2, while "Yes" adds
    // the question and the closing box, making 4.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].texte, zr8::ansi("Le fichier existe déjà.\nVoulez-vous l'écraser?"));
    EXPECT_EQ(fs::file_size(film), avant);
    messages.answers = {zr8::ReponseOui};
    z.BoutonExportZone->OnClick(z.BoutonExportZone);
    ASSERT_EQ(messages.shown.size(), 4u);
    EXPECT_EQ(messages.shown[3].texte, zr8::ansi("Le film a été créé"));
    // The whole film replaces the cut one, so the file must have grown.
    EXPECT_GT(fs::file_size(film), avant);
}

} // namespace

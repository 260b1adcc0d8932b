/*
 * Plays a list of screenshot steps on the running viewer from one repeating timer. TourFenetres
 * keeps its state in locals that the timer's callback captures, and a tick does one thing: wait
 * for video, start a step's action, or take its picture. The action and the picture fall on
 * separate ticks, with the timer's interval changed in between to set the delay. Ouverte, Clique
 * and PrendDialogue are the pieces that steps are built from.
 */
#include "tools/viewer/tour_fenetres.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "controls/qjv_bouton.h"
#include "tests/support/verif_ecran/verif_capture.h"
#include "tools/viewer/pilote_visu.h"
#include "tools/viewer/voies_avec_images.h"
#include "viewer/shell/lecteur_principale.h"

namespace fs = std::filesystem;

QWidget* Ouverte(const char* nom)
{
    return FenetreVisible(nom);
}

void Clique(QWidget& fenetre, const char* nom)
{
    if (auto* bouton = fenetre.findChild<TQJBouton*>(nom); bouton && bouton->OnClick)
        bouton->OnClick(bouton);
    else
        std::fprintf(stderr, "no button %s\n", nom);
}

// The returned function keeps the pointer, not a copy of the text, so `nom` must outlive it, as a
// string literal does.
std::function<bool(TLecteurPrincipale&, const fs::path&)> PrendDialogue(const char* nom)
{
    return [nom](TLecteurPrincipale&, const fs::path& fichier) {
        QWidget* dialogue = Ouverte(nom);
        if (!dialogue) {
            std::fprintf(stderr, "%s did not open: no %s\n", nom, fichier.filename().c_str());
            return false;
        }
        // The dialog is closed even when the save fails, so that it does not stay over the next
        // step's picture.
        const bool ok = zr8::test::SauveFenetreVerifiee(*dialogue, fichier);
        if (auto* d = qobject_cast<QDialog*>(dialogue))
            d->reject();
        else
            dialogue->close();
        return ok;
    };
}

int TourFenetres(const std::vector<PriseFenetre>& prises, const fs::path& dossier)
{
    QTimer pilote;
    std::size_t pas = 0;
    int attente = 0, manquees = 0;
    bool pret = false, ouvert = false;
    const int code = PiloteVisu(pilote, [&](QWidget* w) {
        auto& fenetre = static_cast<TLecteurPrincipale&>(*w);
        if (!pret) {
            // Without a window manager a maximised window keeps its size: it is given the screen's.
            fenetre.setGeometry(fenetre.screen()->geometry());
            // Ticks are counted only while pictures are lacking; at the 120th the tour starts
            // without them.
            pret = VoiesAvecImages() || ++attente >= 120;
            return;
        }
        if (pas == prises.size()) {
            pilote.stop();
            FermeVisu(w);
            return;
        }
        const PriseFenetre& p = prises[pas];
        // A step takes two ticks. With attenteMs at 1000, the first posts the action and the
        // second, about a second later, takes the picture.
        if (!ouvert) {
            ouvert = true;
            pilote.setInterval(p.attenteMs);
            if (p.ouvre)
                QTimer::singleShot(0, w, [&fenetre, &p] { p.ouvre(fenetre); });
            return;
        }
        // A missed picture is counted and the tour goes on, so one failure does not cost the later
        // pictures.
        if (p.prend && !p.prend(fenetre, dossier / p.fichier))
            ++manquees;
        ouvert = false;
        ++pas;
        pilote.setInterval(500);
    });
    if (pas < prises.size())
        std::fprintf(stderr, "the viewer ended before the tour's step %zu\n", pas + 1);
    return manquees > 0 || pas < prises.size() ? 1 : code;
}

/*
 * Extends the recorded day of CAM1 with till tickets and badge events, then photographs the two
 * tabs that search them. Settings, minute files and the operation and seller lists are all written
 * first, because the tabs load their lists through explicit calls afterwards. Each tab then goes
 * through the same steps: load, bring to the front, set the day, select the sources, search, save.
 */
#include "captures_recherche_donnees.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QTabWidget>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/folders.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/onglet_acces.h"
#include "viewer/search/onglets/onglet_caisses.h"
#include "libs/store/enregistrements/parametres_caisse.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

const QDate JourDonnees(2026, 12, 14);

void EcritDonnees(const fs::path& fichier, const std::string& octets)
{
    fs::create_directories(fichier.parent_path());
    std::ofstream(fichier, std::ios::binary) << octets;
}

// Gives the raw bytes of a fixed-size record, ready to be laid end to end in a file.
template <class R> std::string Octets(const R& r) { return std::string(reinterpret_cast<const char*>(r.octets()), R::Taille); }

void ParametresDonnees(const fs::path& donnees)
{
    std::string caisses;
    const char* const libelles[] = {"CAISSE 1", "CAISSE 2"};
    for (int i = 0; i < 2; ++i) {
        ParametresCaisse c{};
        c.FixeId(i + 1);
        c.FixeLibelle(libelles[i]);
        c.FixeCodeCaisse(i + 1);
        // The first list entry is filled before the count says that there is one.
        c.ListeCameras().fixeEntier(0, 0, 1);
        c.ListeCameras().fixeCompte(1);
        caisses += Octets(c);
    }
    EcritDonnees(donnees / "caisses_v1.dat", caisses);
    std::string acces;
    for (const char* libelle : {"Porte A", "Porte B"}) {
        ParametresControleAcces a{};
        a.FixeId(1);
        a.FixeLibelle(libelle);
        a.ListeCameras().fixeEntier(0, 0, 1);
        a.ListeCameras().fixeCompte(1);
        acces += Octets(a);
    }
    EcritDonnees(donnees / "acces_v1.dat", acces);
}

// A LEO record: register number, operation code at 15..18, the ticket line from 20.
std::string Ticket(int ms, int caisse, const char* operation, const char* ligne)
{
    char texte[128];
    // The operation is padded or cut to exactly four characters, which keeps the ticket line at
    // its fixed place.
    std::snprintf(texte, sizeof texte, "%06d         %-4.4s %s", caisse, operation, ligne);
    char tete[32];
    // The head is twelve digits: the time, then the length of the text. For 16760 and a
    // 29-character text it is 016760000029.
    std::snprintf(tete, sizeof tete, "%06d%06d", ms, static_cast<int>(std::strlen(texte)));
    return tete + std::string(texte);
}

// Tickets of both registers and badge events at CAM1 through the morning.
void EnregistrementsDonnees(const fs::path& disques)
{
    const char* const articles[] = {"PAIN 1.20", "LAIT 0.90", "CAFE 3.50", "JOURNAL 1.80", "REMISE -0.50"};
    const char* const personnes[] = {"DUPONT Jean", "MARTIN Anne", "Badge 1042", "DURAND Paul"};
    const char* const statuts[] = {"** OK **", "** OK **", "badge inconnu", "hors periode"};
    for (int h = 8; h <= 11; ++h)
        for (int m = 0; m < 60; m += 12) {
            char nom[64];
            std::snprintf(nom, sizeof nom, "c/rec/CAM1/14-12-2026/%02d/14-12-2026-%02d-%02d", h, h, m);
            // Since m goes in steps of 12, n modulo 5 is simply m / 12. At 8:00 n is 40, at 8:48
            // it is 44.
            const int n = h * 5 + m / 12;
            // The time stays below 60000, within one minute in milliseconds. Registers alternate
            // with n, and the fifth article, the discount, falls at minute 48 and is the one given
            // operation 0002. At 8:00, 40 times 7919 modulo 60000 is 16760, on register 1 with the
            // first article.
            EcritDonnees(disques / (std::string(nom) + ".cai"),
                  Ticket((n * 7919) % 60000, 1 + n % 2, n % 5 == 4 ? "0002" : "0001", articles[n % 5]));
            char ligne[128];
            // Person and status share the same index, so a given person keeps the same outcome
            // through the morning.
            std::snprintf(ligne, sizeof ligne, "%06d %s;%s;%s;\r\n", (n * 4177) % 60000, n % 3 ? "Porte A" : "Porte B",
                          personnes[n % 4], statuts[n % 4]);
            EcritDonnees(disques / (std::string(nom) + ".axc"), ligne);
        }
}

} // namespace

bool CapturesRechercheDonnees(TDRechercheMagneto& dialogue, const fs::path& disques, const fs::path& donnees,
                              const fs::path& dossier)
{
    ParametresDonnees(donnees);
    EnregistrementsDonnees(disques);
    // Both lists must be on disk before the loading calls below. Code 0002 is the one the discount
    // tickets carry.
    EcritDonnees(zr8::programFolder() / "leo.txt", "1\t0001\tVENTE\r\n1\t0002\tREMISE\r\n1\t0003\tANNULATION\r\n");
    EcritDonnees(zr8::programFolder() / "leo_ven.txt", "1\t1\tDUPONT Jean\r\n1\t2\tMARTIN Anne\r\n");
    OngletCaisses& l = *dialogue.PageLeo;
    l.ChargeOperationsCaisse();
    l.ChargeVendeursCaisse();
    l.ChargeListeCaisses();
    dialogue.Onglet->setCurrentWidget(&l);
    l.DateDebL->setDate(JourDonnees);
    l.DateFinL->setDate(JourDonnees);
    // Selects all the registers that were loaded, so tickets of both can be found.
    for (int i = 0; i < l.ListeCaisses->count(); ++i)
        l.ListeCaisses->item(i)->setSelected(true);
    l.RechercheCaisses();
    // The second result is ticked only if the search found at least two, as item would otherwise
    // return null.
    if (l.ListeResL->count() > 1)
        l.ListeResL->item(1)->setCheckState(Qt::Checked);
    bool reussi = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "recherche-caisses.png");

    OngletAcces& a = *dialogue.PageAXC;
    a.ChargeListeAXC();
    dialogue.Onglet->setCurrentWidget(&a);
    a.DateDebA->setDate(JourDonnees);
    a.DateFinA->setDate(JourDonnees);
    for (int i = 0; i < a.ListeAXC->count(); ++i)
        a.ListeAXC->item(i)->setSelected(true);
    a.BoutonOKAClick();
    // Saved before the earlier result is considered, so both tabs get their picture.
    reussi = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "recherche-acces.png") && reussi;
    return reussi;
}

#pragma once
// What the picker tests share: camera, recorder and plan records built byte by byte in the
// store's tables, the result blocks read back byte by byte, and the user's gestures on a
// shown picker.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstring>
#include <string>

#include "controls/qjv_bouton.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/form_liste_base.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/liste_lignes.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/langue.h"
#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

// Camera record: id at 4, label at 8.
inline void PoseCamera(int index, int32_t id, const std::string& libelle)
{
    std::string r = RecordVide(ParametresCamera::Taille);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, libelle);
    std::memcpy(Tables().ParametresCameras[std::size_t(index)].octets(), r.data(), r.size());
}

// Recorder record: id at 4, channel count at 79, the channels' camera ids from 83.
inline void PoseEnregistreur(int index, int32_t id, const std::vector<int32_t>& voies)
{
    std::string r = RecordVide(ParametresEnregistreur::Taille);
    PoseEntier(r, 4, id);
    PoseEntier(r, 79, int32_t(voies.size()));
    for (std::size_t k = 0; k < voies.size(); ++k)
        PoseEntier(r, 83 + 4 * k, voies[k]);
    std::memcpy(Tables().ParametresEnregistreurs[std::size_t(index)].octets(), r.data(), r.size());
}

// Plan record: id at 0, label at 4.
inline void PosePlan(int index, int32_t id, const std::string& libelle)
{
    std::string r = RecordVide(ParametresPlan::Taille);
    PoseEntier(r, 0, id);
    PoseTexte(r, 4, libelle);
    std::memcpy(Tables().ParametresPlans[std::size_t(index)].octets(), r.data(), r.size());
}

inline std::string OctetsSelectionListe() { return {reinterpret_cast<const char*>(SelectionListe().octets()), 800}; }
inline std::string OctetsSelectionCameras()
{
    return {reinterpret_cast<const char*>(SelectionCameras().octets()), 512};
}

// Entry i of SelectionListe, (Valeur1, Valeur2).
inline std::pair<int32_t, int32_t> EntreeListe(int i)
{
    const std::string o = OctetsSelectionListe();
    return {LitEntier(o, 8 * std::size_t(i)), LitEntier(o, 8 * std::size_t(i) + 4)};
}

// Entry i of SelectionCameras, (recorder, camera, plan).
inline std::tuple<int32_t, int32_t, int32_t> EntreeCameras(int i)
{
    const std::string o = OctetsSelectionCameras();
    const std::size_t e = 32 * std::size_t(i);
    return {LitEntier(o, e), LitEntier(o, e + 4), LitEntier(o, e + 8)};
}

inline int LargeurBureau() { return QGuiApplication::primaryScreen()->virtualGeometry().width(); }

inline QStringList Lignes(const ListeLignes& liste)
{
    QStringList lignes;
    for (int i = 0; i < liste.count(); ++i)
        lignes << liste.item(i)->text().section('\t', 0, 0).trimmed();
    return lignes;
}

// A point on the shown text of line `ligne` (the line's blanks run far past the list's edge).
inline QPoint SurLigne(ListeLignes& liste, int ligne)
{
    liste.scrollToItem(liste.item(ligne));
    const QRect r = liste.visualItemRect(liste.item(ligne));
    return {r.left() + 10, r.center().y()};
}

// A click on line `ligne` of a shown list, with keys held.
inline void CliqueLigne(ListeLignes& liste, int ligne, Qt::KeyboardModifiers touches = {})
{
    const QPoint point = SurLigne(liste, ligne);
    appuie(*liste.viewport(), point, Qt::LeftButton, touches);
    relache(*liste.viewport(), point, Qt::LeftButton, touches);
}

inline void DoubleCliqueLigne(ListeLignes& liste, int ligne) { doubleClique(*liste.viewport(), SurLigne(liste, ligne)); }

class SelecteurTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        VideFichesOuvertes();
        Langue() = {};
        EffaceSelectionListe();
        EffaceSelectionCameras();
    }
    void TearDown() override { VideTables(); }

    QApplication& application = guiApp();
    ScriptedMessages messages;
};

} // namespace zr8::test

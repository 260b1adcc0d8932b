#pragma once
// An acquisition object for ConstruitCommandePTZ tests: camera 127.0.0.1 on port 80 with user
// "admin" and password "secret".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/acquisition/objet_http.h"
#include "zozivezo/acquisition/ptz/commande_ptz.h"

namespace zr8::test {

// One row of a command table: the kind, the action and its arguments, the exact request.
struct Ligne {
    int32_t genre;
    int32_t action;
    int32_t x, y, largeur, hauteur, preset;
    std::string attendu; // empty: nothing to send
    int32_t famille = FamilleMjpeg;
};

class FixtureCommandePtz : public ::testing::Test {
protected:
    FixtureCommandePtz() : objet_(dossier_.Objet(CameraHttp{})) {}

    // The request for the object's kind; checks that the length is the request's.
    std::string Compose(int32_t action, int32_t x = 0, int32_t y = 0, int32_t largeur = 0, int32_t hauteur = 0,
                        int32_t preset = 0, bool viaServeur = false)
    {
        std::string requete = "reste";
        int32_t longueur = -1;
        ConstruitCommandePTZ(objet_.get(), viaServeur, action, x, y, largeur, hauteur, preset, requete, longueur);
        EXPECT_EQ(longueur, int32_t(requete.size()));
        return requete;
    }

    // Each row composed on the object set to its kind and stream family.
    void VerifieTable(const std::vector<Ligne>& table)
    {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Ligne& l = table[i];
            SCOPED_TRACE("row " + std::to_string(i) + ": kind " + std::to_string(l.genre) + ", action " +
                         std::to_string(l.action));
            o().TypePtz = l.genre;
            o().FamilleFlux = l.famille;
            o().ZoomContinuEnCours = 0;
            EXPECT_EQ(Compose(l.action, l.x, l.y, l.largeur, l.hauteur, l.preset), l.attendu);
        }
    }

    TH_RecupVideo& o() { return *objet_; }

    DossierHttp dossier_;
    std::unique_ptr<TH_RecupVideo> objet_;
};

} // namespace zr8::test

// Through the real program: a device input change ("NETIO;") reaches the viewer's input/output
// notification, which lists the alarm of a device watched in the alarm window.
#include <cstdio>

#include "programme_dispatch.h"
#include "viewer/shell/alarmes/alarmes_peripheriques.h"

namespace {

using namespace zr8::test;

// Device 9 "PORTE" watched in the alarm window, its input 5 labelled "Porte quai".
std::string PeripheriqueSurveille()
{
    std::string record = RecordPeripherique(9, "PORTE");
    record[22902] = 1;
    std::snprintf(record.data() + 7482 + 5 * 81, 81, "Porte quai");
    return record;
}

class EntreesSortiesNetio : public ProgrammeDispatch {
protected:
    void SetUp() override
    {
        DossierParametres parametres;
        parametres.enregistreurs = {RecordEnregistreur(port, {3})};
        parametres.cameras = {RecordCamera(3, "Entree")};
        parametres.peripheriques = {PeripheriqueSurveille()};
        parametres.Ecrit(Donnees());
        Lance();
    }
    // What the viewer makes of the messages the datagram gave.
    void Visualisateur(const std::vector<MessageRecu>& recus)
    {
        for (const MessageRecu& m : recus)
            if (m.message == MessageZr8::DISPATCH_AL && (m.wParam & 0xFFFF) == 14)
                TraiteEntreeSortie(m.wParam, m.lParam, Donnees(), viewer);
    }
    EntreesSorties viewer;
};

TEST_F(EntreesSortiesNetio, AnInputChangeIsPostedOnceAndListedByTheViewer)
{
    const struct {
        std::string datagramme;
        std::vector<MessageRecu> attendus;
    } cas[] = {
        {"NETIO;9;5;1;", {Al((9u << 16) + 14, (1u << 16) | 5)}},
        {"NETIO;9;5;1;", {}}, // the same pair again
        {"NETIO;9;6;1;", {Al((9u << 16) + 14, (1u << 16) | 6)}},
        {"NETIO;9;5;1;", {Al((9u << 16) + 14, (1u << 16) | 5)}}, // another pair came between
        {"NETIO;9;5;", {}},                                     // no state: nothing
        {"ALCAMNETIO;Entree;", {}},                             // "NETIO;" inside, no three fields
    };
    for (const auto& c : cas) {
        const auto recus = Route(c.datagramme);
        EXPECT_EQ(recus, c.attendus) << c.datagramme;
        Visualisateur(recus);
    }
    ASSERT_EQ(viewer.AlarmesPeripheriques.size(), 1u) << "input 6 has no label";
    EXPECT_EQ(viewer.AlarmesPeripheriques[0].Peripherique, 9);
    EXPECT_EQ(viewer.AlarmesPeripheriques[0].Entree, 5);
    EXPECT_EQ(viewer.AlarmesPeripheriques[0].Libelle, "Porte quai");
    EXPECT_EQ(viewer.EtatsEntreesSorties.size(), 2u) << "one state per input";

    Visualisateur(Route("NETIO;9;5;0;"));
    EXPECT_TRUE(viewer.AlarmesPeripheriques.empty()) << "the input back to rest";
    EXPECT_EQ(viewer.EtatsEntreesSorties[0].Etat, 0);
}

} // namespace

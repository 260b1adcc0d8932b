// The files the viewer reads at start: the look file, the monitoring and recorder records.
#include <gtest/gtest.h>

#include "tests/viewer/shell/enregistrements_visu.h"
#include "viewer/base/fichiers_demarrage.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"

namespace {

using zr8::test::TempFolder;
using zr8::test::writeFile;

TEST(FichiersDemarrage, TheStartReadsEveryLookLineButTheSettingsScreensColour)
{
    TempFolder donnees;
    // Each of the 18 lines holds its own number, so a field's value tells which line it came from.
    // Odd lines end with CR LF and even ones with LF, so both endings are read.
    std::string lck;
    for (int ligne = 1; ligne <= 18; ++ligne)
        lck += std::to_string(ligne) + (ligne % 2 ? "\r\n" : "\n");
    for (auto [fin, colonne] : {std::pair{"3\r\n", 3}, {"12", 12}, {"", 0}}) {
        writeFile(donnees / "visualisateur.lck", lck + fin);
        // A new state at each pass, so no value is left over from the previous file.
        EtatVisualisateur etat;
        LitApparence(donnees.path(), etat);
        EXPECT_EQ(etat.Look.CouleurTitres, 1);
        EXPECT_EQ(etat.Look.NomApplication, "3");
        EXPECT_EQ(etat.Look.CouleurZozivezo, 0xFFF2E8) << "line 11 is the settings program's";
        EXPECT_EQ(etat.Look.CouleurZozivezoGroupes, 12);
        EXPECT_EQ(etat.Look.CouleurPoliceZozivezo, 18);
        EXPECT_EQ(etat.Look.ColonneLangue, colonne) << fin;
    }
    // Without the folder the call still returns, with column 0 and the program's own name.
    EtatVisualisateur sans;
    LitApparence(donnees / "absent", sans);
    EXPECT_EQ(sans.Look.ColonneLangue, 0);
    EXPECT_EQ(sans.Look.NomApplication, "quelvoZR8");
}

TEST(FichiersDemarrage, TheFirstMonitoringRecordWithAnIdAndTheFirstRecorderRecord)
{
    TempFolder donnees;
    EtatVisualisateur etat;
    EXPECT_TRUE(LitMonitoring(donnees.path()) == ParametresMonitoring{}) << "all zero without the file";
    LitEnregistreur(donnees.path(), etat);
    EXPECT_EQ(etat.PortServeur, 6000);
    EXPECT_EQ(etat.PortConfiguration, 8000);

    // Record 0 keeps its id of zero and is passed over; 7 is then taken before 9.
    std::vector<ParametresMonitoring> monitorings(3);
    monitorings[1].FixeId(7);
    monitorings[2].FixeId(9);
    EcritFichier(donnees / "monitorings_v1.dat", monitorings);
    EXPECT_EQ(LitMonitoring(donnees.path()).Id(), 7);

    std::vector<ParametresEnregistreur> enregistreurs(2);
    enregistreurs[0].FixePortRedistributionVideo(6100);
    enregistreurs[0].FixePortAlarmeConfiguration(8100);
    enregistreurs[0].FixePotarPTZAxis(4);
    enregistreurs[0].FixePasDeControleCpu(1);
    // A second record with another port: 6200 would show up below if the last record won.
    enregistreurs[1].FixePortRedistributionVideo(6200);
    EcritFichier(donnees / "enregistreurs_v1.dat", enregistreurs);
    // The same state as above, so the file's values must replace the 6000 and 8000 set without it.
    LitEnregistreur(donnees.path(), etat);
    EXPECT_EQ(etat.PortServeur, 6100);
    EXPECT_EQ(etat.PortConfiguration, 8100);
    EXPECT_EQ(etat.PotarPTZAxis, 4);
    EXPECT_EQ(etat.PasDeControleCpu, 1);
}

} // namespace

// The preview connection over the pipeline's real objects (created suspended, their Inactif
// byte played by the test), with the main thread's waits recorded.
#include "banc_apercu.h"
#include "sockets_ping.h"

#include <unistd.h>

#include "platform/cp1252.h"
#include "libs/store/etat_programme.h"

namespace {

// The preview object as the acquisition loop leaves it while it streams.
void enMarche(TH_RecupVideo& objet, const std::string& adresse)
{
    // Inactif at 0 makes the object look busy, so a disconnect has to wait for it. The two lengths
    // are non-zero so that a 0 read later proves they were cleared.
    objet.Inactif = 0;
    objet.AdresseCamera = adresse;
    objet.LongueurEntree = 1234;
    objet.LongueurAnalyse = 567;
}

} // namespace

// The preview goes from camera 5 to camera 3 while its object is busy. The clock's hook plays the
// acquisition thread: it checks the state during the wait, then sets Inactif at the third poll, so
// the checks after the call see a switch that ended normally and not by time-out.
TEST_F(BancApercu, SwitchStopsTheOldCameraWaitsForIdleClearsThenTargetsTheNewOne)
{
    AjouteCamera(5, "Parking", "127.0.0.5");
    AjouteCamera(3, "Entree", "127.0.0.3");
    enMarche(*apercu, "127.0.0.5");
    int sondages = 0;
    // The hook is called for the main thread's waits, whatever their length; 250 ms is the idle
    // poll, and other waits must not count as one.
    horloge.SurAttente = [&](int64_t ms) {
        if (ms != 250)
            return;
        // While waiting the old target is kept and nothing is cleared yet.
        EXPECT_EQ(apercu->AdresseCamera.str(), "127.0.0.5");
        EXPECT_EQ(apercu->LongueurEntree.load(), 1234);
        EXPECT_EQ(apercu->DemandeConnexion.load(), 0) << "stopped first";
        // Sondages goes 1, 2, 3 and the object turns idle; the count checked after the switch
        // shows that no fourth poll followed.
        if (++sondages == 3)
            apercu->Inactif = 1;
    };
    // Both ids start at the camera shown and are passed by reference: the switch itself writes 3
    // into them.
    int32_t cameraApercu = 5, cameraCourante = 5;
    EXPECT_TRUE(connexion->ChangeCamera(cameraApercu, 3, cameraCourante));
    EXPECT_EQ(sondages, 3);
    EXPECT_EQ(cameraApercu, 3);
    EXPECT_EQ(cameraCourante, 3);
    EXPECT_FALSE(connexion->ReconnexionApercu);
    EXPECT_EQ(apercu->AdresseCamera.str(), "127.0.0.3");
    EXPECT_EQ(apercu->LongueurEntree.load(), 0);
    EXPECT_EQ(apercu->LongueurAnalyse.load(), 0);
    EXPECT_EQ(apercu->DemandeConnexion.load(), 1);
    EXPECT_EQ(apercu->AcquisitionActive.load(), 1);
    EXPECT_EQ(analyse->DemandeReinitCodec.load(), 1);
    EXPECT_EQ(affichage->AffichageActif.load(), 1);
    // The edited object is retargeted together with the preview object, so both must name the new
    // camera.
    EXPECT_EQ(edite->AdresseCamera.str(), "127.0.0.3");
    // One ping, to the camera being joined; the one being left is not pinged.
    EXPECT_EQ(pingeur.Adresses, std::vector<std::string>{"127.0.0.3"});
    // One at the stop and one at each of the three polls makes 4; a further refresh is allowed.
    EXPECT_GE(vue.gris, 4) << "grey picture at the stop and at each poll";
    EXPECT_FALSE(vue.sablier);
    // This entry tells a wait that ended with an idle object from one that ran out, which is
    // journalled as "Connexion impossible".
    EXPECT_NE(Journal().find("Deconnexion OK"), std::string::npos);
}

// The preview id already equals the id asked for, so the first call succeeds without a ping or a
// connection, yet still updates cameraCourante. With ReconnexionApercu raised, the same call goes
// all the way and lowers the flag, so one request gives one reconnection.
TEST_F(BancApercu, SameCameraConnectsAgainOnlyWhenReconnectionIsAsked)
{
    AjouteCamera(3, "Entree", "127.0.0.3");
    int32_t cameraApercu = 3, cameraCourante = 0;
    EXPECT_TRUE(connexion->ChangeCamera(cameraApercu, 3, cameraCourante));
    EXPECT_TRUE(pingeur.Adresses.empty());
    EXPECT_EQ(apercu->DemandeConnexion.load(), 0);
    EXPECT_EQ(cameraCourante, 3);

    connexion->ReconnexionApercu = true;
    EXPECT_TRUE(connexion->ChangeCamera(cameraApercu, 3, cameraCourante));
    EXPECT_EQ(pingeur.Adresses.size(), 1u);
    EXPECT_EQ(apercu->DemandeConnexion.load(), 1);
    EXPECT_FALSE(connexion->ReconnexionApercu);
}

// Nothing sets Inactif here, so the poll runs to its limit of 80 waits of 250 ms, 20 s in all. The
// time-out is journalled but does not hold back the switch: the object is retargeted although it
// never reported idle.
TEST_F(BancApercu, PreviewThatNeverGoesIdleIsReportedAfterEightyPollsAndTheSwitchGoesOn)
{
    AjouteCamera(5, "Parking", "127.0.0.5");
    AjouteCamera(3, "Entree", "127.0.0.3");
    enMarche(*apercu, "127.0.0.5");
    // enMarche sets no label; the time-out entry expected below ends with this one.
    apercu->LibelleCamera = "Parking";
    int32_t cameraApercu = 5, cameraCourante = 5;
    EXPECT_TRUE(connexion->ChangeCamera(cameraApercu, 3, cameraCourante));
    EXPECT_EQ(horloge.NombreAttentes(250), 80);
    EXPECT_NE(Journal().find("Connexion impossible : Parking"), std::string::npos) << Journal();
    EXPECT_EQ(cameraApercu, 3);
    EXPECT_EQ(apercu->AdresseCamera.str(), "127.0.0.3");
}

// A restart disconnects and connects the same camera, with a single 500 ms wait. It leaves
// ReconnexionApercu raised, so a ChangeCamera to the id already shown would connect again instead
// of returning early.
TEST_F(BancApercu, RestartReconnectsAndLeavesTheNextSwitchToConnectAgain)
{
    AjouteCamera(3, "Entree", "127.0.0.3");
    EXPECT_TRUE(connexion->RedemarreCamera(3));
    // Counted before the second restart, which may add a wait of its own.
    EXPECT_EQ(horloge.NombreAttentes(500), 1);
    EXPECT_EQ(apercu->DemandeConnexion.load(), 1);
    EXPECT_TRUE(connexion->ReconnexionApercu) << "set by the disconnect, left by the restart";

    // With no answer to the ping the connecting half fails, and the restart returns that failure
    // and adds its own journal entry.
    pingeur.Resultat = {false, {}};
    EXPECT_FALSE(connexion->RedemarreCamera(3));
    EXPECT_NE(Journal().find("Echec redémarrage caméra"), std::string::npos);
}

// The results show the order of the tests. Id 0 is no camera, so there is nothing to stop and the
// call succeeds. The unknown id 9 fails while a preview slot exists, but succeeds once the slot
// index is -1: the slot is looked at before the camera is searched for.
TEST_F(BancApercu, DisconnectOfNoCameraOrWithoutPreviewSlotIsDoneAtOnce)
{
    EXPECT_TRUE(connexion->DeconnecteCamera(0));
    EXPECT_FALSE(connexion->DeconnecteCamera(9));
    EXPECT_NE(Journal().find("DeconnecteCamera: camera id_cam 9 introuvable"), std::string::npos);
    Etat().IndexVoieApercu = -1;
    EXPECT_TRUE(connexion->DeconnecteCamera(9));
}

// The record is checked before anything touches the network: 70000 is above 65535, the highest
// port, and the login is empty, so there is neither a ping nor a connection request.
TEST_F(BancApercu, FaultyRecordIsRefusedWithTheNamesOfItsFields)
{
    ParametresCamera& c = AjouteCamera(4, "Quai", "127.0.0.4");
    c.FixePortHttp(70000);
    c.FixeLogin("");
    EXPECT_FALSE(connexion->ConnecteCamera(4));
    // Both faults come in one message, and the login stands before the port although the port was
    // spoiled first: the order is the message's own.
    EXPECT_NE(Journal().find("Champs obligatoires manquants\r\n\r\nLogin camera\r\nPort http"), std::string::npos)
        << Journal();
    EXPECT_TRUE(pingeur.Adresses.empty());
    EXPECT_EQ(apercu->DemandeConnexion.load(), 0);
}

// Three ways of having nothing to connect, which leave different traces: id 0 and a blank address
// are silent, an unknown id is journalled. The check for an empty journal must therefore come
// before the call with id 8.
TEST_F(BancApercu, MissingCameraEmptyAddressAndIdZeroConnectNothing)
{
    // An address made of spaces counts as empty.
    AjouteCamera(6, "Vide", "   ");
    EXPECT_FALSE(connexion->ConnecteCamera(0));
    EXPECT_FALSE(connexion->ConnecteCamera(6));
    EXPECT_EQ(Journal(), "") << "an empty address writes nothing";
    EXPECT_FALSE(connexion->ConnecteCamera(8));
    EXPECT_NE(Journal().find("Caméra introuvable"), std::string::npos);
    EXPECT_TRUE(pingeur.Adresses.empty());
    EXPECT_EQ(apercu->DemandeConnexion.load(), 0);
}

// One H264 record aims two objects at the same camera with different stream families. Everything
// else they receive is the same, which is why one loop checks both.
TEST_F(BancApercu, H264CameraIsPreviewedAsMjpegWhileTheEditedObjectGetsH264)
{
    ParametresCamera& c = AjouteCamera(7, "Portail nord de l'entrepot", "localhost");
    c.FixeCompression(2);
    c.FixeIndexEntree(2);
    c.FixeLogin("un_login_de_plus_de_20_caracteres");
    // Turning the ping off must not skip name resolution: the objects still have to receive a
    // numeric address.
    Etat().Reglages.PingAvantConnexion = 0;
    EXPECT_TRUE(connexion->ConnecteCamera(7));
    EXPECT_TRUE(pingeur.Adresses.empty()) << "no ping asked";
    EXPECT_EQ(apercu->FamilleFlux.load(), FamilleMjpeg);
    EXPECT_EQ(edite->FamilleFlux.load(), FamilleH264);
    for (TH_RecupVideo* o : {apercu.get(), edite.get()}) {
        EXPECT_EQ(o->AdresseCamera.str(), "127.0.0.1") << "the name resolved";
        // The record's input index counts from 0 and the channel from 1, so 2 becomes 3.
        EXPECT_EQ(o->Canal.load(), 3);
        EXPECT_EQ(o->ImagesParSeconde.load(), 20);
        EXPECT_EQ(o->PortRtpBase.load(), 55555);
        // The label of 26 characters and the login of 33 both arrive cut to their first 20.
        EXPECT_EQ(o->LibelleCamera.str(), "Portail nord de l'en");
        EXPECT_EQ(o->Utilisateur.str(), "un_login_de_plus_de_");
        EXPECT_EQ(o->DemandeConnexion.load(), 1);
    }
    EXPECT_EQ(Journal().find("secret"), std::string::npos);
}

// The .invalid domain is reserved and never resolves, so the result does not depend on the
// network. Resolution comes before the ping and before any write to the preview object.
TEST_F(BancApercu, NameThatDoesNotResolveIsRefusedAndNothingIsRetargeted)
{
    AjouteCamera(7, "Portail", "camera-inexistante.invalid");
    // A mark left by an earlier camera: it must survive the refusal.
    apercu->AdresseCamera = "127.0.0.9";
    EXPECT_FALSE(connexion->ConnecteCamera(7));
    EXPECT_TRUE(pingeur.Adresses.empty());
    EXPECT_EQ(apercu->AdresseCamera.str(), "127.0.0.9");
    EXPECT_EQ(apercu->DemandeConnexion.load(), 0);
    EXPECT_NE(Journal().find("camera-inexistante.invalid"), std::string::npos);
}

// The messages pane says which camera does not answer, in the preview's words.
TEST_F(BancApercu, SilentCameraEndsThePingFailedAndConnectsNothing)
{
    std::vector<std::string> pane;
    Etat().MemoMessagesCible = [&](const std::string& ligne) { pane.push_back(ligne); };
    AjouteCamera(3, "Entree", "127.0.0.3");
    pingeur.Resultat = {false, {}};
    Etat().Reglages.DelaiPing = 1500;
    EXPECT_FALSE(connexion->ConnecteCamera(3));
    // The target holds a reference to the local vector, so it is removed before that vector goes
    // away; the second attempt below is not recorded.
    Etat().MemoMessagesCible = nullptr;
    EXPECT_EQ(pane, std::vector<std::string>{zr8::ansi("La caméra ne répond pas : Entree (127.0.0.3)")});
    EXPECT_EQ(Etat().Reglages.EtatPing, 3);
    EXPECT_EQ(pingeur.DernierDelai, 1500);
    EXPECT_EQ(apercu->DemandeConnexion.load(), 0);
    EXPECT_EQ(edite->DemandeConnexion.load(), 0);
    EXPECT_FALSE(vue.sablier);

    Etat().Reglages.DelaiPing = 0; // INI not read: the window's own 4 s
    pingeur.Resultat = {false, {}};
    EXPECT_FALSE(connexion->ConnecteCamera(3));
    EXPECT_EQ(pingeur.DernierDelai, 4000);
}

// The system refuses ICMP to the account: there is no answer to wait for. Each camera is
// connected at once; the pane and the journal say once why it was not pinged.
TEST_F(BancApercu, APingTheSystemRefusesIsSaidOnceAndTheCamerasConnect)
{
    std::vector<std::string> pane;
    Etat().MemoMessagesCible = [&](const std::string& ligne) { pane.push_back(ligne); };
    AjouteCamera(3, "Entree", "127.0.0.3");
    AjouteCamera(5, "Parking", "127.0.0.5");
    const std::string raison = "ICMP datagram socket refused (Permission denied), raw ICMP socket refused "
                               "(Operation not permitted)";
    // The last member marks a refusal by the system. Without it the same false would be a silent
    // camera, as in the test above, and nothing would be connected.
    pingeur.Resultat = {false, raison, true};
    EXPECT_TRUE(connexion->ConnecteCamera(3));
    EXPECT_EQ(Etat().Reglages.EtatPing, PingImpossible);
    EXPECT_EQ(apercu->DemandeConnexion.load(), 1);
    EXPECT_EQ(apercu->AdresseCamera.str(), "127.0.0.3");
    EXPECT_EQ(edite->DemandeConnexion.load(), 1);
    EXPECT_EQ(affichage->AffichageActif.load(), 1);
    EXPECT_EQ(horloge.NombreAttentes(4000), 0);
    EXPECT_FALSE(vue.sablier);
    // The second camera goes through the switch to show that the refusal is not announced again,
    // although the ping is tried again, as the two recorded addresses prove.
    int32_t cameraApercu = 3, cameraCourante = 3;
    EXPECT_TRUE(connexion->ChangeCamera(cameraApercu, 5, cameraCourante));
    EXPECT_EQ(apercu->AdresseCamera.str(), "127.0.0.5");
    Etat().MemoMessagesCible = nullptr;

    const std::string dit = zr8::ansi("Ping impossible vers Entree (127.0.0.3) : ") + raison +
                            zr8::ansi(". Les caméras sont connectées sans ping.");
    EXPECT_EQ(pane, std::vector<std::string>{dit});
    const std::string journal = Journal(), ecrit = zr8::cp1252ToUtf8(dit); // the journal is UTF-8
    // Equal first and last positions mean a single entry. They would also be equal, both npos, if
    // the entry were missing, which the next check rules out.
    EXPECT_EQ(journal.find(ecrit), journal.rfind(ecrit)) << journal;
    EXPECT_NE(journal.find(ecrit), std::string::npos) << journal;
    EXPECT_EQ(pingeur.Adresses, (std::vector<std::string>{"127.0.0.3", "127.0.0.5"}));
}

// A camera the request cannot reach (no route to it) is a camera that does not answer: the ping
// ends failed (the display then shows "La caméra ne répond pas", and so does the pane) and the
// preview is not connected; nothing says the system refuses to ping. Played with the system's ping on a socket that fails on the route where the account
// may open one, else on one whose send fails.
TEST_F(BancApercu, ACameraTheRequestCannotReachDoesNotAnswerAndIsNotConnected)
{
    std::vector<std::string> pane;
    Etat().MemoMessagesCible = [&](const std::string& ligne) { pane.push_back(ligne); };
    AjouteCamera(3, "Entree", zr8::test::AdresseSansRoute);
    // A trial that tells whether this account may open a raw ICMP socket. The descriptor is closed
    // at once; only its sign is used, to choose the opener given to the pinger.
    const int essai = zr8::test::SocketIcmpSansPasserelle(SOCK_RAW);
    if (essai >= 0)
        ::close(essai);
    zr8::PingeurIcmp systeme{essai >= 0 ? zr8::PingeurIcmp::OuvreSocket(zr8::test::SocketIcmpSansPasserelle)
                                        : zr8::PingeurIcmp::OuvreSocket(zr8::test::SocketDontLEnvoiEchoue)};
    // Built on the system's pinger instead of the scripted one, but on the same view and the same
    // program state, so the usual objects can be checked.
    ConnexionApercu sansRoute(systeme, vue);
    Etat().Reglages.DelaiPing = 1000;

    EXPECT_FALSE(sansRoute.ConnecteCamera(3));
    Etat().MemoMessagesCible = nullptr;
    // PingEchoue and not PingImpossible: a request that cannot leave must not pass for a refused
    // socket, since that state lets the camera be connected unpinged.
    EXPECT_EQ(Etat().Reglages.EtatPing, PingEchoue);
    EXPECT_EQ(apercu->DemandeConnexion.load(), 0);
    EXPECT_EQ(edite->DemandeConnexion.load(), 0);
    EXPECT_FALSE(vue.sablier);
    EXPECT_EQ(pane, std::vector<std::string>{zr8::ansi("La caméra ne répond pas : Entree (") +
                                             zr8::test::AdresseSansRoute + ")"});
    const std::string journal = Journal();
    EXPECT_EQ(journal.find("Ping impossible"), std::string::npos) << journal;
    EXPECT_NE(journal.find(std::string("Ping Entree (") + zr8::test::AdresseSansRoute + ") : echo request not sent"),
              std::string::npos)
        << journal;
}

// What the preview held of the camera it showed goes with it: the objects drawn, the tracking
// and the PTZ requests still owed; the new camera's reference picture is read again.
TEST_F(BancApercu, ReaimingStartsTheNewCameraAfresh)
{
    AjouteCamera(5, "Parking", "127.0.0.5");
    AjouteCamera(3, "Entree", "127.0.0.3");
    enMarche(*apercu, "127.0.0.5");
    // Idle at the first poll, as this test is about what gets cleared and not about the wait.
    horloge.SurAttente = [&](int64_t ms) {
        if (ms == 250)
            apercu->Inactif = 1;
    };
    // Non-zero marks go into both objects, so that each 0 read after the switch is a real reset
    // and not a starting value.
    for (TH_RecupVideo* o : {apercu.get(), edite.get()}) {
        o->TrackingEnCours = 1;
        o->PasZoomTracking = 4;
        o->HeureTracking = 77;
        o->DemandePTZ.DemandeZoomAvant = 1;
        o->DemandePTZ.DemandeAllerPreset = 1;
        o->DemandePTZ.NumeroPreset = 3;
    }
    analyse->ResultatObjets.NbObjetsAffiches = 2;
    analyse->ResultatMouvement.NbPoints = 3;
    int32_t cameraApercu = 5, cameraCourante = 5;
    ASSERT_TRUE(connexion->ChangeCamera(cameraApercu, 3, cameraCourante));
    for (TH_RecupVideo* o : {apercu.get(), edite.get()}) {
        EXPECT_EQ(o->TrackingEnCours.load(), 0);
        EXPECT_EQ(o->PasZoomTracking.load(), 0);
        EXPECT_EQ(o->HeureTracking.load(), 0);
        EXPECT_EQ(o->DemandePTZ.DemandeZoomAvant.load(), 0);
        EXPECT_EQ(o->DemandePTZ.DemandeAllerPreset.load(), 0);
        EXPECT_EQ(o->DemandePTZ.NumeroPreset.load(), 0);
    }
    EXPECT_EQ(analyse->ResultatObjets.NbObjetsAffiches.load(), 0) << "the objects page drew the old camera's";
    EXPECT_EQ(analyse->ResultatMouvement.NbPoints.load(), 0);
    // This one goes up while the others fall to 0: it is a request, and no analysis loop runs here
    // to take it.
    EXPECT_EQ(analyse->RechargeReference.load(), 1);
    EXPECT_EQ(apercu->AdresseCamera.str(), "127.0.0.3");
}

// A camera said not to answer that answers again is said once; one that always answered is not.
TEST_F(BancApercu, ACameraThatAnswersAgainIsSaidOnceInTheMessages)
{
    std::vector<std::string> pane;
    Etat().MemoMessagesCible = [&](const std::string& ligne) { pane.push_back(ligne); };
    AjouteCamera(3, "Entree", "127.0.0.3");
    AjouteCamera(5, "Parking", "127.0.0.5");
    pingeur.Resultat = {false, {}};
    // Four connections give two lines: camera 3 silent (first line), camera 5 answering (none),
    // camera 3 answering again (second line), camera 3 once more (none).
    EXPECT_FALSE(connexion->ConnecteCamera(3));
    pingeur.Resultat = {true, {}};
    // Silence is remembered per camera: the answer of 5 must neither be announced nor use up the
    // notice still owed for 3.
    EXPECT_TRUE(connexion->ConnecteCamera(5));
    EXPECT_TRUE(connexion->ConnecteCamera(3));
    EXPECT_TRUE(connexion->ConnecteCamera(3));
    Etat().MemoMessagesCible = nullptr;
    EXPECT_EQ(pane, (std::vector<std::string>{zr8::ansi("La caméra ne répond pas : Entree (127.0.0.3)"),
                                              zr8::ansi("La caméra répond de nouveau : Entree (127.0.0.3)")}));
}

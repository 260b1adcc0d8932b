// Reading camera model descriptions: the list, the directives and their rules, placeholders.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "platform/lines.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "libs/store/etat_programme.h"
#include "libs/store/liste_modeles.h"

using namespace zr8::test;

namespace {

// Each Charge rewrites the model folder and loads into a new object, so a field that a description
// doesn't set shows its starting value and not one left by an earlier case.
class ModeleCamera : public ::testing::Test {
protected:
    // Loads one model file made of contenu into a fresh settings-mode object.
    std::unique_ptr<TH_RecupVideo> Charge(const std::string& contenu, ParametresAcquisition record = RecordReglage())
    {
        dossier.EcritModeles({{"modele.txt", contenu}});
        auto objet = ObjetSuspendu(record);
        // EXPECT and not ASSERT: an ASSERT returns without a value, which doesn't compile in a
        // method that returns the object.
        EXPECT_EQ(ChargeModeleCamera(objet.get(), 0), 0);
        return objet;
    }

    DossierProgramme dossier;
};

struct CasDirective {
    const char* nom;
    std::string contenu;
    std::function<void(const TH_RecupVideo&)> verifie;
};

// Longer than both widths tested below, 100 and 20.
const std::string long120(120, 'x');

// Most rows pin one reading rule. A keyword must fill the rest of its line exactly, so a colon, a
// blank or a missing line end makes it match nothing and the kind stays 0. Numbers are more
// lenient, though not in every directive.
TEST_F(ModeleCamera, DirectiveLines)
{
    // The description of a model without directives, kept as the reference for the row whose
    // directives belong to other readers: loading those must leave every described field the same.
    const std::string sansDirective = DescriptionModele(*Charge("Camera model\r\n"));
    const std::vector<CasDirective> cas = {
        {"keyword with line end", "#MP4:RTSP\r\n", [](auto& o) { EXPECT_EQ(o.TypeMp4, 1); }},
        {"keyword with trailing colon", "#MP4:RTSP:\r\n", [](auto& o) { EXPECT_EQ(o.TypeMp4, 0); }},
        {"keyword with trailing blank", "#MP4:RTSP \r\n", [](auto& o) { EXPECT_EQ(o.TypeMp4, 0); }},
        {"keyword on last line without line end", "#MP4:RTSP", [](auto& o) { EXPECT_EQ(o.TypeMp4, 0); }},
        {"keyword is case-sensitive", "#MP4:rtsp\r\n", [](auto& o) { EXPECT_EQ(o.TypeMp4, 0); }},
        {"directive is case-sensitive", "#mp4:RTSP\r\n", [](auto& o) { EXPECT_EQ(o.TypeMp4, 0); }},
        {"directive found inside the line", "Axis #MP4:RTSP_NG\r\n", [](auto& o) { EXPECT_EQ(o.TypeMp4, 11); }},
        {"MEGAPIXEL 0 is the largest class", "#MEGAPIXEL:0\r\n",
         [](auto& o) {
             // The decoded size grows by 3,145,728 bytes per step, plus 54. Class 0 stands for
             // five steps: 5 × 3,145,728 + 54 = 15,728,694. A value without digits also gets this
             // class's input buffer.
             EXPECT_EQ(o.CapaciteTampon, 4194304);
             EXPECT_EQ(o.CapaciteReception, 4194304);
             EXPECT_EQ(o.TailleImageDecodee, 15728694);
         }},
        {"MEGAPIXEL 1", "#MEGAPIXEL:1\r\n",
         [](auto& o) {
             // One step: 3 × 1,048,576 + 54 = 3,145,782.
             EXPECT_EQ(o.CapaciteTampon, 1048576);
             EXPECT_EQ(o.TailleImageDecodee, 3145782);
         }},
        {"MEGAPIXEL 2", "#MEGAPIXEL:2\r\n", [](auto& o) { EXPECT_EQ(o.TailleImageDecodee, 6291510); }},
        {"MEGAPIXEL read without line end", "#MEGAPIXEL:3",
         [](auto& o) {
             // Three steps: 3 × 3,145,728 + 54 = 9,437,238. The input buffer doesn't grow in the
             // same proportion: it only doubles from class 1 to class 3.
             EXPECT_EQ(o.CapaciteTampon, 2097152);
             EXPECT_EQ(o.TailleImageDecodee, 9437238);
         }},
        {"MEGAPIXEL without digits", "#MEGAPIXEL:abc\r\n", [](auto& o) { EXPECT_EQ(o.CapaciteTampon, 4194304); }},
        {"no MEGAPIXEL", "#MJPEG:CGI\r\n",
         [](auto& o) {
             // Without the directive the input buffer is half that of class 1. This is a different
             // result from "#MEGAPIXEL:0", which gives the largest class.
             EXPECT_EQ(o.CapaciteTampon, 524288);
             EXPECT_EQ(o.TailleImageDecodee, 1440054);
         }},
        {"CHANNEL_PTZ 17 leaves the channel", "#CHANNEL_PTZ:5\r\n#CHANNEL_PTZ:17\r\n",
         [](auto& o) { EXPECT_EQ(o.CanalPtz, 5); }},
        {"CHANNEL_PTZ 0 sets it", "#CHANNEL_PTZ:5\r\n#CHANNEL_PTZ:0\r\n", [](auto& o) { EXPECT_EQ(o.CanalPtz, 0); }},
        {"CHANNEL_PTZ -1 leaves it", "#CHANNEL_PTZ:5\r\n#CHANNEL_PTZ:-1\r\n", [](auto& o) { EXPECT_EQ(o.CanalPtz, 5); }},
        {"H264 RTSP_ENEO_V2 gives the MPEG-4 kind", "#H264:RTSP_ENEO_V2\r\n",
         [](auto& o) {
             // The keyword decides the family here, not the directive: the kind lands in TypeMp4
             // and TypeH264 stays 0. The R264 and MJPEG rows below show the same crossing.
             EXPECT_EQ(o.TypeH264, 0);
             EXPECT_EQ(o.TypeMp4, 8);
         }},
        {"R264 RTSP_ENEO_V2 gives the MPEG-4 kind", "#R264:RTSP_ENEO_V2\r\n",
         [](auto& o) {
             EXPECT_EQ(o.TypeR264, 0);
             EXPECT_EQ(o.TypeMp4, 8);
         }},
        {"MJPEG RTSP_DIGITUS gives the MPEG-4 kind", "#MJPEG:RTSP_DIGITUS\r\n",
         [](auto& o) {
             EXPECT_EQ(o.TypeMjpeg, 0);
             EXPECT_EQ(o.TypeMp4, 5);
         }},
        {"H264 MOBOTIX", "#H264:H264_MOBOTIX\r\n",
         [](auto& o) {
             // This keyword sets a kind and a flag together. It belongs to the H264 directive
             // alone; under R264 it changes neither field.
             EXPECT_EQ(o.TypeH264, 4);
             EXPECT_EQ(o.FluxMobotix, 1);
         }},
        {"R264 MOBOTIX matches nothing", "#R264:H264_MOBOTIX\r\n",
         [](auto& o) {
             EXPECT_EQ(o.TypeR264, 0);
             EXPECT_EQ(o.FluxMobotix, 0);
         }},
        {"R264 kind", "#R264:H264_DAHUA\r\n", [](auto& o) { EXPECT_EQ(o.TypeR264, 6); }},
        {"MJPEG CGI_PHOTO", "#MJPEG:CGI_PHOTO\r\n",
         [](auto& o) {
             // CGI_PHOTO has the same kind number as plain CGI, so only PhotoCgi tells the two
             // apart.
             EXPECT_EQ(o.TypeMjpeg, 1);
             EXPECT_EQ(o.PhotoCgi, 1);
         }},
        {"MJPEG generic", "#MJPEG:MJPEG_RTSP_GENERIC\r\n", [](auto& o) { EXPECT_EQ(o.TypeMjpeg, 16); }},
        {"PTZ kind", "#PTZ:PTZ_ZEL\r\n", [](auto& o) { EXPECT_EQ(o.TypePtz, 29); }},
        {"PTZ unknown keyword", "#PTZ:PTZ_AXIS\r\n#PTZ:PTZ_NONE\r\n", [](auto& o) { EXPECT_EQ(o.TypePtz, 1); }},
        {"PHOTO_LENT without line end", "#PHOTO_LENT:300",
         [](auto& o) {
             // The directive's presence is enough to set the flag, but its delay is read only when
             // the line has its line end. MEGAPIXEL and ENTETE_AUDIO do read their number without
             // one.
             EXPECT_EQ(o.PhotoLente, 1);
             EXPECT_EQ(o.DelaiPhotoLente, 0);
         }},
        {"PHOTO_LENT with line end", "#PHOTO_LENT:300\r\n", [](auto& o) { EXPECT_EQ(o.DelaiPhotoLente, 300); }},
        {"numbers: blanks and sign", "#LOST_REINIT:  15\r\n#CHANNEL_MJPEG:-3\r\n#HEIGHT:480px\r\n#WIDTH:x\r\n",
         [](auto& o) {
             // Leading blanks are skipped, a minus sign is accepted and reading stops at the first
             // character that isn't a digit: "480px" gives 480. With no digits at all the result
             // is 0.
             EXPECT_EQ(o.DelaiPerteReinit, 15);
             EXPECT_EQ(o.CanalMjpeg, -3);
             EXPECT_EQ(o.HauteurImage, 480);
             EXPECT_EQ(o.LargeurImage, 0);
         }},
        {"ENTETE_AUDIO read without line end", "#ENTETE_AUDIO:44", [](auto& o) { EXPECT_EQ(o.EnteteAudio, 44); }},
        {"two texts on one line", "#CMD_RTSP/live #CMD_TRACK/t1\r\n",
         [](auto& o) {
             // Both directives are found in the same line, and each takes everything from the end
             // of its own name to the line end. The first text therefore contains the second
             // directive.
             EXPECT_EQ(o.CommandeRtsp, "/live #CMD_TRACK/t1");
             EXPECT_EQ(o.CommandeSuivi, "/t1");
         }},
        {"continue directives share a line", "#MJPEG_HTTP #CMD_NOIDENT #RTSP_2400 #RTSP_2402\r\n",
         [](auto& o) {
             // These four flags let the search go on, so all of them take effect from a single
             // line.
             EXPECT_EQ(o.MjpegHttp, 1);
             EXPECT_EQ(o.SansIdentification, 1);
             EXPECT_EQ(o.Rtsp2400, 1);
             EXPECT_EQ(o.Rtsp2402, 1);
         }},
        {"a stop directive ends the line", "#FORCE_CNX #CMD_NOIDENT #MP4:RTSP\r\n",
         [](auto& o) {
             // FORCE_CNX ends the work on its line, so the flag written after it is never set.
             EXPECT_EQ(o.ForceConnexion, 1);
             EXPECT_EQ(o.SansIdentification, 0);
         }},
        {"the table order decides, not the place in the line", "#CMD_NOIDENT #MEGAPIXEL:1 #MJPEG_HTTP #CMD_RTSP/x\r\n",
         [](auto& o) {
             // MJPEG_HTTP is handled before MEGAPIXEL, which ends the line. CMD_NOIDENT and
             // CMD_RTSP come later in the table and are lost, although CMD_NOIDENT is written
             // first. Moving an entry in that table changes what such lines mean.
             EXPECT_EQ(o.MjpegHttp, 1);
             EXPECT_EQ(o.CapaciteTampon, 1048576);
             EXPECT_EQ(o.SansIdentification, 0);
             EXPECT_EQ(o.CommandeRtsp, "");
         }},
        {"flags without value", "#SANS_ENTETE:\r\n#AVEC_ENTE_H264:\r\n#TRANSP_RTSP_UDP\r\n#POST_LOGIN\r\n#LOGIN_RTSP",
         [](auto& o) {
             // Flags need neither a value nor a line end: a trailing colon does no harm, and the
             // last line counts as it is.
             EXPECT_EQ(o.SansEntete, 1);
             EXPECT_EQ(o.AvecEnteteH264, 1);
             EXPECT_EQ(o.RtspSurUdp, 1);
             EXPECT_EQ(o.LoginPost, 1);
             EXPECT_EQ(o.LoginRtsp, 1);
         }},
        {"texts cut to their width", "#CGI_REBOOT:" + long120 + "\r\n#PROFILE_LIVE:" + long120 + "\r\n",
         [](auto& o) {
             // The width belongs to the field: the same 120 characters leave 100 in one and 20 in
             // the other.
             EXPECT_EQ(o.CheminCgiReboot.str(), std::string(100, 'x'));
             EXPECT_EQ(o.ProfilDirect.str(), std::string(20, 'x'));
         }},
        {"text on last line without line end", "#CHEMIN_RTSP:/a\r\n#CGI_AUDIO:/audio",
         [](auto& o) {
             // A text needs its line end, so the unfinished last line leaves its field empty while
             // the first line is read normally.
             EXPECT_EQ(o.CheminRtsp, "/a");
             EXPECT_EQ(o.CheminCgiAudio, "");
         }},
        {"a line longer than the buffer loses its value", "#CGI_REBOOT:" + std::string(300, 'y') + "\r\n",
         [](auto& o) { EXPECT_EQ(o.CheminCgiReboot, ""); }},
        {"directives of other readers are ignored", "#CHANNELS:4\r\n#CARTESD:1\r\n#CGI_PARLER:/talk\r\n",
         [&](auto& o) { EXPECT_EQ(DescriptionModele(o), sansDirective); }},
        {"PELCO texts", "#PELCO_13:a\r\n#PELCO_14:b\r\n#PELCO_15:c\r\n#PELCO_16:d\r\n",
         [](auto& o) {
             EXPECT_EQ(o.CommandePelco13, "a");
             EXPECT_EQ(o.CommandePelco16, "d");
         }},
    };
    for (const CasDirective& c : cas) {
        SCOPED_TRACE(c.nom);
        // The object returned by Charge is a temporary that lives until the end of this statement,
        // long enough for the check but not to be kept by it.
        c.verifie(*Charge(c.contenu));
    }
}

// The frame rate, channel, port, user and password are put into the model's texts while it loads.
// Only the first occurrence of a placeholder in a text is replaced, so the second [c] and the
// second [u] must remain.
TEST_F(ModeleCamera, Placeholders)
{
    ParametresAcquisition record = RecordReglage();
    record.Canal = 2;
    record.IndexCamera = 3;
    record.Utilisateur = "admin";
    record.MotDePasse = "s3cret";
    const std::string modele = "#CGI_MJPEG:/v?fps=[v]&ch=[c]&again=[c]\r\n"
                               "#SESSION1:/p=[p]&u=[u]&w=[w]&[u]\r\n"
                               "#CMD_RTSP/live?fps=[v]\r\n"
                               "#CGI_H264:/h?fps=[v]\r\n"
                               "#CMD_TRACK/[c]\r\n";
    struct Cas {
        const char* nom;
        int32_t famille, imagesParSeconde, imagesParSecondeH264, variante;
        const char* cgiMjpeg;
        const char* commandeRtsp;
        const char* cgiH264;
    };
    // The rate is 25 when none is set. In the H.264 family only the RTSP command uses
    // ImagesParSecondeH264 (12); the CGI paths keep ImagesParSeconde (8). VarianteFlux 2 gives 20
    // everywhere, whatever the family and both rates say.
    const Cas cas[] = {
        {"MJPEG without frame rate", FamilleMjpeg, 0, 0, 0, "/v?fps=25&ch=2&again=[c]", "/live?fps=25", "/h?fps=25"},
        {"MJPEG frame rate", FamilleMjpeg, 8, 12, 0, "/v?fps=8&ch=2&again=[c]", "/live?fps=8", "/h?fps=8"},
        {"H.264 rule", FamilleH264, 8, 12, 0, "/v?fps=8&ch=2&again=[c]", "/live?fps=12", "/h?fps=8"},
        {"H.264 rule without frame rate", FamilleH264, 8, 0, 2, "/v?fps=20&ch=2&again=[c]", "/live?fps=20", "/h?fps=20"},
        {"variant 2", FamilleMjpeg, 8, 12, 2, "/v?fps=20&ch=2&again=[c]", "/live?fps=20", "/h?fps=20"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The record is reused, so all four varying fields are set on every pass and nothing
        // carries over from the row before.
        record.FamilleFlux = c.famille;
        record.ImagesParSeconde = c.imagesParSeconde;
        record.ImagesParSecondeH264 = c.imagesParSecondeH264;
        record.VarianteFlux = c.variante;
        auto o = Charge(modele, record);
        EXPECT_EQ(o->CheminCgiMjpeg, c.cgiMjpeg);
        EXPECT_EQ(o->CommandeRtsp, c.commandeRtsp);
        EXPECT_EQ(o->CheminCgiH264, c.cgiH264);
        // With IndexCamera 3, [p] becomes 42003.
        EXPECT_EQ(o->CheminSession1, "/p=42003&u=admin&w=s3cret&[u]");
        EXPECT_EQ(o->CommandeSuivi, "/[c]"); // not an expanded text
    }
}

TEST_F(ModeleCamera, PlaceholderValuesAreNotExpandedAgainAndStayInTheirField)
{
    ParametresAcquisition record = RecordReglage();
    // The user name itself contains "[w]". Replacing [u] and then searching the result for [w]
    // would put the password into the user name and leave the real [w] unreplaced.
    record.Utilisateur = "[w]" + std::string(17, 'u');
    record.MotDePasse = std::string(20, 'p');
    // This path is 99 characters before replacement, so it fits the field of 100 as written. It
    // becomes too long only once the values are in: 1 + 90 + 1 + 20 + 1 + 20 = 133.
    const std::string chemin = "/" + std::string(90, 'a') + "?[u]:[w]";
    auto o = Charge("#CGI_H264:" + chemin + "\r\n#SESSION2:" + chemin + "\r\n", record);
    const std::string attendu = "/" + std::string(90, 'a') + "?" + record.Utilisateur.str() + ":" + std::string(20, 'p');
    // The cut falls inside the user name: the first 92 characters are the path up to the "?", and
    // 8 of the name follow.
    EXPECT_EQ(o->CheminCgiH264.str(), attendu.substr(0, 100));
    EXPECT_EQ(o->CheminSession2.str(), attendu); // 133 characters fit the 150 of a session path
    EXPECT_EQ(RemplaceVariables(*o, "", false), "");
}

TEST_F(ModeleCamera, CrLfAndLfGiveTheSameDescription)
{
    const std::string lignes[] = {"#MJPEG:CGI", "#CGI_MJPEG:/video.mjpg?ch=[c]", "#H264:H264_DAHUA", "#CMD_RTSP/live",
                                  "#CMD_TRACK/stream=0", "#PTZ:PTZ_AXIS", "#PROFILE_LIVE:main", "#HEIGHT:480",
                                  "#CHANNEL_H264:1", "#PHOTO_LENT:250", "#CGI_REBOOT:/reboot"};
    std::string crlf, lf;
    for (const std::string& l : lignes) {
        crlf += l + "\r\n";
        lf += l + "\n";
    }
    const std::string avecCrLf = DescriptionModele(*Charge(crlf));
    EXPECT_EQ(avecCrLf, DescriptionModele(*Charge(lf)));
    // A CR left at the end of a text would go unseen in most checks but would end up inside a
    // request, so none may appear in the description.
    EXPECT_EQ(avecCrLf.find('\r'), std::string::npos);
    // Shows that the texts were really read; two equally empty descriptions would pass the
    // comparison above. The bars on both sides also prove that the value has nothing after it.
    EXPECT_NE(avecCrLf.find("|/live|"), std::string::npos);
}

// A load resets some fields and leaves others as they were, so the result depends on what was
// loaded before. For instance, "#MJPEG:CGI" in b.txt sets TypeMjpeg to 1 but doesn't clear the
// PhotoCgi that a.txt had set.
TEST_F(ModeleCamera, StickyFieldsKeepAnEarlierLoad)
{
    dossier.EcritModeles({{"a.txt", "#MJPEG:CGI_PHOTO\r\n#CHEMIN_RTSP:/a\r\n#CGI_MJPEG:/m\r\n#CMD_RTSP/r\r\n"
                                    "#CMD_PARAM?p\r\n#HEIGHT:480\r\n#LOGIN_RTSP\r\n#MEGAPIXEL:1\r\n#FORCE_CNX\r\n"
                                    "#PELCO_13:z\r\n#CHANNEL_PTZ:4\r\n"},
                          {"b.txt", "#MJPEG:CGI\r\n"}});
    // The object takes a.txt, index 0 of the list, as it is made. The only explicit load is that
    // of b.txt, yet values from a.txt are found afterwards.
    auto o = ObjetSuspendu(RecordReglage(0));
    // No directive in a.txt gives a session identifier, so it is set by hand to show that a load
    // clears it.
    o->IdentifiantSession = "sid";
    ASSERT_EQ(ChargeModeleCamera(o.get(), 1), 0);
    // Reset by every load.
    EXPECT_EQ(o->CheminCgiMjpeg, "");
    EXPECT_EQ(o->CommandeParametres, "");
    EXPECT_EQ(o->ForceConnexion, 0);
    EXPECT_EQ(o->CanalPtz, 0);
    // Back to the size used without MEGAPIXEL, not the 1,048,576 bytes that a.txt had asked for.
    EXPECT_EQ(o->CapaciteTampon, 524288);
    EXPECT_EQ(o->IdentifiantSession, "");
    EXPECT_EQ(o->TypeMjpeg, 1);
    // Kept from the earlier load.
    EXPECT_EQ(o->PhotoCgi, 1);
    EXPECT_EQ(o->CheminRtsp, "/a");
    EXPECT_EQ(o->CommandeRtsp, "/r");
    EXPECT_EQ(o->HauteurImage, 480);
    EXPECT_EQ(o->LoginRtsp, 1);
    EXPECT_EQ(o->CommandePelco13, "z");
}

// The index counts lines from 0, and the file name is everything after the first ";", so
// "A;B;b.txt" looks for "B;b.txt" and fails. A line without its line end isn't usable even when
// its file exists.
TEST_F(ModeleCamera, ListLines)
{
    dossier.EcritModele("b.txt", "#MP4:CGI\r\n");
    dossier.EcritModele("Camera Entree.TXT", "#MP4:DIRECT\r\n");
    // Exactly as long as the longest name kept: the row that adds "zzz" still finds this file
    // because its name is cut back to 80 characters.
    const std::string nom80 = std::string(80, 'n');
    dossier.EcritModele(nom80, "#MP4:RTSP_IVS\r\n");
    struct Cas {
        const char* nom;
        std::string liste;
        int index;
        int resultat;
        int32_t typeMp4;
    };
    const Cas cas[] = {
        {"second line", "A;a.txt\r\nB;b.txt\r\n", 1, 0, 12},
        {"index equal to the line count", "A;a.txt\r\nB;b.txt\r\n", 2, -1, 0},
        {"negative index", "A;b.txt\r\n", -1, -1, 0},
        {"line without separator", "A;b.txt\r\nB b.txt\r\n", 1, -1, 0},
        {"last line without line end", "A;a.txt\r\nB;b.txt", 1, -1, 0},
        {"missing model file", "A;absent.txt\r\n", 0, -1, 0},
        {"name after the first separator", "A;B;b.txt\r\n", 0, -1, 0},
        {"file name found without regard to case", "E;camera entree.txt\r\n", 0, 0, 15},
        {"name cut to 80 characters", "N;" + nom80 + "zzz\r\n", 0, 0, 10},
        {"name leaving the folder", "X;../b.txt\r\n", 0, -1, 0},
        {"LF list", "A;a.txt\nB;b.txt\n", 1, 0, 12},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each row replaces the list, while the three model files stay. No a.txt is ever written,
        // so a row that picked the wrong line couldn't succeed by chance.
        dossier.EcritListe(c.liste);
        auto o = ObjetSuspendu(RecordReglage(-1));
        // Values that no load gives. Finding 0 and 524,288 after a failed load shows that the
        // fields are reset before the list and the model file are looked up, so a failure never
        // leaves the earlier kind in place.
        o->TypeMp4 = 99;
        o->CapaciteTampon = 7;
        EXPECT_EQ(ChargeModeleCamera(o.get(), c.index), c.resultat);
        EXPECT_EQ(o->TypeMp4, c.typeMp4);
        EXPECT_EQ(o->CapaciteTampon, 524288);
    }
}

TEST_F(ModeleCamera, MissingListGivesMinusOne)
{
    auto o = ObjetSuspendu(RecordReglage());
    EXPECT_EQ(ChargeModeleCamera(o.get(), 0), -1);
    EXPECT_EQ(DossierModeles(), dossier.Devices());
}

TEST_F(ModeleCamera, CredentialsAreNeverTraced)
{
    // Debug mode is switched on so that the load writes whatever traces it has. The state is
    // shared by the whole program, hence the reset to 0 before the files are checked.
    Etat().ModeDebug = 1;
    Etat().NomProgramme = "zozivezo";
    ParametresAcquisition record = RecordReglage();
    record.Utilisateur = "operateur";
    record.MotDePasse = "MotSecret42";
    // The model holds only the placeholders, so the model file on disk doesn't contain the
    // password and can't set off the search below.
    auto o = Charge("#CGI_MJPEG:/v?user=[u]&pwd=[w]\r\n#CMD_RTSP/[u]:[w]\r\n", record);
    // The object is destroyed before the files are read, so anything it writes while ending is
    // searched as well.
    o.reset();
    Etat().ModeDebug = 0;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier.Racine())) {
        if (entree.is_regular_file()) {
            EXPECT_EQ(readFile(entree.path()).find("MotSecret42"), std::string::npos) << entree.path();
        }
    }
}

TEST(ModeleDemo, DemoModelsReadAsShipped)
{
    TempFolder racine;
    // Without the recursive option, copy takes the files directly inside DEVICES and not those of
    // its subfolders. The test works on this copy, so the demo folder is left alone.
    std::filesystem::copy(std::filesystem::path(ZR8_SOURCE_DIR) / "demo" / "DEVICES", racine / "DEVICES");
    // Declared after the folder and so destroyed before it: the variable doesn't outlast the path
    // it names.
    ScopedEnv env("ZR8_ROOT", racine.path().string());
    // The shipped list must still have CR LF line ends; a source tree whose line ends were
    // converted stops the test here, before any model is loaded.
    ASSERT_NE(readFile(racine / "DEVICES" / "modeles.lst").find("\r\n"), std::string::npos);

    ParametresAcquisition record = RecordReglage();
    record.Canal = 1;
    auto mjpeg = ObjetSuspendu(record);
    ASSERT_EQ(ChargeModeleCamera(mjpeg.get(), 0), 0);
    EXPECT_EQ(mjpeg->TypeMjpeg, 1);
    EXPECT_EQ(mjpeg->CheminCgiMjpeg, "/video.mjpg");

    record.FamilleFlux = FamilleH264;
    auto h264 = ObjetSuspendu(record);
    // The second entry of the list describes both an H.264 and an MJPEG stream, so the two kinds
    // are set by one load and the MJPEG path must not be empty.
    ASSERT_EQ(ChargeModeleCamera(h264.get(), 1), 0);
    EXPECT_EQ(h264->TypeH264, 6);
    EXPECT_EQ(h264->TypeMjpeg, 1);
    EXPECT_EQ(h264->CommandeRtsp, "/test");
    EXPECT_EQ(h264->CommandeSuivi, "/stream=0");
    EXPECT_FALSE(h264->CheminCgiMjpeg.empty());
}

} // namespace

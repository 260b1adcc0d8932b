// ConstruitCommandePTZ for the kinds that write whole requests (form posts, XML documents, the
// Dahua HTTP API): the exact bytes of each row, the speeds, the dead zone and the stop codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_commande_ptz.h"
#include "requetes_ptz.h"
#include "zozivezo/acquisition/ptz/action_ptz.h"

namespace zr8::test {
namespace {

// Compares the HTTP requests built for the camera kinds that need a full message with text
// assembled here, byte for byte. The small builders wrap a body or a query in the headers of one
// kind, and the table uses them to spell the expected result of its rows. The fixture holds the
// object under test: a test sets its kind, calls Compose with an action, a position, a size and a
// preset, then reads the request and the flags left behind. That state carries over between calls
// within a test, so their order matters.
std::string Digitus(const std::string& cgi, const std::string& corps)
{
    // Content-Length counts the body alone. In the first serial row the field names and values
    // before the data take 32 characters and the hex pairs with their spaces take 29, so the
    // header must say 61.
    return "POST /cgi-bin/user/" + cgi + ".cgi HTTP/1.1\r\nAccept: */*\r\nUser-Agent: Morvane\r\nHost: 127.0.0.1:80\r\n"
           "Content-Length: " + std::to_string(corps.size()) +
           "\r\nContent-Type: application/x-www-form-urlencoded\r\nConnection: Keep-Alive\r\nAuthorization: Basic " +
           BasicCamera + "\r\n\r\n" + corps;
}

std::string Serie(const std::string& octets)
{
    return Digitus("Serial", "action=write&device=MASTER&data=" + octets);
}

std::string Hik(const std::string& chemin, const std::string& corps)
{
    return "PUT " + chemin + " HTTP/1.1\r\nAccept: */*\r\nAccept-Langage: fr\r\nReferer: http://127.0.0.1/doc/en/config.asp\r\n"
           "Authorization: Basic " + BasicCamera + "\r\nIf-Modified-Since: 0\r\nContent-Type: text/xml; charset=utf-8\r\n"
           "User-Agent: Mozilla/4.0\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(corps.size()) +
           "\r\nConnection: Keep-Alive\r\n\r\n" + corps;
}

std::string HikMouvement(int pan, int tilt, int zoom = 0)
{
    // The closing CR LF belongs to the body, so Hik counts it in Content-Length. A stop is this
    // same document with three zeros, not a request of another form.
    return Hik("/PTZCtrl/channels/1/continuous",
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<PTZData><pan>" + std::to_string(pan) + "</pan><tilt>" +
                   std::to_string(tilt) + "</tilt><zoom>" + std::to_string(zoom) + "</zoom></PTZData>\r\n");
}

std::string Ivs(const std::string& corps)
{
    return "POST /nvc-cgi/ptz/ptz2.fcgi HTTP/1.1\r\nAccept: text/*\r\nUser-Agent: Morvane\r\nHost: 127.0.0.1\r\n"
           "Content-Length: " + std::to_string(corps.size()) + "\r\nCache-Control: no-cache\r\nAuthorization: Basic " +
           BasicCamera + "\r\n\r\n" + corps;
}

std::string Dahuu(const std::string& suite)
{
    // There is no body: the command sits in the query, and the blank line after Authorization ends
    // the request.
    return "GET /cgi-bin/ptz.cgi?" + suite + " HTTP/1.1\r\nAuthorization: Basic " + BasicCamera + "\r\n\r\n";
}


// A row reads kind, action, x, y, width, height, preset and expected request; an empty string
// means that nothing may be sent. Kind 22 turns a click into percent of the image, so 320 of 640
// and 120 of 480 give 50,25, and larger results are clamped to 100 either way. Kind 13 flips the
// vertical axis for a click, where (100, 50) gives tilt 100, but keeps the sign of a move, where
// -40 gives -50.
std::vector<Ligne> TableCommandeCorpsPtz()
{
    // The id and the name are fixed at 3, so the row that stores this document must ask for preset
    // 3. The recall row has no body and a shorter HTTP/1.0 header, which is why it is written out
    // instead of going through Hik.
    const std::string preset = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<PTZPreset><enabled>true</enabled><id>3</id>"
                               "<presetName>Preset 3</presetName></PTZPreset>\r\n";
    return {
        // PTZ_DIGITUS: the move is the point command moved by 30
        {11, 0, 100, 50, 640, 480, 0, Digitus("PTZ", "action=set&info=coordinates&PointX=100&PointY=50&Resolution=640x480")},
        {11, 1, 10, -20, 640, 480, 0, Digitus("PTZ", "action=set&info=coordinates&PointX=40&PointY=10&Resolution=640x480")},
        {11, 0, 100, 50, 0, 480, 0, ""},
        {11, 3, 0, 0, 0, 0, 0, Serie("07 D0 00 55 4B FE FF 6D 00 23")},
        {11, 4, 0, 0, 0, 0, 0, Serie("07 D0 00 55 4B FD FF 6C 00 23")},
        {11, 5, 0, 0, 0, 0, 5, Serie("07 D0 00 55 50 04 00 79 00 23")},
        {11, 6, 0, 0, 0, 0, 5, Serie("07 D0 00 3C 51 04 00 61")},
        // presets 1 to 139: 139 + 116 is the last go-to byte of two hex digits
        {11, 5, 0, 0, 0, 0, 139, Serie("07 D0 00 55 50 8a 00 ff 00 23")},
        {11, 6, 0, 0, 0, 0, 139, Serie("07 D0 00 3C 51 8a 00 e7")},
        {11, 5, 0, 0, 0, 0, 140, ""},
        {11, 6, 0, 0, 0, 0, 140, ""},
        {11, 5, 0, 0, 0, 0, 0, ""},
        {11, 2, 0, 0, 0, 0, 0, ""},
        {11, 8, 0, 0, 0, 0, 0, ""},
        // PTZ_HIKVISION
        {13, 0, 100, 50, 640, 480, 0, HikMouvement(-100, 100)},
        {13, 0, 600, 400, 640, 480, 0, HikMouvement(100, -100)},
        {13, 0, 320, 240, 640, 480, 0, HikMouvement(0, 0)}, // dead zone on both axes: sent, the camera stops
        {13, 0, 320, 240, 0, 480, 0, ""},
        {13, 1, 10, -40, 640, 480, 0, HikMouvement(50, -50)},
        {13, 1, 10, -20, 640, 480, 0, HikMouvement(20, -20)},
        {13, 1, 0, 29, 640, 480, 0, HikMouvement(0, 20)},
        {13, 1, 10, -20, 0, 0, 0, ""},
        {13, 2, 0, 0, 0, 0, 0, HikMouvement(0, 0)},
        {13, 7, 0, 0, 0, 0, 0, HikMouvement(0, 0)},
        {13, 8, 0, 0, 0, 0, 0, HikMouvement(0, 0)},
        {13, 3, 0, 0, 0, 0, 0, HikMouvement(0, 0, 50)},
        {13, 4, 0, 0, 0, 0, 0, HikMouvement(0, 0, -50)},
        {13, 5, 0, 0, 0, 0, 3,
         "PUT /PTZCtrl/channels/1/presets/3/goto HTTP/1.0\r\nAuthorization: Basic " + BasicCamera + "\r\n\r\n"},
        {13, 6, 0, 0, 0, 0, 3, Hik("/PTZCtrl/channels/1/presets/3", preset)},
        // PTZ_IVS
        {22, 0, 320, 120, 640, 480, 0, Ivs("ptzid=1&cpantiltmove=50,25")},
        {22, 0, -5000, 9000, 640, 480, 0, Ivs("ptzid=1&cpantiltmove=-100,100")},
        {22, 0, 320, 120, 640, 0, 0, ""},
        {22, 1, 7, -3, 640, 480, 0, Ivs("ptzid=1&cpantiltmove=7,-3")},
        {22, 2, 0, 0, 0, 0, 0, Ivs("ptzid=1&cpantiltmove=0,0")},
        {22, 7, 0, 0, 0, 0, 0, Ivs("ptzid=1&cpantiltmove=0,0")},
        {22, 3, 0, 0, 0, 0, 0, Ivs("ptzid=1&czoommove=100")},
        {22, 4, 0, 0, 0, 0, 0, Ivs("ptzid=1&czoommove=-100")},
        {22, 5, 0, 0, 0, 0, 4, Ivs("ptzid=1&gotodevicepreset=4")},
        {22, 6, 0, 0, 0, 0, 4, Ivs("ptzid=1&storedevicepreset=4")},
        {22, 8, 0, 0, 0, 0, 0, Ivs("ptzid=1&czoommove=0")},
        // PTZ_DAHUU on channel 2: speed 1 for a small request, else 5
        {25, 0, 100, 50, 640, 480, 0, Dahuu("action=start&channel=2&code=LeftUp&arg1=5&arg2=5&arg3=0")},
        {25, 0, 320, 50, 640, 480, 0, Dahuu("action=start&channel=2&code=Up&arg1=0&arg2=5&arg3=0")},
        {25, 0, 320, 240, 640, 480, 0, ""},
        {25, 1, -5, 0, 640, 480, 0, Dahuu("action=start&channel=2&code=Left&arg1=0&arg2=1&arg3=0")},
        {25, 1, 5, 40, 640, 480, 0, Dahuu("action=start&channel=2&code=RightDown&arg1=5&arg2=5&arg3=0")},
        {25, 1, 0, 0, 640, 480, 0, ""},
        {25, 1, -5, 0, 0, 480, 0, ""},
        {25, 3, 0, 0, 0, 0, 0, Dahuu("action=start&channel=2&code=ZoomTele&arg1=0&arg2=0&arg3=0")},
        {25, 4, 0, 0, 0, 0, 0, Dahuu("action=start&channel=2&code=ZoomWide&arg1=0&arg2=0&arg3=0")},
        {25, 8, 0, 0, 0, 0, 0, Dahuu("action=stop&channel=2&code=ZoomWide&arg1=0&arg2=0&arg3=0")},
        {25, 5, 0, 0, 0, 0, 3, Dahuu("action=start&channel=2&code=GotoPreset&arg1=0&arg2=3&arg3=0")},
        {25, 6, 0, 0, 0, 0, 3, Dahuu("action=start&channel=2&code=SetPreset&arg1=0&arg2=3&arg3=0")},
        {25, 10, 0, 0, 0, 0, 3, ""},
    };
}

class CommandeCorpsPtz : public FixtureCommandePtz {
protected:
    // Channel 2 shows which kinds follow the configured channel: the Dahuu rows expect channel=2,
    // while kind 13 keeps channels/1 in its paths and kind 22 keeps ptzid=1.
    CommandeCorpsPtz() { objet_->CanalPtz = 2; }
};

TEST_F(CommandeCorpsPtz, EachRowGivesItsExactRequest)
{
    VerifieTable(TableCommandeCorpsPtz());
}

TEST_F(CommandeCorpsPtz, DahuuStopNamesTheDirectionLastStartedAndKeepsItsPath)
{
    o().TypePtz = TypePtzDahuu;
    struct Cas {
        int32_t x, y;
        const char* code;
    };
    // The signs choose the code: negative x is Left, negative y is Up, and a zero drops that axis
    // from the name.
    const Cas cas[] = {{-5, -5, "LeftUp"},   {-5, 0, "Left"},  {-5, 5, "LeftDown"}, {5, -5, "RightUp"},
                       {5, 0, "Right"},      {5, 5, "RightDown"}, {0, -5, "Up"},   {0, 5, "Down"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        // A refused start would leave the previous direction in place and make the stop checks
        // misleading, so the test ends here if nothing was sent.
        ASSERT_NE(Compose(ActionDeplacement, c.x, c.y, 640, 480), "");
        // arg2 is 2 in a stop even though the table shows a start of (-5, 0) at speed 1.
        const std::string stop = std::string("action=stop&channel=2&code=") + c.code + "&arg1=0&arg2=2&arg3=0";
        EXPECT_EQ(Compose(ActionArret), Dahuu(stop));
        // The stored path keeps the query but neither the method nor the HTTP version.
        EXPECT_EQ(o().UriPtz.str(), "/cgi-bin/ptz.cgi?" + stop);
    }
    // The loop ended on Down, so RightDown cannot be a leftover of the last move.
    o().DemandePTZ.CodeArretPtz = 200; // any other code stops RightDown
    EXPECT_EQ(Compose(ActionFinDeplacement), Dahuu("action=stop&channel=2&code=RightDown&arg1=0&arg2=2&arg3=0"));
}

TEST_F(CommandeCorpsPtz, PulseFlagsAndZoomClock)
{
    BlocDemandePTZ& b = o().DemandePTZ;
    for (int32_t genre : {13, 22, 25}) {
        SCOPED_TRACE("kind " + std::to_string(genre));
        o().TypePtz = genre;
        // The point is far from the centre (320, 240); inside the dead zone kind 25 would send
        // nothing.
        Compose(ActionZoomZone, 100, 50, 640, 480);
        EXPECT_EQ(b.ArretDeplacementAttendu, 1);
        Compose(ActionFinDeplacement);
        EXPECT_EQ(b.ArretDeplacementAttendu, 0);
        // Putting -1 back before the zoom makes a change of the clock visible for each kind.
        o().HorlogeArretZoom = -1;
        Compose(ActionZoomAvant);
        EXPECT_EQ(b.ArretZoomAttendu, 1);
        EXPECT_EQ(o().HorlogeArretZoom != -1, genre == 25) << "the zoom clock of the Dahua kinds only";
        Compose(ActionArretZoom);
        EXPECT_EQ(b.ArretZoomAttendu, 0);
        // The stop just above left the zoom flag at 0, so the next check proves that a continuous
        // zoom does not raise it.
        o().ZoomContinuEnCours = 1; // a continuous zoom runs until its stop
        Compose(ActionZoomArriere);
        EXPECT_EQ(b.ArretZoomAttendu, 0);
        // Without this reset the next kind would begin in a continuous zoom, and its first zoom
        // would not raise the flag.
        o().ZoomContinuEnCours = 0;
    }
}

TEST_F(CommandeCorpsPtz, SdkKindWithoutLogInDoesNothing)
{
    // One letter separates this constant from TypePtzDahuu, the kind that speaks HTTP in the test
    // above.
    o().TypePtz = TypePtzDahua;
    EXPECT_EQ(o().CommandeSdkEnCours, -1);
    EXPECT_EQ(o().CommandeSdkSeconde, -1);
    for (int32_t action : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        // The point is off centre, the size is not zero and the preset is 3, so the empty result
        // does not come from refused arguments.
        EXPECT_EQ(Compose(action, 100, 50, 640, 480, 3), "");
        EXPECT_EQ(o().DemandePTZ.ArretDeplacementAttendu, 0);
        EXPECT_EQ(o().DemandePTZ.ArretZoomAttendu, 0);
    }
}

} // namespace
} // namespace zr8::test

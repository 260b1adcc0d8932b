// ConstruitCommandePTZ: the exact request of each row of each CGI-path kind, the actions a kind
// does not list, the dead zone, the preset checks and the flags the commands set or clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_commande_ptz.h"
#include "requetes_ptz.h"
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/commande_ptz.h"

namespace zr8::test {
namespace {

// Checks the request text of the camera kinds driven by a path and a query, then the state that a
// single table row cannot show. The helpers E1 to E5 wrap an expected path in the header envelope
// of its kind. The later tests call Compose several times on one object, because the pulse flags,
// the stop code and the zoom position carry over from one command to the next. Others fill in
// configured texts such as preset paths, the cookie or a user name. This cookie line serves both
// the fixture and the expected rows, so the two stay equal.
constexpr const char* Cookie = "Cookie: id=42";


std::string Axis(const std::string& suite)
{
    // The camera number is written as 1, the value that the CommandePtz constructor gives to
    // Canal.
    return E1("/axis-cgi/com/ptz.cgi?camera=1&" + suite);
}

// A row gives kind, action, x, y, width, height, preset and expected request, then a stream family
// where the text depends on it, as for kinds 5 and 16. An empty string expects no request. The
// meaning of a move differs by kind. Kinds 12 and 14 look at x first, then send up for a positive
// y and down otherwise, so (0, 0) moves down, while kinds 21 and 27 send nothing for (0, 0).
// Preset limits can differ by action too: kind 23 refuses to recall preset 17 but stores preset
// 40.
std::vector<Ligne> Table()
{
    // The prefix stops before the axis so that a row can add pan, tilt or zoom, and a diagonal
    // repeats the full name for its second axis. Pan is positive for a click on the left: x = 100
    // of 640 gives +10.00 and x = 600 gives -10.00. A move is treated as a click on a point
    // shifted by 30, so (-30, -30) becomes (0, 0), the top left corner.
    const std::string jvc = "/api/param?camera.motion.";
    // This kind shifts a move by 30 as well: (290, 210) becomes (320, 240), the centre, and
    // nothing is sent. The prefix ends before ope because presets use other values of it than
    // moves and zooms.
    const std::string sanyo = "/cgi-bin/opecmd.cgi?";
    // The command name goes between this prefix and the credentials in id, so a row is the sum of
    // the three parts.
    const std::string f98 = "/cgi-bin/CGIProxy.fcgi?cmd=";
    // These must equal the camera credentials set by the fixture, because this kind carries them
    // in the query.
    const std::string id = "&usr=admin&pwd=secret";
    // A click becomes a position relative to the centre: (320, 240) gives 0,0 and the corner (0,
    // 0) gives -1200,-900. A move uses only the signs of x and y, with positive y as up, so (-1,
    // 1) gives leftup.
    const std::string lan = "/httpapi/SendPTZ?action=sendptz&PTZ_";
    // Kind 3 scales a click to 640 x 480 and multiplies before it divides: 10 in a width of 3
    // gives 6400 / 3 = 2133, where dividing first would give 2130. Kind 5 measures from the centre
    // and rounds half of an odd width down, 641 / 2 = 320. In kind 10 a tenth of 640 is 64, so x
    // from 256 to 384 is the dead zone, 255 sends left and 385 sends right. Kind 14 counts presets
    // from zero: 1 is sent as p0 and 16 as position 15.
    return {
        // PTZ_AXIS, PTZ_241Q_AXIS
        {1, 0, 300, 200, 640, 480, 0, Axis("center=300,200&imagewidth=640&imageheight=480")},
        {1, 1, 3, -4, 640, 480, 0, Axis("continuouspantiltmove=3,-4")},
        {1, 1, 3, -4, 0, 480, 0, ""},
        {1, 2, 0, 0, 0, 0, 0, Axis("continuouspantiltmove=0,0")},
        {1, 3, 0, 0, 0, 0, 0, Axis("rzoom=100")},
        {1, 4, 0, 0, 0, 0, 0, Axis("rzoom=-100")},
        {1, 5, 0, 0, 0, 0, 3, Axis("gotoserverpresetno=3")},
        {1, 5, 0, 0, 0, 0, 12, Axis("gotoserverpresetno=12")},
        {1, 6, 0, 0, 0, 0, 3, Axis("setserverpresetno=3")},
        {1, 8, 0, 0, 0, 0, 0, Axis("continuouszoommove=0")},
        {1, 7, 0, 0, 0, 0, 0, ""},
        {1, 10, 0, 0, 0, 0, 3, ""},
        {2, 1, 3, -4, 640, 480, 0, Axis("continuouspantiltmove=30,-40")},
        {2, 3, 0, 0, 0, 0, 0, Axis("rzoom=100")},
        // PTZ_SONY_RZ25, PTZ_SONY_RZ30, PTZ_SONY_RX550
        {3, 0, 100, 50, 320, 240, 0, E1("/command/ptzf.cgi?directPT=200,100")},
        {3, 0, 100, 50, 0, 240, 0, ""},
        {3, 0, 10, 10, 3, 7, 0, E1("/command/ptzf.cgi?directPT=2133,685")},
        {3, 1, -20, 5, 0, 0, 0, E1("/command/ptzf.cgi?directPT=300,260")},
        {3, 1, 0, -7, 0, 0, 0, E1("/command/ptzf.cgi?directPT=320,233")},
        {3, 3, 0, 0, 0, 0, 0, E1("/command/ptzf.cgi?RelativeZoom=0200")},
        {3, 4, 0, 0, 0, 0, 0, E1("/command/ptzf.cgi?RelativeZoom=FE00")},
        {3, 5, 0, 0, 0, 0, 2, E1("/command/presetposition.cgi?PresetCall=2,24")},
        {3, 6, 0, 0, 0, 0, 2, E1("/command/presetposition.cgi?PresetSet=2,2")},
        {3, 2, 0, 0, 0, 0, 0, ""},
        {4, 3, 0, 0, 0, 0, 0, E1("/command/ptzf.cgi?relative=1107")},
        {4, 4, 0, 0, 0, 0, 0, E1("/command/ptzf.cgi?relative=1007")},
        {4, 5, 0, 0, 0, 0, 12, E1("/command/ptzf.cgi?VISCA=8101043F020cFF")},
        {4, 6, 0, 0, 0, 0, 12, E1("/command/ptzf.cgi?VISCA=8101043F010cFF")},
        {5, 0, 0, 0, 641, 480, 0, E1("/command/ptzf.cgi?AreaZoom=-320,-240,0,0,jpeg")},
        {5, 0, 0, 0, 641, 480, 0, E1("/command/ptzf.cgi?AreaZoom=-320,-240,0,0,mpeg4"), FamilleMpeg4},
        {5, 0, 0, 0, 641, 480, 0, E1("/command/ptzf.cgi?AreaZoom=-320,-240,0,0,h264"), FamilleH264},
        {5, 1, 10, 20, 640, 480, 0, E1("/command/ptzf.cgi?AreaZoom=-280,-190,0,0,jpeg")},
        {5, 3, 0, 0, 0, 0, 0, E1("/command/ptzf.cgi?RelativeZoom=0200")},
        {5, 4, 0, 0, 0, 0, 0, E1("/command/ptzf.cgi?RelativeZoom=FE00")},
        {5, 5, 0, 0, 0, 0, 7, E1("/command/presetposition.cgi?PresetCall=7,24")},
        {5, 6, 0, 0, 0, 0, 7, E1("/command/presetposition.cgi?PresetSet=7,7")},
        // PTZ_JVC: eight directions
        {6, 0, 100, 50, 640, 480, 0, E1(jvc + "pan=+10.00&camera.motion.tilt=-10.00")},
        {6, 0, 100, 240, 640, 480, 0, E1(jvc + "pan=+10.00")},
        {6, 0, 100, 450, 640, 480, 0, E1(jvc + "pan=+10.00&camera.motion.tilt=+10.00")},
        {6, 0, 600, 20, 640, 480, 0, E1(jvc + "pan=-10.00&camera.motion.tilt=-10.00")},
        {6, 0, 600, 240, 640, 480, 0, E1(jvc + "pan=-10.00")},
        {6, 0, 600, 450, 640, 480, 0, E1(jvc + "pan=-10.00&camera.motion.tilt=+10.00")},
        {6, 0, 320, 20, 640, 480, 0, E1(jvc + "tilt=-10.00")},
        {6, 0, 320, 460, 640, 480, 0, E1(jvc + "tilt=+10.00")},
        {6, 0, 320, 240, 640, 480, 0, ""},
        {6, 1, -30, -30, 640, 480, 0, E1(jvc + "pan=+10.00&camera.motion.tilt=-10.00")},
        {6, 3, 0, 0, 0, 0, 0, E1(jvc + "zoom=+5.00")},
        {6, 4, 0, 0, 0, 0, 0, E1(jvc + "zoom=-5.00")},
        {6, 5, 0, 0, 0, 0, 4, E1("/api/param?camera.position(4).status=goto")},
        {6, 6, 0, 0, 0, 0, 4, E1("/api/param?camera.position(4).status=save")},
        // PTZ_SANYO: envelope E4 with the cookie line
        {7, 0, 100, 50, 640, 480, 0, E4(sanyo + "ope=51&cmd=1", Cookie)},
        {7, 0, 100, 240, 640, 480, 0, E4(sanyo + "ope=51&cmd=4", Cookie)},
        {7, 0, 100, 450, 640, 480, 0, E4(sanyo + "ope=51&cmd=6", Cookie)},
        {7, 0, 600, 20, 640, 480, 0, E4(sanyo + "ope=51&cmd=3", Cookie)},
        {7, 0, 600, 240, 640, 480, 0, E4(sanyo + "ope=51&cmd=5", Cookie)},
        {7, 0, 600, 450, 640, 480, 0, E4(sanyo + "ope=51&cmd=8", Cookie)},
        {7, 0, 320, 20, 640, 480, 0, E4(sanyo + "ope=51&cmd=2", Cookie)},
        {7, 0, 320, 460, 640, 480, 0, E4(sanyo + "ope=51&cmd=7", Cookie)},
        {7, 1, 290, 210, 640, 480, 0, ""},
        {7, 3, 0, 0, 0, 0, 0, E4(sanyo + "ope=51&cmd=9", Cookie)},
        {7, 4, 0, 0, 0, 0, 0, E4(sanyo + "ope=51&cmd=10", Cookie)},
        {7, 5, 0, 0, 0, 0, 4, E4(sanyo + "ope=11&execution=4", Cookie)},
        {7, 6, 0, 0, 0, 0, 4, E4(sanyo + "ope=8&registration=4", Cookie)},
        {7, 7, 0, 0, 0, 0, 0, E4(sanyo + "ope=51&cmd=12", Cookie)},
        {7, 8, 0, 0, 0, 0, 0, E4(sanyo + "ope=51&cmd=11", Cookie)},
        {7, 2, 0, 0, 0, 0, 0, ""},
        // PTZ_PANA_WV, PTZ_PANA_NW (one Direction: the pan one off-centre on both axes)
        {8, 3, 0, 0, 0, 0, 0, E1("/cgi-bin/camctrl?times=up")},
        {8, 4, 0, 0, 0, 0, 0, E1("/cgi-bin/camctrl?times=down")},
        {8, 0, 100, 50, 640, 480, 0, ""},
        {8, 5, 0, 0, 0, 0, 1, ""},
        {9, 0, 100, 50, 640, 480, 0, E1("/nphControlCamera?Direction=PanLeft")},
        {9, 0, 600, 450, 640, 480, 0, E1("/nphControlCamera?Direction=PanRight")},
        {9, 0, 320, 20, 640, 480, 0, E1("/nphControlCamera?Direction=TiltUp")},
        {9, 0, 320, 460, 640, 480, 0, E1("/nphControlCamera?Direction=TiltDown")},
        {9, 3, 0, 0, 0, 0, 0, E1("/nphControlCamera?Direction=ZoomTele")},
        {9, 4, 0, 0, 0, 0, 0, E1("/nphControlCamera?Direction=ZoomWide")},
        {9, 5, 0, 0, 0, 0, 4, E1("/nphControlCamera?Direction=Preset&PresetOperation=Move&Data=4")},
        {9, 6, 0, 0, 0, 0, 4, E1("/Set?Func=PresetName&Kind=4&Data=Preset=4")},
        // PTZ_VIVOTEK: four directions, dead zone of a tenth of the size
        {10, 0, 300, 200, 640, 480, 0, ""},
        {10, 0, 200, 100, 640, 480, 0, E1("/cgi-bin/camctrl.cgi?move=left")},
        {10, 0, 256, 240, 640, 480, 0, ""}, // exactly on the dead-zone edge
        {10, 0, 255, 240, 640, 480, 0, E1("/cgi-bin/camctrl.cgi?move=left")},
        {10, 0, 384, 288, 640, 480, 0, ""},
        {10, 0, 385, 288, 640, 480, 0, E1("/cgi-bin/camctrl.cgi?move=right")},
        {10, 0, 320, 191, 640, 480, 0, E1("/cgi-bin/camctrl.cgi?move=up")},
        {10, 0, 320, 289, 640, 480, 0, E1("/cgi-bin/camctrl.cgi?move=down")},
        {10, 0, 0, 0, 640, 0, 0, ""},
        {10, 1, 400, 200, 640, 480, 0, E1("/cgi-bin/camctrl.cgi?move=right")}, // (430, 230)
        {10, 3, 0, 0, 0, 0, 0, E1("/cgi-bin/camctrl.cgi?zoom=tele")},
        {10, 4, 0, 0, 0, 0, 0, E1("/cgi-bin/camctrl.cgi?zoom=wide")},
        {10, 5, 0, 0, 0, 0, 20, E1("/cgi-bin/recall.cgi?recall=20")},
        {10, 6, 0, 0, 0, 0, 2, ""},
        // PTZ_ZZZZ
        {12, 0, 200, 100, 640, 480, 0, E1("/decoder_control.cgi?command=6")},
        {12, 0, 600, 240, 640, 480, 0, E1("/decoder_control.cgi?command=4")},
        {12, 0, 320, 20, 640, 480, 0, E1("/decoder_control.cgi?command=0")},
        {12, 0, 320, 460, 640, 480, 0, E1("/decoder_control.cgi?command=2")},
        {12, 1, 0, 5, 640, 480, 0, E1("/decoder_control.cgi?command=0")},
        {12, 1, 0, 0, 640, 480, 0, E1("/decoder_control.cgi?command=2")},
        {12, 1, 3, 0, 640, 480, 0, E1("/decoder_control.cgi?command=4")},
        {12, 1, -3, 9, 640, 480, 0, E1("/decoder_control.cgi?command=6")},
        {12, 1, -3, 9, 640, 0, 0, ""},
        {12, 5, 0, 0, 0, 0, 1, E1("/decoder_control.cgi?command=31")},
        {12, 6, 0, 0, 0, 0, 16, E1("/decoder_control.cgi?command=60")},
        {12, 5, 0, 0, 0, 0, 17, ""},
        {12, 6, 0, 0, 0, 0, 0, ""},
        {12, 3, 0, 0, 0, 0, 0, ""},
        // PTZ_TRENDNET: envelope E2
        {14, 0, 200, 100, 640, 480, 0, E2("/admin/ptctl.cgi?move=left")},
        {14, 0, 600, 240, 640, 480, 0, E2("/admin/ptctl.cgi?move=right")},
        {14, 1, 0, 1, 640, 480, 0, E2("/admin/ptctl.cgi?move=up")},
        {14, 1, 0, 0, 640, 480, 0, E2("/admin/ptctl.cgi?move=down")},
        {14, 1, -1, 5, 640, 480, 0, E2("/admin/ptctl.cgi?move=left")},
        {14, 5, 0, 0, 0, 0, 1, E2("/admin/ptctl.cgi?move=p0")},
        {14, 6, 0, 0, 0, 0, 16, E2("/admin/ptctl.cgi?position=15&positionname=")},
        {14, 5, 0, 0, 0, 0, 17, ""},
        {14, 3, 0, 0, 0, 0, 0, ""},
        // PTZ_VIVOTEK_PZ7121: presets as form posts (envelope E3)
        {15, 0, 200, 100, 640, 480, 0, E1("/cgi-bin/camctrl/camctrl.cgi?move=left")},
        {15, 1, 1, 0, 640, 480, 0, E1("/cgi-bin/camctrl/camctrl.cgi?move=right")},
        {15, 1, 0, 2, 640, 480, 0, E1("/cgi-bin/camctrl/camctrl.cgi?move=up")},
        {15, 3, 0, 0, 0, 0, 0, E1("/cgi-bin/camctrl/camctrl.cgi?zoom=tele")},
        {15, 4, 0, 0, 0, 0, 0, E1("/cgi-bin/camctrl/camctrl.cgi?zoom=wide")},
        {15, 5, 0, 0, 0, 0, 5, E3("/cgi-bin/camctrl/recall.cgi", "presetname=preset5&recall=preset5")},
        {15, 6, 0, 0, 0, 0, 5, E3("/cgi-bin/operator/preset.cgi", "addpos=preset5&addpos=preset5")},
        {15, 10, 0, 0, 0, 0, 5, E3("/cgi-bin/operator/preset.cgi", "delpos=preset5&delpos=preset5")},
        // PTZ_VIVOTEK_IP7361: stream 1 on MJPEG, else 0
        {16, 0, 200, 100, 640, 480, 0, E1("/cgi-bin/camctrl/eCamCtrl.cgi?stream=1&move=left")},
        {16, 0, 320, 460, 640, 480, 0, E1("/cgi-bin/camctrl/eCamCtrl.cgi?stream=0&move=down"), FamilleH264},
        {16, 1, 2, 0, 640, 480, 0, E1("/cgi-bin/camctrl/eCamCtrl.cgi?stream=1&move=right")},
        {16, 3, 0, 0, 0, 0, 0, E1("/cgi-bin/camctrl/eCamCtrl.cgi?stream=1&zoom=tele")},
        {16, 4, 0, 0, 0, 0, 0, E1("/cgi-bin/camctrl/eCamCtrl.cgi?stream=1&zoom=wide")},
        {16, 5, 0, 0, 0, 0, 5, E1("/cgi-bin/camctrl/eRecall.cgi?stream=1&recall=5")},
        {16, 6, 0, 0, 0, 0, 5, E3("/cgi-bin/operator/ePreset.cgi", "addpos=5&stream=1")},
        {16, 6, 0, 0, 0, 0, 5, E3("/cgi-bin/operator/ePreset.cgi", "addpos=5&stream=0"), FamilleMpeg4},
        // PTZ_DYNSERV_1 to _4: channel kind - 17
        {17, 0, 200, 100, 640, 480, 0, E1("/SetPTZ.cgi?Dir=Left&CH=0")},
        {18, 1, 0, 1, 640, 480, 0, E1("/SetPTZ.cgi?Dir=Up&CH=1")},
        {19, 0, 320, 460, 640, 480, 0, E1("/SetPTZ.cgi?Dir=Down&CH=2")},
        {20, 3, 0, 0, 0, 0, 0, E1("/SetPTZ.cgi?Dir=ZoomIn&CH=3")},
        {20, 4, 0, 0, 0, 0, 0, E1("/SetPTZ.cgi?Dir=ZoomOut&CH=3")},
        {20, 5, 0, 0, 0, 0, 4, E1("/SetPTZ.cgi?Dir=Point4&CH=3")},
        {20, 6, 0, 0, 0, 0, 4, E1("/SetPTZ.cgi?PointName=4:&Dir=Preset4&CH=3")},
        {20, 5, 0, 0, 0, 0, 17, ""},
        // PTZ_DYNLAN690
        {21, 0, 320, 240, 640, 480, 0, E1(lan + "RELATIVEPOSITION=0,0,0,0")},
        {21, 0, 0, 0, 640, 480, 0, E1(lan + "RELATIVEPOSITION=-1200,-900,0,0")},
        {21, 0, 0, 0, 0, 480, 0, ""},
        {21, 1, -1, 1, 640, 480, 0, E1(lan + "MOVE=leftup,1,1")},
        {21, 1, -1, 0, 640, 480, 0, E1(lan + "MOVE=left,1,1")},
        {21, 1, -1, -1, 640, 480, 0, E1(lan + "MOVE=leftdown,1,1")},
        {21, 1, 1, 1, 640, 480, 0, E1(lan + "MOVE=rightup,1,1")},
        {21, 1, 1, -1, 640, 480, 0, E1(lan + "MOVE=rightdown,1,1")},
        {21, 1, 0, 1, 640, 480, 0, E1(lan + "MOVE=up,1,1")},
        {21, 1, 0, -1, 640, 480, 0, E1(lan + "MOVE=down,1,1")},
        {21, 1, 0, 0, 640, 480, 0, ""},
        {21, 2, 0, 0, 0, 0, 0, E1(lan + "MOVE=stop")},
        {21, 7, 0, 0, 0, 0, 0, E1(lan + "MOVE=stop")},
        {21, 3, 0, 0, 0, 0, 0, E1(lan + "MOVE=zoomin")},
        {21, 4, 0, 0, 0, 0, 0, E1(lan + "MOVE=zoomout")},
        {21, 5, 0, 0, 0, 0, 16, E1(lan + "PRESETGOTO=16")},
        {21, 6, 0, 0, 0, 0, 1, E1(lan + "PRESETSET=1")},
        {21, 6, 0, 0, 0, 0, 17, ""},
        // PTZ_DLINK: ".cg" preset paths
        {23, 0, 200, 100, 640, 480, 0, E1("/cgi-bin/camctrl.cgi?move=left")},
        {23, 1, 200, 100, 640, 480, 0, E1("/cgi-bin/camctrl.cgi?move=left")},
        {23, 1, 300, 200, 640, 480, 0, ""},
        {23, 5, 0, 0, 0, 0, 3, E1("/cgi-bin/camctrl.cg?recall=3")},
        {23, 5, 0, 0, 0, 0, 17, ""},
        {23, 6, 0, 0, 0, 0, 40, E2("/cgi-bin/camctrl.cg?addpos=40")},
        {23, 3, 0, 0, 0, 0, 0, ""},
        // PTZ_GANZ presets (the zoom steps have their own test)
        {26, 5, 0, 0, 0, 0, 1, E1("cgi-bin/action.fcgi?action=set_setup&menu=video.af&af_cmd=zoom&af_value=0")},
        {26, 5, 0, 0, 0, 0, 2, E1("cgi-bin/action.fcgi?action=set_setup&menu=video.af&af_cmd=zoom&af_value=250")},
        {26, 5, 0, 0, 0, 0, 3, E1("cgi-bin/action.fcgi?action=set_setup&menu=video.af&af_cmd=zoom&af_value=500")},
        {26, 5, 0, 0, 0, 0, 4, ""},
        {26, 6, 0, 0, 0, 0, 1, ""},
        // PTZ_F9821: credentials in the path (envelope E5)
        {27, 0, 100, 50, 640, 480, 0, E5(f98 + "ptzMoveTopLeft" + id)},
        {27, 0, 100, 450, 640, 480, 0, E5(f98 + "ptzMoveBottomLeft" + id)},
        {27, 0, 100, 240, 640, 480, 0, E5(f98 + "ptzMoveLeft" + id)},
        {27, 0, 600, 20, 640, 480, 0, E5(f98 + "ptzMoveTopRight" + id)},
        {27, 0, 600, 450, 640, 480, 0, E5(f98 + "ptzMoveBottomRight" + id)},
        {27, 0, 600, 240, 640, 480, 0, E5(f98 + "ptzMoveRight" + id)},
        {27, 0, 320, 20, 640, 480, 0, E5(f98 + "ptzMoveUp" + id)},
        {27, 0, 320, 460, 640, 480, 0, E5(f98 + "ptzMoveDown" + id)},
        {27, 1, 0, 1, 640, 480, 0, E5(f98 + "ptzMoveUp" + id)},
        {27, 1, 0, -1, 640, 480, 0, E5(f98 + "ptzMoveDown" + id)},
        {27, 1, -4, 4, 640, 480, 0, E5(f98 + "ptzMoveTopLeft" + id)},
        {27, 1, 0, 0, 640, 480, 0, ""},
        {27, 2, 0, 0, 0, 0, 0, E5(f98 + "ptzStopRun" + id)},
        {27, 7, 0, 0, 0, 0, 0, E5(f98 + "ptzStopRun" + id)},
        {27, 3, 0, 0, 0, 0, 0, ""},
        // PTZ_ZEL
        {29, 3, 0, 0, 0, 0, 0, E1("/SetPTZ.cgi?Dir=ZoomInStart")},
        {29, 4, 0, 0, 0, 0, 0, E1("/SetPTZ.cgi?Dir=ZoomOutStart")},
        {29, 8, 0, 0, 0, 0, 0, E1("/SetPTZ.cgi?Dir=Stop")},
        {29, 5, 0, 0, 0, 0, 1, ""},
    };
}

class CommandePtz : public FixtureCommandePtz {
protected:
    CommandePtz()
    {
        // Kinds 17 to 20 do not need this channel, since they derive theirs from the kind: 17
        // gives CH=0 and 20 gives CH=3.
        objet_->Canal = 1;
        // The text is a whole header line with its name, not just the cookie's value.
        objet_->TexteCookie = Cookie;
        // The server's pair differs from the camera's, so a request that carries the wrong pair
        // cannot match. The expected BasicServeur has to encode this same pair.
        objet_->UtilisateurServeurPtz = "ptz";
        objet_->MotDePasseServeurPtz = "serveur";
    }
};

TEST_F(CommandePtz, EachRowOfEachKindGivesItsExactRequest)
{
    // The rows are built when the test runs, not as a global table, so they do not depend on the
    // order in which globals are initialised.
    VerifieTable(Table());
}

TEST_F(CommandePtz, UnknownKindsGiveNothing)
{
    // The lowest and highest kinds in the table are 1 and 29, so 0 and 30 test the values just
    // outside, and -1 tests a negative one.
    for (int32_t genre : {0, 30, -1}) {
        o().TypePtz = genre;
        for (int32_t action : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) {
            SCOPED_TRACE("kind " + std::to_string(genre) + ", action " + std::to_string(action));
            // The point is off centre, the size is valid and the preset is 3, so the kind alone
            // must account for the empty result.
            EXPECT_EQ(Compose(action, 100, 50, 640, 480, 3), "");
        }
    }
}

// The steps form one sequence: most checks start from the flag value that the step before left, so
// moving a call changes what is proved.
TEST_F(CommandePtz, PulseFlagsAreSetAndClearedByTheirCommands)
{
    BlocDemandePTZ& b = o().DemandePTZ;
    o().TypePtz = 7; // pulse moves and zooms
    Compose(0, 320, 240, 640, 480);
    EXPECT_EQ(b.ArretDeplacementAttendu, 0) << "a point in the dead zone sends nothing and sets nothing";
    // (100, 50) lies up and left of the dead zone, so this time a move goes out and the flag
    // records that a stop is still due.
    Compose(0, 100, 50, 640, 480);
    EXPECT_EQ(b.ArretDeplacementAttendu, 1);
    Compose(7);
    EXPECT_EQ(b.ArretDeplacementAttendu, 0);
    Compose(3);
    EXPECT_EQ(b.ArretZoomAttendu, 1);
    Compose(8);
    EXPECT_EQ(b.ArretZoomAttendu, 0);
    // The stop above brought the zoom flag down to 0; with a continuous zoom running, the next
    // zoom must leave it there.
    o().ZoomContinuEnCours = 1;
    Compose(4);
    EXPECT_EQ(b.ArretZoomAttendu, 0) << "a continuous zoom runs until a stop-zoom request";

    o().TypePtz = 29;
    // The continuous zoom has to be switched off again, or the zoom of kind 29 would not raise the
    // flag.
    o().ZoomContinuEnCours = 0;
    Compose(4);
    EXPECT_EQ(b.ArretZoomAttendu, 1);
    Compose(8);
    EXPECT_EQ(b.ArretZoomAttendu, 0);

    // Kinds 12 and 27 set the move flag before the direction test, even in the dead zone.
    for (int32_t genre : {12, 27}) {
        o().TypePtz = genre;
        // Clearing the flag by hand in each pass makes sure that the 1 seen below comes from this
        // call and not from the previous kind.
        b.ArretDeplacementAttendu = 0;
        EXPECT_EQ(Compose(0, 320, 240, 640, 480), "");
        EXPECT_EQ(b.ArretDeplacementAttendu, 1);
    }
    // Kind 27 left the move flag at 1, so the 0 below shows that action 2 of kind 21 clears it.
    o().TypePtz = 21;
    Compose(2);
    EXPECT_EQ(b.ArretDeplacementAttendu, 0);
}

// A stop has no direction of its own, so each move stores in CodeArretPtz the code that a later
// stop must send.
TEST_F(CommandePtz, ZzzzStopsWithTheCodeOfItsLastMove)
{
    o().TypePtz = 12;
    BlocDemandePTZ& b = o().DemandePTZ;
    // Left and right share stop code 5, up has 1 and down has 3. These are not the codes that
    // start the move: left starts with 6 and right with 4.
    const struct {
        int32_t x, y;
        int32_t code;
    } cas[] = {{200, 240, 5}, {600, 240, 5}, {320, 20, 1}, {320, 460, 3}};
    for (const auto& c : cas) {
        // With 640 x 480 the points are clear cases: x = 200 is left, x = 600 is right, y = 20 is
        // up and y = 460 is down.
        Compose(0, c.x, c.y, 640, 480);
        EXPECT_EQ(b.CodeArretPtz, c.code);
        EXPECT_EQ(Compose(2), E1("/decoder_control.cgi?command=" + std::to_string(c.code)));
        // The second stop in a row still sends the same code, so a stop does not reset
        // CodeArretPtz.
        EXPECT_EQ(Compose(7), E1("/decoder_control.cgi?command=" + std::to_string(c.code)));
    }
    // A move of (0, 0) counts as down for this kind, hence stop code 3.
    Compose(1, 0, 0, 640, 480);
    EXPECT_EQ(b.CodeArretPtz, 3);
    // Once x is not zero the move is horizontal, and the code changes from 3 to 5.
    Compose(1, -1, 0, 640, 480);
    EXPECT_EQ(b.CodeArretPtz, 5);
}

TEST_F(CommandePtz, AxisContinuousZoomAndItsStop)
{
    o().TypePtz = 1;
    // With this flag set, a zoom is sent as a continuous speed of 1 or -1 instead of a relative
    // step of 100.
    o().ZoomContinuEnCours = 1;
    EXPECT_EQ(Compose(3), Axis("continuouszoommove=1"));
    EXPECT_EQ(Compose(4), Axis("continuouszoommove=-1"));
    // The stop also resets ZoomContinuEnCours, which is why the same zoom command below falls back
    // to rzoom=100.
    EXPECT_EQ(Compose(8), Axis("continuouszoommove=0"));
    EXPECT_EQ(o().ZoomContinuEnCours, 0);
    EXPECT_EQ(Compose(3), Axis("rzoom=100"));
}

// Covers the presets around the replaced range: one with a path, one with a line break in its
// path, one without a path, and one below the range.
TEST_F(CommandePtz, PelcoPathsReplaceTheGotoOfPresets13To16)
{
    o().TypePtz = 1;
    o().CommandePelco14 = "/axis-cgi/com/ptz.cgi?auxiliary=on14";
    // The text from the line break on must be dropped, so that the request for preset 13 carries
    // only "/bad".
    o().CommandePelco13 = "/bad\r\nX-Injected: 1";
    // The configured path takes the place of the whole Axis path, query included, and keeps the
    // usual E1 envelope.
    EXPECT_EQ(Compose(5, 0, 0, 0, 0, 14), E1("/axis-cgi/com/ptz.cgi?auxiliary=on14"));
    // Preset 12 lies just below the range that can be replaced and keeps the normal recall.
    EXPECT_EQ(Compose(5, 0, 0, 0, 0, 12), Axis("gotoserverpresetno=12"));
    // Preset 15 is in the range, but the test gives it no path, so the normal recall is used.
    EXPECT_EQ(Compose(5, 0, 0, 0, 0, 15), Axis("gotoserverpresetno=15"));
    EXPECT_EQ(Compose(5, 0, 0, 0, 0, 13), E1("/bad")) << "a configured path never adds a header line";
    // Only a recall is replaced: storing preset 14 still sends the Axis command although a path is
    // set for it.
    EXPECT_EQ(Compose(6, 0, 0, 0, 0, 14), Axis("setserverpresetno=14"));
}

// The request carries an absolute zoom value, so the object has to remember the position itself
// and move it by 50 per zoom command.
TEST_F(CommandePtz, GanzZoomPositionStepsBetween0And500)
{
    o().TypePtz = 26;
    const auto ganz = [](int valeur) {
        return E1("cgi-bin/action.fcgi?action=set_setup&menu=video.af&af_cmd=zoom&af_value=" + std::to_string(valeur));
    };
    // The position starts at 0 in a new fixture, so ten zooms in give 50, 100 and so on up to 500.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(Compose(3), ganz(50 * i));
    // An eleventh zoom stays at 500 and is still sent, so reaching the limit does not silence the
    // command.
    EXPECT_EQ(Compose(3), ganz(500));
    // 30 is less than one step: 30 - 50 would be -20, and the result must be held at 0.
    o().PositionZoomGanz = 30;
    EXPECT_EQ(Compose(4), ganz(0));
    EXPECT_EQ(Compose(4), ganz(0));
    EXPECT_EQ(o().PositionZoomGanz, 0);
    // Preset 9 is not one of the three that this kind knows, so it sends nothing and must leave
    // the position alone.
    EXPECT_EQ(Compose(5, 0, 0, 0, 0, 9), "");
    EXPECT_EQ(o().PositionZoomGanz, 0);
}

TEST_F(CommandePtz, ThePtzServerGetsTheAxisGrammarWithItsOwnCredentials)
{
    // Kind 9 has a grammar of its own, so an Axis path in the results proves that the server
    // option overrides the camera's kind.
    o().TypePtz = 9;
    // The last argument, true, selects the server. The move goes through unscaled as 3,-4, and the
    // header carries the server's credentials.
    EXPECT_EQ(Compose(1, 3, -4, 640, 480, 0, true),
              E1("/axis-cgi/com/ptz.cgi?camera=1&continuouspantiltmove=3,-4", BasicServeur));
    EXPECT_EQ(Compose(5, 0, 0, 0, 0, 3, true), E1("/axis-cgi/com/ptz.cgi?camera=1&gotoserverpresetno=3", BasicServeur));
    EXPECT_EQ(Compose(10, 0, 0, 0, 0, 3, true), "") << "the server's grammar has no delete";
    // The same move without the server option uses kind 9 again. The point is off centre on both
    // axes, but this kind sends one direction and prefers pan, so the result is PanLeft.
    EXPECT_EQ(Compose(1, 3, -4, 640, 480), E1("/nphControlCamera?Direction=PanLeft")); // (33, 26) in 640 x 480
}

// Texts from the configuration end up in header lines or in the request path, where a line break
// would start a new header line. The expected requests are the ones that the plain texts would
// give.
TEST_F(CommandePtz, ConfiguredTextsNeverAddAHeaderLine)
{
    o().TypePtz = 7;
    // The part before the line break equals the Cookie constant, so the expected request can be
    // built with it unchanged.
    o().TexteCookie = "Cookie: id=42\r\nX-Injected: 1";
    // The address is given a line break as well, so that one request checks both texts.
    o().AdresseCamera = "127.0.0.1\r\nX-Host: 1";
    EXPECT_EQ(Compose(3), E4("/cgi-bin/opecmd.cgi?ope=51&cmd=9", Cookie));
    o().TypePtz = 27;
    // In kind 27 the user name is part of the query, so here the cut must happen inside the
    // request line: usr=admin is followed directly by the password field.
    o().Utilisateur = "admin\r\nX: 1";
    EXPECT_EQ(Compose(2), E5("/cgi-bin/CGIProxy.fcgi?cmd=ptzStopRun&usr=admin&pwd=secret"));
}

} // namespace
} // namespace zr8::test

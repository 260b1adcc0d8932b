#!/usr/bin/python3
"""A GStreamer RTSP server on loopback for the RTSP session tests.

Serves a live test pattern (H.264 from x264enc, or RTP JPEG) at one or more mount paths with a
shared media factory, without credentials, with Basic or with Digest. With --pictures, every
client gets its own finite H.264 stream instead, of --size at --rate pictures a second, a key
frame every second, no B-frames, the parameter sets before every key frame, and with --slices
that many slices a picture. The port it listens on
(chosen by the system) is written to --port-file once it accepts connections; the server ends
by itself after --duration seconds.
"""
import argparse
import os
import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtsp", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtsp, GstRtspServer  # noqa: E402

PIPELINES = {
    "h264": "( videotestsrc is-live=true pattern=ball ! video/x-raw,width=320,height=240,framerate=10/1"
            " ! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=10 sliced-threads=false"
            " ! rtph264pay name=pay0 pt=96 config-interval=1 )",
    "mjpeg": "( videotestsrc is-live=true pattern=ball ! video/x-raw,width=320,height=240,framerate=10/1"
             " ! videoconvert ! video/x-raw,format=I420 ! jpegenc ! rtpjpegpay name=pay0 pt=26 )",
}


FINITE = ("( videotestsrc is-live=true pattern=ball num-buffers={pictures}"
          " ! video/x-raw,width={width},height={height},framerate={rate}/1"
          " ! x264enc tune=zerolatency speed-preset=ultrafast key-int-max={rate} bframes=0 sliced-threads=false"
          " threads=1{options} ! rtph264pay name=pay0 pt=96 config-interval=1 )")


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--port-file", required=True)
    p.add_argument("--mount", action="append", required=True,
                   help="mount path, optionally followed by '=' and the stream's control in place of"
                        " stream=0, e.g. /live.sdp=trackID=1 (an empty control: the media URL itself)")
    p.add_argument("--codec", choices=sorted(PIPELINES), default="h264")
    p.add_argument("--auth", choices=["none", "basic", "digest"], default="none")
    p.add_argument("--user", default="")
    p.add_argument("--password", default="")
    p.add_argument("--realm", default="ZR8 test")
    p.add_argument("--per-connection", action="store_true",
                   help="a connection that authenticated once stays authenticated")
    p.add_argument("--pictures", type=int, default=0, help="a finite H.264 stream of this many pictures")
    p.add_argument("--size", default="320x240", help="picture size of the finite stream")
    p.add_argument("--rate", type=int, default=10, help="pictures a second of the finite stream")
    p.add_argument("--slices", type=int, default=0, help="slices a picture of the finite stream (x264's own when 0)")
    p.add_argument("--duration", type=int, default=30)
    return p.parse_args()


def launch_line(args):
    if args.pictures <= 0:
        return PIPELINES[args.codec]
    width, height = args.size.split("x")
    options = " option-string=slices=%d" % args.slices if args.slices > 0 else ""
    return FINITE.format(pictures=args.pictures, width=width, height=height, rate=args.rate, options=options)


class ConnectionAuth(GstRtspServer.RTSPAuth):
    """Authentication as many cameras do it: once a connection has been let in, its later
    requests are let in too, whatever their credentials (a Digest response computed for another
    method, or a Basic header in a Digest session)."""

    def __init__(self):
        super().__init__()
        self.trusted = set()

    def do_check(self, ctx, check):
        if ctx.client in self.trusted:
            return True
        ok = GstRtspServer.RTSPAuth.do_check(self, ctx, check)
        if ok and ctx.token is not None and check == GstRtspServer.RTSP_AUTH_CHECK_MEDIA_FACTORY_CONSTRUCT:
            self.trusted.add(ctx.client)
        return ok


def make_auth(args):
    token = GstRtspServer.RTSPToken()
    token.set_string("media.factory.role", "user")
    auth = ConnectionAuth() if args.per_connection else GstRtspServer.RTSPAuth()
    auth.set_realm(args.realm)
    if args.auth == "basic":
        auth.add_basic(GstRtspServer.RTSPAuth.make_basic(args.user, args.password), token)
        auth.set_supported_methods(GstRtsp.RTSPAuthMethod.BASIC)
    else:
        auth.add_digest(args.user, args.password, token)
        auth.set_supported_methods(GstRtsp.RTSPAuthMethod.DIGEST)
    return auth


def make_factory(args, control):
    factory = GstRtspServer.RTSPMediaFactory()
    factory.set_launch(launch_line(args))
    factory.set_shared(args.pictures <= 0)
    if control is not None:
        def configure(_factory, media):
            for i in range(media.n_streams()):
                media.get_stream(i).set_control(control)
        factory.connect("media-configure", configure)
    if args.auth != "none":
        permissions = GstRtspServer.RTSPPermissions()
        permissions.add_role_from_structure(Gst.Structure.new_from_string(
            "user, media.factory.access=(boolean)true, media.factory.construct=(boolean)true"))
        factory.set_permissions(permissions)
    return factory


def write_port(path, port):
    temporary = path + ".tmp"
    with open(temporary, "w") as f:
        f.write("%d\n" % port)
    os.rename(temporary, path)


def main():
    args = parse_args()
    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service("0")
    if args.auth != "none":
        server.set_auth(make_auth(args))
    mounts = server.get_mount_points()
    for mount in args.mount:
        path, sep, control = mount.partition("=")
        mounts.add_factory(path, make_factory(args, control if sep else None))
    loop = GLib.MainLoop()
    if server.attach(None) == 0:
        print("cannot listen", file=sys.stderr)
        return 1
    write_port(args.port_file, server.get_bound_port())
    GLib.timeout_add_seconds(args.duration, loop.quit)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""A GStreamer RTSP server on loopback serving a finite H.264 test stream.

Every client gets its own pipeline from the first picture: --pictures pictures of 640x480 at 10 a
second, a key frame every second, one slice per picture, no B-frames, the parameter sets repeated
before every key frame. The encoder runs on one thread, so that every picture leaves as it is
taken rather than in a burst at the end. The port (chosen by the system) is written to --port-file once the server
accepts connections; the server ends by itself after --duration seconds.
"""
import argparse
import os
import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402

PIPELINE = ("( videotestsrc is-live=true pattern=ball num-buffers={pictures}"
            " ! video/x-raw,width=640,height=480,framerate=10/1"
            " ! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=10 bframes=0 sliced-threads=false threads=1"
            " ! rtph264pay name=pay0 pt=96 config-interval=1 )")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port-file", required=True)
    p.add_argument("--mount", default="/test")
    p.add_argument("--pictures", type=int, default=30)
    p.add_argument("--duration", type=int, default=10)
    args = p.parse_args()
    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service("0")
    factory = GstRtspServer.RTSPMediaFactory()
    factory.set_launch(PIPELINE.format(pictures=args.pictures))
    factory.set_shared(False)
    server.get_mount_points().add_factory(args.mount, factory)
    if server.attach(None) == 0:
        print("cannot listen", file=sys.stderr)
        return 1
    temporary = args.port_file + ".tmp"
    with open(temporary, "w") as f:
        f.write("%d\n" % server.get_bound_port())
    os.rename(temporary, args.port_file)
    loop = GLib.MainLoop()
    GLib.timeout_add_seconds(args.duration, loop.quit)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())

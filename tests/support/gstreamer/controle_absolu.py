#!/usr/bin/python3
"""A relay on loopback in front of an RTSP server that writes the SDP's media controls as absolute
URLs, as many cameras do: "a=control:trackID=0" becomes "a=control:rtsp://HOST/PATH/trackID=0",
with the host and path given (another host name than the one clients connect to, on purpose).
Everything else passes unchanged, interleaved packets included. The relay's port (chosen by the
system) is written to --port-file; it ends by itself after --duration seconds.
"""
import argparse
import os
import re
import socket
import sys
import threading
import time

CONTROL = re.compile(rb"^a=control:(?!\*)(?!rtsp://)(.*)$", re.MULTILINE | re.IGNORECASE)


def rewrite(reply, base):
    head, sep, body = reply.partition(b"\r\n\r\n")
    body = CONTROL.sub(lambda m: b"a=control:" + base + b"/" + m.group(1), body)
    head = re.sub(rb"Content-Length: *\d+", b"Content-Length: %d" % len(body), head, flags=re.IGNORECASE)
    return head + sep + body


def whole_reply(buffer):
    """Length of the RTSP reply at the start of buffer, or 0 while it is incomplete."""
    end = buffer.find(b"\r\n\r\n")
    if end < 0:
        return 0
    length = re.search(rb"Content-Length: *(\d+)", buffer[:end], re.IGNORECASE)
    total = end + 4 + (int(length.group(1)) if length else 0)
    return total if len(buffer) >= total else 0


def receive(source):
    try:
        return source.recv(65536)
    except OSError:
        return b""


def relay_replies(source, sink, base):
    try:
        forward_replies(source, sink, base)
    except OSError:
        pass
    sink.close()


def forward_replies(source, sink, base):
    buffer = b""
    while True:
        data = receive(source)
        if not data:
            break
        buffer += data
        while buffer:
            if buffer[:1] == b"$":
                if len(buffer) < 4 or len(buffer) < 4 + int.from_bytes(buffer[2:4], "big"):
                    break
                size = 4 + int.from_bytes(buffer[2:4], "big")
                sink.sendall(buffer[:size])
                buffer = buffer[size:]
            elif buffer.startswith(b"RTSP/"):
                size = whole_reply(buffer)
                if size == 0:
                    break
                sink.sendall(rewrite(buffer[:size], base))
                buffer = buffer[size:]
            else:
                sink.sendall(buffer)
                buffer = b""


def relay_requests(source, sink):
    while True:
        data = receive(source)
        if not data:
            break
        try:
            sink.sendall(data)
        except OSError:
            break
    sink.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port-file", required=True)
    p.add_argument("--upstream-port", type=int, required=True)
    p.add_argument("--base", required=True, help="absolute URL the controls are written under")
    p.add_argument("--duration", type=int, default=30)
    args = p.parse_args()
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    listener.settimeout(1)
    temporary = args.port_file + ".tmp"
    with open(temporary, "w") as f:
        f.write("%d\n" % listener.getsockname()[1])
    os.rename(temporary, args.port_file)
    end = time.monotonic() + args.duration
    while time.monotonic() < end:
        try:
            client, _ = listener.accept()
        except socket.timeout:
            continue
        upstream = socket.create_connection(("127.0.0.1", args.upstream_port))
        threading.Thread(target=relay_requests, args=(client, upstream), daemon=True).start()
        threading.Thread(target=relay_replies, args=(upstream, client, args.base.encode()), daemon=True).start()
    return 0


if __name__ == "__main__":
    sys.exit(main())

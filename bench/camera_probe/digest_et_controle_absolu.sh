#!/bin/bash
# camera_probe against GStreamer's RTSP server with a finite 1920x1080 25 fps H.264 stream of
# 250 pictures: with Digest credentials checked on every request, then behind a relay that writes
# the SDP controls as absolute URLs (model without "#CMD_TRACK"); each over the RTSP connection
# and over UDP. Prints camera_probe's line and the pictures that the received stream decodes into.
#   bench/camera_probe/digest_et_controle_absolu.sh [BUILD_DIR]
set -eu
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "${1:-$source_dir/build}" && pwd)
work=$(mktemp -d /tmp/zr8-probe-XXXXXX)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
pictures=250

wait_port() {
    for _ in $(seq 200); do [ -s "$1" ] && { cat "$1"; return; }; sleep 0.05; done
    echo "no port in $1" >&2; exit 1
}

start_server() { # port file, extra arguments
    local file=$1; shift
    /usr/bin/python3 "$source_dir/tests/support/gstreamer/gst_rtsp_server.py" --port-file "$file" \
        --mount /test=trackID=0 --pictures $pictures --size 1920x1080 --rate 25 --duration 120 "$@" >/dev/null &
    pids+=($!)
}

probe() { # model, port, output
    "$build_dir/bin/camera_probe" "$work/DEVICES" "$1" 127.0.0.1 80 "$2" admin secret h264 13 \
        --output "$3" --rtp-base $((40000 + RANDOM % 20000))
    echo "  decoded (width,height,pictures of $pictures): $(ffprobe -v error -count_frames -select_streams v:0 \
        -show_entries stream=width,height,nb_read_frames -of csv=p=0 "$3")"
}

mkdir -p "$work/DEVICES"
common='#H264:H264_DAHUA\r\n#CMD_RTSP/test\r\n#CHANNEL_H264:1\r\n#WIDTH:1920\r\n#HEIGHT:1080\r\n'
printf 'Track TCP;track_tcp.txt\r\nTrack UDP;track_udp.txt\r\nSdp TCP;sdp_tcp.txt\r\nSdp UDP;sdp_udp.txt\r\n' \
    > "$work/DEVICES/modeles.lst"
printf "Track TCP\r\n$common#CMD_TRACK/trackID=0\r\n" > "$work/DEVICES/track_tcp.txt"
printf "Track UDP\r\n$common#CMD_TRACK/trackID=0\r\n#TRANSP_RTSP_UDP\r\n" > "$work/DEVICES/track_udp.txt"
printf "Sdp TCP\r\n$common" > "$work/DEVICES/sdp_tcp.txt"
printf "Sdp UDP\r\n$common#TRANSP_RTSP_UDP\r\n" > "$work/DEVICES/sdp_udp.txt"

start_server "$work/digest.port" --auth digest --user admin --password secret
digest=$(wait_port "$work/digest.port")
echo "Digest on every request, over the RTSP connection:"; probe "Track TCP" "$digest" "$work/d_tcp.h264"
echo "Digest on every request, over UDP:"; probe "Track UDP" "$digest" "$work/d_udp.h264"

start_server "$work/plain.port"
plain=$(wait_port "$work/plain.port")
/usr/bin/python3 "$source_dir/tests/support/gstreamer/controle_absolu.py" --port-file "$work/relay.port" \
    --upstream-port "$plain" --base rtsp://camera.invalid:8554/test --duration 120 >/dev/null &
pids+=($!)
relay=$(wait_port "$work/relay.port")
echo "Absolute SDP controls, over the RTSP connection:"; probe "Sdp TCP" "$relay" "$work/a_tcp.h264"
echo "Absolute SDP controls, over UDP:"; probe "Sdp UDP" "$relay" "$work/a_udp.h264"

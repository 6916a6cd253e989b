#!/usr/bin/python3
"""sd_vocanto under Debian's real speech-dispatcher, playing into a PulseAudio null sink whose
monitor is recorded, in a throw-away HOME and runtime folder; registered by
scripts/speechd-setup.sh as a user would. Every process it starts it ends by its id.

usage: EndToEnd.py SOURCE_DIR SD_VOCANTO
"""
import array
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77  # what CTest is told means "skipped"
RATE = 22050
LOUD = 300  # a sample above this is sound, not the null sink's silence

source_dir, module = sys.argv[1], os.path.abspath(sys.argv[2])
missing = [p for p in ("speech-dispatcher", "pulseaudio", "parec", "pactl", "spd-say")
           if shutil.which(p) is None]
try:
    import speechd
except ImportError:
    missing.append("python3-speechd")
if missing:
    print("SKIPPED: not installed: " + ", ".join(missing))
    sys.exit(SKIP)

started = []  # our processes, ended by their id whatever happens
failures = []


def start(args, **kwargs):
    process = subprocess.Popen(args, **kwargs)
    started.append(process)
    return process


def end_all():
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def check(ok, what):
    print(("ok:     " if ok else "FAILED: ") + what, flush=True)
    if not ok:
        failures.append(what)


signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
tmp = tempfile.mkdtemp(prefix="sd-vocanto-e2e.")
env = dict(os.environ)
for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "PULSE_SERVER", "SPEECHD_ADDRESS", "DISPLAY"):
    env.pop(key, None)
env.update(HOME=os.path.join(tmp, "home"), XDG_RUNTIME_DIR=os.path.join(tmp, "run"))
os.makedirs(env["HOME"])
os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
os.environ.update(env)
for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "PULSE_SERVER", "SPEECHD_ADDRESS", "DISPLAY"):
    os.environ.pop(key, None)
log = open(os.path.join(tmp, "servers.log"), "w")
recording_path = os.path.join(tmp, "cap.raw")


def recorded():
    """The recording so far, as samples."""
    with open(recording_path, "rb") as f:
        data = f.read()
    samples = array.array("h")
    samples.frombytes(data[: len(data) // 2 * 2])
    return samples


def sound_span(samples, start=0):
    """First and last loud sample at or after start; None when all is silence."""
    loud = [i for i in range(start, len(samples)) if abs(samples[i]) > LOUD]
    return (loud[0], loud[-1]) if loud else None


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.02)
    return False


try:
    setup = subprocess.run(["bash", os.path.join(source_dir, "scripts/speechd-setup.sh")],
                           env=dict(env, SD_VOCANTO=module), capture_output=True, text=True)
    check(setup.returncode == 0, "speechd-setup.sh registers the module: " + setup.stdout.strip()
          + setup.stderr.strip())
    config = os.path.join(env["HOME"], ".config/speech-dispatcher")

    # As root, PulseAudio warns that it is not meant for that and runs all the same.
    start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
           "-L", "module-null-sink sink_name=cap rate=22050 channels=1",
           "-L", "module-native-protocol-unix"], stdout=log, stderr=log)
    check(wait_for(lambda: subprocess.run(["pactl", "info"], capture_output=True).returncode == 0,
                   10), "PulseAudio runs")
    subprocess.run(["pactl", "set-default-sink", "cap"], check=True)
    start(["parec", "-d", "cap.monitor", "--format=s16le", "--rate=22050", "--channels=1",
           "--latency-msec=10", "--file-format=raw", recording_path], stderr=log)
    server = start(["speech-dispatcher", "-s", "-t", "0"], stdout=log, stderr=log)
    socket_path = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher/speechd.sock")
    check(wait_for(lambda: os.path.exists(socket_path), 10), "speech-dispatcher runs")
    time.sleep(0.3)

    def spd_say(*args):
        return subprocess.run(["spd-say", "-o", "vocanto", "-l", "nl", "-w", *args],
                              capture_output=True, text=True, timeout=30)

    voices = subprocess.run(["spd-say", "-o", "vocanto", "-L"], capture_output=True, text=True,
                            timeout=30).stdout
    check(all(f"{name} nl {variant}" in " ".join(voices.split())
              for name, variant in (("Femke", "female1"), ("Sanne", "female2"),
                                    ("Daan", "male1"), ("Joost", "male2"))),
          "the four voices are listed, Dutch, with their gender:\n" + voices)

    # A sentence is heard.
    before = len(recorded())
    spd_say("Goedemorgen, dit is een zin.")
    time.sleep(0.3)
    span = sound_span(recorded(), before)
    check(span is not None and (span[1] - span[0]) / RATE > 0.8,
          f"spd-say's sentence is in the sink's recording ({span and (span[1] - span[0]) / RATE:.2f} s)"
          if span else "spd-say's sentence is in the sink's recording (silence)")

    # Rate 100 against rate 0, as lengths of sound in the recording.
    sentence = "Vandaag gaan we met de trein naar Utrecht, en morgen fietsen we terug naar huis."
    lengths = {}
    for rate in ("0", "100"):
        before = len(recorded())
        spd_say("-r", rate, sentence)
        time.sleep(0.3)
        span = sound_span(recorded(), before)
        lengths[rate] = (span[1] - span[0]) / RATE if span else 0.0
    check(lengths["100"] > 0 and lengths["0"] / lengths["100"] >= 2.5,
          f"rate 100 is at least 2.5 times as fast as rate 0 ({lengths['0']:.2f} s against "
          f"{lengths['100']:.2f} s)")

    # Marks come back in order between begin and end, through the Python client.
    client = speechd.SSIPClient("vocanto-e2e")
    client.set_output_module("vocanto")
    client.set_language("nl")
    client.set_data_mode(speechd.DataMode.SSML)
    events, done = [], threading.Event()
    cancelled_at = []

    def callback(event, index_mark=None):
        if event == speechd.CallbackType.CANCEL:
            cancelled_at.append(time.monotonic())
        events.append(index_mark if event == speechd.CallbackType.INDEX_MARK else event)
        if event in (speechd.CallbackType.END, speechd.CallbackType.CANCEL):
            done.set()

    kinds = (speechd.CallbackType.BEGIN, speechd.CallbackType.END,
             speechd.CallbackType.INDEX_MARK, speechd.CallbackType.CANCEL)
    client.speak('<speak><mark name="een"/>Eerst dit, <mark name="twee"/>dan dat, '
                 '<mark name="drie"/>en <emphasis>als laatste</emphasis> '
                 '<mark name="vier"/>nog iets.</speak>', callback=callback, event_types=kinds)
    done.wait(20)
    check(events == [speechd.CallbackType.BEGIN, "een", "twee", "drie", "vier",
                     speechd.CallbackType.END], f"marks in order between begin and end: {events}")

    # A cancel ends a long text within 200 ms: the client hears of it, and the sink goes quiet.
    events.clear()
    done.clear()
    begun = threading.Event()
    long_text = "<speak>" + " ".join(["Dit is een lange tekst die nog heel lang doorgaat."] * 40) \
        + "</speak>"

    def long_callback(event, index_mark=None):
        if event == speechd.CallbackType.BEGIN:
            begun.set()
        callback(event, index_mark)

    client.speak(long_text, callback=long_callback, event_types=kinds)
    begun.wait(10)
    time.sleep(1.0)
    cancel_position = len(recorded())
    cancel_time = time.monotonic()
    client.cancel()
    done.wait(5)
    time.sleep(0.5)
    after = recorded()
    span = sound_span(after, max(0, cancel_position - RATE // 10))
    heard_after = (span[1] - cancel_position) / RATE if span else 0.0
    told_after = cancelled_at[0] - cancel_time if cancelled_at else None
    check(told_after is not None and told_after <= 0.2,
          f"the cancel is reported within 200 ms ({told_after and told_after * 1000:.0f} ms)")
    check(span is not None and heard_after <= 0.2,
          f"the sound ends within 200 ms of the cancel ({heard_after * 1000:.0f} ms after it)")
    client.close()

    # --remove undoes the registration exactly.
    subprocess.run(["bash", os.path.join(source_dir, "scripts/speechd-setup.sh"), "--remove"],
                   env=env, capture_output=True, check=True)
    check(not os.path.exists(config) and
          not os.path.exists(os.path.join(env["HOME"], ".local/share/vocanto")),
          "speechd-setup.sh --remove leaves nothing behind")
finally:
    end_all()
    log.close()
    if failures:
        print("servers' log and recording kept in " + tmp)
    else:
        shutil.rmtree(tmp, ignore_errors=True)

sys.exit(1 if failures else 0)

#!/usr/bin/python3
"""sd_vocanto under Debian's real speech-dispatcher, playing into a PulseAudio null sink whose
monitor is recorded, in a throw-away HOME and runtime folder; registered by
scripts/speechd-setup.sh as a user would. Every process it starts it ends by its id.

usage: EndToEnd.py SOURCE_DIR SD_VOCANTO
"""
import os
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import RATE, Desktop, missing_tools, sound_span  # noqa: E402

SKIP = 77  # what CTest is told means "skipped"
source_dir, module = sys.argv[1], os.path.abspath(sys.argv[2])
setup = os.path.join(source_dir, "scripts/speechd-setup.sh")
missing = missing_tools()
if missing:
    print("SKIPPED: not installed: " + ", ".join(missing))
    sys.exit(SKIP)
import speechd  # noqa: E402

failures = []


def check(ok, what):
    print(("ok:     " if ok else "FAILED: ") + what, flush=True)
    if not ok:
        failures.append(what)


# Ended from outside (CTest's timeout): the desktop's processes end all the same.
signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

with Desktop() as desktop:
    try:
        registered = subprocess.run(["bash", setup], env=dict(desktop.env, SD_VOCANTO=module),
                                    capture_output=True, text=True)
        check(registered.returncode == 0,
              "speechd-setup.sh registers the module " + registered.stderr.strip())
        check(desktop.start_sound(), "PulseAudio runs and its null sink is recorded")
        check(desktop.start_server(), "speech-dispatcher runs")

        def spd_say(*args):
            return subprocess.run(["spd-say", "-o", "vocanto", "-l", "nl", *args], env=desktop.env,
                                  capture_output=True, text=True, timeout=30)

        voices = " ".join(spd_say("-L").stdout.split())
        check(all(f"{name} nl {variant}" in voices
                  for name, variant in (("Femke", "female1"), ("Sanne", "female2"),
                                        ("Daan", "male1"), ("Joost", "male2"))),
              "the four voices are listed, Dutch, with their gender: " + voices)

        def heard(*args):
            """Seconds from the first to the last sound of what spd-say says."""
            start = desktop.recorded_samples()
            spd_say("-w", *args)
            time.sleep(0.3)
            span = sound_span(desktop.recorded(start))
            return (span[1] - span[0]) / RATE if span else 0.0

        seconds = heard("Goedemorgen, dit is een zin.")
        check(seconds > 0.8, f"spd-say's sentence is in the sink's recording ({seconds:.2f} s)")

        sentence = "Vandaag gaan we met de trein naar Utrecht, en morgen fietsen we terug naar huis."
        normal, fast = heard("-r", "0", sentence), heard("-r", "100", sentence)
        check(fast > 0 and normal / fast >= 2.5,
              f"rate 100 is at least 2.5 times as fast as rate 0 ({normal:.2f} s against "
              f"{fast:.2f} s: {normal / max(fast, 1e-9):.2f} times)")

        # Marks come back in order between begin and end, through the Python client.
        client = speechd.SSIPClient("vocanto-e2e")
        client.set_output_module("vocanto")
        client.set_language("nl")
        client.set_data_mode(speechd.DataMode.SSML)
        events, done, begun, cancelled_at = [], threading.Event(), threading.Event(), []

        def callback(event, index_mark=None):
            if event == speechd.CallbackType.BEGIN:
                begun.set()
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

        # A cancel ends a long text within 200 ms: the client hears of it and the sink is quiet.
        events.clear()
        done.clear()
        begun.clear()
        client.speak("<speak>" + "Dit is een lange tekst die nog heel lang doorgaat. " * 40 +
                     "</speak>", callback=callback, event_types=kinds)
        begun.wait(10)
        time.sleep(1.0)
        cancel_sample, cancel_time = desktop.recorded_samples(), time.monotonic()
        client.cancel()
        done.wait(5)
        time.sleep(0.5)
        # From half a second before the cancel: speech was still going on then.
        before = RATE // 2
        span = sound_span(desktop.recorded(cancel_sample - before))
        last = (span[1] - before) / RATE if span else None
        told_after = cancelled_at[0] - cancel_time if cancelled_at else 99
        check(told_after <= 0.2, f"the cancel is reported within 200 ms ({told_after * 1000:.0f} ms)")
        check(last is not None and -0.5 < last <= 0.2,
              "the sound ends within 200 ms of the cancel (last sound "
              f"{last * 1000 if last is not None else float('nan'):.0f} ms after it)")
        client.close()

        # Registering again changes nothing; --remove undoes it exactly, the user's own config
        # included.
        home = desktop.env["HOME"]
        conf = os.path.join(home, ".config/speech-dispatcher/speechd.conf")
        once = open(conf).read()
        subprocess.run(["bash", setup], env=dict(desktop.env, SD_VOCANTO=module),
                       capture_output=True, check=True)
        check(open(conf).read() == once, "speechd-setup.sh a second time changes nothing")
        subprocess.run(["bash", setup, "--remove"], env=desktop.env, capture_output=True,
                       check=True)
        check(not os.path.exists(os.path.join(home, ".config/speech-dispatcher")) and
              not os.path.exists(os.path.join(home, ".local/share/vocanto")),
              "speechd-setup.sh --remove leaves nothing behind")
        own = 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n'
        os.makedirs(os.path.dirname(conf))
        with open(conf, "w") as f:
            f.write(own)
        subprocess.run(["bash", setup], env=dict(desktop.env, SD_VOCANTO=module),
                       capture_output=True, check=True)
        registered = open(conf).read()
        subprocess.run(["bash", setup, "--remove"], env=desktop.env, capture_output=True,
                       check=True)
        check(registered.startswith(own) and registered.count("AddModule") == 2 and
              "SymbolsPreproc" not in registered and open(conf).read() == own,
              "a user's own config gets our module alone, and --remove gives it back as it was")
    finally:
        desktop.keep = bool(failures) or sys.exc_info()[0] is not None

sys.exit(1 if failures else 0)

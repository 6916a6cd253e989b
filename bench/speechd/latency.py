#!/usr/bin/python3
"""Message to first sound and cancel to silence, ours against espeak-ng (see run.sh).

Both are read off the null sink's recording: the recording's length when the message is sent
(or the cancel asked) against where its sound begins (or ends). Both figures so include the
recorder's own lag, the same for both modules."""
import os
import statistics
import subprocess
import sys
import threading
import time

root, module, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
sys.path.insert(0, os.path.join(root, "tests/speechd"))
from desktop import LOUD, RATE, Desktop, sound_span, wait_for  # noqa: E402
import speechd  # noqa: E402

SHORT = "Het is vandaag dinsdag."
LONG = "Dit is een lange tekst die nog heel lang doorgaat, zodat er genoeg te horen is. " * 20


class Client:
    def __init__(self, output_module):
        self.ssip = speechd.SSIPClient("vocanto-bench")
        self.ssip.set_output_module(output_module)
        self.ssip.set_language("nl")
        self.ended = threading.Event()
        self.begun = threading.Event()
        self.sent_at = self.begun_at = self.ended_at = 0.0

    def callback(self, event, index_mark=None):
        if event == speechd.CallbackType.BEGIN:
            self.begun_at = time.monotonic()
            self.begun.set()
        if event in (speechd.CallbackType.END, speechd.CallbackType.CANCEL):
            self.ended_at = time.monotonic()
            self.ended.set()

    def speak(self, text):
        self.ended.clear()
        self.begun.clear()
        self.sent_at = time.monotonic()
        self.ssip.speak(text, callback=self.callback,
                        event_types=(speechd.CallbackType.BEGIN, speechd.CallbackType.END,
                                     speechd.CallbackType.CANCEL))


def quiet(desktop, seconds=0.15):
    """Waits until the last `seconds` of the recording are silence."""
    n = int(RATE * seconds)
    wait_for(lambda: sound_span(desktop.recorded(max(0, desktop.recorded_samples() - n))) is None, 5)


def first_sound_ms(desktop, client):
    """From the recording, and as the client hears of it (BEGIN): both in ms."""
    quiet(desktop)
    sent = desktop.recorded_samples()
    client.speak(SHORT)
    client.ended.wait(10)
    time.sleep(0.1)
    span = sound_span(desktop.recorded(sent))
    told = (client.begun_at - client.sent_at) * 1000
    return (span[0] * 1000 / RATE if span else None), told


def silence_ms(desktop, client):
    """Cancels while the voice is sounding (the last 5 ms of the recording are loud)."""
    quiet(desktop)
    client.speak(LONG)
    client.begun.wait(10)
    time.sleep(0.3)
    tail = int(RATE * 0.005)
    wait_for(lambda: any(abs(s) > LOUD for s in desktop.recorded(desktop.recorded_samples() - tail)), 5)
    asked, asked_at = desktop.recorded_samples(), time.monotonic()
    client.ssip.cancel()
    client.ended.wait(5)
    time.sleep(0.3)
    span = sound_span(desktop.recorded(asked))
    return (span[1] * 1000 / RATE if span else 0.0), (client.ended_at - asked_at) * 1000


def summary(values):
    values = [v for v in values if v is not None]
    if not values:
        return "no sound at all"
    return f"median {statistics.median(values):6.1f} ms   worst {max(values):6.1f} ms   (n={len(values)})"


with Desktop() as desktop:
    subprocess.run(["bash", os.path.join(root, "scripts/speechd-setup.sh")],
                   env=dict(desktop.env, SD_VOCANTO=module), check=True, capture_output=True)
    if not desktop.start_sound() or not desktop.start_server():
        desktop.keep = True
        sys.exit("the throw-away desktop did not start")
    results = {}
    for name in ("vocanto", "espeak-ng"):
        client = Client(name)
        client.speak("Even wennen.")  # the server starts the module on first use
        client.ended.wait(10)
        rows = []
        # Rounds interleaved, so that both kinds see the machine alike.
        for _ in range(rounds):
            rows.append(first_sound_ms(desktop, client) + silence_ms(desktop, client))
        client.ssip.close()
        results[name] = list(zip(*rows))
    print(f"speech-dispatcher modules, {rounds} rounds each (null sink recording, 22050 Hz)")
    for name, (first, begin, silence, stop) in results.items():
        print(f"  {name:10} message to first sound:  {summary(first)}")
        print(f"  {'':10} cancel to silence:       {summary(silence)}")
        print(f"  {'':10} as the client hears it: message to BEGIN {summary(begin)}")
        print(f"  {'':10}                         cancel to CANCEL  {summary(stop)}")
    print("targets for ours: first sound and silence each within 50 ms")

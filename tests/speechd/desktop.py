"""A throw-away desktop for speech-dispatcher modules: its own HOME and runtime folder, a
PulseAudio with a null sink whose monitor is recorded, and speech-dispatcher itself. Every
process it starts it ends by its id, also when the caller fails."""
import array
import os
import shutil
import subprocess
import tempfile
import time

RATE = 22050
LOUD = 300  # a sample above this is sound, not the null sink's silence
TOOLS = ("speech-dispatcher", "pulseaudio", "parec", "pactl", "spd-say")


def missing_tools():
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    try:
        import speechd  # noqa: F401
    except ImportError:
        missing.append("python3-speechd")
    return missing


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.01)
    return False


class Desktop:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="sd-vocanto.")
        self.env = dict(os.environ)
        for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "PULSE_SERVER", "SPEECHD_ADDRESS",
                    "DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(key, None)
        self.env.update(HOME=os.path.join(self.folder, "home"),
                        XDG_RUNTIME_DIR=os.path.join(self.folder, "run"))
        os.makedirs(self.env["HOME"])
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.recording = os.path.join(self.folder, "cap.raw")
        self._log = open(os.path.join(self.folder, "servers.log"), "w")
        self._started = []
        self.keep = False  # keep the folder (logs, recording) for a look after a failure

    def __enter__(self):
        # The speechd client in this process finds the server through these.
        self._saved = dict(os.environ)
        os.environ.clear()
        os.environ.update(self.env)
        return self

    def __exit__(self, *exc):
        for process in reversed(self._started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._log.close()
        os.environ.clear()
        os.environ.update(self._saved)
        if self.keep:
            print("servers' log and recording kept in " + self.folder)
        else:
            shutil.rmtree(self.folder, ignore_errors=True)

    def _start(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, **kwargs)
        self._started.append(process)
        return process

    def start_sound(self):
        """PulseAudio with the null sink "cap" as the default output, and its recording.
        As root PulseAudio warns that it is not meant for that, and runs all the same."""
        self._start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                     "-L", "module-null-sink sink_name=cap rate=22050 channels=1",
                     "-L", "module-native-protocol-unix"], stdout=self._log, stderr=self._log)
        if not wait_for(lambda: subprocess.run(["pactl", "info"], env=self.env,
                                               capture_output=True).returncode == 0, 10):
            return False
        subprocess.run(["pactl", "set-default-sink", "cap"], env=self.env, check=True)
        self._start(["parec", "-d", "cap.monitor", "--format=s16le", "--rate=22050",
                     "--channels=1", "--latency-msec=5", "--file-format=raw", self.recording],
                    stderr=self._log)
        return wait_for(lambda: os.path.exists(self.recording), 5)

    def start_server(self):
        """speech-dispatcher, ours to end, not left to start itself on demand."""
        self._start(["speech-dispatcher", "-s", "-t", "0"], stdout=self._log, stderr=self._log)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher/speechd.sock")
        return wait_for(lambda: os.path.exists(socket), 10)

    def recorded_samples(self):
        """How many samples the recording holds so far."""
        return os.path.getsize(self.recording) // 2

    def recorded(self, start=0):
        """The recording from sample `start` on."""
        with open(self.recording, "rb") as f:
            f.seek(start * 2)
            data = f.read()
        samples = array.array("h")
        samples.frombytes(data[: len(data) // 2 * 2])
        return samples


def sound_span(samples):
    """Indices of the first and last loud sample; None when all is silence."""
    first = next((i for i, s in enumerate(samples) if abs(s) > LOUD), None)
    if first is None:
        return None
    last = next(i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > LOUD)
    return first, last

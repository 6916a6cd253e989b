"""Runs measure.praat on a batch of requests and parses its answers."""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(requests):
    """requests: tuples (kind, file, *arguments). Returns one list of fields per request (the
    figures after the kind and the file), in order."""
    if not requests:
        return []
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        for request in requests:
            kind, path, *arguments = request
            # Praat reads a relative path from the script's folder.
            fields = [kind, os.path.abspath(path)] + [str(v) for v in arguments]
            f.write("\t".join(fields) + "\n")
        listing = f.name
    try:
        done = subprocess.run(["praat", "--run", os.path.join(HERE, "measure.praat"), listing],
                              capture_output=True, text=True)
        if done.returncode != 0:
            raise RuntimeError("Praat failed: " + done.stderr)
        out = done.stdout
    finally:
        os.unlink(listing)
    answers = [line.split("\t")[2:] for line in out.splitlines() if line.strip()]
    assert len(answers) == len(requests), (len(answers), len(requests))
    return answers


def times(field):
    return [float(t) for t in field.split()]

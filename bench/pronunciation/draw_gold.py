#!/usr/bin/env python3
"""Draws the words of a gold list: a fixed seed's sample of the Dutch word list, without the
words of the draws the rules were tuned on or looked at, nor those of earlier gold lists.

    bench/pronunciation/draw_gold.py --seed 1313 --count 600
    bench/pronunciation/draw_gold.py --seed 2613 --count 200 --exclude bench/pronunciation/gold.tsv

Prints the words, sorted, one a line; the transcriptions are written by hand beside them.
The same word list (Debian's wdutch) and seed give the same words.
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare import dictionary_words  # noqa: E402  the benchmark's own draw

# The draws of the README's "What the latest runs showed", each of 2000 words.
EARLIER_SEEDS = [2026, 7, 123, 4242, 9001, 31337, 27182, 8080, 60606, 1618]
EARLIER_COUNT = 2000


def words_of_list(path):
    with open(path, encoding="utf-8") as f:
        return {line.split("\t")[0].strip() for line in f
                if line.strip() and not line.startswith("#")}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dictionary", default="/usr/share/dict/dutch")
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--count", type=int, required=True)
    parser.add_argument("--exclude", action="append", default=[],
                        help="a gold list (or word list) whose words are left out")
    args = parser.parse_args()

    here = os.path.dirname(os.path.abspath(__file__))
    excluded = words_of_list(os.path.join(here, "frequent-words.txt"))
    for seed in EARLIER_SEEDS:
        excluded.update(dictionary_words(args.dictionary, EARLIER_COUNT, seed))
    for path in args.exclude:
        excluded.update(words_of_list(path))
    # Drawing from the whole list and skipping the excluded keeps the draw fixed by the seed.
    candidates = dictionary_words(args.dictionary, 10 ** 7, args.seed)
    chosen = [w for w in candidates if w not in excluded][:args.count]
    print("\n".join(sorted(chosen)))


if __name__ == "__main__":
    main()

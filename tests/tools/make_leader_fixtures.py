#!/usr/bin/env python3
"""Builds the leader game file fixtures (*.cgkl) of both generations straight from the byte
layout, without Ravo's own writer; the texts, date, id key and signature are the classic ones.

Run it by hand after changing the layout, the tags or the signature constants, and commit what it
writes (tests/data/leader/); the build never runs it. Needs nothing but Python 3.
"""

import pathlib

from make_classic_fixtures import ID_KEY, byte, fixed, ole_date, signature, wide, word

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA_DIR = ROOT / "tests" / "data" / "leader"

# Must equal the values of core/RavoConstants.h.
TAGS = {0: "Ravo leader game, generation 0", 1: "Ravo leader game, generation 1"}
TAG_WIDTH = 42
ANSWER_CODES = {"0": 0, "+": 1, "-": 2}

# Each team: name, town, captain, coach, leader, group index, official, author, key/value id
# list (generation 0), id (generation 1), and per theme its own five answers and the leader's.
GAME = {
    "online_id": 4242,
    "name": "Кубок лидеров",
    "tournament": "Лига Тверской области",
    "presenter": "Ведущий Ёлкин",
    "city": "Тверь",
    "with_leader": 1,
    "themes": [("Кино", 1, 0), ("Спорт", 2, 1), ("Музыка", 3, 0)],
    "groups": ["Высшая лига", "Первая лига"],
    "current_group": 0,
    "teams": [
        dict(name="Знатоки", town="Москва", capt="Иванов", coach="Петров", leader="Смирнов",
             group=0, official=1, author=0,
             pairs=[("town", "Москва"), (ID_KEY, "1001")], id="1001",
             answers=[("++0-0", "+0000"), ("0-+00", "00+00"), ("+++++", "-----")]),
        dict(name="Умники", town="Тверь", capt="Сидоров", coach="Орлова", leader="Козлов",
             group=1, official=0, author=0,
             pairs=[(ID_KEY, "2001"), ("ravoteamid", "decoy"), (ID_KEY, "2002")], id="2002",
             answers=[("00000", "00000"), ("-0000", "0+000"), ("0+0+0", "+0+0+")]),
        dict(name="Ёжики №1", town="Тула", capt="Ёлкин", coach="", leader="",
             group=0, official=1, author=1, pairs=[], id="",
             answers=[("+0+0+", "00000"), ("00000", "00000"), ("--00+", "00000")]),
    ],
}


def answer_bytes(own, leader):
    return b"".join(byte(ANSWER_CODES[a]) + byte(ANSWER_CODES[b]) for a, b in zip(own, leader))


def leader_generation(gen, game):
    teams, themes = game["teams"], game["themes"]
    image = fixed(TAGS[gen], TAG_WIDTH, False)
    image += word(len(teams)) + word(len(themes)) + word(game["online_id"]) + ole_date()
    image += byte(game["with_leader"])
    image += b"".join(wide(game[k]) for k in ("name", "tournament", "presenter", "city"))
    for field in ("name", "town", "capt", "coach", "leader"):
        image += b"".join(wide(t[field]) for t in teams)
    for index, (name, coeff, minus) in enumerate(themes):
        image += wide(name) + word(coeff) + byte(minus)
        image += b"".join(answer_bytes(*t["answers"][index]) for t in teams)
    image += word(len(game["groups"])) + b"".join(wide(g) for g in game["groups"])
    image += b"".join(word(t["group"]) for t in teams) + word(game["current_group"])
    image += bytes(t["official"] for t in teams) + bytes(t["author"] for t in teams)
    if gen == 0:
        image += wide("skipped")
        for t in teams:
            image += word(len(t["pairs"]))
            image += b"".join(wide(key) + wide(value) for key, value in t["pairs"])
    else:
        image += b"".join(wide(t["id"]) for t in teams)
    return image + signature(image)


def main():
    DATA_DIR.mkdir(parents=True, exist_ok=True)
    for gen in TAGS:
        (DATA_DIR / ("gen%d.cgkl" % gen)).write_bytes(leader_generation(gen, GAME))


if __name__ == "__main__":
    main()

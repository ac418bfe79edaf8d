#!/usr/bin/env python3
"""Builds the classic game file fixtures (*.cgk) straight from the byte layouts, without Ravo's
own writer, and next to each one the canonical dump that Ravo's reader must give for it.

Run it by hand after changing a layout, the tags, the id key or the signature constants, and
commit what it writes (tests/data/classic/ and the fuzz seed corpus); the build never runs it.
Needs nothing but Python 3.
"""

import datetime
import pathlib
import shutil
import struct

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA_DIR = ROOT / "tests" / "data" / "classic"
CORPUS_DIR = ROOT / "fuzz" / "corpus" / "classic_game_file"

# Must equal the values of core/RavoConstants.h.
TAGS = {
    1: "Ravo classic game, generation 1",
    2: "Ravo classic game, generation 2",
    3: "Ravo classic game, generation 3",
    4: "Ravo classic game, generation 3.0",
    5: "Ravo classic game, RV",
    6: "Ravo classic game, RV last",
    "2007": "Ravo classic game, RV 2007",
    7: "Ravo classic game, RV 2009",
    8: "Ravo classic game, RV 2009 last",
    9: "Ravo classic game, RV online",
    10: "Ravo classic game, RV online 13",
}
ID_KEY = "RavoTeamId"
RATING_CSV_HEADER = "ID команды;Название;Город;Тур"
SIGNATURE_SUBTRACT_DIVISORS = (3, 7)
SIGNATURE_SUM_LENGTH_MODULUS = 251
SIGNATURE_LENGTH_FACTOR, SIGNATURE_LENGTH_MODULUS, SIGNATURE_LENGTH_OFFSET = 37, 241, 13
SIGNATURE_SUM_MODULUS_2, SIGNATURE_SUM_OFFSET_2 = 239, 17
SIGNATURE_SUM_MODULUS_3, SIGNATURE_SUM_OFFSET_3 = 227, 29

# The Cyrillic part of CP866 (the only part the old files' texts use here).
CP866 = {}
for i, ch in enumerate("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"):
    CP866[ch] = 128 + i
for i, ch in enumerate("абвгдежзийклмноп"):
    CP866[ch] = 160 + i
for i, ch in enumerate("рстуфхцчшщъыьэюя"):
    CP866[ch] = 224 + i
CP866.update({"Ё": 240, "ё": 241, "№": 252})

OLE_EPOCH = datetime.date(1899, 12, 30)
GAME_DATE = datetime.date(2023, 4, 15)

# One game, written in every generation. Each team: name, town, captain, coach, answers,
# group index, official, author, key/value id list (generations 8 and 9), id (generation 10).
GAME = {
    "online_id": 517,
    "name": "Осенний кубок",
    "tournament": "Кубок Тверской области",
    "presenter": "Ведущий Ёлкин",
    "city": "Тверь",
    "tours": [(4, "Первый тур"), (5, "Второй тур")],
    "current_tour": 2,
    "groups": ["Высшая лига", "Первая лига"],
    "current_group": 2,
    "teams": [
        dict(name="Знатоки", town="Москва", capt="Иванов", coach="Петров",
             answers="101100011", group=0, official=1, author=0,
             pairs=[("town", "Москва"), (ID_KEY, "1001")], id="1001"),
        dict(name="Умники..", town="Тверь.", capt="Сидоров", coach="Орлова",
             answers="010011100", group=1, official=0, author=0,
             pairs=[(ID_KEY, "2001"), ("ravoteamid", "decoy"), (ID_KEY, "2002")], id="2002"),
        dict(name="Ёжики №1", town="Тула", capt="Ёлкин", coach="",
             answers="111111110", group=0, official=1, author=1,
             pairs=[], id=""),
    ],
}


def word(v):
    return struct.pack("<H", v)


def byte(v):
    return struct.pack("<B", v)


def fixed(text, width, cp866):
    raw = bytes(CP866[c] if c in CP866 else ord(c) for c in text) if cp866 else text.encode("ascii")
    assert len(raw) < width
    return byte(len(raw)) + raw + bytes(width - 1 - len(raw))


def ansi16(text):
    raw = text.encode("cp1251")
    return word(len(raw)) + raw


def wide(text):
    raw = text.encode("utf-16-le")
    return word(len(raw) // 2) + raw


def old_date(month=None):
    return word(GAME_DATE.year) + byte(month or GAME_DATE.month) + byte(GAME_DATE.day)


def ole_date():
    return struct.pack("<d", float((GAME_DATE - OLE_EPOCH).days))


def answers_bytes(answers):
    return bytes(int(a) for a in answers)


def answers_bits(answers):
    packed = bytearray((len(answers) - 1) // 8 + 1)
    for i, a in enumerate(answers):
        if a == "1":
            packed[i // 8] |= 1 << (i % 8)
    # Bits beyond the last question carry no meaning; set one to show that readers ignore it.
    packed[-1] |= 0x80
    return bytes(packed)


def cdiv_rem(a, m):
    """The remainder of a truncating division (the sign of the dividend), as in C++."""
    r = abs(a) % m
    return -r if a < 0 else r


def signature(image):
    total = 0
    for position, b in enumerate(image):
        subtract = any(position % d == 0 for d in SIGNATURE_SUBTRACT_DIVISORS)
        total += -b if subtract else b
    n = len(image)
    return bytes([
        cdiv_rem(total + n, SIGNATURE_SUM_LENGTH_MODULUS) & 0xFF,
        (n * SIGNATURE_LENGTH_FACTOR % SIGNATURE_LENGTH_MODULUS + SIGNATURE_LENGTH_OFFSET) & 0xFF,
        (cdiv_rem(total, SIGNATURE_SUM_MODULUS_2) + SIGNATURE_SUM_OFFSET_2) & 0xFF,
        (cdiv_rem(total, SIGNATURE_SUM_MODULUS_3) + SIGNATURE_SUM_OFFSET_3) & 0xFF,
    ])


def team_lists(teams, encode, with_coach=True):
    out = b""
    for field, width in (("name", 26), ("town", 11), ("capt", 21), ("coach", 21)):
        if field == "coach" and not with_coach:
            continue
        for t in teams:
            out += encode(t[field], width)
    return out


def tail_tours_groups(game, text):
    out = word(len(game["tours"]))
    for count, name in game["tours"]:
        out += word(count) + text(name)
    out += word(game["current_tour"])
    out += word(len(game["groups"]))
    if not game["groups"]:
        return out
    for name in game["groups"]:
        out += text(name)
    for t in game["teams"]:
        out += word(t["group"])
    out += word(game["current_group"])
    return out


def flags(teams):
    return bytes(t["official"] for t in teams) + bytes(t["author"] for t in teams)


def key_value_ids(teams):
    out = wide("skipped")
    for t in teams:
        out += word(len(t["pairs"]))
        for key, value in t["pairs"]:
            out += wide(key) + wide(value)
    return out


def dos_generation(gen, game):
    """Generations 1 to 5: byte or word counts, CP866 fixed-width texts, no tail."""
    teams, q = game["teams"], len(game["teams"][0]["answers"])
    count = byte if gen <= 3 else word
    image = fixed(TAGS[gen], 41, False) + count(len(teams)) + count(q) + old_date()
    image += fixed(game["name"], 61, True)
    for t in teams:
        image += answers_bytes(t["answers"]) if gen == 1 else answers_bits(t["answers"])
    image += team_lists(teams, lambda s, w: fixed(s, w, True), with_coach=gen >= 3)
    return image


def windows_generation(gen, game, with_tail=True, month=None):
    """Generations 6 to 10."""
    teams = game["teams"]
    text = ansi16 if gen == 6 else wide
    image = fixed(TAGS[gen], 41, False) + word(len(teams)) + word(len(teams[0]["answers"]))
    if gen >= 8:
        image += word(game["online_id"]) + ole_date()
        image += b"".join(wide(game[k]) for k in ("name", "tournament", "presenter", "city"))
    else:
        image += old_date(month) + text(game["name"]) + text(game["presenter"])
    for t in teams:
        image += answers_bytes(t["answers"])
    image += team_lists(teams, lambda s, w: text(s))
    if gen <= 9:
        image += b"".join(word(0x3A00 + i) for i in range(len(teams)))
    if with_tail:
        image += tail_tours_groups(game, text)
        if gen >= 8:
            image += flags(teams)
        if gen in (8, 9):
            image += key_value_ids(teams)
        if gen == 10:
            image += b"".join(wide(t["id"]) for t in teams)
    if gen >= 9:
        image += signature(image)
    return image


def refused(game):
    """Files that must be refused whole: wrong tags, cuts, counts or indices that do not fit."""
    def changed(**fields):
        return dict(game, **fields)

    def team_group(index):
        teams = [dict(t) for t in game["teams"]]
        teams[1]["group"] = index
        return dict(game, teams=teams)

    notail = windows_generation(8, game, with_tail=False)
    huge = fixed(TAGS[8], 41, False) + word(65535) + word(65535) + word(0) + ole_date()
    huge += wide("") * 4
    return {
        "refused-rv2007": fixed(TAGS["2007"], 41, False) + windows_generation(7, game)[41:],
        "refused-unknown-tag": fixed("Ravo classic game, generation 11", 41, False)
        + windows_generation(7, game)[41:],
        "refused-huge-counts": huge,
        "refused-bad-date": windows_generation(7, game, month=13),
        "refused-tour-sum": windows_generation(7, changed(tours=[(4, "Первый"), (4, "Второй")])),
        "refused-zero-tour": windows_generation(7, changed(tours=[(0, "Пустой"), (9, "Все")])),
        "refused-cur-tour": windows_generation(7, changed(current_tour=3)),
        "refused-group-index": windows_generation(7, team_group(2)),
        "refused-cur-group": windows_generation(7, changed(current_group=3)),
        "refused-cut-mandatory": notail[:-1],
        "refused-cut-section": windows_generation(8, game)[:len(notail) + 1],
    }


def canonical(game):
    """The game as Ravo's writers give it: no trailing full stops, every team in a group."""
    teams = [dict(t, name=t["name"].rstrip("."), town=t["town"].rstrip(".")) for t in game["teams"]]
    return dict(game, teams=teams)


def format1(game):
    """What the "Ravo 2009" save writes: generation 7 with a zero word per team."""
    image = windows_generation(7, game)
    head = len(image) - len(tail_tours_groups(game, wide)) - 2 * len(game["teams"])
    return image[:head] + bytes(2 * len(game["teams"])) + image[head + 2 * len(game["teams"]):]


def dump(gen, game, with_tail=True):
    """The canonical dump of what a reader must make of a generation's file."""
    g = dict(game)
    has_tail = gen >= 6 and with_tail
    q = len(g["teams"][0]["answers"])
    lines = [
        "online_id=%d" % (g["online_id"] if gen >= 8 else 0),
        "date=%s" % GAME_DATE.isoformat(),
        "name=%s" % g["name"],
        "tournament=%s" % (g["tournament"] if gen >= 8 else ""),
        "presenter=%s" % (g["presenter"] if gen >= 6 else ""),
        "city=%s" % (g["city"] if gen >= 8 else ""),
        "questions=%d" % q,
    ]
    tours = g["tours"] if has_tail else [(q, g["name"])]
    lines.append("tours=%d current=%d" % (len(tours), g["current_tour"] if has_tail else 0))
    lines += ["tour %d %s" % tour for tour in tours]
    groups = g["groups"] if has_tail else []
    lines.append("groups=%d current=%d" % (len(groups), g["current_group"] if has_tail else 0))
    lines += ["group %s" % name for name in groups]
    for n, t in enumerate(g["teams"], 1):
        flagged = gen >= 8 and with_tail
        lines.append("team %d %s|%s|%s|%s group=%s official=%d author=%d id=%s answers=%s" % (
            n, t["name"].rstrip("."), t["town"].rstrip("."), t["capt"].rstrip("."),
            t["coach"].rstrip(".") if gen >= 3 else "",
            groups[t["group"]] if groups else "",
            t["official"] if flagged else 1, t["author"] if flagged else 0,
            t["id"] if flagged else "", t["answers"]))
    return "\n".join(lines) + "\n"


# Two tours of three questions and two teams: the rating export of this game is pinned byte by byte.
RATING_GAME = dict(
    GAME, groups=[], current_group=0, tours=[(3, "Тур 1"), (3, "Тур 2")], current_tour=0,
    teams=[dict(GAME["teams"][0], answers="110011", group=0),
           dict(GAME["teams"][1], name="Умники", town="Тверь", answers="010101", group=0)])


def rating_csv(game):
    first = game["tours"][0][0]
    lines = [RATING_CSV_HEADER + "".join(";%d" % k for k in range(1, first + 1)), ""]
    start = 0
    for number, (count, _) in enumerate(game["tours"], 1):
        for t in game["teams"]:
            flags = "".join(";" + a for a in t["answers"][start:start + count])
            lines.append("%s;%s;%s;%d%s" % (t["id"], t["name"], t["town"], number, flags))
        start += count
    return "".join(line + "\r\n" for line in lines).encode("cp1251")


def fixtures():
    out = {}
    for gen in range(1, 6):
        out["gen%d" % gen] = (dos_generation(gen, GAME), dump(gen, GAME))
    for gen in range(6, 11):
        out["gen%d" % gen] = (windows_generation(gen, GAME), dump(gen, GAME))
    out["gen8-notail"] = (windows_generation(8, GAME, with_tail=False),
                          dump(8, GAME, with_tail=False))
    out.update({name: (image, None) for name, image in refused(GAME).items()})
    out["format0"] = (windows_generation(10, canonical(GAME)), None)
    out["format1"] = (format1(canonical(GAME)), None)
    return out


def main():
    for folder in (DATA_DIR, CORPUS_DIR):
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
    for name, (image, expected) in fixtures().items():
        (DATA_DIR / (name + ".cgk")).write_bytes(image)
        (CORPUS_DIR / (name + ".cgk")).write_bytes(image)
        if expected is not None:
            (DATA_DIR / (name + ".txt")).write_text(expected, encoding="utf-8")
    (DATA_DIR / "rating.cgk").write_bytes(windows_generation(10, RATING_GAME))
    (DATA_DIR / "rating.csv").write_bytes(rating_csv(RATING_GAME))


if __name__ == "__main__":
    main()

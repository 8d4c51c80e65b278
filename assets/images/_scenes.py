"""The three ways to play, each a scene of 800 by 640."""
from _brush import around, at, gradient, inked, mirrored, scatter
from _prizes import stack
from _props import CROWN, SPARKLE, STAR, card
from _suits import CLUB, COIN, CUP, SWORD

BACK = ('<rect x="-36" y="-116" width="72" height="116" rx="7" fill="#F7EFDC" stroke="#5C3A22" stroke-width="2"/>'
        '<rect x="-30" y="-110" width="60" height="104" rx="3" fill="url(#red)" stroke="none"/>'
        '<path d="M0-98L22-58 0-18-22-58zM0-74L9-58 0-42-9-58z" fill="none" stroke="#F0CB66" stroke-width="2"/>')
HIDDEN_HAND = "".join(at(angle * .6, 0, BACK, angle=angle) for angle in (-22, 0, 22))
ESPRESSO = inked('<ellipse cy="26" rx="54" ry="17" fill="url(#ivory)"/><path d="M28-10C58-16 54 16 22 14" fill="none" stroke="#F7EFDC" stroke-width="7"/>'
                 '<path d="M-32-18C-32 40 32 40 32-18z" fill="url(#ivory-round)"/><ellipse cy="-18" rx="32" ry="10" fill="#F7EFDC"/>'
                 '<ellipse cy="-17" rx="25" ry="6" fill="#6B3C1A" stroke="none"/>'
                 '<path d="M-8-36q-12-14 0-26t0-26M10-38q-10-12 0-22" fill="none" stroke="#fff" opacity=".45"/>')
CYPRESS = '<path d="M0-110C20-70 22-14 4-6V4H-4V-6C-22-14-20-70 0-110" fill="#275C38"/><path d="M0-110C20-70 22-14 2-6Q10-56 0-110" fill="#19432A"/>'
CLOUD = '<path d="M-70 0q-4-24 24-24q8-30 40-22q20-12 36 16q36-4 38 30z" fill="#fff" opacity=".85"/>'
MOUSTACHE = "M0 0C14-12 26 8 48-6C46 20 14 24 0 10z"


def sky(*colours):
    return gradient("sky", colours) + '<rect width="800" height="460" fill="url(#sky)"/>'


def table(top):
    return at(400, top + 210, '<ellipse cy="6" rx="520" ry="216" fill="url(#walnut)" stroke="#2A1D14" stroke-width="4"/>'
              '<ellipse cy="10" rx="486" ry="194" fill="#1D6A46" stroke="#D4A843" stroke-width="4"/><ellipse cy="-50" rx="360" ry="130" fill="url(#glow)" opacity=".5"/>')


def house(width, height, wall, window="#4A3A3A"):
    windows = "".join(f'<path d="M{x} {y}v-10a5 5 0 0 1 10 0v10z" fill="{window}"/>'
                      for x in range(10 - width // 2, width // 2 - 14, 22) for y in range(28 - height, -6, 28))
    return (f'<rect x="{-width / 2}" y="{-height}" width="{width}" height="{height}" fill="{wall}"/>'
            f'<rect x="{width / 2 - 8}" y="{-height}" width="8" height="{height}" opacity=".14"/>'
            f'<path d="M{-width / 2 - 5} {-height}l12-15h{width - 14}l12 15z" fill="#A8482C"/>{windows}')


def town(walls, window):
    dome = (f'<path d="M-46-112C-46-160-14-176 0-182C14-176 46-160 46-112z" fill="#B9552F"/><path d="M-7-180v-18l7-12 7 12v18z" fill="{walls[0]}"/>'
            f'<path d="M-20-112Q-20-160 0-182Q20-160 20-112" fill="none" stroke="{walls[0]}" stroke-width="3"/>')
    plots = ((0, 96, 104), (86, 34, 170), (-84, 56, 76), (-130, 54, 48), (136, 58, 60), (-36, 76, 44), (52, 56, 54))
    return dome + "".join(at(x, 0, house(w, h, walls[i % len(walls)], window)) for i, (x, w, h) in enumerate(plots))


def holding(sleeve, hand):
    """Forearms that hold three cards in front of a figure whose head is at the origin."""
    arm = "M112 160Q138 250 44 238"
    return at(0, 240, HIDDEN_HAND, .95) + inked(mirrored(
        f'<path d="{arm}" fill="none" stroke-width="48"/><path d="{arm}" fill="none" stroke="{sleeve}" stroke-width="42"/>'
        f'<path d="M50 218Q30 206 12 216Q-2 232 8 250Q28 264 50 256z" fill="{hand}"/><path d="M10 230l16 2M10 242l16 1" stroke-width="2"/>'))


def torso(paint):
    return (f'<path d="M-124 290V160C-122 104-60 98-26 84H26C60 98 122 104 124 160V290z" fill="url(#{paint})"/>'
            '<path d="M-34 86L0 190 34 86z" fill="url(#ivory)"/>' + mirrored('<path d="M34 86L62 112 44 126 50 140 0 196z" fill="#000" fill-opacity=".18"/>'))


AUTOMATON = inked(
    torso("blue") + '<rect x="-22" y="56" width="44" height="36" fill="url(#silver-round)"/><path d="M0-78V-104"/><circle cy="-110" r="11" fill="url(#red)"/>'
    + mirrored('<rect x="66" y="-24" width="24" height="52" rx="9" fill="url(#silver)"/><path d="M0 98L32 84V114z" fill="url(#red)"/>')
    + '<circle cy="98" r="8" fill="#B8352B"/><path d="M-74-14C-74-102 74-102 74-14V30Q74 70 30 70H-30Q-74 70-74 30z" fill="url(#gold-round)"/>'
    '<path d="M-68-42Q0-60 68-42M-16 50Q0 60 16 50" fill="none"/><path d="M-40-58v.1M0-64v.1M40-58v.1" stroke-width="6"/>'
    + mirrored('<circle cx="32" cy="-10" r="24" fill="url(#silver)"/><circle cx="32" cy="-10" r="17" fill="#BFF0FF"/><circle cx="30" cy="-6" r="8" fill="#16324A"/>'
               '<circle cx="27" cy="-10" r="3" fill="#fff" stroke="none"/>' + at(0, 26, f'<path d="{MOUSTACHE}" fill="url(#walnut)"/>'))
    + '<circle cy="20" r="9" fill="url(#bronze)"/>')

FACE = ('<path d="M-22 50V90Q0 116 22 90V50z" fill="#E0A878"/>' + mirrored('<ellipse cx="56" cy="8" rx="10" ry="15" fill="#EFBE92"/>')
        + '<path d="M-56-14C-56-88 56-88 56-14C58 46 28 72 0 72S-58 46-56-14" fill="url(#skin)"/>'
        + mirrored('<ellipse cx="23" rx="11" ry="8" fill="#fff" stroke-width="2"/><path d="M12-17Q24-25 37-16" fill="none" stroke-width="4"/>'
                   '<circle cx="35" cy="26" r="11" fill="#E8705A" opacity=".35" stroke="none"/>')
        + '<path d="M-20 0v.1M26 0v.1" stroke-width="11"/><path d="M4 6Q14 26-2 26" fill="none" stroke-width="2"/>'
        '<path d="M-18 42Q0 48 18 42Q0 66-18 42" fill="#fff" stroke="#9A2F26"/>')
MAN = inked(torso("green") + FACE + at(0, 29, mirrored(f'<path d="{MOUSTACHE}" fill="#4A2D1B"/>'), .72)
            + mirrored('<path d="M58-36V-2L47-8 44-36z" fill="#4A2D1B"/>')
            + '<path d="M-66-30C-88-104 76-112 70-36z" fill="#8A7660"/><path d="M-62-32Q10-62 84-30Q20-20-62-32" fill="#6B5946"/>')
WOMAN = inked('<path d="M-66-20C-72-112 72-112 66-20C70 30 104 60 78 104H-78C-104 60-70 30-66-20" fill="#5A2E18"/>' + torso("red") + FACE
              + '<path d="M-60 2C-74-102 72-104 60 2Q50-34 18-50Q-10-20-48-22z" fill="#6B3820"/>'
              + mirrored('<circle cx="58" cy="32" r="9" fill="none" stroke="#F0CB66" stroke-width="4"/>')
              + at(-50, -52, around(6, '<circle cy="-12" r="9" fill="#FFF7EE" stroke-width="1.5"/>') + '<circle r="6" fill="#F0C040"/>'))


def single():
    arch = '<path d="M50 310V150a80 80 0 0 1 160 0V310z" {}/>'
    window = (arch.format('fill="url(#blue)"') + '<path d="M176 116a22 22 0 1 1-24-24a18 18 0 0 0 24 24" fill="#FFF3C4"/>'
              + scatter([SPARKLE], 7, (70, 120, 190, 200), (.03, .06), 4, 0) + at(130, 310, town(("#22344F", "#1B2B43"), "#F5D277"), .46)
              + arch.format('fill="none" stroke="#3B2416" stroke-width="12"') + '<path d="M130 70V310M50 190H210M36 314H224" stroke="#3B2416" stroke-width="7"/>')
    bottle = '<path d="M-15 0V-52Q-15-64-5-70V-96H5V-70Q15-64 15-52V0z" fill="url(#{}-round)"/><path d="M-15-42H15V-16H-15z" fill="#F7EFDC" stroke-width="2"/>'
    shelves = "".join(at(670, y, inked("".join(at(i * 46 - 68, 0, bottle.format(p), 1 - i % 2 * .15) for i, p in enumerate(paints))
                                       + '<rect x="-100" width="200" height="13" rx="3" fill="url(#walnut)"/>'))
                      for y, paints in ((170, ("green", "red", "brass", "green")), (300, ("plum", "green", "blue", "red"))))
    lamp = ('<path d="M340 50L130 470H670L460 50z" fill="#FFE9A0" opacity=".12"/><circle cx="400" cy="150" r="300" fill="url(#glow)"/>'
            + inked('<circle cx="400" cy="50" r="19" fill="#FFFBE6" stroke="none"/><path d="M322 50Q340-8 400-8T478 50z" fill="url(#green-round)"/>'
                    '<rect x="316" y="46" width="168" height="9" rx="4" fill="url(#metal)"/>'))
    panels = "".join(f'<rect x="{x}" y="362" width="80" height="110" fill="none" stroke="#2A1D14" stroke-width="3"/>' for x in range(10, 800, 100))
    return (sky("#8A4A28", "#B0703A") + '<rect width="800" height="340" fill="url(#damask)" opacity=".1"/><rect y="340" width="800" height="300" fill="url(#walnut)"/>'
            + panels + window + shelves + lamp + at(400, 205, AUTOMATON, .9) + table(398) + at(400, 205, holding("#2B6CA3", "url(#gold)"), .9)
            + at(690, 500, ESPRESSO) + at(110, 520, stack(0, 0, 5) + stack(80, 36, 3), .62)
            + card(CLUB, 290, 574, -17, .56) + card(CUP, 510, 574, 17, .56) + card(COIN, 400, 552, 0, .56))


def multiplayer():
    meridians = '<ellipse rx="34" ry="78"/><path d="M-78 0H78M-66-40H66M-66 40H66"/>'
    globe = ('<circle r="170" fill="url(#glow)"/><circle r="78" fill="url(#blue)"/>'
             '<path d="M-56-52Q-30-72-12-60Q-24-40-14-30Q-40-26-36-8Q-6 0-12 24Q-24 40-28 62Q-50 30-46 6Q-76-14-56-52M14-62Q50-66 70-30Q52-30 56-12Q40-16 50 10Q46 44 28 52Q18 30 20 12Q-4 4 6-18Q30-24 10-40z" fill="#6DB873"/>'
             f'<g fill="none" stroke="#fff" stroke-width="1.5" opacity=".4">{meridians}</g><circle r="78" fill="none" stroke="url(#gold)" stroke-width="7"/>')
    lights = '<path d="M0 20Q400 130 800 20" fill="none" stroke="#2A1D14" stroke-width="3"/>' + "".join(
        at(x, 29 + 220 * x / 800 * (1 - x / 800), '<circle r="30" fill="url(#glow)"/><circle r="8" fill="#FFF3C4"/>') for x in range(36, 800, 66))
    skyline = "".join(at(x, 430, town(("#6B4266", "#59385C"), "#FFD98A"), size) for x, size in ((70, 1.1), (400, .72), (740, 1.05)))
    link = '<path d="M240 170Q400 60 560 170" fill="none" stroke="#FFF3C4" stroke-width="6" stroke-dasharray="1 15" stroke-linecap="round"/>'

    def pair(left, right):
        return at(186, 236, left, .96, 3) + f'<g transform="translate(800 0) scale(-1 1)">{at(186, 236, right, .96, 3)}</g>'

    return (sky("#23336B", "#8A5088", "#F5A55C") + scatter([SPARKLE], 26, (0, 0, 800, 190), (.02, .06), 2, 0) + skyline
            + '<rect y="430" width="800" height="210" fill="#3B2437"/>' + lights + link + at(400, 186, globe, .9) + pair(MAN, WOMAN) + table(420)
            + pair(holding("#277A4B", "url(#skin)"), holding("#B8352B", "url(#skin)"))
            + card(SWORD, 352, 524, -14, .48) + card(CUP, 450, 528, 13, .48) + at(130, 576, ESPRESSO, .85) + at(640, 574, stack(0, 0, 5) + stack(84, 30, 3), .56))


def story():
    arcades = "".join(f'<path d="M{x} {y}v-14a7 7 0 0 1 14 0v14z" fill="#7A5234"/>' for y, end in ((-6, 70), (-36, 70), (-66, 0)) for x in range(-76, end, 23))
    arena = f'<path d="M-86 0V-94Q-40-104 4-98L26-66Q60-68 86-60V0z" fill="url(#bronze)"/><path d="M-86-31H86M-86-61H60" stroke="#FAE3C0" stroke-width="3"/>{arcades}'
    boat = '<path d="M-26 0H26L16 11H-18z" fill="#7A3E22"/><path d="M0-4V-54Q24-30 26-4zM-4-4V-42L-24-4z" fill="#FFFBF0"/>'
    road = "M170 680C200 560 560 610 560 510S300 470 330 410S520 390 560 330"
    stops = "".join(at(x, y, inked(f'<ellipse cy="8" rx="40" ry="23" fill="#8F6A1E"/><ellipse rx="40" ry="23" fill="url(#gold)"/><ellipse rx="29" ry="15" fill="url(#{paint})"/>')
                       + (at(0, -40, STAR, .34) if paint == "green" else ""), size)
                    for x, y, size, paint in ((262, 602, 1.15, "green"), (520, 556, 1, "green"), (446, 468, .85, "red"), (350, 394, .66, "blue"), (506, 368, .54, "blue")))
    vines = "".join(f'<path d="M{600 + i * 44} 660Q{640 + i * 30} 560 {640 + i * 36} {492 - i * 5}" fill="none" stroke="#2F6B35" stroke-width="13" stroke-dasharray="1 11" stroke-linecap="round"/>' for i in range(6))
    trees = "".join(at(x, y, CYPRESS, size) for x, y, size in ((410, 340, .5), (740, 350, .7), (770, 366, .8), (250, 470, .7), (620, 460, .8), (654, 450, .66), (36, 620, 1.6), (92, 590, 1.15)))
    return (sky("#4F9FD8", "#B5E0EE", "#FFEFC2") + at(130, 130, '<circle r="190" fill="url(#glow)"/><circle r="46" fill="#FFF3C4"/>')
            + at(230, 150, CLOUD) + at(400, 76, CLOUD, .7) + at(730, 110, CLOUD, .85)
            + '<path d="M170 300L280 206 310 218 340 200 440 280 620 220 800 250V320z" fill="#8FA9C4"/><rect y="290" width="800" height="200" fill="#3C98C0"/>'
            '<path d="M20 310h50M150 322h60M40 352h36M200 304h30" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".5"/>' + at(106, 326, boat, .8)
            + '<path d="M190 400Q380 300 560 296T800 320V640H190z" fill="#9CBF5E"/><path d="M0 410Q160 370 380 430T800 400V640H0z" fill="#76AB4E"/>'
            '<path d="M0 540Q200 470 440 520T800 460V640H0z" fill="#569444"/>' + vines
            + f'<g fill="none"><path d="{road}" stroke="#B08D52" stroke-width="42"/><path d="{road}" stroke="#F3DFAE" stroke-width="34"/></g>'
            + at(574, 336, town(("#F7E6C2", "#EDBF7E", "#E9A583"), "#6B4630"), .95) + at(574, 96, '<circle r="190" fill="url(#glow)"/>' + CROWN, .46)
            + at(130, 468, arena, .95) + trees + scatter(['<circle r="4" fill="#D8402F"/>', '<circle r="3" fill="#FFF3C4"/>'], 22, (120, 520, 225, 590), (.7, 1.2))
            + stops + card(COIN, 440, 420, -6, .24))

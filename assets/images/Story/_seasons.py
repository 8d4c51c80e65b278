"""The four maps of the seasonal worlds."""
from _scene import blob, outside, points, spline, within

HORIZON = 520
BELOW = (HORIZON + 110, 2460)


def glow(scene, x, y, radius, colour):
    for reach, opacity in ((2, .08), (1.6, .1), (1.28, .16), (1, 1)):
        scene.draw(f'<circle cx="{x}" cy="{y}" r="{radius * reach:.0f}" fill="{colour}" opacity="{opacity}"/>')


def peaks(scene, colour):
    for index, x in enumerate(range(40, 1700, 250)):
        scene.draw(scene.use(f"mountain={colour}", x, HORIZON + 70, 2.2 + index % 3 * .45))


def christmas(scene):
    scene.backdrop("#141f45", "#2b4a86", "#7fa6cf", height=700)
    for line, colour in (("0,260 300,140 650,230 1000,110 1600,210", "#7fe6b8"), ("0,140 400,230 900,170 1600,70", "#b79be6")):
        for width in (150, 100, 50):
            scene.stroke(spline(points(line)), colour, width, .09)
    glow(scene, 1290, 220, 66, "#fdf6dc")
    peaks(scene, "#7f9bc4")
    scene.slopes(HORIZON, "#fbfdff", "#b9d3ec")
    lake = blob("90,1400 220,1290 400,1300 440,1450 620,1540 520,1640 230,1620")
    scene.area(lake, scene.gradient("ice", "#8fcbe8", "#d3f0fa"), "#ffffff", 14)
    for crack in ("200,1440 290,1380", "230,1470 350,1390", "390,1580 480,1530"):
        scene.stroke(points(crack), "#ffffff", 6, .8)
    scene.road_colours = ("#7f9bc4", "#fff6df")
    scene.landmarks("""castle=ivory 760,580,1.7  cane 540,640,1.4  cane 960,620,1.4  gift=red 610,730,1.2  gift=green 1010,690,1
        chalet=plum 1300,1010,1.8  castle=ice 330,1270,1.25  snowman 760,1380,1.4  snowfir=green 1320,1760,2.8
        baubles 1320,1761,2.8  gift=red 1230,1810,1.2  gift=blue 1410,1810,1.1  chalet=red 250,2030,1.6
        chalet=chestnut 470,1930,1.4  tower=red 660,1950,1.3  chalet=teal 300,2270,1.5  chalet=ochre 680,2300,1.4
        snowman 930,2230,1.3""")
    scene.scatter("snowfir=green snowfir=felt snowfir=teal", 300, outside(lake), 1.4, BELOW, 36)
    scene.scatter("rock=ice gift=red cane grass=sky grass=sky grass=sky", 130, outside(lake), .75, BELOW)
    scene.scatter("sparkle=white sparkle=gold", 90, None, .8, (0, 300), 20)


def halloween(scene):
    scene.backdrop("#1b1433", "#55306b", "#e58440", height=640)
    glow(scene, 840, 330, 200, "#fbe7a8")
    scene.slopes(HORIZON, "#6b528a", "#2b2347")
    marsh = blob("1010,1520 1200,1440 1270,1290 1500,1300 1560,1500 1380,1640 1130,1640")
    scene.area(marsh, scene.gradient("marsh", "#3f7a5a", "#79b054"), "#26382f", 12)
    scene.road_colours = ("#241a38", "#d9bd92")
    scene.landmarks("""castle=slate 840,620,2  ghost 260,1010,1.6  deadtree=black 370,900,2.2  deadtree=black 740,1040,2
        house=olive 1360,1420,1.6  cauldron 1230,1560,1.4  ghost 1250,860,1.3  temple=grey 270,1680,1.7  grave=grey 180,1830,1.4
        grave=slate 320,1860,1.3  grave=grey 700,1780,1.4  grave=slate 810,1850,1.3  grave=grey 260,1980,1.3
        ghost 860,1720,1.2  pumpkin 1330,2090,3  pumpkin 1180,2260,1.9  pumpkin 1000,1950,1.6  pumpkin 930,2260,1.4
        pumpkin 1440,2270,1.5  house=night 1270,1900,1.6  bat=black 660,220,1.8  bat=black 1010,260,1.4""")
    scene.scatter("deadtree=black fir=night fir=#3a3560", 190, outside(marsh), 1.5, BELOW, 40)
    scene.scatter("pumpkin toadstool=lilac grave=slate grass=lilac grass=olive grass=plum", 260, outside(marsh), .85, BELOW)
    scene.scatter("bat=black sparkle=gold sparkle=ivory sparkle=ivory sparkle=ivory", 45, None, 1, (40, 420), 30)


def summer(scene):
    scene.backdrop("#2f8fbd", "#2fb0c4", "#63d3cc")
    scene.draw(f'<rect width="1600" height="380" fill="{scene.gradient("sky", "#6dbbe8", "#fdf0c8")}"/>')
    glow(scene, 1180, 200, 85, "#ffe27a")
    shores = [blob(line) for line in (
        "-200,1900 200,1870 520,1930 820,1930 980,1700 1200,1600 1500,1640 1800,1600 1800,2600 -200,2600",
        "130,1330 260,1170 480,1190 660,1310 630,1460 400,1520 200,1470",
        "940,980 1050,850 1290,790 1480,880 1470,1060 1330,1030 1240,1130 1020,1110",
        "330,580 440,470 660,470 790,570 700,690 460,700")]
    scene.shallows(shores, (190, 120, 56, 24))
    greens = [blob(line) for line in ("760,2400 960,2170 1230,1980 1330,1780 1700,1740 1700,2500",
                                      "200,1330 290,1220 440,1240 390,1420 260,1430", "1130,890 1290,830 1430,900 1300,970")]
    for shore in shores:
        scene.land(shore, "#f6e0a4", "#d6b06a")
    for green in greens:
        scene.area(green, "#9cc862", "#84b354", 8)
    scene.landmarks("""lighthouse 480,590,1.9  rock=grey 400,650,1.4  rock=grey 740,530,1.1  galleon=black 1370,1290,1.6
        chest 1250,1040,1.3  hut 300,1370,1.4  boat=red 860,1740,1.3  boat=blue 200,900,1.4  whale 1250,590,1.5
        boat=gold 280,1720,1.2  house=clay 1280,1750,1.3  house=blue 1440,1830,1.3  house=red 1270,1910,1.3
        tower=rose 1440,2040,1.2  parasol=red 150,2040,1.5  parasol=blue 320,2000,1.4  parasol=orange 270,2220,1.5
        parasol=teal 500,2290,1.5  parasol=red 700,2230,1.5  castle=straw 660,2010,.45  cloud=white 260,200,1.6
        cloud=white 820,150,1.1  cloud=white 1470,320,1.2""")
    scene.scatter("palm=green", 420, within(*greens, *shores[1:3]), 1.2, room=30)
    scene.scatter("sparkle=clay rock=stone grass=olive", 130, within(*shores), .7)
    scene.scatter("wave=white wave=white wave=white gull=white", 200, outside(*shores), 1.2, (440, 1900), 50)


def spring(scene):
    scene.backdrop("#79c0ea", "#e9f6f2", height=640)
    for index, colour in enumerate(("#e86a62", "#f3ac58", "#f6e27a", "#8fd08a", "#7fa8e0")):
        scene.draw(f'<circle cx="840" cy="680" r="{560 - index * 24}" fill="none" stroke="{colour}" stroke-width="24" opacity=".7"/>')
    scene.slopes(HORIZON, "#bfe07e", "#6cae55")
    pond = blob("100,1360 260,1270 470,1300 560,1400 420,1490 190,1480")
    scene.area(pond, scene.gradient("pond", "#5fb2d8", "#a5e0ea"), "#e6e2a8", 14)
    scene.road_colours = ("#a98446", "#f6e8c0")
    for row, colour in enumerate(("red", "gold", "rose", "plum")):
        for column in range(7):
            scene.put(f"tulips={colour}", 1130 + column * 64 - row * 18, 1540 + row * 56, 1.15, 26)
    scene.landmarks("""pavilion=mint 840,620,2  cypress=green 650,620,1.8  cypress=green 1030,620,1.8  windmill=red 1330,1400,2.1
        hive 330,1030,1.5  hive 210,1110,1.2  hive 730,1000,1.3  house=clay 260,1760,1.7  orchard=pink 720,1790,1.7
        orchard=pink 330,1960,1.7  orchard=rose 880,1880,1.5  orchard=pink 150,1900,1.5  flowers=white 1300,2080,2.4
        flowers=white 1200,2250,2.2  flowers=white 1050,1950,2  balloon=red 1380,380,1.7  cloud=white 230,260,1.7
        cloud=white 1250,160,1.2  boat=red 330,1420,.9""")
    scene.scatter("orchard=pink tree=green tree=lime orchard=rose", 90, outside(pond), 1.4, BELOW, 44)
    scene.scatter("flowers=white flowers=rose flowers=lilac tulips=red grass=green grass=green butterfly=orange",
                  520, outside(pond), 1, BELOW, 30)

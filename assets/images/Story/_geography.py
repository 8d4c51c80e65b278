"""The two maps of real places."""
import math
import re

from _scene import FOLDER, outside, points, spline, within

COASTS = {name: points(line) for name, line in
          re.findall(r"^(\w+):(.*(?:\n .*)*)", (FOLDER / "coasts.txt").read_text(), re.M)}
SEA = ("#5aa9bd", "#3b8fae", "#2c769c")
RIVER = "#5aa9bd"


def shapes(names, project):
    return [spline([project(*point) for point in COASTS[name]], closed=True, steps=3) for name in names.split()]


def italy(scene):
    def project(longitude, latitude):
        return (longitude - 6) * 123, (48.7 - latitude) * 180

    home, abroad = shapes("italy sicily sardinia elba", project), shapes("abroad corsica tunisia malta", project)
    scene.backdrop(*SEA)
    scene.shallows(home + abroad)
    for shape in abroad:
        scene.land(shape, "#dfd0a4", "#b09868")
    fields = scene.gradient("fields", "#86b560", "#a9c468", "#d8cb72")
    for shape in home:
        scene.land(shape, fields)
    scene.stroke(spline(points("250,680 330,640 430,655 520,660 620,668 700,655 795,672")), RIVER, 7)
    scene.landmarks("""mole 290,640,.75  gothic 560,640,.7  tower=clay 825,585,.45  gondola 890,745,.8  pisa 545,890,.68
        duomo=clay 725,880,.68  colosseum 900,1335,.62  volcano 990,1405,.5  trulli 1440,1500,.75  volcano 1100,2065,.6
        temple=ochre 860,1945,.6  nuraghe 360,1700,.8  castle=stone 1175,1330,.42
        galleon=ivory 690,1590,1.25  boat=red 1230,1100,1  boat=blue 200,1050,1.1  boat=green 1460,1850,1
        whale 150,1850,1.1  compass 1370,2150,1.2  boat=red 760,2230,.9  cloud=white 130,1330,1.1""")
    for ridge in ("40,780 40,560 150,420 330,400 480,350 640,280 860,300 1050,350", "0,380 250,290 520,230 800,190 1150,240"):
        scene.chain("mountain=#9aa0a8 mountain=#a8a59c", ridge, 1.05)
    scene.chain("mountain=#b5ab8c", "100,130 500,90 900,70 1300,130 1580,260", 1.1, 40)
    scene.chain("mountain=#b5ab8c", "1100,560 1230,740 1420,900 1590,1050", .8)
    scene.chain("mountain=#9c9a7c", "480,775 680,850 830,1000 900,1150 1020,1310 1170,1450 1250,1650", .5)
    scene.scatter("tree=green cypress=felt cypress=felt tree=olive house=clay hill=lime", 2600, within(*home), .5, room=34)
    scene.scatter("fir=#8a9c68 hill=#cfc08e tree=#a3ac70", 260, within(*abroad[:2]), .7, room=50)
    scene.scatter("palm=olive hill=straw", 60, within(abroad[2]), .7, (2100, 2400))
    scene.scatter("wave=white", 220, outside(*home, *abroad), room=60)


def europe(scene):
    def project(longitude, latitude):
        return 800 + (longitude - 9.5) * 51 * (.85 * math.cos(math.radians(latitude)) + .12), (73.5 - latitude) * 56

    mainland, africa, black_sea = shapes("europe africa blacksea", project)
    islands = shapes("britain ireland iceland zealand crete majorca sicily sardinia corsica", project)
    scene.backdrop(*SEA)
    scene.shallows([mainland, africa, *islands], (80, 48, 22))
    scene.land(mainland, scene.gradient("fields", "#eef2ea", "#8db57c", "#86b560", "#b5c66a", "#dcc879", "#e3cb8c"))
    scene.land(africa, "#e6cd92", "#b09868")
    for shape in islands:
        scene.land(shape, "#9bbe64")
    scene.area(black_sea, SEA[1], "#8f6a3e")
    for river in ("780,1420 900,1390 1100,1450 1150,1590 1330,1660 1520,1590", "760,1460 740,1330 660,1220"):
        scene.stroke(spline(points(river)), RIVER, 6)
    scene.landmarks("""colosseum 1015,1850,.55  windmill=clay 175,1830,.75  eiffel 665,1490,.95  tower=ochre 425,1140,.8
        gate 820,1330,.85  chalet=red 880,800,.7  duomo=teal 1170,1440,.8  temple=ivory 1345,1815,.7
        windmill=red 690,1325,.5  castle=stone 1330,1450,.6  duomo=gold 1480,1020,.9  galleon=ivory 160,1500,1.2
        boat=red 660,1020,.9  whale 480,560,1.3  compass 210,800,1.2  boat=blue 1130,2160,.9  volcano 170,500,.55
        cloud=white 620,300,1.3  cloud=white 160,220,1""")
    for ridge in ("700,1620 770,1540 880,1510 980,1530", "390,1720 470,1740 520,1750", "1220,1370 1370,1470 1330,1570",
                  "720,760 790,640 900,500 980,360 1080,260"):
        scene.chain("mountain=#9aa0a8", ridge, .62)
    dry, inland = within(mainland, *islands), outside(black_sea)

    def land(x, y):
        return dry(x, y) and inland(x, y)

    scene.scatter("snowfir=felt", 200, land, .55, (150, 560))
    scene.scatter("fir=green fir=felt", 420, land, .55, (560, 1100))
    scene.scatter("tree=green tree=olive fir=green house=clay hill=lime", 520, land, .52, (1050, 1650))
    scene.scatter("cypress=felt tree=olive hill=ochre house=clay", 360, land, .5, (1650, 2100))
    scene.scatter("palm=olive hill=straw hill=straw", 90, within(africa), .7, (2100, 2400), 55)
    scene.scatter("wave=white", 240, outside(mainland, africa, *islands), room=55)

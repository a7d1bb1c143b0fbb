#!/usr/bin/env python3
"""Writes the sample installation's watershed projects.

Every upstream element is placed where the map hangs it on the element it
drains into: a channel, impoundment or hillslope at the tail (top input) of a
channel, side hillslopes at the channel's left or right attach point turned
away from it, channels at an impoundment's base corners and a hillslope at its
top point. The geometry follows the map's own integer rounding, so that what
is written is exactly where the map draws it, and a check refuses a layout in
which a hillslope or pivot lies across a channel or two fields overlap.

Run once when the samples change, then commit the results:
    python3 make_sample_watersheds.py ../../sample/install/data/projects
"""

import math
import sys
from dataclasses import dataclass, field
from pathlib import Path

STAMP = "Tue Dec 15 06:40:00 AM 2026"
CLIMATE = "fernhall_ridge_in.cli"


def rha(v):
    """The map's rounding: half toward zero, anything beyond it away from zero."""
    return int(v + 0.4999999) if v >= 0 else -int(-v + 0.4999999)


def trunc_div2(a):
    return int(a / 2)


def mid(a, b):
    return (trunc_div2(a[0] + b[0]), trunc_div2(a[1] + b[1]))


def f32(v):
    """A float as single precision holds it (the elements keep floats)."""
    import struct
    return struct.unpack("f", struct.pack("f", v))[0]


def radians(deg):
    return f32(f32(deg) * 3.1415926535 / 180)


# ---- the elements ----

@dataclass
class Soil:
    name: str
    file: str


@dataclass
class Management:
    name: str
    file: str


SOILS = {
    "harrowfield": Soil("Harrowfield silt loam", "harrowfield_silt_loam.sol"),
    "quarry": Soil("Old quarry clay loam", "old_quarry_clay_loam.sol"),
    "brackenmoor": Soil("Brackenmoor sandy loam", "brackenmoor_sandy_loam.sol"),
    "fenwick": Soil("Fenwick loam over till", "fenwick_loam_over_till.sol"),
}
MANAGEMENTS = {
    "cornsoy": Management("Corn-soybean, chisel and disk, on the contour", "corn-soybean-contour.rot"),
    "wheat": Management("Winter wheat-fallow, straw managed, spring forage cut", "wheat-fallow-residue.rot"),
    "hay": Management("Alfalfa hay, three years, grazed in the fall", "alfalfa-hay-grazing.rot"),
    "brome": Management("Brome pasture, summer grazing by amounts", "brome-pasture.rot"),
    "irrigated": Management("Continuous corn, sprinkler irrigated, tile drained", "continuous-corn-irrigated.rot"),
}


@dataclass
class Hillslope:
    name: str
    label: str              # the inline project's file label
    base: float             # along the channel
    height: float           # down the slope
    soil: str
    management: str
    profile: list           # (relative distance, steepness) pairs
    aspect: float = 180.0
    raw_project: str = ""   # an inline project kept as it is
    on_watershed: int = 1
    head: tuple = (0, 0)
    direction: float = 0.0

    def rectangle(self):
        hx, hy = rha(self.head[0]), rha(self.head[1])
        t = radians(self.direction)
        s, c = math.sin(t), math.cos(t)
        w, l = self.base, self.height
        a, b = s * w / 2, c * w / 2
        hr = (hx + rha(a), hy + rha(b))
        hl = (hx - rha(a), hy - rha(b))
        tr = (hx + rha(c * l + a), hy - rha(s * l - b))
        tl = (hx + rha(c * l - a), hy - rha(s * l + b))
        return [hl, hr, tr, tl]

    def project_text(self):
        if self.raw_project:
            return self.raw_project
        soil, man = SOILS[self.soil], MANAGEMENTS[self.management]
        points = "".join(f"{d:.4g}, {s:.4g} " for d, s in self.profile)
        return (
            "Landuse = 1\n"
            f"Length = {self.height:.3f}\n"
            "Profile {\n   Data {\n"
            f"\t{self.aspect:.4f}  {self.base:.4f}\n"
            f"\t{len(self.profile)}  {self.height:.4f}\n"
            f"\t{points}\n"
            "   }\n}\n"
            f"Climate {{\n   File = \"{CLIMATE}\"\n}}\n"
            "Soil {\n   Breaks = 0\n"
            f"   {soil.name} {{\n      Distance = {self.height:.3f}\n      File = \"{soil.file}\"\n   }}\n}}\n"
            "Management {\n   Breaks = 0\n"
            f"   {man.name} {{\n      Distance = {self.height:.3f}\n      File = \"{man.file}\"\n   }}\n}}\n"
            "RunOptions {\n   Version = 1\n   SoilLossOutputType = 1\n   SoilLossOutputFile = AutoName\n"
            "   PlotFile = AutoName\n   SimulationYears = 10\n   SmallEventByPass = 1\n   Contouring2012 = 0\n}\n"
        )

    def block(self):
        return (
            f"   {self.name} {{\n"
            f"      File = \"{self.label}\"  {{\n"
            f"{self.project_text()}"
            "      }\n"
            f"      Head = ({self.head[0]:.3f},{self.head[1]:.3f})\n"
            f"      Direction = {self.direction:.3f}\n"
            "      Angle = 90.000\n"
            f"      Base = {self.base:.3f}\n"
            f"      Height = {self.height:.3f}\n"
            f"      OnWatershed = {self.on_watershed}\n"
            f"{self.outline_block()}"
            "   }\n"
        )

    def outline(self):
        """The outline the map stores for a rectangle: its corners in the outline's
        turning sense, the first one again at the end."""
        ring = self.rectangle()
        area = 0.0   # the integral of y dx around the ring, as the outline measures it
        for i in range(len(ring)):
            (x0, y0), (x1, y1) = ring[i], ring[(i + 1) % len(ring)]
            if x1 == x0:
                continue
            slope = (y1 - y0) / (x1 - x0)
            c = y0 - x0 * slope
            area += x1 * (x1 * slope / 2 + c) - x0 * (x0 * slope / 2 + c)
        if area < 0:
            ring = [ring[0]] + ring[:0:-1]
        return ring + [ring[0]]

    def outline_block(self):
        points = self.outline()
        text = f"      Polygon = {len(points):3d} {{\n"
        for i, (x, y) in enumerate(points):
            text += ("            " if i % 5 == 0 else " ") + f"({float(x):f},{float(y):f})"
            if i % 5 == 4 or i + 1 == len(points):
                text += "\n"
        return text + "      }\n"


@dataclass
class Channel:
    name: str
    direction: float
    length: float
    width: float
    definition: str
    soil: str
    profile: list           # (relative distance, steepness) pairs
    head: tuple = (0, 0)
    outlet: bool = False
    inputs: dict = field(default_factory=dict)

    def tail_world(self):
        t = radians(self.direction)
        return (self.head[0] + math.cos(t) * self.length, self.head[1] - math.sin(t) * self.length)

    def head_px(self):
        return (int(self.head[0]), int(self.head[1]))

    def tail_px(self):
        tx, ty = self.tail_world()
        return (rha(tx), rha(ty))

    def side_points(self):
        t = radians(self.direction)
        m = mid(self.head_px(), self.tail_px())
        s, c = rha(10 * math.sin(t)), rha(10 * math.cos(t))
        return (m[0] - s, m[1] - c), (m[0] + s, m[1] + c)   # left, right

    def aspect(self):
        return (270.0 - self.direction) % 360.0

    def block(self):
        tx, ty = self.tail_world()
        points = "".join(f"{d:.4g}, {s:.4g} " for d, s in self.profile)
        return (
            f"   {self.name} {{\n"
            f"      Head = ({self.head[0]:.3f},{self.head[1]:.3f})\n"
            f"      Tail = ({tx:.3f},{ty:.3f})\n"
            f"      Direction = {self.direction:.3f}\n"
            f"      Length = {self.length:.3f}\n"
            f"      Width = {self.width:.3f}\n"
            f"      Definition = \"{self.definition}\"\n"
            f"      Soil = \"{self.soil}\"\n"
            "      Profile = {\n"
            f"\t{self.aspect():.4f}  {self.width:.4f}\n"
            f"\t{len(self.profile)}  {self.length:.4f}\n"
            f"\t{points}\n"
            "      }\n"
            f"      Outlet = {'true' if self.outlet else 'false'}\n"
            "   }\n"
        )


@dataclass
class Impoundment:
    name: str
    direction: float
    height: float
    base: float
    definition: str
    head: tuple = (0, 0)
    inputs: dict = field(default_factory=dict)

    def head_px(self):
        return (rha(self.head[0]), rha(self.head[1]))

    def along(self, d):
        t = radians(self.direction)
        h = self.head_px()
        return (h[0] + rha(math.cos(t) * d), h[1] - rha(math.sin(t) * d))

    def tail_px(self):
        return self.along(self.height)

    def top_point(self):
        return self.along(self.height + 10)

    def corners(self):
        t = radians(self.direction)
        s, c = math.sin(t), math.cos(t)
        h, l, w = self.head_px(), self.height, self.base
        left = (h[0] + rha(c * l - s * w / 2), h[1] - rha(s * l + c * w / 2))    # channel 1
        right = (h[0] + rha(c * l + s * w / 2), h[1] - rha(s * l - c * w / 2))   # channel 2
        return left, right

    def block(self):
        t = radians(self.direction)
        tx, ty = self.head[0] + math.cos(t) * self.height, self.head[1] - math.sin(t) * self.height
        return (
            f"   {self.name} {{\n"
            f"      Head = ({self.head[0]:.3f},{self.head[1]:.3f})\n"
            f"      Tail = ({tx:.3f},{ty:.3f})\n"
            f"      Height = {self.height:.3f}\n"
            f"      Base = {self.base:.3f}\n"
            f"      Direction = {self.direction:.3f}\n"
            f"      Definition = \"{self.definition}\"\n"
            "   }\n"
        )


@dataclass
class Pivot:
    x: float
    y: float
    spans: list
    sprinkler: str = "Spray, fixed plate 6 mm"

    @property
    def radius(self):
        return sum(self.spans)

    def block(self):
        n = len(self.spans)
        def listed(values):
            # As the project writer lists a pivot's spans.
            values = list(values)
            return values[0] + "".join(f", {v} " for v in values[1:]) + "\n"
        return (
            "Irrigation {\n"
            f"   Radius = {self.radius:f}\n"
            f"   Pivot = {self.x:f},{self.y:f}\n"
            "   Time = 43.000000\n   Capacity = 8.000000\n   On = 5/1/1 - 9/30/1\n"
            f"   Sprinkler = \"{self.sprinkler}\"\n"
            f"   Spans = {n}\n"
            f"   SpanLengths = {listed(f'{s:.1f}' for s in self.spans)}"
            f"   NozzleSpacings = {listed(['2.5', '3.0', '3.0', '3.5'][:n])}"
            f"   PipeDiameters = {listed(['0.2'] * n)}"
            f"   NozzleElevations = {listed(['1.5'] * n)}"
            f"   Pressures = {listed(['140', '160', '170', '180'][:n])}"
            "   ComputePressure = 1\n   CenterPressure = 210.000000\n}\n"
        )


# ---- hanging elements on each other ----

SLOTS = ("h1", "h2", "h3", "c1", "c2", "c3", "i1", "i2", "i3")


def hang(down, slot, up):
    """Puts the upstream element where the map hangs it on `down`."""
    down.inputs[slot] = up
    if isinstance(down, Channel):
        left, right = down.side_points()
        if slot in ("h1", "i1"):
            at, turn = left, 90.0
        elif slot in ("h2", "i2"):
            at, turn = right, -90.0
        else:
            at, turn = down.tail_px(), 0.0
    else:
        left, right = down.corners()
        if slot == "c1":
            at, turn = left, 0.0
        elif slot == "c2":
            at, turn = right, 0.0
        elif slot in ("h3",):
            at, turn = down.top_point(), 0.0
        else:
            at, turn = down.tail_px(), 0.0
    up.head = (float(at[0]), float(at[1]))
    if isinstance(up, Hillslope):
        up.direction = down.direction + turn
    return up


def walk(node):
    """The nodes upstream first, the order in which the watershed is written."""
    order = []
    for slot in ("i2", "c2", "c3", "i3", "c1", "i1"):
        up = node.inputs.get(slot)
        if isinstance(up, (Channel, Impoundment)):
            order += walk(up)
    return order + [node]


# ---- the layout check ----

def segments_cross(p, q, a, b):
    def orient(u, v, w):
        return (v[0] - u[0]) * (w[1] - u[1]) - (v[1] - u[1]) * (w[0] - u[0])
    d1, d2 = orient(a, b, p), orient(a, b, q)
    d3, d4 = orient(p, q, a), orient(p, q, b)
    return d1 * d2 < 0 and d3 * d4 < 0


def inside(poly, p):
    signs = []
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        signs.append((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]))
    return all(s > 0 for s in signs) or all(s < 0 for s in signs)


def convex_overlap(p, q, slack=1.0):
    """Separating axes: the two convex outlines share more than a touching edge."""
    for poly in (p, q):
        for i in range(len(poly)):
            a, b = poly[i], poly[(i + 1) % len(poly)]
            n = (a[1] - b[1], b[0] - a[0])
            length = math.hypot(*n) or 1.0
            pa = [(v[0] * n[0] + v[1] * n[1]) / length for v in p]
            qa = [(v[0] * n[0] + v[1] * n[1]) / length for v in q]
            if max(pa) <= min(qa) + slack or max(qa) <= min(pa) + slack:
                return False
    return True


def segment_in_poly(poly, a, b):
    if inside(poly, a) or inside(poly, b) or inside(poly, mid(a, b)):
        return True
    return any(segments_cross(a, b, poly[i], poly[(i + 1) % len(poly)]) for i in range(len(poly)))


def distance_to_segment(p, a, b):
    ax, ay, bx, by = *a, *b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def check(name, channels, impoundments, hillslopes, pivots):
    problems = []
    fields = [(h.name, h.rectangle()) for h in hillslopes]
    ponds = []
    for m in impoundments:
        left, right = m.corners()
        ponds.append((m.name, [m.head_px(), left, right]))
    for c in channels:
        a, b = c.head_px(), c.tail_px()
        for n, poly in fields + ponds:
            if n != c.name and segment_in_poly(poly, a, b):
                problems.append(f"{n} lies across {c.name}")
        for p in pivots:
            if distance_to_segment((p.x, p.y), a, b) < p.radius:
                problems.append(f"the pivot lies across {c.name}")
    shapes = fields + ponds
    for i in range(len(shapes)):
        for j in range(i + 1, len(shapes)):
            if convex_overlap(shapes[i][1], shapes[j][1]):
                problems.append(f"{shapes[i][0]} overlaps {shapes[j][0]}")
    for p in pivots:
        for n, poly in ((h.name, h.rectangle()) for h in hillslopes if h.on_watershed):
            if any(math.hypot(v[0] - p.x, v[1] - p.y) < p.radius for v in poly) or inside(poly, (p.x, p.y)):
                problems.append(f"the pivot covers {n}")
    for h in hillslopes:
        for v in h.rectangle():
            if v[0] < 0 or v[1] < 0:
                problems.append(f"{h.name} leaves the map")
    if problems:
        sys.exit(f"{name}: " + "; ".join(problems))


# ---- writing ----

def write(path, name, comments, size, outlet, hillslopes, pivots, image, colour=15790320):
    nodes = walk(outlet) if outlet else []
    channels = sorted((n for n in nodes if isinstance(n, Channel)), key=lambda c: int(c.name[1:]))
    impoundments = sorted((n for n in nodes if isinstance(n, Impoundment)), key=lambda m: int(m.name[1:]))
    check(name, channels, impoundments, hillslopes, pivots)
    if outlet:
        outlet.outlet = True
    text = f"#\n# Watershed project file modified: {STAMP}\n#\nVersion = 99.1\nName = {name}\nComments {{\n"
    text += "".join(line + "\n" for line in comments)
    text += f"}}\nClimate {{\n   File = \"{CLIMATE}\"\n}}\n"
    text += f"Size = ({size[0]},{size[1]})\nUnits = Meters\nOrientation = 0.000000\nScale = 1.000000\n"
    text += f"Image {{\n   File = \"{image}\"\n}}\n" if image else f"Color = {colour}\n"
    text += f"Channels {{\n   Number = {len(channels)}\n" + "".join(c.block() for c in channels) + "}\n"
    text += f"Impoundments {{\n   Number = {len(impoundments)}\n" + "".join(m.block() for m in impoundments) + "}\n"
    text += f"Hillslopes {{\n   Number = {len(hillslopes)}\n" + "".join(h.block() for h in hillslopes) + "}\n"
    text += "Network {\n"
    for n in nodes:
        names = [n.inputs[s].name if s in n.inputs else "0" for s in SLOTS]
        text += f"   {n.name} ({', '.join(names[0:3])},   {', '.join(names[3:6])},   {', '.join(names[6:9])})\n"
    text += "}\n" + "".join(p.block() for p in pivots)
    text += ("RunOptions {\n   SummaryFile = AutoName\n   SoilLossOutputType = 1\n   SoilLossOutputFile = AutoName\n"
             "   PlotFile = AutoName\n   FinalSummaryFile = AutoName\n   SimulationYears = 10\n   CalcMethod = 1\n"
             "   LenWidthRatio = 0.000000\n   ChanOutputType = 0\n   ChanBaseCoef = 0\n   ChanTimeStep = 10\n"
             "   ChanErodFlag = 0\n}\n")
    Path(path).write_text(text)


# The three hillslope projects of the small sample, as the hillslope windows wrote them.
CONVEX_WHEAT = """Landuse = 1
Length = 80.000
Profile {
   Data {
	200.0000  212.1320
	8  80.0000
	0, 0 0.01667, 0.03 0.3167, 0.03 0.3521, 0.08 0.6896, 0.08 0.7229, 0.16 0.9854, 0.16 1, 0.32 
	Segments = 3 10.000000 0 0.000000 2 0.000000
	1  26.666668 3.000000
	2  30.000000 8.000000
	3  23.333334 16.000000
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Old quarry clay loam {
      Distance = 80.000
      File = "old_quarry_clay_loam.sol"
   }
}
Management {
   Breaks = 0
   Winter wheat-fallow, straw managed, spring forage cut {
      Distance = 80.000
      File = "wheat-fallow-residue.rot"
   }
}
RunOptions {
   Version = 1
   SoilLossOutputType = 1
   SoilLossOutputFile = AutoName
   PlotFile = AutoName
   SimulationYears = 10
   SmallEventByPass = 1
   Contouring2012 = 0
}
"""

CONCAVE_HAY = """Landuse = 1
Length = 50.000
Profile {
   Data {
	160.0000  40.0000
	7  50.0000
	0, 0.18 0.2375, 0.18 0.2708, 0.09 0.6458, 0.09 0.6833, 0.03 0.9833, 0.03 1, 0.015 
	Segments = 3 10.000000 1 0.000000 0 0.000000
	1  12.500000 18.000000
	2  20.833332 9.000000
	3  16.666666 3.000000
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Brackenmoor sandy loam {
      Distance = 50.000
      File = "brackenmoor_sandy_loam.sol"
   }
}
Management {
   Breaks = 0
   Alfalfa hay, three years, grazed in the fall {
      Distance = 50.000
      File = "alfalfa-hay-grazing.rot"
   }
}
RunOptions {
   Version = 1
   SoilLossOutputType = 1
   SoilLossOutputFile = AutoName
   PlotFile = AutoName
   SimulationYears = 10
   SmallEventByPass = 1
   Contouring2012 = 0
}
"""

UNIFORM_CORN = """Landuse = 1
Length = 60.960
Profile {
   Data {
	180.0000  200.0000
	2  60.9600
	0, 0.09 1, 0.09 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Harrowfield silt loam {
      Distance = 60.960
      File = "harrowfield_silt_loam.sol"
   }
}
Management {
   Breaks = 0
   Corn-soybean, chisel and disk, on the contour {
      Distance = 60.960
      File = "corn-soybean-contour.rot"
   }
}
RunOptions {
   Version = 1
   SummaryFile = AutoName
   SoilLossOutputType = 1
   SoilLossOutputFile = AutoName
   PlotFile = AutoName
   FinalSummaryFile = AutoName
   SimulationYears = 10
   SmallEventByPass = 1
   Contouring2012 = 0
}
"""


def fernhall_creek(folder):
    """Three hillslopes, two channels and a farm pond."""
    c1 = Channel("C1", 90.0, 200.0, 2.0, "ERODED", "harrowfield_silt_loam.sol",
                 [(0, 0.015), (0.5, 0.012), (1, 0.01)], head=(310.0, 400.0))
    c2 = Channel("C2", 0.0, 212.132, 1.5, "GRASSWW", "old_quarry_clay_loam.sol", [(0, 0.025), (1, 0.02)])
    i1 = Impoundment("I1", 0.0, 28.284, 28.284, "FPOND1")
    h1 = Hillslope("H1", "uniform-corn-soybean_H1", 200.0, 60.96, "", "", [], raw_project=UNIFORM_CORN)
    h2 = Hillslope("H2", "convex-wheat-fallow_H2", 212.132, 80.0, "", "", [], raw_project=CONVEX_WHEAT)
    h3 = Hillslope("H3", "concave-hay_H3", 40.0, 50.0, "", "", [], raw_project=CONCAVE_HAY)
    hang(c1, "h1", h1)
    hang(c1, "c1", c2)
    hang(c2, "h1", h2)
    hang(c2, "i3", i1)
    hang(i1, "h3", h3)
    write(Path(folder) / "fernhall-creek.prw", "fernhall-creek",
          ["Sample watershed: three hillslopes, two channels and a farm pond above the upper channel."],
          (800, 600), c1, [h1, h2, h3], [], "fernhall-creek.jpg")


def brackenmoor_vale(folder):
    """A larger watershed: a main stem with two branches and a sediment basin."""
    def field_(name, base, height, soil, management, profile, aspect=180.0):
        return Hillslope(name, f"{management}-{soil}_{name}", base, height, soil, management, profile, aspect)
    gentle = [(0, 0.02), (0.5, 0.04), (1, 0.06)]
    convex = [(0, 0.01), (0.25, 0.03), (0.75, 0.08), (1, 0.12)]
    concave = [(0, 0.12), (0.5, 0.06), (1, 0.02)]
    steep = [(0, 0.08), (1, 0.14)]

    c1 = Channel("C1", 90.0, 240.0, 2.5, "ERODED", "harrowfield_silt_loam.sol",
                 [(0, 0.008), (0.5, 0.01), (1, 0.012)], head=(520.0, 860.0))
    c2 = Channel("C2", 135.0, 230.0, 2.0, "GRASSWW", "old_quarry_clay_loam.sol", [(0, 0.015), (1, 0.02)])
    c3 = Channel("C3", 45.0, 230.0, 2.0, "SODNRM", "harrowfield_silt_loam.sol", [(0, 0.012), (1, 0.018)])
    c4 = Channel("C4", 135.0, 200.0, 1.5, "WATERWAY", "ATHENA.SOL", [(0, 0.02), (0.5, 0.025), (1, 0.03)])
    c5 = Channel("C5", 45.0, 180.0, 1.5, "GRASSWW", "old_quarry_clay_loam.sol", [(0, 0.02), (1, 0.03)])
    i1 = Impoundment("I1", 45.0, 40.0, 40.0, "SEDB2")
    h = [
        field_("H1", 150.0, 110.0, "harrowfield", "cornsoy", gentle),
        field_("H2", 150.0, 110.0, "quarry", "wheat", convex),
        field_("H3", 180.0, 70.0, "brackenmoor", "hay", concave),
        field_("H4", 180.0, 90.0, "harrowfield", "cornsoy", gentle),
        field_("H5", 180.0, 70.0, "fenwick", "brome", steep),
        field_("H6", 190.0, 70.0, "quarry", "wheat", convex),
        field_("H7", 190.0, 90.0, "harrowfield", "cornsoy", gentle),
        field_("H8", 120.0, 90.0, "brackenmoor", "hay", concave),
        field_("H9", 180.0, 80.0, "fenwick", "brome", steep),
        field_("H10", 180.0, 70.0, "quarry", "wheat", convex),
        field_("H11", 80.0, 80.0, "harrowfield", "cornsoy", gentle),
    ]
    # The outlet channel; two branches join at its tail, the wedge between them is one field.
    hang(c1, "h1", h[0])
    hang(c1, "h2", h[1])
    hang(c1, "c1", c2)
    hang(c1, "c2", c3)
    hang(c2, "h1", h[2])
    hang(c2, "h2", h[3])
    hang(c3, "h2", h[4])
    # The west branch goes on up the valley and ends in a field at its head.
    hang(c2, "c1", c4)
    hang(c4, "h1", h[5])
    hang(c4, "h2", h[6])
    hang(c4, "h3", h[7])
    # The east branch drains through a sediment basin.
    hang(c3, "i3", i1)
    hang(i1, "c1", c5)
    hang(c5, "h1", h[8])
    hang(c5, "h2", h[9])
    hang(c5, "h3", h[10])
    write(Path(folder) / "brackenmoor-vale.prw", "brackenmoor-vale",
          ["Larger sample watershed: eleven hillslopes, five channels and a sediment basin.",
           "The outlet channel takes two branches; the east branch drains through the basin."],
          (1200, 900), c1, h, [], "brackenmoor-vale.jpg")


def kestrel_farm(folder):
    """A small watershed with a center pivot: the pivot's field drains on its own, so
    a run runs that field alone and not the watershed."""
    c1 = Channel("C1", 90.0, 200.0, 2.0, "GRASSWW", "harrowfield_silt_loam.sol",
                 [(0, 0.012), (1, 0.018)], head=(200.0, 420.0))
    h1 = Hillslope("H1", "corn-soybean-contour-harrowfield_H1", 200.0, 90.0, "harrowfield", "cornsoy",
                   [(0, 0.02), (0.5, 0.04), (1, 0.06)])
    h2 = Hillslope("H2", "brome-pasture-fenwick_H2", 200.0, 80.0, "fenwick", "brome", [(0, 0.08), (1, 0.14)])
    hang(c1, "h1", h1)
    hang(c1, "h2", h2)
    field = Hillslope("H3", "continuous-corn-irrigated-harrowfield_H3", 140.0, 140.0, "harrowfield", "irrigated",
                      [(0, 0.01), (1, 0.02)], on_watershed=0, head=(430.0, 400.0), direction=90.0)
    write(Path(folder) / "kestrel-farm.prw", "kestrel-farm",
          ["Small sample watershed with a center pivot: two hillslopes on one channel,",
           "and a sprinkler-irrigated field of its own under the pivot beside them.",
           "With a center pivot a run runs the field under the pivot only, not the watershed."],
          (600, 450), c1, [h1, h2, field], [Pivot(400.0, 330.0, [40.0, 40.0])], "kestrel-farm.jpg")


def default_watershed(folder):
    """The empty watershed that File > New Watershed Project opens."""
    write(Path(folder) / "default.prw", "default", ["New watershed project."], (800, 600), None, [], [], None)


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    default_watershed(out)
    fernhall_creek(out)
    brackenmoor_vale(out)
    kestrel_farm(out)

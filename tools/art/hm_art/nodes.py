"""A small expression layer over shader nodes, so procedural patterns read as arithmetic:
`rings = g.sin((v * 9 + g.noise(u, v, 0.4, 1.5) * 0.6) * TAU)` builds the Math and Noise nodes
it names. Patterns take texture coordinates (u, v) in [0, 1) and are seamless when they are
periodic in both: noise is sampled on a torus in 4D (radius ru around u, rv around v), which
repeats exactly at the tile's edges, and every stripe count is a whole number.

Node names and inputs are Blender 3.4's (MixRGB, TexNoise with 4D, TexVoronoi with 4D)."""

import math

TAU = 2.0 * math.pi


class Expr:
    def __init__(self, graph, socket):
        self.g = graph
        self.socket = socket

    def _bin(self, op, other, swap=False):
        return self.g.math(op, other, self, ) if swap else self.g.math(op, self, other)

    def __add__(self, o): return self._bin("ADD", o)
    def __radd__(self, o): return self._bin("ADD", o, True)
    def __sub__(self, o): return self._bin("SUBTRACT", o)
    def __rsub__(self, o): return self._bin("SUBTRACT", o, True)
    def __mul__(self, o): return self._bin("MULTIPLY", o)
    def __rmul__(self, o): return self._bin("MULTIPLY", o, True)
    def __truediv__(self, o): return self._bin("DIVIDE", o)
    def __neg__(self): return self.g.math("MULTIPLY", self, -1.0)


class Graph:
    """Nodes of one material's tree, laid out in a column (layout only matters to a person
    opening the file)."""

    def __init__(self, material):
        material.use_nodes = True
        self.tree = material.node_tree
        self.nodes = self.tree.nodes
        self.links = self.tree.links
        self.nodes.clear()
        self.count = 0
        coords = self.node("ShaderNodeTexCoord")
        sep = self.node("ShaderNodeSeparateXYZ")
        self.links.new(coords.outputs["UV"], sep.inputs["Vector"])
        self.u = Expr(self, sep.outputs["X"])
        self.v = Expr(self, sep.outputs["Y"])

    def node(self, kind):
        n = self.nodes.new(kind)
        n.location = (200 * (self.count // 12), -160 * (self.count % 12))
        self.count += 1
        return n

    def feed(self, socket, value):
        if isinstance(value, Expr):
            self.links.new(value.socket, socket)
        else:
            socket.default_value = value

    def math(self, op, a, b=None):
        n = self.node("ShaderNodeMath")
        n.operation = op
        self.feed(n.inputs[0], a)
        if b is not None:
            self.feed(n.inputs[1], b)
        return Expr(self, n.outputs[0])

    def sin(self, a): return self.math("SINE", a)
    def cos(self, a): return self.math("COSINE", a)
    def floor(self, a): return self.math("FLOOR", a)
    def fract(self, a): return self.math("FRACT", a)
    def abs(self, a): return self.math("ABSOLUTE", a)
    def power(self, a, b): return self.math("POWER", a, b)
    def min(self, a, b): return self.math("MINIMUM", a, b)
    def max(self, a, b): return self.math("MAXIMUM", a, b)
    def clamp01(self, a): return self.min(self.max(a, 0.0), 1.0)

    def step(self, edge, a):
        """1 where a >= edge, else 0."""
        return self.math("GREATER_THAN", a, edge - 1e-6 if not isinstance(edge, Expr) else edge)

    def smooth(self, lo, hi, a):
        n = self.node("ShaderNodeMapRange")
        n.interpolation_type = "SMOOTHSTEP"
        self.feed(n.inputs["Value"], a)
        n.inputs["From Min"].default_value = lo
        n.inputs["From Max"].default_value = hi
        return Expr(self, n.outputs["Result"])

    def combine(self, a, b, c):
        n = self.node("ShaderNodeCombineXYZ")
        self.feed(n.inputs["X"], a)
        self.feed(n.inputs["Y"], b)
        self.feed(n.inputs["Z"], c)
        return n.outputs["Vector"]

    def torus(self, u, v, ru, rv, offset=0.0):
        """4D coordinates (vector, w) that wrap at u, v = 0 and 1."""
        au, av = u * TAU, v * TAU
        vec = self.combine(self.cos(au) * ru + offset, self.sin(au) * ru, self.cos(av) * rv)
        return vec, self.sin(av) * rv

    def noise(self, u, v, ru, rv, detail=4.0, roughness=0.5, distortion=0.0, offset=0.0):
        vec, w = self.torus(u, v, ru, rv, offset)
        n = self.node("ShaderNodeTexNoise")
        n.noise_dimensions = "4D"
        self.links.new(vec, n.inputs["Vector"])
        self.feed(n.inputs["W"], w)
        n.inputs["Scale"].default_value = 1.0
        n.inputs["Detail"].default_value = detail
        n.inputs["Roughness"].default_value = roughness
        n.inputs["Distortion"].default_value = distortion
        return Expr(self, n.outputs["Fac"])

    def cells(self, u, v, ru, rv, feature="F1", offset=0.0):
        """Voronoi distance on the torus (cell patterns: leather, stone)."""
        vec, w = self.torus(u, v, ru, rv, offset)
        n = self.node("ShaderNodeTexVoronoi")
        n.voronoi_dimensions = "4D"
        n.feature = feature
        self.links.new(vec, n.inputs["Vector"])
        self.feed(n.inputs["W"], w)
        n.inputs["Scale"].default_value = 1.0
        return Expr(self, n.outputs["Distance"])

    def hash(self, a):
        """A repeatable number in [0, 1) for each whole value of a (rows, planks, cells)."""
        n = self.node("ShaderNodeTexWhiteNoise")
        n.noise_dimensions = "1D"
        self.feed(n.inputs["W"], a)
        return Expr(self, n.outputs["Value"])

    def mix(self, a, b, fac):
        """Colour a where fac is 0, b where it is 1; a and b are colours or sockets."""
        n = self.node("ShaderNodeMixRGB")
        n.blend_type = "MIX"
        self.feed(n.inputs["Fac"], fac)
        for socket, value in ((n.inputs["Color1"], a), (n.inputs["Color2"], b)):
            if isinstance(value, tuple):
                socket.default_value = (value[0], value[1], value[2], 1.0)
            else:
                self.links.new(value, socket)
        return n.outputs["Color"]

    def scale_color(self, color, fac):
        n = self.node("ShaderNodeMixRGB")
        n.blend_type = "MULTIPLY"
        n.inputs["Fac"].default_value = 1.0
        if isinstance(color, tuple):
            n.inputs["Color1"].default_value = (color[0], color[1], color[2], 1.0)
        else:
            self.links.new(color, n.inputs["Color1"])
        gray = self.combine(fac, fac, fac)
        self.links.new(gray, n.inputs["Color2"])
        return n.outputs["Color"]

    def emit(self, color):
        em = self.node("ShaderNodeEmission")
        if isinstance(color, tuple):
            em.inputs["Color"].default_value = (color[0], color[1], color[2], 1.0)
        else:
            self.links.new(color, em.inputs["Color"])
        out = self.node("ShaderNodeOutputMaterial")
        self.links.new(em.outputs["Emission"], out.inputs["Surface"])

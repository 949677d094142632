"""Writing the generated JSON files under assets/, whole, in one of the two layouts the tools use."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")


def _open(path):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    return open(full, "w")


def write(path, data):
    """assets/<path> as JSON, one key or item to a line."""
    with _open(path) as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def dump_node(node, indent=0):
    """A scene object as the shop's templates lay it out: keys one to a line, a component to a line."""
    pad, inner = " " * indent, " " * (indent + 2)
    lines = []
    for key, value in node.items():
        if key == "components":
            comps = (",\n").join(inner + "  " + json.dumps(c) for c in value)
            lines.append('%s"components": [\n%s\n%s]' % (inner, comps, inner))
        elif key == "children":
            kids = (",\n").join(inner + "  " + dump_node(c, indent + 4).lstrip() for c in value)
            lines.append('%s"children": [\n%s\n%s]' % (inner, kids, inner))
        else:
            lines.append("%s%s: %s" % (inner, json.dumps(key), json.dumps(value)))
    return pad + "{\n" + ",\n".join(lines) + "\n" + pad + "}"


def write_template(path, node):
    """assets/<path> as a template in dump_node's layout (a component to a line)."""
    with _open(path) as f:
        f.write(dump_node(node) + "\n")

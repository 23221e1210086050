"""Draws meshes to pictures, lit much as the game lights them."""
import functools
import math

import moderngl
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from . import palette
from .mesh import Mesh, rotation, unit
from .paths import asset_file, preview_file

SUPERSAMPLING = 3
TO_SUN = unit((-0.45, 0.8, -0.4))

VERTEX_SHADER = """#version 330
uniform mat4 projection;
uniform vec3 toSun;
in vec3 position, normal;
in vec4 colour;
out vec3 shaded;
void main() {
    vec3 fill = mix(vec3(0.30, 0.29, 0.36), vec3(0.46, 0.51, 0.62), normal.y * 0.5 + 0.5);
    vec3 light = fill + vec3(0.68, 0.61, 0.47) * max(dot(normal, toSun), 0.0);
    shaded = colour.rgb * mix(vec3(1.0), light, colour.a);
    gl_Position = projection * vec4(position, 1.0);
}"""
FRAGMENT_SHADER = """#version 330
in vec3 shaded;
out vec4 pixel;
void main() { pixel = vec4(pow(shaded, vec3(1.0 / 2.2)), 1.0); }"""


def render(mesh, size, target, yaw=0, pitch=52, distance=21, fov=40, height=None, to_sun=TO_SUN):
    """A picture with a clear background from a camera looking at the target; yaw 0 looks north.

    With a height (the world units that the picture spans) the view is orthographic.
    """
    axes = rotation(pitch, yaw)
    view = np.eye(4)
    view[:3] = np.column_stack([axes.T, (0, 0, distance) - axes.T @ target])
    aspect, near, far = size[0] / size[1], distance / 20, distance * 6
    if height:
        lens = [[2 / height / aspect, 0, 0, 0], [0, 2 / height, 0, 0], [0, 0, 2 / far, -1], [0, 0, 0, 1]]
    else:
        zoom = 1 / math.tan(math.radians(fov) / 2)
        lens = [[zoom / aspect, 0, 0, 0], [0, zoom, 0, 0],
                [0, 0, (far + near) / (far - near), -2 * far * near / (far - near)], [0, 0, 1, 0]]
    return _draw(mesh, size, np.array(lens) @ view, to_sun)


def render_icon(mesh, size=128, yaw=205, pitch=18, outline=None, margin=0.03, frame=None):
    """The mesh, filling a clear square, with a dark outline. Yaw 180 looks straight at its face.

    Give a part of it as the frame (a head, say) to fill the square with that part.
    """
    outline = size / 36 if outline is None else outline
    axes = rotation(pitch, yaw)
    seen = (frame or mesh).positions @ axes
    low, high = seen.min(axis=0), seen.max(axis=0)
    span = (high - low)[:2].max() / (1 - 2 * margin - 2 * outline / size)
    picture = render(mesh, (size * 2, size * 2), axes @ (low + high) / 2, yaw, pitch, distance=span * 8, height=span,
                     to_sun=axes @ unit((-0.45, 0.6, -0.66)))
    return outlined(picture, outline * 2).resize((size, size), Image.LANCZOS)


def outlined(picture, width, colour=palette.INK):
    """The picture over a silhouette of itself, grown by the width in pixels."""
    if width <= 0:
        return picture
    reach = math.ceil(width)
    alpha = np.pad(np.asarray(picture.getchannel("A")), reach)
    grown = np.zeros(picture.size[::-1], np.uint8)
    for y, x in np.ndindex(2 * reach + 1, 2 * reach + 1):
        if math.hypot(x - reach, y - reach) <= width:
            grown = np.maximum(grown, alpha[y:y + picture.height, x:x + picture.width])
    result = Image.new("RGBA", picture.size, palette.channels(colour))
    result.putalpha(Image.fromarray(grown).filter(ImageFilter.GaussianBlur(0.5)))
    return Image.alpha_composite(result, picture)


def save_image(resource, picture):
    """Writes assets/<resource>.png."""
    picture.save(asset_file(resource + ".png"), optimize=True)


def contact_sheet(name, entries, cell=200, columns=8, background=0x8FA3B8, **view):
    """Writes build/art/<name>.png from {label: mesh or picture}. Meshes are drawn by render_icon with the view."""
    caption = 20
    width, height = (cell, cell) if isinstance(cell, int) else cell
    columns = min(columns, len(entries))
    sheet = Image.new("RGB", (columns * width, math.ceil(len(entries) / columns) * (height + caption)), palette.channels(background))
    font = ImageFont.truetype("BMJUA_ttf.ttf", 14)
    for i, (label, entry) in enumerate(entries.items()):
        if isinstance(entry, Mesh):
            label = f"{label} ({entry.triangle_count})"
            entry = render_icon(entry, width, **{"outline": 0, **view})
        picture = entry.convert("RGBA")
        picture.thumbnail((width, height))
        x, y = i % columns * width, i // columns * (height + caption)
        sheet.paste(picture, (x + (width - picture.width) // 2, y + (height - picture.height) // 2), picture)
        ImageDraw.Draw(sheet).text((x + width / 2, y + height + 2), label, palette.channels(palette.INK), font, anchor="mt")
    sheet.save(preview_file(name + ".png"))


@functools.cache
def _pipeline():
    context = moderngl.create_standalone_context(backend="egl")
    context.enable(moderngl.DEPTH_TEST | moderngl.CULL_FACE)
    context.front_face = "cw"  # game space is left-handed
    return context, context.program(vertex_shader=VERTEX_SHADER, fragment_shader=FRAGMENT_SHADER)


def _draw(mesh, size, projection, to_sun):
    context, program = _pipeline()
    large = (size[0] * SUPERSAMPLING, size[1] * SUPERSAMPLING)
    colour, depth = context.renderbuffer(large), context.depth_renderbuffer(large)
    target = context.framebuffer(colour, depth)
    target.use()
    target.clear(0, 0, 0, 0)
    program["projection"].write(projection.T.astype("f4").tobytes())
    program["toSun"].value = tuple(to_sun)
    corners = context.buffer(np.hstack([mesh.positions, mesh.normals, mesh.colours]).astype("f4").tobytes())
    batch = context.vertex_array(program, [(corners, "3f 3f 4f", "position", "normal", "colour")])
    batch.render()
    picture = Image.frombytes("RGBA", large, target.read(components=4))
    for resource in (batch, corners, target, colour, depth):
        resource.release()
    return picture.transpose(Image.FLIP_TOP_BOTTOM).resize(size, Image.BOX)

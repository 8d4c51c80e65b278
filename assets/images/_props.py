"""Objects that appear in many pictures. Each lies within about 100 of the origin."""
from _brush import around, at, inked, mirrored

SPARKLE = '<path d="M0-100C7-30 30-7 100 0C30 7 7 30 0 100C-7 30-30 7-100 0C-30-7-7-30 0-100" fill="#FFF8DC" stroke="none"/>'
RAYS = around(24, '<path d="M0 0L-30-470H30z" fill="url(#ray)"/>') + '<circle r="400" fill="url(#glow)"/>'

COIN = (
    '<circle cy="6" r="95" fill="#8F6A1E" stroke="#5C3A12" stroke-width="5"/>'
    '<circle cy="-4" r="94" fill="url(#gold)" stroke="#7A5414" stroke-width="4"/>'
    + at(0, -4, '<circle r="70" fill="#DDA530" stroke="#A87618" stroke-width="5"/>'
         + around(24, '<circle cy="-82" r="3.2" fill="#B5831F" stroke="none"/>')
         + around(8, '<path d="M0-60C17-42 14-26 0-15C-14-26-17-42 0-60" fill="#FFEDAD" stroke="#A87618" stroke-width="3"/>')
         + '<circle r="15" fill="url(#gold)" stroke="#A87618" stroke-width="3"/>')
    + at(-56, -60, SPARKLE, .26)
)

GEM = """<g stroke="none"><path d="M-54-74H54L100-18 0 96-100-18z" fill="#2C9BDD" stroke="#123E68" stroke-width="10" stroke-linejoin="round"/>
<path d="M-54-74H54L100-18 0 96-100-18z" fill="#37ABE8"/><path d="M-54-74L-42-18H-100z" fill="#9BE4FF"/><path d="M-54-74H0L-42-18z" fill="#D9F6FF"/>
<path d="M0-74L42-18H-42z" fill="#86DBFC"/><path d="M0-74H54L42-18z" fill="#B4ECFF"/><path d="M-42-18H42L0 96z" fill="#4FC3F4"/>
<path d="M42-18H100L0 96z" fill="#1B72B8"/><path d="M-100-18H-42L0 96z" fill="#2C9BDD"/></g>""" + at(-46, -46, SPARKLE, .3)

HEART_PATH = "M0 90C-40 58-98 20-98-32C-98-92-22-102 0-48C22-102 98-92 98-32C98 20 40 58 0 90z"
HEART = f"""<path d="{HEART_PATH}" fill="#E23F36" stroke="#6E1512" stroke-width="6" stroke-linejoin="round"/>
<path d="M0 86C40 54 94 18 94-32C94-48 88-60 78-68C88-10 30 40-22 68z" fill="#B0261F" stroke="none"/>
<path d="M-76-30C-78-58-50-70-32-56" fill="none" stroke="#FFD3C8" stroke-width="13" stroke-linecap="round"/>"""

STAR_PATH = "M0-94L30-35 95-25 48 22 59 87 0 57-59 87-48 22-95-25-30-35z"
STAR = (f'<path d="{STAR_PATH}" fill="#FFD95A" stroke="#7A5414" stroke-width="12" stroke-linejoin="round"/>'
        + at(0, 6, around(5, '<path d="M0 0V-99L-30-41z" fill="#FFE98F" stroke="none"/><path d="M0 0V-99L30-41z" fill="#EDB12C" stroke="none"/>')))

CROWN = inked(
    '<path d="M-66 30C-76-58 76-58 66 30z" fill="url(#red)"/>'
    '<path d="M-72 50L-92-38Q-62 6-52-2T-44-52Q-30-2-20-8T0-70Q10-14 20-8T44-52Q42-10 52-2T92-38L72 50z" fill="url(#gold)"/>'
    '<path d="M-76 42Q0 28 76 42V70Q0 56-76 70z" fill="url(#metal)"/><path d="M0-8l12 17-12 17-12-17z" fill="#B8352B"/>'
    '<circle cy="-74" r="11" fill="url(#ivory)"/><circle cy="49" r="7" fill="#2B6CA3"/>'
    + mirrored('<circle cx="44" cy="-55" r="9" fill="url(#ivory)"/><circle cx="92" cy="-42" r="9" fill="url(#ivory)"/>'
               '<circle cx="46" cy="52" r="6" fill="#3E8E4F"/>')
)


def card(sign, x, y, angle, scale=1):
    """An ace, 224 by 360."""
    return at(x, y, '<rect x="-112" y="-180" width="224" height="360" rx="18" fill="url(#ivory)" stroke="#8F6A1E" stroke-width="2" filter="url(#drop)"/>'
              '<rect x="-99" y="-167" width="198" height="334" rx="9" fill="none" stroke="#C8922A" stroke-width="2.5"/>'
              + at(0, -14, inked(sign), 1.05), scale, angle)


def laurel(paint="gold"):
    """Two branches that rise from the bottom of a circle of radius 90."""
    leaves = (f'<path d="M0 90q-8-15-27-12q8 14 27 12q-6 15-26 15q5-15 26-15" fill="url(#{paint})" stroke="#5C3A22" '
              'stroke-width="1.5" stroke-linejoin="round"/>')
    return mirrored("".join(at(0, 0, leaves, angle=angle) for angle in range(124, 0, -13)))

"""The four suit signs, about 250 high around the origin, to be outlined by their user."""
from _brush import around

COIN = (
    '<circle r="66" fill="url(#gold)"/><circle r="51" fill="#B8352B"/>'
    + around(20, '<circle cy="-58.5" r="2.4" fill="#8F6A1E" stroke="none"/>')
    + around(8, '<path d="M0-47C13-32 11-20 0-12C-11-20-13-32 0-47" fill="#F7DE8F" stroke-width="2"/>')
    + '<circle r="14" fill="#2B6CA3"/>'
    + "".join(
        f'<g transform="scale(1 {side})" stroke-width="2"><path d="M0-70C-12-96-30-92-42-80C-26-82-16-74 0-70C16-74 26-82 42-80C30-92 12-96 0-70" fill="#3E8E4F"/>'
        '<path d="M0-72C-12-90-8-104 0-116C8-104 12-90 0-72" fill="#B8352B"/></g>'
        for side in (1, -1)
    )
)

CUP = """<path d="M-44 104C-40 84-12 86-9 60V30H9V60C12 86 40 84 44 104z" fill="url(#metal)"/>
<rect x="-49" y="100" width="98" height="13" rx="6" fill="#2B6CA3"/><ellipse cy="52" rx="21" ry="11" fill="#B8352B"/>
<path d="M-58-48C-60 6-34 32 0 34C34 32 60 6 58-48z" fill="url(#metal)"/>
<path d="M-57-28H57L52-6H-52z" fill="#B8352B"/><path d="M-30 0Q-26 18-14 30M0 0V32M30 0Q26 18 14 30" fill="none" stroke-width="2"/>
<path d="M-34-24l6 7-6 7-6-7zM0-24l6 7-6 7-6-7zM34-24l6 7-6 7-6-7z" fill="#FFF3C4" stroke="none"/>
<path d="M-52-54C-48-84-16-82 0-100C16-82 48-84 52-54z" fill="#3E8E4F"/><circle cy="-106" r="10" fill="url(#gold)"/>
<rect x="-65" y="-58" width="130" height="14" rx="7" fill="url(#metal)"/>"""

SWORD = """<path d="M0-128C16-104 18-92 17-70L13 52H-13L-17-70C-18-92-16-104 0-128" fill="#8DB9DA"/>
<path d="M0-122C13-100 15-90 14-70L11 50H0z" fill="#2B6CA3" stroke="none"/>
<path d="M-40-62C10-74 52-50 14-34M-14-22C-52-8-20 12 42 0" fill="none" stroke="#B8352B" stroke-width="9"/>
<rect x="-9" y="60" width="18" height="46" rx="4" fill="#B8352B"/><path d="M-9 78l18-5M-9 92l18-5" stroke-width="2"/>
<path d="M-52 38C-34 52-20 46 0 44C20 46 34 52 52 38C50 66 22 62 0 68C-22 62-50 66-52 38" fill="url(#gold)"/>
<circle cy="113" r="13" fill="url(#gold)"/><circle cy="56" r="5" fill="#B8352B" stroke-width="2"/>"""

CLUB = """<path d="M-22-20C-56-14-70-40-64-68C-40-62-26-48-22-20M18 24C30-6 48-14 68-14C68 14 48 32 18 24" fill="#3E8E4F"/>
<path d="M-10 118C-12 80-14 60-15 44L-30 28-22 20-17 24C-20-20-40-56-36-94C-32-132 34-132 37-94C38-84 36-74 34-64L48-66 49-52 29-42C18 0 14 60 11 118Q0 126-10 118" fill="#A8652C"/>
<path d="M-22-96C-24-60-8-30-4 20" fill="none" stroke="#E0A85C" stroke-width="7"/>
<path d="M12-104C22-90 18-76 14-66M8-10L4 40" fill="none" stroke-width="2"/><ellipse cx="6" cy="-44" rx="6" ry="10" fill="#5C3A22" stroke-width="2"/>
<path d="M-15 70H15V88H-14z" fill="#B8352B"/>"""

#!/usr/bin/python3
"""Writes the placeholder manuals "resources/manual/<name>[_<lang>].pdf" that the settings menu
opens: one page naming the manual, for each model's manual name and each offered language
(English without a suffix).

Usage: make_manuals.py [<manual folder>]   (default: resources/manual beside scripts/)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_dictionaries import LANGUAGES  # noqa: E402
from pack_astr import write_atomically  # noqa: E402

# The names TessaroController::GetManualFileName gives.
MANUALS = {
    "TSCC_Manual_2_1_3": "TessaroCenter manual",
    "TSCC_TS4_manual_2.0": "TessaroCenter manual for TSLoft",
    "TSCC_Rack16_manual_1.1.6": "TessaroCenter manual for TSRack16",
}


def pdf(title):
    """A one-page PDF 1.4 showing the title, with a correct cross-reference table."""
    text = title.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
    stream = f"BT /F1 18 Tf 72 720 Td ({text}) Tj 0 -28 Td /F1 12 Tf (Placeholder) Tj ET".encode("ascii")
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        b"/Resources << /Font << /F1 5 0 R >> >> >>",
        b"<< /Length " + str(len(stream)).encode() + b" >>\nstream\n" + stream + b"\nendstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    ]
    out = b"%PDF-1.4\n"
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += str(number).encode() + b" 0 obj\n" + body + b"\nendobj\n"
    xref = len(out)
    out += f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode()
    out += b"".join(f"{offset:010d} 00000 n \n".encode() for offset in offsets)
    out += f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n".encode()
    return out


def main(argv):
    folder = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                         "resources", "manual")
    os.makedirs(folder, exist_ok=True)
    for name, title in MANUALS.items():
        for language in LANGUAGES:
            suffix = "" if language == "en" else "_" + language
            write_atomically(os.path.join(folder, f"{name}{suffix}.pdf"), pdf(f"{title} ({language})"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Writes the manual page of halvex-audit-cli from its --help text, so that the page always lists
the commands and options the program has.

    helptoman.py PROGRAM VERSION DATE OUTPUT.1

The help text is read in the layout the program prints: a "Usage:" line, a description, a
"Commands:" list (a command line indented by two blanks, its description by six), an "Options:"
list (an option indented by two blanks, its text starting in column 21, continued there), then
closing paragraphs, of which the one starting "Exit status:" becomes its own section.
"""
import subprocess
import sys

def escape(text):
    """Roff-safe text: backslashes and hyphens of options, and no line starting with a dot."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def paragraphs(lines):
    """Groups lines into paragraphs at blank lines."""
    block = []
    for line in lines:
        if line.strip():
            block.append(line.strip())
        elif block:
            yield block
            block = []
    if block:
        yield block


def split_sections(help_text):
    lines = help_text.splitlines()
    sections = {"usage": "", "description": [], "commands": [], "options": [], "closing": []}
    current = "description"
    for line in lines:
        if line.startswith("Usage:"):
            sections["usage"] = line[len("Usage:"):].strip()
        elif line == "Commands:":
            current = "commands"
        elif line == "Options:":
            current = "options"
        elif current == "options" and line and not line.startswith(" "):
            current = "closing"
            sections[current].append(line)
        else:
            sections[current].append(line)
    return sections


def command_entries(lines):
    """(heading, [description lines]) for each command."""
    entries = []
    for line in lines:
        if line.startswith("      "):
            entries[-1][1].append(line.strip())
        elif line.startswith("  "):
            entries.append((line.strip(), []))
    return entries


def option_entries(lines):
    """(option, [text lines]) for each option; the text starts in column 21."""
    entries = []
    for line in lines:
        if not line.strip():
            continue
        if line.startswith("  ") and not line.startswith("   "):
            option, text = line[:20].strip(), line[20:].strip()
            entries.append((option, [text] if text else []))
        else:
            entries[-1][1].append(line.strip())
    return entries


def manual_page(help_text, version, date):
    s = split_sections(help_text)
    out = [
        '.TH HALVEX\\-AUDIT\\-CLI 1 "%s" "Quorvane Halvex Audit %s" "User Commands"' % (date, version),
        ".SH NAME",
        "halvex\\-audit\\-cli \\- read, download and export Quorvane Halvex Audit files",
        ".SH SYNOPSIS",
        ".B halvex\\-audit\\-cli",
        escape(s["usage"].split(None, 1)[1] if " " in s["usage"] else ""),
        ".SH DESCRIPTION",
    ]
    for block in paragraphs(s["description"]):
        out += [".PP", escape(" ".join(block))]
    out.append(".SH COMMANDS")
    for heading, text in command_entries(s["commands"]):
        name, _, arguments = heading.partition(" ")
        out += [".TP", ".B %s" % escape(name) + (" " + escape(arguments) if arguments else ""),
                escape(" ".join(text))]
    out.append(".SH OPTIONS")
    for option, text in option_entries(s["options"]):
        out += [".TP", ".B %s" % escape(option), escape(" ".join(text))]
    exit_status = []
    for block in paragraphs(s["closing"]):
        if block[0].startswith("Exit status:"):
            exit_status = block
        else:
            out += [".PP", escape(" ".join(block))]
    if exit_status:
        out += [".SH EXIT STATUS", escape(" ".join(exit_status)[len("Exit status:"):].strip())]
    out += [
        ".SH FILES",
        ".TP",
        ".I ~/.config/Quorvane/HalvexAudit/securitycodes",
        "The codes file of the security codes, kept by the window where no credential store can be",
        "reached and read by the download command (mode 600, lines access=, ostrel=, other=).",
        ".TP",
        ".I /usr/share/halvex\\-audit/translations",
        "The translation catalogues (audit_CODE.qm) read for the language of the texts.",
        ".SH SEE ALSO",
        ".BR halvex\\-audit (1)",
    ]
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: helptoman.py PROGRAM VERSION DATE OUTPUT.1")
    program, version, date, output = sys.argv[1:]
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    page = manual_page(help_text, version, date)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()

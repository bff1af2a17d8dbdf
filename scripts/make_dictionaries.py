#!/usr/bin/python3
"""Writes the XLIFF dictionaries "resources/localization/<code>-generated.xliff", one per language
that "BASE_Language" offers, from the table below.

Usage: make_dictionaries.py [<localization folder>]   (default: resources/localization beside scripts/)

A key is what the program looks up: the text of a Tr{key} in the GUI files, or the key the C++ code
translates ("{1}" marks a field the program fills in). Add a row for every new key; the resources
check fails when a GUI file names a key that a dictionary lacks.
"""
import os
import sys
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pack_astr import write_atomically  # noqa: E402

LANGUAGES = ("en", "fr", "de")

# key -> (English, French, German)
TEXTS = {
    "please_connect_{1}": ("Please connect your {1}", "Veuillez connecter votre {1}",
                           "Bitte schließen Sie Ihr {1} an"),
    "please_connect_or_{1}": ("Please connect your {1} or another Tessaro interface",
                              "Veuillez connecter votre {1} ou une autre interface Tessaro",
                              "Bitte schließen Sie Ihr {1} oder ein anderes Tessaro-Interface an"),
    "About": ("About", "À propos", "Über"),
    "Copy Mix": ("Copy Mix", "Copier le mix", "Mix kopieren"),
    "Paste Mix": ("Paste Mix", "Coller le mix", "Mix einfügen"),
    "Reset Mix": ("Reset Mix", "Réinitialiser le mix", "Mix zurücksetzen"),
    "Export preset to file": ("Export preset to file", "Exporter le preset dans un fichier",
                              "Preset in Datei exportieren"),
    "Import preset from file": ("Import preset from file", "Importer un preset depuis un fichier",
                                "Preset aus Datei importieren"),
    "This file already exists. Press Ok to replace it.": (
        "This file already exists. Press Ok to replace it.",
        "Ce fichier existe déjà. Appuyez sur Ok pour le remplacer.",
        "Diese Datei existiert bereits. Drücken Sie Ok, um sie zu ersetzen."),
    "Language": ("Language", "Langue", "Sprache"),
    "Manual": ("Manual", "Manuel", "Handbuch"),
    "The manual could not be opened: xdg-open could not be started. Open it with a PDF viewer:": (
        "The manual could not be opened: xdg-open could not be started. Open it with a PDF viewer:",
        "Le manuel n'a pas pu être ouvert : xdg-open n'a pas pu être lancé. Ouvrez-le avec un lecteur PDF :",
        "Das Handbuch konnte nicht geöffnet werden: xdg-open konnte nicht gestartet werden. Öffnen Sie es "
        "mit einem PDF-Betrachter:"),
    "Shortcuts": ("Shortcuts", "Raccourcis", "Tastenkürzel"),
    "Updates": ("Updates", "Mises à jour", "Aktualisierungen"),
    "Resize Window": ("Resize Window", "Taille de la fenêtre", "Fenstergröße"),
    "On": ("On", "Activé", "Ein"),
    "Off": ("Off", "Désactivé", "Aus"),
    "Settings": ("Settings", "Réglages", "Einstellungen"),
    "Loading": ("Loading…", "Chargement…", "Wird geladen…"),
    "Connection state of the unit": ("Connection state of the unit", "État de la connexion de l'appareil",
                                     "Verbindungsstatus des Geräts"),
    "Connected": ("Connected", "Connecté", "Verbunden"),
    "Not connected": ("Not connected", "Non connecté", "Nicht verbunden"),
    "Select": ("Select", "Sélection", "Auswahl"),
    "Name this channel": ("Name this channel", "Nommer ce canal", "Diesen Kanal benennen"),
    "Mute": ("Mute", "Muet", "Stumm"),
    "Solo": ("Solo", "Solo", "Solo"),
    "Selected channels move together": ("Selected channels move together", "Les canaux sélectionnés bougent ensemble",
                                        "Ausgewählte Kanäle bewegen sich gemeinsam"),
    "Link the pair into one stereo channel": ("Link the pair into one stereo channel",
                                              "Lier la paire en un canal stéréo",
                                              "Das Paar zu einem Stereokanal verbinden"),
    "Groups: choose a group's number, then click the names of its channels": (
        "Groups: choose a group's number, then click the names of its channels",
        "Groupes : choisissez le numéro d'un groupe, puis cliquez sur les noms de ses canaux",
        "Gruppen: Wählen Sie die Nummer einer Gruppe und klicken Sie dann auf die Namen ihrer Kanäle"),
    "Clear: choose a group's number to empty the group": (
        "Clear: choose a group's number to empty the group",
        "Effacer : choisissez le numéro d'un groupe pour le vider",
        "Leeren: Wählen Sie die Nummer einer Gruppe, um sie zu leeren"),
    "Tour": ("Tour", "Visite", "Rundgang"),
    "The toolbar": ("The toolbar", "La barre d'outils", "Die Werkzeugleiste"),
    "The settings": ("The settings", "Les réglages", "Die Einstellungen"),
    "Your unit": ("Your unit", "Votre appareil", "Ihr Gerät"),
    "tour_toolbar": ("The toolbar names the unit you work on and shows whether it is connected.",
                     "La barre d'outils nomme l'appareil sur lequel vous travaillez et indique s'il est connecté.",
                     "Die Werkzeugleiste nennt das Gerät, mit dem Sie arbeiten, und zeigt, ob es verbunden ist."),
    "tour_settings": ("The gear at its right opens the settings: window size, language, manual and software updates.",
                      "L'engrenage à sa droite ouvre les réglages : taille de la fenêtre, langue, manuel et mises à "
                      "jour du logiciel.",
                      "Das Zahnrad rechts öffnet die Einstellungen: Fenstergröße, Sprache, Handbuch und "
                      "Software-Aktualisierungen."),
    "tour_unit": ("Below the toolbar you find the controls of the connected unit. Choose Tour in the settings to see "
                  "this again.",
                  "Sous la barre d'outils se trouvent les commandes de l'appareil connecté. Choisissez Visite dans les "
                  "réglages pour revoir ceci.",
                  "Unter der Werkzeugleiste finden Sie die Bedienelemente des verbundenen Geräts. Wählen Sie Rundgang "
                  "in den Einstellungen, um dies erneut zu sehen."),
    "It ships with": ("It ships with", "Il est livré avec", "Enthaltene Software"),
    "Next": ("Next", "Suivant", "Weiter"),
    "Back": ("Back", "Retour", "Zurück"),
    "Close": ("Close", "Fermer", "Schließen"),
    # The toolkit gallery's "Buttons" page.
    "Push": ("Push", "Pousser", "Drücken"),
    "Toggle": ("Toggle", "Bascule", "Umschalten"),
    "Toggled": ("Toggled", "Basculé", "Umgeschaltet"),
    "On press": ("On press", "À l'appui", "Beim Drücken"),
    "Hold": ("Hold", "Maintenir", "Halten"),
    "Unmuted": ("Unmuted", "Audible", "Hörbar"),
    "Next mode": ("Next mode", "Mode suivant", "Nächster"),
    "Hold hover": ("Hold hover", "Garder survol", "Hover halten"),
    "Hovered": ("Hovered", "Survolé", "Überfahren"),
}


def xliff(language):
    index = LANGUAGES.index(language)
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        '<!-- Generated by scripts/make_dictionaries.py: edit the script, not this file. -->',
        '<xliff version="1.2" xmlns="urn:oasis:names:tc:xliff:document:1.2">',
        f'  <file source-language="en" target-language="{language}" datatype="plaintext" original="TessaroCenter">',
        "    <body>",
    ]
    for key, texts in TEXTS.items():
        lines += [f"      <trans-unit id={quoteattr(key)}>",
                  f"        <source>{escape(texts[0])}</source>",
                  f"        <target>{escape(texts[index])}</target>",
                  "      </trans-unit>"]
    lines += ["    </body>", "  </file>", "</xliff>", ""]
    return "\n".join(lines)


def main(argv):
    folder = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                         "resources", "localization")
    for language in LANGUAGES:
        write_atomically(os.path.join(folder, f"{language}-generated.xliff"),
                                   xliff(language).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Client Version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Alle Dateien</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zarod-Lumetra Projektdatei</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zarod Lumetra Start</source>
        <translation>&lt;html&gt;&lt;body style='text-align:center; color:#cacaca'&gt;&lt;h1&gt;Zarod Lumetra 6 Pro&lt;/h1&gt;&lt;p&gt;Farbe und Tonwerte für Ihre Fotos und HDR-Belichtungsreihen.&lt;/p&gt;&lt;p&gt;Öffnen Sie ein Bild, eine Belichtungsreihe oder ein Projekt über das Menü &lt;b&gt;Datei&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Startseite</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>color Lumetra Einzelbild laden...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumetra'-Produktfamilie.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'Lumetra'-Produktfamilie für die Übertragung.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Compare Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RAW-Entwicklung color...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zarod Lumetra Homepage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Benchmark</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Über Zarod Lumetra...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exif</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Addon importieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projekte...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ansicht</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Styles...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fontsize...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Addons</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>64-Bit</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Programm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Berechnung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speicherformate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Automatiken</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Standardwerte</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Standardpfade</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projekte</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stufe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>beliebig</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>schnell</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previewgröße</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>nach 1/2 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>nach 1 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exportformat:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Externe Programme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Superquadrik</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ultra</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>extrem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ultimativ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Abtastrate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bilinear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Trilinear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quadlinear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SDTV</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDTV</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>bei Aktivierung automatisch volle Auflösung aktivieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME ZAROD</source>
        <translation>Zarod Lumetra</translation>
    </message>
    <message>
        <source>ZAROD VERSION_PRO</source>
        <translation>6 Pro</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Text löschen</translation>
    </message>
</context>
</TS>
<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>HDRApplication</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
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
        <source>Deaktivierung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aktivierung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Addon</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>erfordert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>deaktiviert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Addon Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Addon importiert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Das Addon wurde nicht vollständig importiert. Fehlende Dateien:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Das Addon wurde nicht importiert: unzulässige Datei</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation type="unfinished" />
    </message>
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
        <translation>&lt;html&gt;&lt;body style='text-align:center; color:#cacaca'&gt;&lt;h1&gt;Zarod Lumetra 6 Pro&lt;/h1&gt;&lt;p&gt;Farbe und Tonwerte für Ihre Fotos und HDR-Belichtungsreihen.&lt;/p&gt;&lt;p&gt;So beginnen Sie:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Datei &amp;gt; color Lumetra Einzelbild laden...&lt;/b&gt; (Strg+L) öffnet ein Foto,&lt;br&gt;&lt;b&gt;Datei &amp;gt; Projekte... &amp;gt; Projekt öffnen...&lt;/b&gt; (Strg+O) setzt eine gespeicherte Arbeit fort.&lt;/p&gt;&lt;p&gt;Oder ziehen Sie ein Foto oder ein Projekt einfach in dieses Fenster.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
    <message>
        <source>Warnung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>color lumetra Einzelbild laden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nicht genügend Speicher für die Berechnung.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MyImage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unbekanntes Dateiformat</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Übergabedatei ist ungültig und wurde nicht geladen.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Übergabedatei nennt keinen Exportpfad; das Ergebnis kann nicht an das Filter-Plugin zurückgegeben werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Das Ergebnisbild hat nicht die Größe des Bildes aus dem Filter-Plugin und kann nicht zurückgegeben werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Schriftgröße 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Schriftgröße 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Schriftgröße 3</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Sie benutzen die aktuelle Version</translation>
    </message>
    <message>
        <source>HomepageURL ZAROD PRO</source>
        <translation>https://www.zarod-lumetra.example/</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bilder auswählen</source>
    </message>
    <message>
        <source>Nicht beendete Sitzung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Das Programm wurde beim letzten Mal nicht regulär beendet. Wollen Sie den letzten Undo-Punkt dieser Sitzung einladen?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Analyse: Lum -2</source>
        <translation>sehr dunkel</translation>
    </message>
    <message>
        <source>Analyse: Lum -1</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>Analyse: Lum 1</source>
        <translation>sehr hell</translation>
    </message>
    <message>
        <source>Analyse: Lum 2</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>Analyse: Sharp 1</source>
        <translation>leicht unscharf</translation>
    </message>
    <message>
        <source>Analyse: Sharp 2</source>
        <translation>unscharf</translation>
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
    <message>
        <source>aus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>minimal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>maximal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>kleine Datei</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>English GB</source>
        <translation>Englisch GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Englisch US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Einstellungen übernehmen und das Fenster schließen</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Änderungen verwerfen und das Fenster schließen</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Einstellungen übernehmen und speichern</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, in dem Projekte zuerst gesucht und gespeichert werden</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Ordner für Belichtungsreihen</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Ordner, in dem Einzelbilder zuerst gesucht werden</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Ordner, in dem Ergebnisbilder gespeichert werden</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Ordner für Voreinstellungen</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma-Wert für Fließkomma-Bildformate</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>HDR-Gamma auch in der Bildanzeige verwenden</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Hilfetexte</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Wann das Fortschrittsfenster erscheint</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Kompression der Projektdaten: höher spart Platz und kostet Zeit</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Alle Prozessorkerne für die Kompression verwenden</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Undo-Punkte mit dem Projekt speichern</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Höchstzahl der Undo-Punkte</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Undo-Punkte werden nur gespeichert, solange so viel Platz frei bleibt</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Die Vorschau in voller Auflösung berechnen</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Die Vorschau klein und schnell berechnen</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe der Vorschau in Megapixeln</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Dateiformat der an andere Programme übergebenen Bilder</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Die übergebene Datei neben dem Quellbild speichern</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text vor dem Dateinamen</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text nach dem Dateinamen</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Gibt es die Datei schon, werden Datum und Uhrzeit angehängt</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Dieser Eintrag kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Eintrag umbenennen</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Vollständiger Pfad eines ausführbaren Programms</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Höhere Qualität und Abtastrate verlängern die Berechnung deutlich.</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Berechnungsqualität der Nachbarschaftsfilter</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form des Filterkerns, von eckig bis rund</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Form und Größe des Filterkerns</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Wie dicht die Filter das Bild abtasten</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Art der Glättung</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Belichtungskurve</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Verlauf der Belichtungskurve</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Zahl der Tonemapping-Durchläufe</translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Gewichte der Helligkeit aus dem Bild bestimmen</translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Gewichte für jeden Bildpunkt bestimmen</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Gewichte von Rot, Grün und Blau für die Helligkeit</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Anteil von Rot an der Helligkeit</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Anteil von Grün an der Helligkeit</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Anteil von Blau an der Helligkeit</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Farbkreis</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Der Farbkreis als Helligkeit mit diesen Gewichten</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-Processing</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Dieses Programm selbst kann kein externes Programm sein; der Eintrag wurde geleert.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm color</source>
        <translation>&lt;h3&gt;Programm&lt;/h3&gt;&lt;p&gt;Standardordner, Sprache und allgemeine Einstellungen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Hilfetexte&lt;/b&gt; erscheinen, wenn der Mauszeiger auf einem Element ruht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Kompression&lt;/b&gt; verkleinert Projekte auf Kosten der Zeit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo&lt;/b&gt;: wie viele Undo-Punkte bleiben und wie viel Platz frei bleiben muss.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Vorschau&lt;/b&gt;: Größe der Bilder, an denen gearbeitet wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung color</source>
        <translation>&lt;h3&gt;Berechnung&lt;/h3&gt;&lt;p&gt;Qualität, Filterform, Abtastrate und die Gewichte der Helligkeit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;Speicherformate&lt;/h3&gt;&lt;p&gt;Optionen für JPEG, TIFF und PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatiken&lt;/h3&gt;&lt;p&gt;Sicherheitsabfragen, automatische Undo-Punkte und Abläufe beim Laden und Speichern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die neue Sprache gilt nach einem Neustart des Programms.</translation>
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
<context>
    <name>CCropWindow</name>
    <message>
        <source>Links</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rechts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Größe des Ausschnitts in Pixeln des ganzen Bildes</translation>
    </message>
</context>
<context>
    <name>CMainWindowProjectHost</name>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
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
        <source>Abbrechen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>neu berechnen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Darstellungsqualität der Vorschau</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>kleiner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>größer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>passende Größe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>um 90 Grad nach links drehen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>um 90 Grad nach rechts drehen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>CombinedRAWSelectiveStencil Title</source>
        <translation>RAW, lokale Anpassungen und Korrekturen</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Box Tooltip</source>
        <translation>Öffnet das RAW-Anpassungsfenster, die lokalen Anpassungen oder die Korrektur von Kratzern und Sensorverunreinigungen</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil RAW Fenster Öffnen</source>
        <translation>RAW-Fenster öffnen</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil RAW Fenster Öffnen Tooltip</source>
        <translation>Entwickelt das RAW-Bild mit Live-Vorschau: Weißabgleich, Belichtung, Objektivkorrekturen</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Lokale Anpassungen öffnen</source>
        <translation>Lokale Anpassungen öffnen</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Lokale Anpassungen öffnen Tooltip</source>
        <translation>Malt Masken und Pinsel auf Teile des Ergebnisses</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster öffnen</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Korrekturfenster Öffnen Tooltip</source>
        <translation>Entfernt Kratzer und Sensorverunreinigungen mit Kopierstempeln</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Das RAW-Anpassungsfenster entwickelt das geladene RAW-Bild neu: Weißabgleich, Belichtung, Farben und Objektivkorrekturen, mit Live-Vorschau. Übernehmen gibt das entwickelte Bild an die Bearbeitung.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Die lokalen Anpassungen malen Masken, Pinsel und Texturen auf Teile des Ergebnisses, so dass ein Effekt nur dort wirkt, wo Sie malen.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Das Korrekturfenster entfernt Kratzer und Sensorverunreinigungen: jede Korrektur kopiert einen sauberen Teil des Bildes über einen Fehler.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Zeigt das Bild mit jedem Mischmodus zur Auswahl</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Catalog</source>
        <translation>Abschließen und das Ergebnis an den Katalog zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Editor</source>
        <translation>Abschließen und das Ergebnis an den Bildeditor zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Editor Lite</source>
        <translation>Abschließen und das Ergebnis an den kompakten Bildeditor zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Das Programm beenden, ohne ein Ergebnis zurückzugeben</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget InfoText</source>
        <translation>Im Post-Processing-Fenster stellen Sie die Kette der Bildoperatoren zusammen und bearbeiten sie.</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>Echtzeit-Animation</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>Panoramamodus</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Einfache Ansicht zum Abschließen der Bearbeitung</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Alle Werkzeuge der Bildbearbeitung anzeigen</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Operatoren</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filter, die der Kette hinzugefügt werden können</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Filter nach Namen suchen</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die Filter der Kette in der Reihenfolge ihrer Anwendung</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Stärke aller Filter der Kette</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Filter an den Bildrändern nahtlos für 360-Grad-Panoramen berechnen</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radiusanzeige ein/aus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Soll der Operator "%1" aus der Liste entfernt werden?</source>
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
        <source>Alle Operatoren entfernen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Die Echtzeit-Wiedergabe läuft nur in der Vorschau-Auflösung. Vorschau-Auflösung einschalten und abspielen?</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duplizieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Die Favoritenliste konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Umbenennen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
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
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>HDRPresetsDockWidget color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Voreinstellungen importieren/exportieren</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Ein Klick auf eine Vorschau übernimmt die Voreinstellung</translation>
    </message>
    <message>
        <source>Die Voreinstellungen konnten nicht umsortiert werden: %1, %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Erstellt eine HTML-Galerie aller angezeigten Voreinstellungen</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Vergleicht alle angezeigten Voreinstellungen im Varianten-Browser</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Kombiniert zwei Voreinstellungen zu einer neuen</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Importiert Voreinstellungsdateien als Benutzer-Voreinstellungen</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>Weitere Voreinstellungen</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Exportiert die ausgewählte Voreinstellung in eine Datei</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Zeigt nur Voreinstellungen, deren Name oder Suchfilter diesen Text enthält</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Suchfilter der Voreinstellungen</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Eigene Suche</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Alle Suchfilter</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeineVoreinstellung</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset-Import</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PPOptimiserPanel</name>
    <message>
        <source>optimale Entrauschung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Rauschen automatisch passend zum Bild mindern</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Stärke der automatischen Entrauschung</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Helligkeit automatisch passend zum Bild einstellen</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Helligkeit der automatischen Tonwertoptimierung</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Klarheit automatisch passend zum Bild einstellen</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Stärke der automatischen Klarheit</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Farbdynamik automatisch passend zum Bild einstellen</translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Stärke der automatischen Farbdynamik</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Schärfe automatisch passend zum Bild einstellen</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Stärke der automatischen Schärfung</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Varianten der Optimierung vergleichen</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Art der automatischen Optimierung</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Gelernte Trends löschen</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Alle Optimierungen einschalten</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Alle Optimierungen ausschalten</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Deckkraft der Optimierung</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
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
        <source>Optimierungen einschalten?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Textur erzeugen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Undo recovery</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation type="unfinished" />
    </message>
</context>
<!-- operator catalogue, film types and texts behind translation helpers -->
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip AddFrame Zentrum</source>
        <translation>Zentrum: Das Zentrum des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip AddFrame Zoom</source>
        <translation>Zoom: Vergrößert das Ergebnis, damit keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip AddGrain Glaettung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip AddGrain Koernung</source>
        <translation>Körnung: Wie stark die Körnung ist.</translation>
    </message>
    <message>
        <source>tooltip AddGrain Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip AddReflector Farbe</source>
        <translation>Farbe: Die Farbe, die der Effekt verwendet.</translation>
    </message>
    <message>
        <source>tooltip AddReflector Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Belichtung</source>
        <translation>Belichtung: Macht die betroffenen Töne heller oder dunkler.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Toleranz</source>
        <translation>Toleranz: Wie weit eine Farbe vom gewählten Farbton abweichen darf, um noch erfasst zu werden.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Dichte</source>
        <translation>Dichte: Wie dicht die Elemente verteilt sind.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Emitter</source>
        <translation>Emitter: Größe des Bereichs, aus dem die Blasen aufsteigen.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Airbag Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Airbag Verzerrung</source>
        <translation>Verzerrung: Wie stark sich das Bild wölbt.</translation>
    </message>
    <message>
        <source>tooltip Airbag Zoom</source>
        <translation>Zoom: Vergrößert das Ergebnis, damit keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Groesse</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain ISO</source>
        <translation>ISO: Filmempfindlichkeit: höhere Werte ergeben gröberes, stärkeres Korn.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Zufall</source>
        <translation>Zufall: Ändert das Zufallsmuster.</translation>
    </message>
    <message>
        <source>tooltip ArtworkEnhance Detail</source>
        <translation>Detail: Wie viel feines Detail hervorgehoben wird.</translation>
    </message>
    <message>
        <source>tooltip ArtworkEnhance Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Cyan</source>
        <translation>Cyan: Einstellung für die Cyantöne.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Gelb</source>
        <translation>Gelb: Einstellung für die Gelbtöne.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Magenta</source>
        <translation>Magenta: Einstellung für die Magentatöne.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Schwarz</source>
        <translation>Schwarz: Einstellung für die Schwarztöne.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Weiß</source>
        <translation>Weiß: Einstellung für die Weißtöne.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Lichter blau</source>
        <translation>Lichter blau: Blauwert der hellen Töne.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Lichter grün</source>
        <translation>Lichter grün: Grünwert der hellen Töne.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Lichter rot</source>
        <translation>Lichter rot: Rotwert der hellen Töne.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Schatten blau</source>
        <translation>Schatten blau: Blauwert der dunklen Töne.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Schatten grün</source>
        <translation>Schatten grün: Grünwert der dunklen Töne.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Schatten rot</source>
        <translation>Schatten rot: Rotwert der dunklen Töne.</translation>
    </message>
    <message>
        <source>tooltip BalanceShadowLight Lichter</source>
        <translation>Lichter: Einstellung für die hellen Töne.</translation>
    </message>
    <message>
        <source>tooltip BalanceShadowLight Schatten</source>
        <translation>Schatten: Einstellung für die dunklen Töne.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Gamma Korrektur</source>
        <translation>Gamma Korrektur: Hellt die Mitteltöne auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Helligkeit</source>
        <translation>Helligkeit: Macht das Bild heller oder dunkler.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Kontrast</source>
        <translation>Kontrast: Erhöht oder verringert den Kontrast.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip BlackWhite Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip BlackWhite Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip BlackWhite Weißpunkt</source>
        <translation>Weißpunkt: Der Ton, der zu Weiß wird.</translation>
    </message>
    <message>
        <source>tooltip BleachBypass Entfärbung</source>
        <translation>Entfärbung: Wie viel Farbe entzogen wird.</translation>
    </message>
    <message>
        <source>tooltip BleachBypass Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip BleachBypass Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Leuchten</source>
        <translation>Leuchten: Wie hell der Effekt leuchtet.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Präzision</source>
        <translation>Präzision: Wie genau die Lichtpunkte gefunden werden.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Unschärfe</source>
        <translation>Unschärfe: Wie weich die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Winkel</source>
        <translation>Winkel: Der Winkel des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Border Breite</source>
        <translation>Breite: Breite des betroffenen Bereichs.</translation>
    </message>
    <message>
        <source>tooltip Border Randfarbe</source>
        <translation>Randfarbe: Die Farbe der Ränder.</translation>
    </message>
    <message>
        <source>tooltip Border Rundung</source>
        <translation>Rundung: Wie rund die Ecken des Rahmens sind.</translation>
    </message>
    <message>
        <source>tooltip Bubble Lichtquelle</source>
        <translation>Lichtquelle: Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip Bubble Raster</source>
        <translation>Raster: Größe des Rasters.</translation>
    </message>
    <message>
        <source>tooltip Bubble Struktur</source>
        <translation>Struktur: Welche Struktur verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip C64 Raster</source>
        <translation>Raster: Größe des Rasters.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Aspekt</source>
        <translation>Aspekt: Form des belichteten Bereichs, vom Kreis bis zu den Seitenverhältnissen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Mitte</source>
        <translation>Mitte: Helligkeit in der Mitte des belichteten Bereichs.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Ränder</source>
        <translation>Ränder: Helligkeit an den Rändern des Bildes.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Bleichen</source>
        <translation>Bleichen: Wie stark das Papier durchscheint.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Blenden</source>
        <translation>Blenden: Wie viel vom Originalbild wieder eingeblendet wird.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Details</source>
        <translation>Details: Wie viel feines Detail erhalten oder hervorgehoben wird.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Feinheit</source>
        <translation>Feinheit: Wie fein die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Blauanteil</source>
        <translation>Blauanteil: Wie viel der Blaukanal beiträgt.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Grünanteil</source>
        <translation>Grünanteil: Wie viel der Grünkanal beiträgt.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Rotanteil</source>
        <translation>Rotanteil: Wie viel der Rotkanal beiträgt.</translation>
    </message>
    <message>
        <source>tooltip ChromaticAberration Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip ChromaticAberration Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Beugung Blau</source>
        <translation>Beugung Blau: Skaliert den Blaukanal, damit er mit den anderen deckungsgleich wird.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Beugung Grün</source>
        <translation>Beugung Grün: Skaliert den Grünkanal, damit er mit den anderen deckungsgleich wird.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Beugung Rot</source>
        <translation>Beugung Rot: Skaliert den Rotkanal, damit er mit den anderen deckungsgleich wird.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Zentrum</source>
        <translation>Zentrum: Das Zentrum des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Zoom</source>
        <translation>Zoom: Vergrößert das Ergebnis, damit keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip ColorBalance Cyan-Rot</source>
        <translation>Cyan-Rot: Verschiebt die Farben zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip ColorBalance Gelb-Blau</source>
        <translation>Gelb-Blau: Verschiebt die Farben zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip ColorBalance Magenta-Grün</source>
        <translation>Magenta-Grün: Verschiebt die Farben zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip ColorClouds Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip ColorClouds Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip ColorClouds Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip ColorContrast Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip ColorContrast Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip ColorContrast Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Makrodetail</source>
        <translation>Makrodetail: Verstärkt die großen Strukturen.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Mikrodetail</source>
        <translation>Mikrodetail: Verstärkt die feinsten Strukturen.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip ColorExchange Grün-Blau</source>
        <translation>Grün-Blau: Tauscht den Grün- und den Blaukanal.</translation>
    </message>
    <message>
        <source>tooltip ColorExchange Rot-Blau</source>
        <translation>Rot-Blau: Tauscht den Rot- und den Blaukanal.</translation>
    </message>
    <message>
        <source>tooltip ColorExchange Rot-Grün</source>
        <translation>Rot-Grün: Tauscht den Rot- und den Grünkanal.</translation>
    </message>
    <message>
        <source>tooltip ColorFilter Entfaerbung</source>
        <translation>Entfärbung: Wie viel Farbe entzogen wird.</translation>
    </message>
    <message>
        <source>tooltip ColorFilter Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip ColorFilter Intensitaet</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip ColorGradation Blau</source>
        <translation>Blau: Einstellung für den Blauanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip ColorGradation Grün</source>
        <translation>Grün: Einstellung für den Grünanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip ColorGradation Rot</source>
        <translation>Rot: Einstellung für den Rotanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip ColorIntensity Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip ColorIntensity Staerke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip ColorLightShadow Lichter färben</source>
        <translation>Lichter färben: Wie stark die hellen Töne eingefärbt werden.</translation>
    </message>
    <message>
        <source>tooltip ColorLightShadow Schatten färben</source>
        <translation>Schatten färben: Wie stark die dunklen Töne eingefärbt werden.</translation>
    </message>
    <message>
        <source>tooltip ColorMix Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip ColorMix Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Gelb</source>
        <translation>Gelb: Einstellung für die Gelbtöne.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Grün</source>
        <translation>Grün: Einstellung für den Grünanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Himmelblau</source>
        <translation>Himmelblau: Einstellung für die himmelblauen Töne.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Königsblau</source>
        <translation>Königsblau: Einstellung für die tiefblauen Töne.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Lila</source>
        <translation>Lila: Einstellung für die lila Töne.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Magenta</source>
        <translation>Magenta: Einstellung für die Magentatöne.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Orange</source>
        <translation>Orange: Einstellung für die Orangetöne.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Rot</source>
        <translation>Rot: Einstellung für den Rotanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip ColorPencilPaint Linienhärte</source>
        <translation>Linienhärte: Wie hart und dunkel die Linien gezeichnet werden.</translation>
    </message>
    <message>
        <source>tooltip ColorPencilPaint Linienstärke</source>
        <translation>Linienstärke: Wie dick die Linien sind.</translation>
    </message>
    <message>
        <source>tooltip ColorPencilPaint Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip ColorSmooth Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip ColorSmooth Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip ColorSmooth Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip ColorSolarize Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip ColorTemperature Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip ColorTemperature Temperatur</source>
        <translation>Temperatur: Macht die Farben wärmer oder kühler.</translation>
    </message>
    <message>
        <source>tooltip ColorTint Bleichung</source>
        <translation>Bleichung: Wie stark die Farben zum Grau hin ausgebleicht werden.</translation>
    </message>
    <message>
        <source>tooltip ColorTint Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip ColorVibrance Dynamik</source>
        <translation>Dynamik: Verstärkt schwache Farben mehr als kräftige.</translation>
    </message>
    <message>
        <source>tooltip ColorVibrance Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Abstufungen</source>
        <translation>Abstufungen: Wie viele Tonstufen erhalten bleiben.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Farbe</source>
        <translation>Farbe: Die Farbe, die der Effekt verwendet.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Linienstärke</source>
        <translation>Linienstärke: Wie dick die Linien sind.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Solarisierung</source>
        <translation>Solarisierung: Wie stark die Töne solarisiert werden.</translation>
    </message>
    <message>
        <source>tooltip Cubify Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Cubify Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Cubify Rand</source>
        <translation>Rand: Breite des Randes um jedes Element.</translation>
    </message>
    <message>
        <source>tooltip Cubify Transparenz</source>
        <translation>Transparenz: Wie viel vom Bild durchscheint.</translation>
    </message>
    <message>
        <source>tooltip Daytime Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Daytime Uhrzeit</source>
        <translation>Uhrzeit: Die Uhrzeit, deren Licht das Bild annimmt.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseAverage Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseAverage Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseBanding Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseBanding Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseBanding Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Iterationen</source>
        <translation>Iterationen: Wie oft der Schritt wiederholt wird.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMedian Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMedian Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMinMax Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMinMax Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip Dilate Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Dilate Qualität</source>
        <translation>Qualität: Höhere Qualität braucht mehr Rechenzeit.</translation>
    </message>
    <message>
        <source>tooltip Dilate Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip DirBlur Leuchten</source>
        <translation>Leuchten: Wie hell der Effekt leuchtet.</translation>
    </message>
    <message>
        <source>tooltip DirBlur Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip DirBlur Richtung</source>
        <translation>Richtung: Die Richtung des Effekts.</translation>
    </message>
    <message>
        <source>tooltip DirSharpen Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip DirSharpen Richtung</source>
        <translation>Richtung: Die Richtung des Effekts.</translation>
    </message>
    <message>
        <source>tooltip DirSharpen Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip Dissolve Glättung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip Dissolve Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip Dissolve Zufall</source>
        <translation>Zufall: Ändert das Zufallsmuster.</translation>
    </message>
    <message>
        <source>tooltip DitherFS Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip DynamicLuminance Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip DynamicLuminance Kompression</source>
        <translation>Kompression: Wie stark der Helligkeitsumfang komprimiert wird.</translation>
    </message>
    <message>
        <source>tooltip Enhance Makrodetail</source>
        <translation>Makrodetail: Verstärkt die großen Strukturen.</translation>
    </message>
    <message>
        <source>tooltip Enhance Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Enhance Mikrodetail</source>
        <translation>Mikrodetail: Verstärkt die feinsten Strukturen.</translation>
    </message>
    <message>
        <source>tooltip Enhance Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip Erode Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Erode Qualität</source>
        <translation>Qualität: Höhere Qualität braucht mehr Rechenzeit.</translation>
    </message>
    <message>
        <source>tooltip Erode Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip ExposureValue Belichtung</source>
        <translation>Belichtung: Macht die betroffenen Töne heller oder dunkler.</translation>
    </message>
    <message>
        <source>tooltip ExposureValue Justieren</source>
        <translation>Justieren: Feineinstellung der Belichtung.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Aura</source>
        <translation>Aura: Stärke des weichen Scheins um das Licht.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Winkel</source>
        <translation>Winkel: Der Winkel des Effekts.</translation>
    </message>
    <message>
        <source>tooltip FluidKirlian Glättung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip FluidKirlian Kohäsion</source>
        <translation>Kohäsion: Wie eng die Schlieren zusammenhalten.</translation>
    </message>
    <message>
        <source>tooltip FluidKirlian Länge</source>
        <translation>Länge: Wie lang die Schlieren oder Linien sind.</translation>
    </message>
    <message>
        <source>tooltip Focus Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip Focus Weichzeichnung</source>
        <translation>Weichzeichnung: Wie stark die unscharfen Bereiche weichgezeichnet werden.</translation>
    </message>
    <message>
        <source>tooltip Focus Zentrum</source>
        <translation>Zentrum: Das Zentrum des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain ISO</source>
        <translation>ISO: Filmempfindlichkeit: höhere Werte ergeben gröberes, stärkeres Korn.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain Iterationen</source>
        <translation>Iterationen: Wie oft der Schritt wiederholt wird.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain Zufall</source>
        <translation>Zufall: Ändert das Zufallsmuster.</translation>
    </message>
    <message>
        <source>tooltip GammaColor Gamma Blauanteil</source>
        <translation>Gamma Blauanteil: Hellt die Mitteltöne des Blaukanals auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip GammaColor Gamma Grünanteil</source>
        <translation>Gamma Grünanteil: Hellt die Mitteltöne des Grünkanals auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip GammaColor Gamma Rotanteil</source>
        <translation>Gamma Rotanteil: Hellt die Mitteltöne des Rotkanals auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip GaussAura Abdunkeln</source>
        <translation>Abdunkeln: Wie stark das Bild um das Leuchten abgedunkelt wird.</translation>
    </message>
    <message>
        <source>tooltip GaussAura Intensitaet</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip GaussAura Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip GaussSmooth Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip Geometry Picker</source>
        <translation>Formen, auf die der Operator beschränkt wird.</translation>
    </message>
    <message>
        <source>tooltip GlasStruct Brechung</source>
        <translation>Brechung: Wie stark das Licht gebrochen wird.</translation>
    </message>
    <message>
        <source>tooltip GlasStruct Lichtquelle</source>
        <translation>Lichtquelle: Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip GlasStruct Struktur</source>
        <translation>Struktur: Welche Struktur verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip GradationLagrange Gradationskurve</source>
        <translation>Gradationskurve: Die Kurve, die den Eingangstönen die Ausgangstöne zuordnet.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Blauanteil</source>
        <translation>Blauanteil: Wie viel der Blaukanal beiträgt.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Cyananteil</source>
        <translation>Cyananteil: Wie hell die Cyantöne im Grau werden.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Gelbanteil</source>
        <translation>Gelbanteil: Wie hell die Gelbtöne im Grau werden.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Grünanteil</source>
        <translation>Grünanteil: Wie viel der Grünkanal beiträgt.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Rotanteil</source>
        <translation>Rotanteil: Wie viel der Rotkanal beiträgt.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Violettanteil</source>
        <translation>Violettanteil: Wie hell die violetten Töne im Grau werden.</translation>
    </message>
    <message>
        <source>tooltip HDLumSharpen Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip HDLumSharpen Qualität</source>
        <translation>Qualität: Höhere Qualität braucht mehr Rechenzeit.</translation>
    </message>
    <message>
        <source>tooltip HDLumSharpen Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip HSL Belichtung</source>
        <translation>Belichtung: Macht die betroffenen Töne heller oder dunkler.</translation>
    </message>
    <message>
        <source>tooltip HSL Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip HSL Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip HSL Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip Halftone Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Halftone Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip Halftone Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip Hatching Dichte</source>
        <translation>Dichte: Wie dicht die Elemente verteilt sind.</translation>
    </message>
    <message>
        <source>tooltip Hatching Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip Hatching Länge</source>
        <translation>Länge: Wie lang die Schlieren oder Linien sind.</translation>
    </message>
    <message>
        <source>tooltip Hatching Richtung</source>
        <translation>Richtung: Die Richtung des Effekts.</translation>
    </message>
    <message>
        <source>tooltip HighlightRecover Glättung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip HighlightRecover Kontrast</source>
        <translation>Kontrast: Erhöht oder verringert den Kontrast.</translation>
    </message>
    <message>
        <source>tooltip HighlightRecover Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip HistogramEqualize Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip HorBlur Leuchten</source>
        <translation>Leuchten: Wie hell der Effekt leuchtet.</translation>
    </message>
    <message>
        <source>tooltip HorBlur Länge</source>
        <translation>Länge: Wie lang die Schlieren oder Linien sind.</translation>
    </message>
    <message>
        <source>tooltip HorBlur Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Richtung</source>
        <translation>Richtung: Die Richtung des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Horizon Bogenminuten</source>
        <translation>Bogenminuten: Winkel, um den das Bild gedreht wird, damit der Horizont gerade steht.</translation>
    </message>
    <message>
        <source>tooltip Horizon Zentrum</source>
        <translation>Zentrum: Das Zentrum des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip Horizon Zoom</source>
        <translation>Zoom: Vergrößert das Ergebnis, damit keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Blau</source>
        <translation>Blau: Einstellung für den Blauanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Cyan</source>
        <translation>Cyan: Einstellung für die Cyantöne.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Gelb</source>
        <translation>Gelb: Einstellung für die Gelbtöne.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Grün</source>
        <translation>Grün: Einstellung für den Grünanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Rot</source>
        <translation>Rot: Einstellung für den Rotanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Violett</source>
        <translation>Violett: Einstellung für die violetten Töne.</translation>
    </message>
    <message>
        <source>tooltip HueShift Blau</source>
        <translation>Blau: Einstellung für den Blauanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip HueShift Cyan</source>
        <translation>Cyan: Einstellung für die Cyantöne.</translation>
    </message>
    <message>
        <source>tooltip HueShift Gelb</source>
        <translation>Gelb: Einstellung für die Gelbtöne.</translation>
    </message>
    <message>
        <source>tooltip HueShift Grün</source>
        <translation>Grün: Einstellung für den Grünanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip HueShift Rot</source>
        <translation>Rot: Einstellung für den Rotanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip HueShift Violett</source>
        <translation>Violett: Einstellung für die violetten Töne.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Temperatur</source>
        <translation>Temperatur: Macht die Farben wärmer oder kühler.</translation>
    </message>
    <message>
        <source>tooltip ImageSmooth Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip ImageSmooth Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip ImageSmooth Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip InvSinCity Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip InvSinCity Gradationskurve</source>
        <translation>Gradationskurve: Die Kurve, die den Eingangstönen die Ausgangstöne zuordnet.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Ecken</source>
        <translation>Ecken: Anzahl der Ecken der Formen.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Kontrast</source>
        <translation>Kontrast: Erhöht oder verringert den Kontrast.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Twist</source>
        <translation>Twist: Wie stark das Bild verdreht wird.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Zentrum</source>
        <translation>Zentrum: Das Zentrum des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Zoom</source>
        <translation>Zoom: Vergrößert das Ergebnis, damit keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Basis</source>
        <translation>Basis: Helligkeit der Grundschicht des Leuchtens.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Glättung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Kohäsion</source>
        <translation>Kohäsion: Wie eng die Schlieren zusammenhalten.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Leuchten</source>
        <translation>Leuchten: Wie hell der Effekt leuchtet.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Länge</source>
        <translation>Länge: Wie lang die Schlieren oder Linien sind.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Original</source>
        <translation>Original: Wie viel vom Originalbild sichtbar bleibt.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Unruhe</source>
        <translation>Unruhe: Wie unruhig das Leuchten flackert.</translation>
    </message>
    <message>
        <source>tooltip LayerMode ComboBox</source>
        <translation>Wie das Ergebnis des Operators mit dem Bild darunter verrechnet wird; die Zahl daneben ist seine Deckkraft.</translation>
    </message>
    <message>
        <source>tooltip LensCorrection Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip LensCorrection Staerke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Form</source>
        <translation>Form: Form der Lichtreflexe.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Lichtquelle</source>
        <translation>Lichtquelle: Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Strahlen</source>
        <translation>Strahlen: Anzahl und Stärke der Strahlen.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Form</source>
        <translation>Form: Form der Lichtreflexe.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Lichtquelle</source>
        <translation>Lichtquelle: Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Strahlen</source>
        <translation>Strahlen: Anzahl und Stärke der Strahlen.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Aura</source>
        <translation>Aura: Stärke des weichen Scheins um das Licht.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Winkel</source>
        <translation>Winkel: Der Winkel des Effekts.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Blenden</source>
        <translation>Blenden: Wie viel vom Originalbild wieder eingeblendet wird.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Glätten</source>
        <translation>Glätten: Wie stark das Ergebnis geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Kontrast</source>
        <translation>Kontrast: Erhöht oder verringert den Kontrast.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Lichter abschneiden</source>
        <translation>Lichter abschneiden: Anteil der hellsten Töne, der auf Weiß gesetzt wird.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Lichter anpassen</source>
        <translation>Lichter anpassen: Dunkelt helle Bereiche ab, damit ihre Zeichnung zurückkehrt.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Schatten abschneiden</source>
        <translation>Schatten abschneiden: Anteil der dunkelsten Töne, der auf Schwarz gesetzt wird.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Schatten anpassen</source>
        <translation>Schatten anpassen: Hellt dunkle Bereiche auf, damit ihre Zeichnung zurückkehrt.</translation>
    </message>
    <message>
        <source>tooltip LightTuner Lichtschärfe</source>
        <translation>Lichtschärfe: Wie scharf die Beleuchtung abfällt.</translation>
    </message>
    <message>
        <source>tooltip LightTuner Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip LightTuner Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip LocalContour Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip LocalContour Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip LocalContour Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip LocalContrast Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip LocalContrast Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip LocalContrast Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip LocalWhitebalance Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip LocalWhitebalance Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip LogColorGradation Blau</source>
        <translation>Blau: Einstellung für den Blauanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip LogColorGradation Grün</source>
        <translation>Grün: Einstellung für den Grünanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip LogColorGradation Rot</source>
        <translation>Rot: Einstellung für den Rotanteil des Bildes.</translation>
    </message>
    <message>
        <source>tooltip LogGradationLagrange Gradationskurve</source>
        <translation>Gradationskurve: Die Kurve, die den Eingangstönen die Ausgangstöne zuordnet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Verkleinert das Motiv im Bild und lässt einen Rand darum frei.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Fügt Filmkorn hinzu, für einen analogen Look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Hellt das Bild mit farbigem Licht auf, wie mit einem Reflektor beim Shooting.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Ändert Farbton, Sättigung und Helligkeit nur einer gewählten Farbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Lässt Luftblasen durch das Bild aufsteigen, wie unter Wasser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Wölbt das Bild um einen Punkt nach außen, wie ein aufgeblasenes Kissen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Fügt das Korn echter Filme hinzu, nach Filmtyp und Empfindlichkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Verstärkt Kanten kräftig für einen grafischen, gemalten Look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Korrigiert die Farbe der weißen und schwarzen Töne getrennt nach Cyan, Magenta und Gelb.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Streckt die Töne jedes Farbkanals einzeln und entfernt so Farbstiche in Schatten und Lichtern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Streckt die Töne, sodass die Schatten tiefer und die Lichter heller werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Die Grundwerkzeuge: Helligkeit, Kontrast und Gamma in einem Operator.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Wandelt das Bild in ein kontrastreiches Schwarz-Weiß um, das sich der Umgebung jedes Pixels anpasst.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Der Look eines ausgelassenen Bleichbads: entsättigt, kontrastreich und silbrig.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Verwandelt Lichtpunkte in weiche Bokeh-Scheiben wie bei offener Blende.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Legt einen Rahmen mit runden oder eckigen Ecken um das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Zeigt das Bild durch ein Raster glänzender Kugeln.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Zeigt das Bild in der Farbpalette alter Heimcomputer.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Hellt die Bildmitte auf und dunkelt die Ränder ab, wie ein Spot auf das Motiv.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Lässt das Bild wie mit Kreide auf Papier gezeichnet wirken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Zeichnet Rot, Grün und Blau unterschiedlich stark weich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Entfernt farbige Säume an kontrastreichen Kanten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Gleicht Farbsäume an den Bildrändern aus, indem die Farbkanäle leicht unterschiedlich skaliert werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Verschiebt die Farben zwischen Cyan und Rot, Magenta und Grün, Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entfernt fleckiges Farbrauschen aus gleichmäßigen Flächen, ohne die Helligkeit zu verändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Verstärkt den Kontrast zwischen benachbarten Farben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Verstärkt die Kanten zwischen Farben, sodass Farbflächen klarer voneinander abgesetzt sind.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mischt oder vertauscht die Farbkanäle für ungewohnte Farbstimmungen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Wirkt wie ein Farbfilter vor dem Objektiv.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Formt Rot, Grün und Blau mit je einer eigenen Gradationskurve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Lässt die Farben kräftiger leuchten oder nimmt sie zurück.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Färbt Lichter und Schatten getrennt ein, wie beim Split-Toning.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mischt dem ganzen Bild einen Farbton bei.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Stellt die Sättigung von acht Farbbereichen einzeln ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Lässt das Bild wie mit Buntstiften gezeichnet wirken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Glättet die Farben eines gewählten Farbtons und lässt die übrigen scharf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Kehrt die hellen Töne teilweise um, wie bei einer Solarisation in der Dunkelkammer.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Macht das Bild wärmer oder kühler, wie ein anderer Weißabgleich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Bleicht die Farben zum Grau hin aus, für einen gedämpften Look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Macht blasse Farben kräftiger, ohne schon kräftige Farben oder Hauttöne zu übertreiben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Macht aus dem Bild einen Comic mit kräftigen Linien und flachen Farben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Setzt das Bild aus plastischen Würfeln zusammen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Gibt dem Bild das Licht einer gewählten Tageszeit, vom Morgen bis in die Nacht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Mildert Bildrauschen durch Mitteln benachbarter Pixel; Kanten bleiben weitgehend erhalten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Glättet Streifen und Stufen in Verläufen wie dem Himmel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Entrauscht in mehreren sanften Durchgängen; mehr Durchgänge ergeben ein glatteres Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Entfernt einzelne Ausreißer und Salz-und-Pfeffer-Rauschen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Dämpft Rauschspitzen, indem es jedes Pixel in die Spanne seiner Nachbarn zurückholt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Lässt helle Details wachsen und dunkle Bereiche schrumpfen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Zeichnet das Bild in einer Richtung weich, wie bei Bewegung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Schärft entlang einer Richtung und mildert so leichte Bewegungsunschärfe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Löst das Bild in verstreute Pixel auf, wie eine körnige Überblendung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Verteilt feines Rauschen, damit sanfte Verläufe nach dem Speichern in 8 Bit keine Stufen zeigen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Gleicht starke Helligkeitsunterschiede aus, damit Schatten und Lichter Zeichnung behalten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Verstärkt Kanten und Strukturen, grob und fein, für ein knackiges Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Lässt helle Details schrumpfen und dunkle Bereiche wachsen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Macht das ganze Bild heller oder dunkler, wie eine geänderte Belichtung an der Kamera.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Ahmt Lichteinfall und Fehlbelichtung alter Kameras nach.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Verflüssigt das Bild zu fließenden Schlieren.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Hält einen Bereich scharf und zeichnet den Rest weich, für eine geringe Schärfentiefe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Fügt natürlich wirkendes, fraktales Filmkorn hinzu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Hellt die Mitteltöne jedes Farbkanals einzeln auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Legt eine weiche, leuchtende Aura um helle Bildteile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Zeichnet das ganze Bild gleichmäßig weich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Zeigt das Bild wie durch eine strukturierte Glasscheibe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Formt die Töne mit einer frei einstellbaren Gradationskurve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Wandelt das Bild in Graustufen um; jede Farbe bestimmt selbst, wie hell sie wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Schärft nur die Helligkeit, fein und ohne Farbsäume an den Kanten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Ändert Farbton, Sättigung und Helligkeit des ganzen Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Zerlegt das Bild in ein Punktraster wie im Zeitungsdruck.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Zeichnet das Bild mit Schraffurlinien nach, wie eine Radierung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Holt Zeichnung in fast ausgefressene Lichter zurück.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Verteilt die Töne gleichmäßig über den Tonumfang und hebt so flaue Bilder an.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Zeichnet das Bild waagerecht weich, wie bei einem Schwenk der Kamera.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Spiegelt eine Bildhälfte auf die andere, links und rechts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Dreht das Bild um wenige Grad, damit ein schiefer Horizont gerade steht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Hellt die Farben Rot, Gelb, Grün, Cyan, Blau und Violett einzeln auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Verschiebt die Farbtöne von Rot, Gelb, Grün, Cyan, Blau und Violett einzeln.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lässt die hellen Bereiche weich überstrahlen, für eine traumhafte Stimmung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Glättet Flächen und hält dabei die Kanten scharf, etwa für glatte Haut.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Entfärbt nur eine gewählte Farbe und lässt alle anderen farbig.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Spiegelt das Bild mehrfach wie in einem Kaleidoskop.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Lässt die Konturen in farbigen Schlieren leuchten, wie eine Kirlianfotografie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Gleicht tonnen- oder kissenförmige Verzeichnung des Objektivs aus.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Fügt die Reflexe einer Gegenlichtaufnahme ins Objektiv hinzu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Fügt einen leuchtenden Lichtschein mit Strahlen hinzu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Legt einen leuchtenden Rahmen aus Licht um das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Zeichnet die Konturen mit leuchtenden Linien, wie eine Lichtmalerei.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Hellt Schatten auf und dunkelt Lichter ab, damit beide Zeichnung zeigen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Beleuchtet das Bild neu, als fiele Licht aus einer gewählten Richtung auf seine Strukturen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Betont die Konturen von Formen und Flächen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Verstärkt den Kontrast im Kleinen, damit Strukturen plastischer wirken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Gleicht Farbstiche örtlich aus, etwa bei Mischlicht aus Sonne und Lampen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Wie die Farbkanal-Gradation, aber logarithmisch, für feinere Eingriffe in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Wie die Gradationskurve, aber logarithmisch, für feinere Eingriffe in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Zieht das Bild zu einem Punkt hin oder drückt es davon weg.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Legt für jeden Farbkanal fest, welcher Ton dunkel und welcher hell wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Beschränkt die folgenden Operatoren auf Bereiche mit viel Blau, etwa Himmel und Wasser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Beschränkt die folgenden Operatoren auf Bereiche mit viel Grün, etwa Laub und Wiesen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Beschränkt die folgenden Operatoren auf Bereiche mit viel Rot.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Beschränkt die folgenden Operatoren auf Bereiche eines gewählten Farbtons, etwa den Himmel oder Hauttöne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Entfernt Helligkeitsrauschen gründlich, aber nur in den Bereichen, die seine Maske auswählt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Beschränkt die folgenden Operatoren auf detailreiche Bereiche wie Kanten und Strukturen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Beschränkt die folgenden Operatoren auf die Töne, die eine Kurve auswählt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Schärft die Helligkeit fein und ohne Farbsäume, nur in den Bereichen, die seine Maske auswählt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Beschränkt die folgenden Operatoren auf die hellen Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Verstärkt den örtlichen Kontrast nur dort, wo seine Maske es zulässt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Beschränkt die folgenden Operatoren auf Bereiche einer gewählten Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Beschränkt die folgenden Operatoren auf die Mitteltöne und schont Lichter und Schatten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Beschränkt die folgenden Operatoren auf die Töne zwischen einem Schwarz- und einem Weißpunkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Beschränkt die folgenden Operatoren auf glatte Flächen ohne Details, etwa Himmel oder Haut.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Hebt die Maske der vorherigen Masken-Operatoren auf, sodass die folgenden Operatoren wieder auf das ganze Bild wirken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Beschränkt die folgenden Operatoren auf kräftig oder schwach gefärbte Bereiche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Beschränkt die folgenden Operatoren auf die dunklen Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Kehrt die Farben um und macht aus dem Bild ein Negativ.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Lässt die Kanten wie Neonröhren leuchten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Lässt das Bild wie ein barockes Ölgemälde mit pastosem Farbauftrag wirken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Verschiebt das Bild waagerecht und senkrecht; was hinausfällt, erscheint auf der anderen Seite.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Lässt das Bild wie ein Ölgemälde wirken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blendet das unbearbeitete Bild wieder ein und mildert so die Wirkung der Operatoren davor.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Zeichnet ein verschlungenes Ornament aus Linien über das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Malt das Bild mit sichtbaren Pinselstrichen nach.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Malt das Bild mit weichen Pinselstrichen nach.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Lässt das Bild wie mit Bleistift gezeichnet wirken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Richtet stürzende Linien auf, etwa bei Gebäuden, die von unten fotografiert wurden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Überzieht das Bild mit glänzender Folie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Malt das Bild mit groben Pinseltupfern abstrakt nach.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Wirkt wie ein Polfilter: sattere Farben, dunklerer Himmel, weniger Spiegelungen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Zerlegt das Bild in farbige Vielecke wie ein Mosaik.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Zeigt das Bild mehrfach in grellen Farben, wie ein Pop-Art-Druck.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Reduziert die Tonstufen zu flachen Farbflächen wie auf einem Plakat.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Färbt das Bild in schrille, psychedelische Farben um.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Zeichnet das Bild kreisförmig um die Mitte weich, als drehte es sich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Lässt es im Bild regnen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Entfernt rote Augen, die der Blitz hinterlassen hat.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Nimmt Dunst und Nebel aus dem Bild und gibt ihm Kontrast und Farbe zurück.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Spiegelt das Bild an einer Wasserlinie, mit bewegter Oberfläche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Mildert Blockbildung und Säume, wie sie starke JPEG-Kompression hinterlässt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Dreht das Bild um einen beliebigen Winkel, auf Wunsch mit Verdrehung zur Mitte hin.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tönt das Bild in warmem Braun wie eine alte Fotografie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Schärft das Bild, damit Details und Kanten klarer hervortreten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Schwarz-Weiß mit einer kräftigen Farbe, die erhalten bleibt, wie im Film-noir-Comic.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Glättet das Rauschen im Himmel, ohne die übrigen Bildteile weichzuzeichnen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Lässt es im Bild schneien.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Lässt schillernde Seifenblasen durch das Bild schweben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Hellt die Bildränder weich auf oder dunkelt sie ab, für jede Seite einzeln.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Verstärkt oder mildert den Kontrast großer Flächen weich, ohne harte Kanten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Hebt mittelgroße Details weich hervor, ohne Kanten zu überschärfen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Zeichnet das Bild mit weichen, leuchtenden Schlieren weich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Lässt das Bild intensiv leuchten, mit weichem, kräftigem Kontrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Prägt das Bild als weiches Relief und tönt es in einer Farbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Prägt dem Bild eine Stoffstruktur auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Überzieht das Bild mit Rissen, wie alte Farbe oder trockene Erde.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Lässt ein Feuerwerk über dem Bild aufleuchten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Legt leuchtende Lichtstrukturen über das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Lässt das Bild wie auf Leinwand gemalt wirken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Prägt dem Bild eine Metallstruktur auf, beleuchtet von einer Lichtquelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Lässt das Bild wie auf strukturiertes Papier gedruckt wirken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Zerlegt das Bild optisch in Puzzleteile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Setzt einen Lichtspot mit Struktur ins Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Prägt dem Bild eine Wellenstruktur auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Legt einen Farbverlauf über das Bild, wie ein farbiger Verlaufsfilter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Legt Nebel über das Bild, dichter zu einer Seite hin.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Hellt das Bild von einer Seite her auf oder dunkelt es ab, wie ein Verlaufsfilter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Hält einen Streifen scharf und zeichnet den Rest weich: die Szene wirkt wie eine Miniatur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Verwirbelt das Bild um einen Mittelpunkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Lässt das Bild wirken, als sei es unter Wasser aufgenommen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Legt einen sanften Lichtschleier über das Bild, wie Streulicht im Objektiv.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Zeichnet das Bild senkrecht weich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Spiegelt eine Bildhälfte auf die andere, oben und unten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Dunkelt die Bildränder ab oder hellt sie auf und lenkt so den Blick zum Motiv.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Zieht das Bild strahlenförmig von einem Zentrum aus, wie beim Sprung in den Hyperraum.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Verzerrt das Bild in Wellen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Lässt das Bild wie ein glänzendes Wachsbild wirken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Spreizt die Töne zwischen Schwarz und Weiß, gewichtet nach der Verteilung im Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Spreizt die Töne jedes Farbkanals gewichtet nach ihrer Verteilung im Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Entfernt einen Farbstich: wählen Sie eine Farbe, die neutral grau sein soll.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Gibt dem Bild die Farben einer Jahreszeit, vom frischen Frühling bis zum kühlen Winter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Setzt Schwarz- und Weißpunkt selbsttätig, sodass das Bild den ganzen Tonumfang nutzt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Legt fest, welcher Ton Schwarz und welcher Weiß wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Setzt Schatten, Mitteltöne und Lichter nach Anteilen des Histogramms.</translation>
    </message>
    <message>
        <source>tooltip Magnet Groesse</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Magnet Staerke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip Magnet Zentrum</source>
        <translation>Zentrum: Das Zentrum des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip Magnet Zoom</source>
        <translation>Zoom: Vergrößert das Ergebnis, damit keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Dunkelblau</source>
        <translation>Dunkelblau: Blauwert der dunkelsten Töne.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Dunkelgrün</source>
        <translation>Dunkelgrün: Grünwert der dunkelsten Töne.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Dunkelrot</source>
        <translation>Dunkelrot: Rotwert der dunkelsten Töne.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Hellblau</source>
        <translation>Hellblau: Blauwert der hellsten Töne.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Hellgrün</source>
        <translation>Hellgrün: Grünwert der hellsten Töne.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Hellrot</source>
        <translation>Hellrot: Rotwert der hellsten Töne.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Toleranz</source>
        <translation>Toleranz: Wie weit eine Farbe vom gewählten Farbton abweichen darf, um noch erfasst zu werden.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Details</source>
        <translation>Details: Wie viel feines Detail erhalten oder hervorgehoben wird.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Qualität</source>
        <translation>Qualität: Höhere Qualität braucht mehr Rechenzeit.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Details</source>
        <translation>Details: Wie viel feines Detail erhalten oder hervorgehoben wird.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Luminanz</source>
        <translation>Luminanz: Die Helligkeit, die die Maske auswählt.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Details</source>
        <translation>Details: Wie viel feines Detail erhalten oder hervorgehoben wird.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Qualität</source>
        <translation>Qualität: Höhere Qualität braucht mehr Rechenzeit.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Lichter</source>
        <translation>Lichter: Einstellung für die hellen Töne.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Details</source>
        <translation>Details: Wie viel feines Detail erhalten oder hervorgehoben wird.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Luminanz</source>
        <translation>Luminanz: Die Helligkeit, die die Maske auswählt.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Mitteltöne</source>
        <translation>Mitteltöne: Einstellung für die mittleren Töne.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Schwarzpunkt</source>
        <translation>Schwarzpunkt: Der Ton, der zu Schwarz wird.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Weißpunkt</source>
        <translation>Weißpunkt: Der Ton, der zu Weiß wird.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail NonDetails</source>
        <translation>NonDetails: Wie stark Flächen ohne Details ausgewählt werden.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Luminanz addieren</source>
        <translation>Luminanz addieren: Fügt der Maske die Helligkeit des Bildes hinzu.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Maske anzeigen</source>
        <translation>Maske anzeigen: Zeigt die Maske über dem Bild, während Sie sie einstellen.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Maske glätten</source>
        <translation>Maske glätten: Macht die Ränder der Maske weicher.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Maske invertieren</source>
        <translation>Maske invertieren: Vertauscht die ausgewählten und die nicht ausgewählten Teile.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Schatten</source>
        <translation>Schatten: Einstellung für die dunklen Töne.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Abdunkeln</source>
        <translation>Abdunkeln: Wie stark das Bild um das Leuchten abgedunkelt wird.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Staerke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Weichheit</source>
        <translation>Weichheit: Wie weich der Effekt ausläuft.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Lichtquelle</source>
        <translation>Lichtquelle: Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Pinsel</source>
        <translation>Pinsel: Größe des Pinsels.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Relief</source>
        <translation>Relief: Wie stark das Relief hervortritt.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip Offset Horizontal</source>
        <translation>Horizontal: Die waagerechte Einstellung.</translation>
    </message>
    <message>
        <source>tooltip Offset Vertikal</source>
        <translation>Vertikal: Die senkrechte Einstellung.</translation>
    </message>
    <message>
        <source>tooltip Oilpaint Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip OriginalBlend Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip OriginalBlend Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Ornament Anziehung</source>
        <translation>Anziehung: Wie stark die Linien zur Mitte gezogen werden.</translation>
    </message>
    <message>
        <source>tooltip Ornament Ausdehnung</source>
        <translation>Ausdehnung: Wie weit sich das Ornament über das Bild ausdehnt.</translation>
    </message>
    <message>
        <source>tooltip Ornament Farbe</source>
        <translation>Farbe: Die Farbe, die der Effekt verwendet.</translation>
    </message>
    <message>
        <source>tooltip Ornament Fluktuation</source>
        <translation>Fluktuation: Wie unregelmäßig die Linien verlaufen.</translation>
    </message>
    <message>
        <source>tooltip Ornament Länge</source>
        <translation>Länge: Wie lang die Schlieren oder Linien sind.</translation>
    </message>
    <message>
        <source>tooltip Ornament Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip Ornament Strahlen</source>
        <translation>Strahlen: Anzahl und Stärke der Strahlen.</translation>
    </message>
    <message>
        <source>tooltip Ornament Zufall</source>
        <translation>Zufall: Ändert das Zufallsmuster.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Deckkraft</source>
        <translation>Deckkraft: Wie stark die Striche das Bild bedecken.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Relief</source>
        <translation>Relief: Wie stark das Relief hervortritt.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Schichten</source>
        <translation>Schichten: Wie viele Schichten von Strichen gemalt werden.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Zufall</source>
        <translation>Zufall: Ändert das Zufallsmuster.</translation>
    </message>
    <message>
        <source>tooltip Painting Pinsel</source>
        <translation>Pinsel: Größe des Pinsels.</translation>
    </message>
    <message>
        <source>tooltip Painting Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip PencilPaint Linienhärte</source>
        <translation>Linienhärte: Wie hart und dunkel die Linien gezeichnet werden.</translation>
    </message>
    <message>
        <source>tooltip PencilPaint Linienstärke</source>
        <translation>Linienstärke: Wie dick die Linien sind.</translation>
    </message>
    <message>
        <source>tooltip PencilPaint Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Perspective Horizontal</source>
        <translation>Horizontal: Die waagerechte Einstellung.</translation>
    </message>
    <message>
        <source>tooltip Perspective Vertikal</source>
        <translation>Vertikal: Die senkrechte Einstellung.</translation>
    </message>
    <message>
        <source>tooltip Perspective Zentrum</source>
        <translation>Zentrum: Das Zentrum des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip Perspective Zoom</source>
        <translation>Zoom: Vergrößert das Ergebnis, damit keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip Plastics Details</source>
        <translation>Details: Wie viel feines Detail erhalten oder hervorgehoben wird.</translation>
    </message>
    <message>
        <source>tooltip Plastics Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Plastics Transparenz</source>
        <translation>Transparenz: Wie viel vom Bild durchscheint.</translation>
    </message>
    <message>
        <source>tooltip Pointilize Glättung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip Pointilize Pinsel</source>
        <translation>Pinsel: Größe des Pinsels.</translation>
    </message>
    <message>
        <source>tooltip Polfilter Details</source>
        <translation>Details: Wie viel feines Detail erhalten oder hervorgehoben wird.</translation>
    </message>
    <message>
        <source>tooltip Polfilter Farbe</source>
        <translation>Farbe: Die Farbe, die der Effekt verwendet.</translation>
    </message>
    <message>
        <source>tooltip Polfilter Lichter</source>
        <translation>Lichter: Einstellung für die hellen Töne.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Auflösen</source>
        <translation>Auflösen: Wie weit sich die Formen ineinander auflösen.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Ecken</source>
        <translation>Ecken: Anzahl der Ecken der Formen.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Feinheit</source>
        <translation>Feinheit: Wie fein die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Randfarbe</source>
        <translation>Randfarbe: Die Farbe der Ränder.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Relief</source>
        <translation>Relief: Wie stark das Relief hervortritt.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Struktur</source>
        <translation>Struktur: Welche Struktur verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Umranden</source>
        <translation>Umranden: Wie stark die Formen umrandet werden.</translation>
    </message>
    <message>
        <source>tooltip Popart Abstufungen</source>
        <translation>Abstufungen: Wie viele Tonstufen erhalten bleiben.</translation>
    </message>
    <message>
        <source>tooltip Popart Anzahl</source>
        <translation>Anzahl: Wie viele Kopien des Bildes gezeigt werden.</translation>
    </message>
    <message>
        <source>tooltip Popart Farbabstand</source>
        <translation>Farbabstand: Wie weit die Farben auf dem Farbkreis auseinanderliegen.</translation>
    </message>
    <message>
        <source>tooltip Popart Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip Popart Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip Posterize Abstufungen</source>
        <translation>Abstufungen: Wie viele Tonstufen erhalten bleiben.</translation>
    </message>
    <message>
        <source>tooltip Psycho Farbabstand</source>
        <translation>Farbabstand: Wie weit die Farben auf dem Farbkreis auseinanderliegen.</translation>
    </message>
    <message>
        <source>tooltip Psycho Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip Psycho Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Psycho Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip RadialBlur Länge</source>
        <translation>Länge: Wie lang die Schlieren oder Linien sind.</translation>
    </message>
    <message>
        <source>tooltip RadialBlur Winkel</source>
        <translation>Winkel: Der Winkel des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Rain Dichte</source>
        <translation>Dichte: Wie dicht die Elemente verteilt sind.</translation>
    </message>
    <message>
        <source>tooltip Rain Länge</source>
        <translation>Länge: Wie lang die Schlieren oder Linien sind.</translation>
    </message>
    <message>
        <source>tooltip Rain Richtung</source>
        <translation>Richtung: Die Richtung des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Rain Transparenz</source>
        <translation>Transparenz: Wie viel vom Bild durchscheint.</translation>
    </message>
    <message>
        <source>tooltip RedEyes Korrektur</source>
        <translation>Korrektur: Stärke der Korrektur.</translation>
    </message>
    <message>
        <source>tooltip ReduceFog Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip Reflection Brechung</source>
        <translation>Brechung: Wie stark das Licht gebrochen wird.</translation>
    </message>
    <message>
        <source>tooltip Reflection Horizont</source>
        <translation>Horizont: Wo die Wasserlinie im Bild liegt.</translation>
    </message>
    <message>
        <source>tooltip Reflection Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip Reflection Winkel</source>
        <translation>Winkel: Der Winkel des Effekts.</translation>
    </message>
    <message>
        <source>tooltip RemoveArtifacts Dither</source>
        <translation>Dither: Fügt feines Rauschen hinzu, damit glatte Flächen keine Stufen zeigen.</translation>
    </message>
    <message>
        <source>tooltip RemoveArtifacts Korrektur</source>
        <translation>Korrektur: Stärke der Korrektur.</translation>
    </message>
    <message>
        <source>tooltip RemoveArtifacts Streuung</source>
        <translation>Streuung: Wie weit die Korrektur um jedes Artefakt reicht.</translation>
    </message>
    <message>
        <source>tooltip Rotate Twist</source>
        <translation>Twist: Wie stark das Bild verdreht wird.</translation>
    </message>
    <message>
        <source>tooltip Rotate Winkel</source>
        <translation>Winkel: Der Winkel des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Rotate Zentrum</source>
        <translation>Zentrum: Das Zentrum des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip Rotate Zoom</source>
        <translation>Zoom: Vergrößert das Ergebnis, damit keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip Sepia Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip Sepia Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Sharpen Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Sharpen Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip SinCity Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip SinCity Gradationskurve</source>
        <translation>Gradationskurve: Die Kurve, die den Eingangstönen die Ausgangstöne zuordnet.</translation>
    </message>
    <message>
        <source>tooltip SkySmooth Himmelfarbe</source>
        <translation>Himmelfarbe: Die Farbe des Himmels, der geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SkySmooth Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip SkySmooth Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip Snow Dichte</source>
        <translation>Dichte: Wie dicht die Elemente verteilt sind.</translation>
    </message>
    <message>
        <source>tooltip Snow Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Snow Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Dichte</source>
        <translation>Dichte: Wie dicht die Elemente verteilt sind.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Emitter</source>
        <translation>Emitter: Größe des Bereichs, aus dem die Blasen aufsteigen.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Glättung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Links</source>
        <translation>Links: Licht am linken Rand.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Oben</source>
        <translation>Oben: Licht am oberen Rand.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Rechts</source>
        <translation>Rechts: Licht am rechten Rand.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Unten</source>
        <translation>Unten: Licht am unteren Rand.</translation>
    </message>
    <message>
        <source>tooltip SoftContrast Glaettung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SoftContrast Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip SoftContrast Staerke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip SoftDetail Details</source>
        <translation>Details: Wie viel feines Detail erhalten oder hervorgehoben wird.</translation>
    </message>
    <message>
        <source>tooltip SoftDetail Glaettung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SoftDetail Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip SoftKirlian Glättung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SoftKirlian Kohäsion</source>
        <translation>Kohäsion: Wie eng die Schlieren zusammenhalten.</translation>
    </message>
    <message>
        <source>tooltip SoftKirlian Länge</source>
        <translation>Länge: Wie lang die Schlieren oder Linien sind.</translation>
    </message>
    <message>
        <source>tooltip SoftRGBContrast Glättung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SoftRGBContrast Leuchten</source>
        <translation>Leuchten: Wie hell der Effekt leuchtet.</translation>
    </message>
    <message>
        <source>tooltip SoftRGBContrast Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Farbtonung</source>
        <translation>Farbtonung: Wie stark das Relief in der gewählten Farbe getönt wird.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Glättung</source>
        <translation>Glättung: Wie weiträumig der Effekt geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Lichtquelle</source>
        <translation>Lichtquelle: Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Feinheit</source>
        <translation>Feinheit: Wie fein die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Prägung</source>
        <translation>Prägung: Wie tief die Struktur ins Bild geprägt wird.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Unschärfe</source>
        <translation>Unschärfe: Wie weich die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Feinheit</source>
        <translation>Feinheit: Wie fein die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Prägung</source>
        <translation>Prägung: Wie tief die Struktur ins Bild geprägt wird.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Unschärfe</source>
        <translation>Unschärfe: Wie weich die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Winkel</source>
        <translation>Winkel: Der Winkel des Effekts.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Zufall</source>
        <translation>Zufall: Ändert das Zufallsmuster.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Sättigung</source>
        <translation>Sättigung: Wie farbig das Ergebnis ist.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Winkel</source>
        <translation>Winkel: Der Winkel des Effekts.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Feinheit</source>
        <translation>Feinheit: Wie fein die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Prägung</source>
        <translation>Prägung: Wie tief die Struktur ins Bild geprägt wird.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Unschärfe</source>
        <translation>Unschärfe: Wie weich die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Feinheit</source>
        <translation>Feinheit: Wie fein die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Lichtquelle</source>
        <translation>Lichtquelle: Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Prägung</source>
        <translation>Prägung: Wie tief die Struktur ins Bild geprägt wird.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Unschärfe</source>
        <translation>Unschärfe: Wie weich die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Feinheit</source>
        <translation>Feinheit: Wie fein die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Prägung</source>
        <translation>Prägung: Wie tief die Struktur ins Bild geprägt wird.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Feinheit</source>
        <translation>Feinheit: Wie fein die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Lichtquelle</source>
        <translation>Lichtquelle: Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Prägung</source>
        <translation>Prägung: Wie tief die Struktur ins Bild geprägt wird.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Größe</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Winkel</source>
        <translation>Winkel: Der Winkel des Effekts.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Lichtquelle</source>
        <translation>Lichtquelle: Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Prägung</source>
        <translation>Prägung: Wie tief die Struktur ins Bild geprägt wird.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Unschärfe</source>
        <translation>Unschärfe: Wie weich die Struktur ist.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Breite</source>
        <translation>Breite: Breite des betroffenen Bereichs.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Breite</source>
        <translation>Breite: Breite des betroffenen Bereichs.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Dichte</source>
        <translation>Dichte: Wie dicht die Elemente verteilt sind.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Struktur</source>
        <translation>Struktur: Welche Struktur verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Typ</source>
        <translation>Typ: Welche Variante des Effekts verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip TiltGamma Helligkeit</source>
        <translation>Helligkeit: Macht das Bild heller oder dunkler.</translation>
    </message>
    <message>
        <source>tooltip TiltGamma Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip TiltGamma Weichheit</source>
        <translation>Weichheit: Wie weich der Effekt ausläuft.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Breite</source>
        <translation>Breite: Breite des betroffenen Bereichs.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Farbe</source>
        <translation>Farbe: Die Farbe, die der Effekt verwendet.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Schärfegrenze</source>
        <translation>Schärfegrenze: Die Linie, entlang der das Bild scharf bleibt.</translation>
    </message>
    <message>
        <source>tooltip Twirl Groesse</source>
        <translation>Größe: Größe der Elemente des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Twirl Twist</source>
        <translation>Twist: Wie stark das Bild verdreht wird.</translation>
    </message>
    <message>
        <source>tooltip Twirl Zentrum</source>
        <translation>Zentrum: Das Zentrum des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip Twirl Zoom</source>
        <translation>Zoom: Vergrößert das Ergebnis, damit keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip UnderWater Wassertiefe</source>
        <translation>Wassertiefe: Wie tief unter Wasser das Bild wirkt.</translation>
    </message>
    <message>
        <source>tooltip VeilingGlare Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip VeilingGlare Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip VeilingGlare Stärke</source>
        <translation>Stärke: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip VerBlur Leuchten</source>
        <translation>Leuchten: Wie hell der Effekt leuchtet.</translation>
    </message>
    <message>
        <source>tooltip VerBlur Länge</source>
        <translation>Länge: Wie lang die Schlieren oder Linien sind.</translation>
    </message>
    <message>
        <source>tooltip VerBlur Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Richtung</source>
        <translation>Richtung: Die Richtung des Effekts.</translation>
    </message>
    <message>
        <source>tooltip Vignette Farbton</source>
        <translation>Farbton: Der Farbton, mit dem der Effekt arbeitet.</translation>
    </message>
    <message>
        <source>tooltip Vignette Intensität</source>
        <translation>Intensität: Wie stark der Effekt angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip Vignette Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Vignette Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip Vignette Seitenverhältnis</source>
        <translation>Seitenverhältnis: Form der Vignette, vom Kreis bis zu den Seitenverhältnissen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip Warp Leuchten</source>
        <translation>Leuchten: Wie hell der Effekt leuchtet.</translation>
    </message>
    <message>
        <source>tooltip Warp Länge</source>
        <translation>Länge: Wie lang die Schlieren oder Linien sind.</translation>
    </message>
    <message>
        <source>tooltip Warp Maskierung</source>
        <translation>Maskierung: Die Kurve bestimmt, welche Töne der Effekt erreicht: wo sie niedrig ist, bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip Warp Zentrum</source>
        <translation>Zentrum: Das Zentrum des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort Wellenreflektion</source>
        <translation>Wellenreflektion: Die Kurve, die die Wellen formt.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort Zoom</source>
        <translation>Zoom: Vergrößert das Ergebnis, damit keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort horizontal Amplitude</source>
        <translation>horizontal Amplitude: Wie weit die Wellen das Bild seitlich verschieben.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort horizontal Frequenz</source>
        <translation>horizontal Frequenz: Wie viele Wellen quer durch das Bild laufen.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort vertikal Amplitude</source>
        <translation>vertikal Amplitude: Wie weit die Wellen das Bild auf und ab verschieben.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort vertikal Frequenz</source>
        <translation>vertikal Frequenz: Wie viele Wellen das Bild hinunterlaufen.</translation>
    </message>
    <message>
        <source>tooltip WaxPaint Position</source>
        <translation>Position: Wo im Bild der Effekt liegt; ziehen Sie den Punkt oder wählen Sie ihn in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip WaxPaint Radius</source>
        <translation>Radius: Größe der Umgebung, die der Effekt betrachtet, in Pixeln.</translation>
    </message>
    <message>
        <source>tooltip WaxPaint Schärfe</source>
        <translation>Schärfe: Wie scharf das Ergebnis bleibt; höhere Werte erhalten mehr Kanten.</translation>
    </message>
    <message>
        <source>tooltip WeighedBW Spreizung</source>
        <translation>Spreizung: Wie weit der Tonumfang gespreizt wird.</translation>
    </message>
    <message>
        <source>tooltip WeighedRGB Spreizung</source>
        <translation>Spreizung: Wie weit der Tonumfang gespreizt wird.</translation>
    </message>
    <message>
        <source>tooltip Whitebalance Farbe</source>
        <translation>Farbe: Die Farbe, die der Effekt verwendet.</translation>
    </message>
    <message>
        <source>tooltip Yeartime Tag</source>
        <translation>Tag: Der Tag im Jahr, dessen Licht und Farben das Bild annimmt.</translation>
    </message>
    <message>
        <source>tooltip manualbwpoint Schwarzpunkt</source>
        <translation>Schwarzpunkt: Der Ton, der zu Schwarz wird.</translation>
    </message>
    <message>
        <source>tooltip manualbwpoint Weißpunkt</source>
        <translation>Weißpunkt: Der Ton, der zu Weiß wird.</translation>
    </message>
    <message>
        <source>tooltip percentbwpoint Lichter</source>
        <translation>Lichter: Einstellung für die hellen Töne.</translation>
    </message>
    <message>
        <source>tooltip percentbwpoint Mitteltöne</source>
        <translation>Mitteltöne: Einstellung für die mittleren Töne.</translation>
    </message>
    <message>
        <source>tooltip percentbwpoint Schatten</source>
        <translation>Schatten: Einstellung für die dunklen Töne.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz Addieren</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV Sättigung</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers Addieren</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>begrenzt Addieren</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>kein Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Ergebnisses des Operators über dem Bild darunter.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Wählen Sie die Textur im Texturbrowser.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Zeichnen Sie die Form auf das Bild.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Kopieren Sie die Form.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Fügen Sie die kopierte Form ein.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Wählen Sie eine Form aus den Vorgaben.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Entfernen Sie die Form.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Zeigt die Änderung in der Vorschau, während der Regler bewegt wird.</translation>
    </message>
</context>
<context>
    <name>PPOptimiserPanel</name>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Der Optimierungs-Assistent korrigiert Belichtung, Kontrast, Farbe und Schärfe des Bildes selbsttätig; jeder Knopf schaltet eine Korrektur ein oder aus.</translation>
    </message>
</context>
<!-- end of operator catalogue, film types and texts behind translation helpers -->
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Wählen Sie, wie die Belichtungen der Reihe zu einem Bild verschmolzen werden.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget color</source>
        <translation>&lt;b&gt;HDR Algorithmen&lt;/b&gt;&lt;br&gt;Die Voreinstellung bestimmt, wie die Belichtungen der Reihe zu einem Bild verschmolzen werden.</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>Export -&gt; Katalog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export -&gt; Bildeditor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export -&gt; Bildeditor (kompakt)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR Methode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Szenario</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Fusionssummen</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale Ausrichtung verwenden</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Tiefenkarte Glättung</translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Tiefenkarte verkleinern</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optimal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Komprimiert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>individuell</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>sehr weich</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR-Profil konnte nicht geschrieben werden: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR-Profil konnte nicht gelesen werden: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR-Profil ist beschädigt: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminanzabstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminanzabstand normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminanzabstand weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminanzabstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminanzentropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminanzentropie weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminanzentropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanz RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanz RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanz RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Lineare Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Lineare Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Lineare Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmische Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmische Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmische Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadratische Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadratische Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadratische Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sättigung scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sättigung weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sättigung sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absolutabstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absolutabstand normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absolutabstand weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absolutabstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>RGB-Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>RGB-Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>RGB-Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGB-Absolutabstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGB-Absolutabstand normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGB-Absolutabstand weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGB-Absolutabstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Maximale Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Maximale Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Maximale Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Maximale Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Fokus-Stapel MSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Fokus-Stapel MSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Fokus-Stapel MSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Fokus-Stapel MCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Fokus-Stapel MCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Fokus-Stapel MCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Fokus-Stapel PMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Fokus-Stapel PMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Fokus-Stapel PMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Fokus-Stapel PMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Fokus-Stapel PMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Fokus-Stapel PMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Fokus-Stapel RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Fokus-Stapel RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Fokus-Stapel RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Fokus-Stapel Varianz scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Fokus-Stapel Varianz weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Fokus-Stapel Varianz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Fokus-Stapel linear scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Fokus-Stapel linear weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Fokus-Stapel linear sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Fokus-Stapel Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Fokus-Stapel Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Fokus-Stapel Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Detail ohne Median scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Detail ohne Median normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Detail ohne Median weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Details hervorheben (Luminanz) scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Details hervorheben (Luminanz) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Details hervorheben (Luminanz) weich</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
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
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>deaktivieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>alle gewählten Filter aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>alle bis zum selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle gewählten Filter deaktivieren</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>zum Listenende</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>entfernen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>alle entfernen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>natural</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>fotostyle</source>
        <translation>Fotostil</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>lightfx</source>
        <translation>Lichteffekte</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>painting</source>
        <translation>Zeichnungen</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Notiz dieses Punktes bearbeiten</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Diesen Undo-Punkt einladen</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Diesen Undo-Punkt löschen</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Luminanzkurve zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Rotkanal zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Grünkanal zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Blaukanal zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Häufigkeiten von dunkel nach hell aufsummieren</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>GPS-Position auf der Karte öffnen</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Öffnet den Aufnahmeort des Master-Bildes auf einer Webkarte im Browser</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Belichtungsreihe mit %n Bild</numerusform>
            <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
        </translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR-Gewichtungsvorgaben</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Setzt die globalen Gewichte aller Bilder der Reihe nach einer Methode</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Nach Luminanz</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Nach Übereinstimmung</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Nach Luminanz und Übereinstimmung</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Schaltet das Bild für die Fusion an oder aus</translation>
    </message>
    <message>
        <source>info Belichtungsreihe</source>
        <translation>&lt;h3&gt;Belichtungsreihe&lt;/h3&gt;&lt;p&gt;Das Fenster zeigt das erste Bild der geladenen Reihe.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Vorschaubilder:&lt;/b&gt; ein Klick auf das Bild zeigt es in der Vorschau, ein Klick auf sein Gewichtungsbild zeigt, wo es zur Fusion beiträgt; ein zweiter Klick kehrt zum Ergebnis zurück.&lt;/p&gt;&lt;p&gt;Das &lt;b&gt;globale Gewicht&lt;/b&gt; bestimmt, wie stark das Bild in die Fusion eingeht; der &lt;b&gt;Belichtungswert&lt;/b&gt; macht es dunkler oder heller.&lt;/p&gt;&lt;p&gt;Das Häkchen schaltet das Bild an oder aus; das letzte aktive Bild bleibt immer an.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Zeigt das Bild in der Vorschau; erneuter Klick zeigt das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Zeigt das Gewichtungsbild; erneuter Klick zeigt das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Erzeugt aus diesem Bild ein synthetisches Bild</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Wie stark das Bild in die Fusion eingeht</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Macht das Bild dunkler oder heller</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Category [Menu]</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Bildanzeige</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Raw Adjust</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Selektives Zeichnen</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Category [SRCompareWindow]</source>
        <translation>Vergleichsansicht</translation>
    </message>
    <message>
        <source>[SRCompareWindow]toggleZoom</source>
        <translation>Lupe ein/aus</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Die Übersicht im Webbrowser öffnen, etwa zum Drucken</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Übersicht schließen</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil auf</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil ab</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Belichtungsreihe laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Ergebnisbild drucken</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Ergebnisbild in die Zwischenablage</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Raw Adjust Fenster</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tonemapping/Post-Processing ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Zarod Lumetra Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über Zarod Lumetra</translation>
    </message>
    <message>
        <source>[Menu]showInfoAct</source>
        <translation>Informationsfenster ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Exif ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe: Ambient/Graukarte</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Bild einpassen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Echtzeitberechnung an/aus</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Position der Vergleichslupe festhalten/lösen</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Eine Seite vor</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Zum ersten Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Zum letzten Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Ansicht nach links</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Ansicht nach rechts</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Ansicht nach oben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Ansicht nach unten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Anfangsansicht</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Ansicht zentrieren</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Variante auswählen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Variante ausblenden</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Originalgröße (1:1)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Malen an Kanten begrenzt</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Radieren an Kanten begrenzt</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinsel: Füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinsel: Strahlen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinselgröße verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinselgröße erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Deckkraft verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Deckkraft erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Kantenerkennung verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Kantenerkennung erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinsel härter</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinsel weicher</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Maske ausblenden (mit Umschalt: einblenden)</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Korrektur nach links</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Korrektur nach rechts</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Korrektur nach oben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Korrektur nach unten</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Vorherige Korrektur auswählen</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Nächste Korrektur auswählen</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Korrekturen an/aus</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Neue Korrektur</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Korrektur vergrößern</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Korrektur verkleinern</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Form nach links</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Form nach rechts</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Form nach oben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Form nach unten</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Vorherige Form auswählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Nächste Form auswählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Ausgewählte Form löschen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Formen zeigen: keine</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Formen zeigen: ausgewählte</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Formen zeigen: alle</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Ausschnitt nach links</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Ausschnitt nach rechts</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Ausschnitt nach oben</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Ausschnitt nach unten</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Statistikfenster verlassen</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Größe des Ergebnistextes</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Benchmark beenden und Fenster schließen</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>About Copyright Text</source>
        <translation>&lt;/H4&gt;&lt;p&gt;© Zarod. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Entwicklung, Bildverarbeitung und Gestaltung: das Zarod-Team.&lt;/p&gt;&lt;p&gt;Dank an alle, die Fehler gemeldet und Bilder für Tests beigesteuert haben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt; – The Qt Company Ltd. und andere, unter der GNU LGPL Version 3 (https://www.qt.io/licensing/).&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt; – unter der FreeImage Public License 1.0 (https://freeimage.sourceforge.io/license.html).&lt;/p&gt;&lt;p&gt;&lt;b&gt;LibRaw&lt;/b&gt; – Copyright LibRaw LLC, unter der GNU LGPL 2.1 oder der CDDL 1.0 (https://www.libraw.org/).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Silk Icons&lt;/b&gt; – von Mark James (http://www.famfamfam.com/lab/icons/silk/), unter der Creative Commons Attribution 2.5 License.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Grundfarbe wählen: klicken oder ziehen</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Farbe</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Helle Variante des Farbfelds</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Abgerundete Ecken</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Farbe übernehmen</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Änderung verwerfen</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Dieses Fenster bei jedem Start zeigen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Zarod Adjust Window</source>
        <translation>Farben ersetzen</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>tooltip Zarod Adjust Window Close</source>
        <translation>Schließt das Fenster; die Layer bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>tooltip Zarod Adjust Window Quell Farbton</source>
        <translation>Farbton in der Mitte des gewählten Farbbereichs.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Ziel Farbton</source>
        <translation>Farbton, zu dem die gewählten Farben gedreht werden.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Quell Sättigung</source>
        <translation>Sättigung in der Mitte des gewählten Bereichs; seine Breite bleibt.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Ziel Sättigung</source>
        <translation>Sättigung, zu der die gewählten Farben verschoben werden.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Quell Belichtung</source>
        <translation>Dunklere Farben werden immer weniger gewählt.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Ziel Belichtung</source>
        <translation>Helligkeit der ersetzten Farben gegenüber der Quelle.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Layer hinzufügen</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Add Layer</source>
        <translation>Fügt einen Farb-Layer hinzu (höchstens sechs).</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Zarod Adjust Window Open Layer</source>
        <translation>Öffnet oder schließt die Einstellungen des Layers.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Layer Active</source>
        <translation>Schaltet den Layer ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Pick Source Zarod</source>
        <translation>Die zu ersetzende Farbe aus dem Bild aufnehmen.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Pick Destination Zarod</source>
        <translation>Die neue Farbe aus einem Farbkreis aufnehmen.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Remove Layer</source>
        <translation>Löscht den Layer.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Move Layer Up</source>
        <translation>Schiebt den Layer eine Stelle nach oben.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Move Layer Down</source>
        <translation>Schiebt den Layer eine Stelle nach unten.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Invert Source Zarod</source>
        <translation>Kehrt die Auswahl um: alle Farben außer den gewählten werden ersetzt.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Copy Layer Data</source>
        <translation>Kopiert die Einstellungen des Layers.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Paste Layer Data</source>
        <translation>Ersetzt die Einstellungen des Layers durch die kopierten.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Show Modified Mask</source>
        <translation>Zeigt den Bereich, den dieser Layer ändert.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Save Modified Mask</source>
        <translation>Speichert den Bereich, den dieser Layer ändert, als Graubild.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Parameters Area</source>
        <translation>Ränder oder Mitte der Auswahl im Farbkreis ziehen.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Show Source Base Parameters</source>
        <translation>Zeigt oder verbirgt die Regler der Quellfarbe.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Source Softness</source>
        <translation>Wie weich die Auswahl über ihre Ränder hinaus ausläuft.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Copy Source Parameters To Destination</source>
        <translation>Kopiert die Quellfarbe ins Ziel.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Destination Saturation Contrast</source>
        <translation>Spreizt oder staucht die Sättigungen der ersetzten Farben.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Destination Value Contrast</source>
        <translation>Spreizt oder staucht die Helligkeiten der ersetzten Farben.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Reset Zarod Settings</source>
        <translation>Setzt die Farbeinstellungen des Layers zurück.</translation>
    </message>
    <message>
        <source>tooltip Source Zarod&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Quellfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Zarod&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Zielfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Zarod Adjust Window Display Controls Title</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Display Controls</source>
        <translation>Wie das Bild und seine Masken gezeigt werden.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Realtime Update</source>
        <translation>Berechnet das Bild neu, während eine Auswahl im Farbkreis gezogen wird.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Modified Mask Zarod</source>
        <translation>Farbe der Maske, die den geänderten Bereich zeigt.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Pickable Mask Zarod</source>
        <translation>Zeigt den nicht aufnehmbaren Bereich weiß statt schwarz.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Zarod Adjust Window Histogramm Title</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Histogramm</source>
        <translation>Histogramm des Ergebnisses und die Farbe unter der Maus.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Mouse Pos Zarod RGB</source>
        <translation>Farbe unter der Maus als Rot, Grün und Blau.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Mouse Pos Zarod HSL</source>
        <translation>Farbe unter der Maus als Farbton, Sättigung und Helligkeit.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Zarod Adjust Window Radar Control Title</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Radar Control</source>
        <translation>Übersicht des Bildes; klicken oder ziehen verschiebt den gezeigten Ausschnitt.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window 1-Zu-1 Zoom</source>
        <translation>Zeigt das Bild in 100 %.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Zoom</source>
        <translation>Zoom des großen Bildes.</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Freies A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Fotoabzug</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(hoch)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Mittelformat 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Mittelformat 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Mittelformat 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Mittelformat 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocketfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Kassettenfilm (quadratisch)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Kleinbild-Halbformat (quadratisch)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Kleinstbildfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>DIN A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>DIN B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>DIN C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>DIN D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postkarte, groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postkarte (US)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Postkarte (US), groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Setzt die Auswahl auf die größte des gewählten Formats zurück.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Seitenverhältnis des Ausschnitts: frei, das des Bildes, ein eingegebenes A:B oder eine Vorgabe.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Breitenanteil A des Verhältnisses A:B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Höhenanteil B des Verhältnisses A:B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Mittiger Zuschnitt: die Auswahl wächst und schrumpft um ihre Mitte.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Keine Hilfslinien</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Hilfslinien im Goldenen Schnitt</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Hilfslinien in Dritteln</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Goldene Spirale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Markiert die Mitte der Auswahl.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Spiegelt die Spirale waagerecht.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Spiegelt die Spirale senkrecht.</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Verwirft Ausschnitt, Format, Hilfslinien und Beschriftung.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Speichert das Bild mit diesem Ausschnitt und dieser Beschriftung.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Schneidet jedes Bild der Belichtungsreihe zu.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Schließt das Fenster, ohne zu speichern.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Schließt das Fenster, ohne zuzuschneiden.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Eine Beschriftung, die in das gespeicherte Bild geschrieben wird.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Beschriftung auf dunklem Band</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleine Beschriftung</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Normale Beschriftung</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Große Beschriftung</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Beschriftung unten</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Beschriftung oben</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Stauchen</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Stark stauchen</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Überstrecken</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Gleichmäßig steigend</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Gleichmäßig fallend</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Mittig</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Eine Position in der Vorschau wählen</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve kopieren</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kopierte Kurve einfügen</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Kurve in eine Datei speichern</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Kurvendatei laden</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Mit den beiden Griffen den markierten Luminanzbereich festlegen.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrechte Trennlinie</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagerechte Trennlinie</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Erste diagonale Trennlinie</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Zweite diagonale Trennlinie</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Beide Bilder vertauschen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Luminanzbereich ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Markierung des Luminanzbereichs wechseln</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrie-Editor</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Umriss der gewählten Form: von der Raute über die Ellipse zum Rechteck.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Härte des Rands der gewählten Form.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Gewicht der gewählten Form in der Maske.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Löscht alle Formen dieses Operators.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Schließt das Fenster; die Formen bleiben.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Fügt eine Form hinzu, in der der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Fügt eine Form hinzu, die den Effekt ausspart.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Kehrt die gewählte Form um: hinzufügend oder aussparend.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Kopiert die gewählte Form in die Bildmitte.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Löscht die gewählte Form.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Kehrt alle Formen um.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Zeigt das Bild ohne Maske.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Zeigt die Maske der bearbeiteten Form. Rechtsklick: Stärke.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Zeigt die Maske aller Formen. Rechtsklick: Stärke.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Wählt die nächste Form.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Wählt die vorige Form.</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Entfernt die mit [Entf] markierten Varianten aus dem Raster</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Zeigt wieder alle Varianten und setzt den Zoom zurück</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Schließt den Browser, ohne eine Variante zu wählen</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorlage auswählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Übernimmt diesen Verlauf für die Geometrie des Operators</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>HDR-Stil auswählen</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Lebendig</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Diesen Stil wählen</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Korrekturpinsel</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Vergrößerung des Bildes; Doppelklick ins Bild zeigt es ganz.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Zeigt die lokalen Details des Bildes, in denen Flecken auffallen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke der Detailansicht.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Zeigt das Bild mit den Korrekturen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Zeigt, woher jede Korrektur kopiert.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Der nächste Klick ins Bild setzt eine Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe der nächsten Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Sucht die Quellen aller automatischen Korrekturen neu.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Löscht alle Korrekturen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der gewählten Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Lässt das Programm die Quelle der gewählten Korrektur wählen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Löscht die gewählte Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Schließt das Fenster; die Korrekturen bleiben.</translation>
    </message>
</context>
<context>
    <name>PPFilmTypePanel</name>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Zeigt das Bild mit jedem Filmtyp zur Auswahl</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Zurück zu keinem Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Der Film, dessen Anmutung das Bild erhält</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>An: der Filmtyp wirkt vor den Filtern; aus: danach</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Der Filmtyp wirkt nach den Filtern</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Wie stark der Filmtyp wirkt</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Wie viel Filmkorn hinzukommt</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Farbbalance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Belichtung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FX</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PPMultipleTonemappingPanel</name>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Wie oft die Tonemapping-Filter laufen und wie stark sie Kanten schützen</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Jeder Tonemapping-Filter läuft einmal</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Jeder Tonemapping-Filter läuft zweimal</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Jeder Tonemapping-Filter läuft dreimal</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Wie stark die Tonemapping-Filter Kanten und feine Details schützen</translation>
    </message>
</context>
<context>
    <name>PPRadarPanel</name>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Zeigt das Bild vor und nach der Nachbearbeitung nebeneinander um den Mauszeiger über der Vorschau. %1 hält die Position fest; ein Klick auf das Bild wechselt zwischen geteilter Ansicht und Ansicht nebeneinander</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Öffnet die Vergleichsansicht mit dem ganzen Bild vor und nach der Nachbearbeitung</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vergleichsansicht</translation>
    </message>
</context>
<context>
    <name>PPSCAPanel</name>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Passt die Luminanz, mit der die Tonwertfilter arbeiten, an das Bild an</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>Wie sich die Luminanz anpasst: gar nicht, an den Bildmittelwert oder je Pixel</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Anpassung anzeigen an/aus</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Erste Voreinstellung</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Zweite Voreinstellung</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Die erste Voreinstellung auf dem aktuellen Bild</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Die zweite Voreinstellung auf dem aktuellen Bild</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Beide Voreinstellungen nacheinander</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Voreinstellungen kombinieren&lt;/b&gt;&lt;br/&gt;Auf die Operatoren der ersten Voreinstellung folgen die der zweiten.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>gefundene Belichtungsreihe color</source>
        <translation>Gefundene Belichtungsreihe: zum Verarbeiten anhaken, Rechtsklick für ihre Bilder.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe color Browser</source>
        <translation>Gefundene Belichtungsreihe: Doppelklick oder Menü öffnet sie als Projekt.</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 Grad Panoramamodus</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Die Dateisortierung auf der Festplatte wurde aktiviert.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR-Voreinstellung</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Post-Processing-Voreinstellung</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browser beenden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dateifilter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dateityp:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDRBatchWindow Infotext color</source>
        <translation>Stapelverarbeitung: Quellordner und Voreinstellung wählen; jede angehakte Reihe wird verarbeitet und im gewählten Format gespeichert.</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext color</source>
        <translation>Bilddaten-Browser: Ordner wählen und eine seiner Reihen als Projekt öffnen.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ordner konnte nicht angelegt werden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PP Voreinstellung Zarod/Ferrane:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Png</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quellordner:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sekunde</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Starten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Textfilter:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tif</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Ordner wählen, in dem die Ergebnisse gespeichert werden</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Ordner wählen, dessen Bilder verarbeitet werden</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Namensmaske auf den Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zielformat:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zielordner:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>alle Bilder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>starte...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Bilder als 360-Grad-Panoramen behandeln, deren linker und rechter Rand sich treffen</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Dateien in einen Ordner pro Reihe kopieren und nach der Namensmaske umbenennen</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Wählen, nach welchen Dateitypen gesucht wird</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Namensmaske: jedes # wird durch eine laufende Nummer ersetzt</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Jedes Original löschen, sobald seine Kopie geschrieben ist</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Nur Dateien, deren Name diesen Text enthält, werden verwendet</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Das Ergebnis jeder Reihe in einem eigenen Unterordner speichern</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Jedes Bild vor der Verarbeitung automatisch optimieren</translation>
    </message>
    <message>
        <source>Geschrieben: %1, übersprungen: %2, fehlgeschlagen: %3 - Zielordner: %4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Abgebrochen - geschrieben: %1, nicht erreicht: %2, übersprungen: %3, fehlgeschlagen: %4 - Zielordner: %5</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PPColorTonesPanel</name>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tönt das Bild in einer Farbe und ihrer Komplementärfarbe</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Farbtonung entfernen</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Warme Orangetonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Kühle Blautonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Gelbgrüne Tonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Cyantonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Grüntonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Violetttonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Gelbtonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Rottonung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Farbton der Tonungsfarbe; die Komplementärfarbe liegt eine halbe Drehung entfernt</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Wie gesättigt die Tonungsfarben sind</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Wie stark die Tonung das Bild deckt</translation>
    </message>
</context>
<context>
    <name>PPGrainPanel</name>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Fügt dem fertigen Bild analoges oder fraktales Filmkorn hinzu</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Natürliches Filmkorn auf die Vorgaben zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Natürliches Filmkorn aus einer Kornvorlage an oder aus</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Ein neues Zufallsmuster des Korns</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Die Form der Körner</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Die Stärke des Korns als ISO-Wert</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Die Größe der Körner</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Korn im ganzen Bild</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Korn in den Lichtern</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Korn in den Schatten</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Korn in Lichtern und Schatten</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Fraktales Filmkorn auf die Vorgaben zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Fraktales Filmkorn an oder aus</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Die Stärke des fraktalen Korns als ISO-Wert</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Die Feinheit des fraktalen Korns</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Schließt das selektive Zeichnen und übernimmt die Masken.</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Übersicht des ganzen Bildes; ein Klick setzt den sichtbaren Ausschnitt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Zeigt das Bild in Originalgröße (1:1).</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Vergrößerung der Bildansicht.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Zarod Wheel Grating</source>
        <translation>Schaltet zwischen stufenlosem und gerastertem Farbkreis um.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Zarod Wheel</source>
        <translation>Schließt den Farbkreis ohne eine Farbe zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Entwicklung</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Weißabgleich von einer neutralen Stelle der Vorschau aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Weißabgleich-Farbe auf die zuletzt geladenen Werte zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Diesen Bereich auf Standardwerte zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Hilfsraster über der Vorschau zeigen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Größe der Rasterzellen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Wie deutlich das Raster erscheint</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Alle Bilder der Reihe mit diesen Einstellungen entwickeln</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Fenster ohne Entwicklung schließen</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Helligkeit nur der Vorschau-Anzeige</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Vorschau aus dem verkleinerten Bild (an) oder aus dem Bild in voller Größe (aus)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Vorschau geglättet skaliert zeichnen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom der Vorschau</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>User-Profil mit den Standardeinstellungen hinzufügen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Kamera- und User-Profile; Rechtsklick auf einen Eintrag der offenen Liste zum Auswählen, Umbenennen oder Löschen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Alle Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Auf die im Profil gespeicherten Werte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Einstellungen im gewählten Profil speichern</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Profil der Kamera der Reihe wählen</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Linie entlang einer Kante ziehen, die waagrecht oder senkrecht sein soll</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Bereich der zulässigen Linienrichtungen zeigen</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Nur anzeigen: %1</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Alle Bereiche anzeigen</translation>
    </message>
</context>
<context>
    <name>CRawModuleTopControls</name>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Zarod HSL</source>
        <translation>Farbe unter der Maus als Farbton, Sättigung und Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Zarod RGB</source>
        <translation>Farbe unter der Maus als Rot, Grün und Blau</translation>
    </message>
</context>
<context>
    <name>PPPOIPanel</name>
    <message>
        <source>tooltip Point of Interest</source>
        <translation>Ein Punkt des Bildes, auf den sich Filter mit Geometrie ausrichten</translation>
    </message>
    <message>
        <source>Tooltip POIResetButton</source>
        <translation>Point of Interest auf die Mitte und die Vorgabegröße zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Point of Interest aktivieren</source>
        <translation>Point of Interest an oder aus</translation>
    </message>
    <message>
        <source>Tooltip POIOnSaveRemove Button</source>
        <translation>An: gespeicherte Ergebnisbilder entstehen ohne Point of Interest</translation>
    </message>
    <message>
        <source>tooltip POISize Slider</source>
        <translation>Die Größe des Bereichs um den Punkt</translation>
    </message>
    <message>
        <source>tooltip POI Position</source>
        <translation>Die Lage des Punktes im Bild</translation>
    </message>
</context>
<context>
    <name>PPExpertInfoPanel</name>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Zeigt, welche Funktionen des Finalisierens noch wirken</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Zurück zum Finalisieren</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Farbfilter abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Zurück zum Finalisieren mit dem Filmtyp</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Filmtyp abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Zurück zum Finalisieren mit dem Optimierungs-Assistenten</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Alle Optimierungen abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Zurück zum Finalisieren</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>X Zarod abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Zurück zum Finalisieren</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Farbtonung abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Zurück zum Finalisieren mit dem Filmkorn</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Natürliches Korn abschalten und zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Zurück zum Finalisieren mit dem Filmkorn</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Fraktales Korn abschalten und zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Farbe verstärken</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Farbe abschwächen</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Farbton verschieben</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Details verstärken</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Details abschwächen</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Maskensteuerung</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Bildmontage %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>3D-Tiefenkarte</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masken für die eingebauten Effekte</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masken, die ein anderes Bild einblenden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masken, die eine Textur auflegen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D-Masken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Schaltet die Maske ein oder aus</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Die Maske, die bemalt und bearbeitet wird</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Löscht die Maske mit ihren Einstellungen</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Stärke der Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Wie die Ebene mit dem Bild verrechnet wird</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Macht die letzte Änderung der Maske rückgängig</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Kehrt die Maske um</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Leert die Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Verkleinert die Maske leicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Verkleinert die Maske stark</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Vergrößert die Maske leicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Vergrößert die Maske stark</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Glättet die Maske leicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Glättet die Maske stark</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Kopiert die Maske in die Zwischenablage</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Ersetzt die Maske durch die kopierte</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Fügt die kopierte Maske als Maximum ein</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Fügt die kopierte Maske als Minimum ein</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Fügt den Unterschied beider Masken ein</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Speichert die Maske als Graustufenbild</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Lädt ein Bild als Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Setzt die Einstellungen dieses Bereichs zurück</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Soll die untergeordnete Maske wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske Löschen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Bild für die Bildmontage laden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Bild kacheln</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Seitenverhältnis des Bildes beibehalten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Bild horizontal spiegeln</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Bild vertikal spiegeln</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Seitenverhältnis des eingeblendeten Bildes</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Größe des eingeblendeten Bildes</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Verschieben horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Verschiebt das Bild nach links oder rechts</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Verschieben vertikal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Verschiebt das Bild nach oben oder unten</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Helligkeit des eingeblendeten Bildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Textur auswählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Quality</source>
        <translation>Qualität der Textur</translation>
    </message>
    <message>
        <source>Texture quality 0</source>
        <translation>Texturqualität niedrig</translation>
    </message>
    <message>
        <source>Texture quality 1</source>
        <translation>Texturqualität mittel</translation>
    </message>
    <message>
        <source>Texture quality 2</source>
        <translation>Texturqualität hoch</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Größe der Textur</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Streckt die Textur in der Breite</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Streckt die Textur in der Höhe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Horizontale Perspektive im Bild wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Hilfslinien für die horizontale Perspektive</translation>
    </message>
    <message>
        <source>PerspectiveH</source>
        <translation>Perspektive horizontal</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Neigt die Textur nach links oder rechts</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Vertikale Perspektive im Bild wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Hilfslinien für die vertikale Perspektive</translation>
    </message>
    <message>
        <source>PerspectiveV</source>
        <translation>Perspektive vertikal</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Neigt die Textur nach oben oder unten</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Versatz horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Verschiebt die Textur nach links oder rechts</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Versatz vertikal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Verschiebt die Textur nach oben oder unten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Helligkeit der Textur</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Kontrast der Textur</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma des Rotkanals der Textur</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma des Grünkanals der Textur</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma des Blaukanals der Textur</translation>
    </message>
    <message>
        <source>Zarod source</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Zarod source</source>
        <translation>Mischt die Farben der Textur und des Bildes</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Glanzlichter der Textur</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Wie stark die Bildstruktur durchscheint</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Verzerrt die Textur waagrecht</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Verzerrt die Textur senkrecht</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Deckkraft der Maske</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Wie deutlich die Maske über dem Bild liegt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Zarod</source>
        <translation>Farbe, in der die Maske gezeigt wird</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Malen: fügt der Maske hinzu</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Malen bis zur Pinseldeckkraft</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Radieren: nimmt von der Maske weg</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Radieren bis zur Pinseldeckkraft</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Glätten: weicht die Maske auf</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Auswählen: Maske aus ähnlichen Farben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Füllen: ganze Fläche bemalen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Runder Pinsel</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinsel, der an Kanten hält</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Zarod</source>
        <translation>Auswahl nach Farbe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Auswahl nach Helligkeit</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Wie ähnlich ausgewählte Farben sein müssen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Deckkraft des Pinsels</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Wie stark der Pinsel an Kanten hält</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Weichheit des Pinselrands</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Weitere Knöpfe zeigen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Knöpfe verbergen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Bild als Textur laden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Textur als Bild speichern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Eigene Textur löschen</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texturdatenbank</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Aus dem Bild %1 konnte die Textur %2 nicht erzeugt werden.</source>
        <translation>Aus dem Bild %1 konnte die Textur %2 nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Die Textur %1 konnte nicht als Bild gespeichert werden.</source>
        <translation>Die Textur %1 konnte nicht als Bild gespeichert werden.</translation>
    </message>
    <message>
        <source>Die Textur %1 konnte nicht gelöscht werden.</source>
        <translation>Die Textur %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Texturdatenbank.</source>
        <translation>Die Datei %1 ist keine Texturdatenbank.</translation>
    </message>
    <message>
        <source>Die Texturdatenbank %1 konnte nicht geladen werden.</source>
        <translation>Die Texturdatenbank %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Die Texturdatenbank %1 konnte nicht gespeichert werden.</source>
        <translation>Die Texturdatenbank %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig zurückgesetzt werden.</source>
        <translation>Die Texturdatenbank konnte nicht vollständig zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>Texturdatenbank erzeugen</source>
        <translation>Texturdatenbank erzeugen</translation>
    </message>
    <message>
        <source>Soll die Texturdatenbank wirklich erzeugt werden?</source>
        <translation>Soll die Texturdatenbank wirklich erzeugt werden?</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig erzeugt werden.</source>
        <translation>Die Texturdatenbank konnte nicht vollständig erzeugt werden.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texturdatenbank</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Zeigt die Knöpfe für die ganze Texturdatenbank</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Lädt eine Texturdatenbank</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Speichert die eigenen Texturen als Texturdatenbank</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Löscht alle eigenen Texturen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Erzeugt die fehlenden Texturen aus den vorhandenen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Schließt die Texturauswahl</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Weißabgleich – Temperatur: von kalt bis warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Entrauschen und Schärfen – Qualität: von gering bis hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Entrauschen und Schärfen – Entrauschen: von niedrig bis hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Entrauschen und Schärfen – Farbrauschen: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Entrauschen und Schärfen – Farbwolken: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Entrauschen und Schärfen – Banding: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Entrauschen und Schärfen – Glätten: von rau bis glatt</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Entrauschen und Schärfen – Hotpixel: von scharf bis weich</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Entrauschen und Schärfen – Schärfen: von niedrig bis hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Farbbalance – Cyan/Rot: von Cyan bis Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Farbbalance – Magenta/Grün: von Magenta bis Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Farbbalance – Gelb/Blau: von Gelb bis Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Farbbalance – Weiß: von dunkel bis hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Farbbalance – Cyan/Rot: von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Farbbalance – Magenta/Grün: von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Farbbalance – Gelb/Blau: von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Farbbalance – Schwarz: von dunkel bis hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Farbbalance – Cyan/Rot: von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Farbbalance – Magenta/Grün: von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Farbbalance – Gelb/Blau: von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Belichtung – EV: von -10 EV bis 10 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Belichtung – EV Feinheit: von -1 EV bis 1 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Belichtung – Brillianz: von normal bis brilliant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Belichtung – Helligkeit: von dunkel bis hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Belichtung – Dynamische Helligkeit: von dunkel bis hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Belichtung – Kontrast: von gering bis hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Belichtung – Schatten: von dunkler bis heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Belichtung – Schatten normalisieren: von aus bis max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Belichtung – Lichter normalisieren: von aus bis max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Belichtung – Lichter: von dunkler bis heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Belichtung – Schwarzpunkt: von schwarz bis grau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Belichtung – Weißpunkt: von grau bis weiß</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Detail – Klarheit: von weich bis klar</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Detail – Schatten: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Detail – Mitteltöne: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Detail – Lichter: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Detail – Mikrodetails: von gering bis hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Detail – Schatten: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Detail – Mitteltöne: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Detail – Lichter: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Farbe – Beugung Grün: von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Farbe – Beugung Blau: von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Farbe – Beugung Rot: von - bis +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Farbe – Aberrationsk.: von gering bis hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Farbe – Farbdynamik: von niedrig bis hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Farbe – Leuchtkraft: von niedrig bis hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Farbe – Schatten: von farblos bis farbig</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Farbe – Lichter: von farblos bis farbig</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Farbe – Gamma Rot: von aus bis max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Farbe – Gamma Grün: von aus bis max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Farbe – Gamma Blau: von aus bis max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Farbe – Farbwinkel: von -180 bis 180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Palette – Rot: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Palette – Orange: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Palette – Gelb: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Palette – Grün: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Palette – Himmelblau: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Palette – Königsblau: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Palette – Violett: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Palette – Magenta: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Verzeichnung – Randlicht: von dunkel bis hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Verzeichnung – Linsenkorrektur: von Tonne bis Kissen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Verzeichnung – Drehung: von links bis rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Verzeichnung – Vertikal: von vorn bis hinten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Verzeichnung – Horizontal: von links bis rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Verzeichnung – Zoom: von kleiner bis größer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Verzeichnung – Trapez L-R: von links bis rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Verzeichnung – Trapez O-U: von oben bis unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Verzeichnung – Strecken L-R: von links bis rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Verzeichnung – Strecken O-U: von oben bis unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Verzeichnung – Aspekt: von schmal bis breit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verzeichnung – Verschiebung L-R: von links bis rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verzeichnung – Verschiebung O-U: von oben bis unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>FX – Dunst &amp; Nebel: von gering bis hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>FX – Spitzlichter retten: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>FX – Gauss-Blur: von aus bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>FX – Aura: von keine bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>FX – Sepia: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>FX – Filmkorn: von schwach bis stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>FX – Verlauf oben: von dunkel bis hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>FX – Verlauf unten: von dunkel bis hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>FX – Verlauf links: von dunkel bis hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>FX – Verlauf rechts: von dunkel bis hell</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Weißabgleich-Farbe: Rot, Grün und Blau (0 bis 255)</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Korrigiertes Bild so vergrößern, dass keine leeren Ecken sichtbar sind</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Bild als 360-Grad-Panorama behandeln, dessen linker und rechter Rand sich berühren</translation>
    </message>
</context>
<context>
    <name>PPStructurePanel</name>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Wählen Sie die Art der Szene; jeder ihrer Bereiche erhält ein eigenes Gewicht</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Kein Strukturtyp</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Altstadt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Schneeberge</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Bereiche nach Schärfe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Bereiche nach Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Bereiche nach Farbstärke</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Die erkannten Bereiche in ihren Farben anzeigen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Alle Bereiche auf 0 % setzen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Alle Bereiche auf 100 % setzen</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Wie stark dieser Bereich mitwirkt</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Wie weich die Bereiche ineinander übergehen</translation>
    </message>
</context>
<context>
    <name>PPGreyConversionPanel</name>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Farbfilter zurücksetzen (kein Filter)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Weißfilter: die Grautöne bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter: dunkler Himmel, helle Haut und Ziegel</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter: dunklerer Himmel, glattere Haut</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter: etwas mehr Kontrast im Himmel</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter: helleres Laub</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter: hellerer Himmel, mehr Dunst</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Die Farbe des Filters</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Wie stark der Filter wirkt</translation>
    </message>
</context>
</TS>

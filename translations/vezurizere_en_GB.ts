<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_GB">
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Reset calculation settings</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all calculation settings to their defaults?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>deactivation</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were found.</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This change takes effect at the next start of the application.</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons were found.</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde nicht vollständig importiert. Fehlende Dateien:</source>
        <translation>The add-on was not imported completely. Missing files:</translation>
    </message>
    <message>
        <source>Das Addon wurde nicht importiert: unzulässige Datei</source>
        <translation>The add-on was not imported: file not allowed</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on needs at least program version</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>color lumetra Einzelbild laden</source>
        <translation>Load single image</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>My texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save texture as image file</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Little space is left for further undo points. Do you want the undo points to be cleaned up automatically?</translation>
    </message>
    <message>
        <source>Undo-Punkt konnte nicht geladen werden:</source>
        <translation>The undo point could not be loaded:</translation>
    </message>
    <message>
        <source>Undo-Punkt konnte nicht gespeichert werden:</source>
        <translation>The undo point could not be saved:</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Die Belichtung konnte nicht berechnet werden</source>
        <translation>The exposure could not be calculated</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisbild vorhanden.</source>
        <translation>There is no result picture.</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>No unused pictures could be found.</translation>
    </message>
    <message>
        <source>Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Nothing unusual was found in the active pictures of the exposure series.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused pictures found</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Open the created exposure series in your external editor?</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available to crop the image.</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Font size 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Font size 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Font size 3</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Click the link to download it</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the current version</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <source>HomepageURL ZAROD PRO</source>
        <translation>https://www.zarod-lumetra.example/</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Saving the mask</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting the exposure series.</translation>
    </message>
    <message>
        <source>Es ist keine Tiefenkarte vorhanden.</source>
        <translation>There is no depth map.</translation>
    </message>
    <message>
        <source>Es wurde keine Datei exportiert.</source>
        <translation>No file was exported.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving the depth map</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choose bias frames</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choose dark frames</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choose flat frames</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choose light frames</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Not enough memory for the stacked result</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to process the frame</translation>
    </message>
    <message>
        <source>Nicht gestapelt (nicht lesbar oder andere Bildgröße):</source>
        <translation>Not stacked (unreadable or of another size):</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Save stacked image</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Open stacked image</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Do you want to open the stacked image?</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Stack image sequence...</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Die Animation konnte nicht berechnet werden</source>
        <translation>The animation could not be calculated</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Not enough memory available for the VRML export.</translation>
    </message>
    <message>
        <source>Das Gitter ist zu fein für den VRML-Export.</source>
        <translation>The grid is too fine for the VRML export.</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>My Curve</translation>
    </message>
    <message>
        <source>Ungültige Werte für den VRML-Export.</source>
        <translation>Invalid values for the VRML export.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>The picture size cannot be changed in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New picture data cannot be loaded in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Picture browsers cannot be used in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Picture data from the filter plug-in cannot be loaded in stand-alone mode. Please close the stand-alone program.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In filter plug-in mode, picture data can only be sent back to the filter plug-in.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Choose pictures</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Reset interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all interface settings to their defaults?</translation>
    </message>
    <message>
        <source>Nicht beendete Sitzung</source>
        <translation>Unfinished session</translation>
    </message>
    <message>
        <source>Das Programm wurde beim letzten Mal nicht regulär beendet. Wollen Sie den letzten Undo-Punkt dieser Sitzung einladen?</source>
        <translation>The program did not end normally last time. Do you want to load the last undo point of that session?</translation>
    </message>
    <message>
        <source>Der letzte Undo-Punkt der nicht beendeten Sitzung konnte nicht übernommen werden. Er bleibt erhalten und wird beim nächsten Start wieder angeboten.</source>
        <translation>The last undo point of the unfinished session could not be taken over. It is kept and offered again at the next start.</translation>
    </message>
    <message>
        <source>Analyse: Lum -2</source>
        <translation>very dark</translation>
    </message>
    <message>
        <source>Analyse: Lum -1</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>Analyse: Lum 1</source>
        <translation>very bright</translation>
    </message>
    <message>
        <source>Analyse: Lum 2</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Analyse: Sharp 1</source>
        <translation>slightly blurred</translation>
    </message>
    <message>
        <source>Analyse: Sharp 2</source>
        <translation>blurred</translation>
    </message>
    <message>
        <source>Eine Bildserie enthält ein einzelnes Bild. Geöffnet wurde: %1</source>
        <translation>A series holds a single picture. Opened: %1</translation>
    </message>
    <message>
        <source>Nicht geöffnet: %1</source>
        <translation>Not opened: %1</translation>
    </message>
    <message>
        <source>Mehrere Aufnahmen fasst „%1“ im Menü „%2“ zu einem Bild zusammen.</source>
        <translation>“%1” in the “%2” menu combines several frames into one picture.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available to save.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is saved as an 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is saved as an 8-bit .png.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is saved as an 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is saved as a 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is saved as a 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is saved as a 16-bit .jp2.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is saved as a 16-bit .ppm.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is saved as an HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is saved as an OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is saved as a 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is saved as a 32-bit .pfm.</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Textur erzeugen</source>
        <translation>Creating texture</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Loading texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Saving texture database</translation>
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation>Creating textures</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Loading system textures...</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Clean up undo data</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mirroring image data</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stacking image sequence</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Saving the stacked image...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>VRML export</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error occurred</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file was saved - it will be loaded automatically at the next regular start.</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculating post-processing</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Zarod-Lumetra Projektdatei</source>
        <translation>Zarod-Lumetra project file</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>EXIF information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Zarod Lumetra Start</source>
        <translation>&lt;html&gt;&lt;body style='text-align:center; color:#cacaca'&gt;&lt;h1&gt;Zarod Lumetra 6 Pro&lt;/h1&gt;&lt;p&gt;Colour and tone work for your photographs and HDR series.&lt;/p&gt;&lt;p&gt;To begin:&lt;/p&gt;&lt;p&gt;&lt;b&gt;File &amp;gt; Load a single image into color Lumetra...&lt;/b&gt; (Ctrl+L) opens a photo,&lt;br&gt;&lt;b&gt;File &amp;gt; Projects... &amp;gt; Open project...&lt;/b&gt; (Ctrl+O) continues saved work.&lt;/p&gt;&lt;p&gt;Or simply drop a photo or a project onto this window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>color Lumetra Einzelbild laden...</source>
        <translation>Load a single image into color Lumetra...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image browser...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Show history...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy result image to the clipboard...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumetra'-Produktfamilie.</source>
        <translation>Sends the current picture to the chosen application of the 'Lumetra' family.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'Lumetra'-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the 'Lumetra' family to send to.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Create exposure series...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Picture sequence player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW adjust window</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>RAW-Entwicklung color...</source>
        <translation>RAW development color...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Calculation settings</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <source>Zarod Lumetra Homepage</source>
        <translation>Zarod Lumetra home page</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Über Zarod Lumetra...</source>
        <translation>About Zarod Lumetra...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Shortcuts...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Supported RAW formats...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Style %1</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Free style</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Font size %1</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Picture functions</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The selected area is below the minimum size. The area will be adjusted</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Load picture sequence</translation>
    </message>
    <message>
        <source>Nicht genügend Speicher für die Berechnung.</source>
        <translation>Not enough memory for the calculation.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate before sending?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate?</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result picture</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat</source>
        <translation>Unknown file format</translation>
    </message>
    <message>
        <source>Der Name „%1“ endet auf „%2“ (%3), gewählt ist aber %4.</source>
        <translation>The name “%1” ends in “%2” (%3), but %4 is chosen.</translation>
    </message>
    <message>
        <source>Als %1 speichern</source>
        <translation>Save as %1</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Ersetzen?</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden</source>
        <translation>The picture could not be saved</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Loading is not possible during batch processing.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new pictures can be loaded during a calculation.</translation>
    </message>
    <message>
        <source>Die Übergabedatei ist ungültig und wurde nicht geladen.</source>
        <translation>The hand-over file is invalid and was not loaded.</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Please load only one file.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>Application could not be started.</translation>
    </message>
    <message>
        <source>Es ist kein externes Programm eingestellt.</source>
        <translation>No external program is set.</translation>
    </message>
    <message>
        <source>Es wird unter Extras &gt; Einstellungen... im Reiter „Export“ festgelegt.</source>
        <translation>It is set under Extras &gt; Settings... on the “Export” tab.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Sample projects cannot be exported.</translation>
    </message>
    <message>
        <source>Die Übergabedatei nennt keinen Exportpfad; das Ergebnis kann nicht an das Filter-Plugin zurückgegeben werden.</source>
        <translation>The hand-over file names no export path; the result cannot be handed back to the filter plug-in.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild hat nicht die Größe des Bildes aus dem Filter-Plugin und kann nicht zurückgegeben werden.</source>
        <translation>The result picture does not have the size of the filter plug-in's picture and cannot be handed back.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Compare View</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>File formats</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatics</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset the settings to their defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the picture display</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>use all processor cores</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo levels in projects</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximum undo levels</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimum free disk space</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Enable tool tips</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>After 1/2 second</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>After 1 second</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Progress bar:</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save exported files in the original folder</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Use SCA (Smart Colorspace Adaption)</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Supersampling (longer calculation)</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First picture shown:</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Reset the grain engine to its defaults</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always ask safety questions</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information dialogs</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatic undo point before sensor fault correction</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatic undo point before the colour module</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Ask about preview mode when saving</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Show the crop window when saving</translation>
    </message>
    <message>
        <source>bei Aktivierung automatisch volle Auflösung aktivieren</source>
        <translation>switch to full resolution when activated</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>enable 'include sub-folders' in the image browser / batch processing</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>start the image browser in the last used folder</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>add the data extension automatically</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimal</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Apply the settings and close the window</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Discard the changes and close the window</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply and store the settings</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Folder where projects are opened and saved first</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Folder for exposure series</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Folder where single pictures are looked for first</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Folder where result pictures are saved</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Folder for presets</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma value for floating-point picture formats</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Use the HDR gamma in the picture display too</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used for floating-point picture formats only.</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Takes effect after a restart of the program.</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Switch OpenCL on or off</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tool tips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Switch tool tips on or off</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Progress display</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>When the progress window appears</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression of project data: higher saves space and takes time</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Use every processor core for compression</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Storing undo points</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Save the undo points with the project</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Largest number of undo points</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Undo points are stored only while this much space stays free</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Calculate the preview at full resolution</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Calculate a small, fast preview</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview in megapixels</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>File format of pictures handed to other programs</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Save the handed-over file next to the source picture</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text before the file name</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text after the file name</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>When the file exists, date and time are added</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>This entry cannot be renamed</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Rename the entry</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Full path of an executable program</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Higher quality and sample rates make calculations take much longer.</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Calculation quality of the neighbourhood filters</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the filter kernel, from square to round</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Shape and size of the filter kernel</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>How densely the filters sample the picture</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Kind of smoothing</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Course of the exposure curve</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone-mapping options</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Number of tone-mapping passes</translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Derive the brightness weights from the picture</translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Derive the weights for every pixel</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Weights of red, green and blue for brightness</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Share of red in brightness</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Share of green in brightness</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Share of blue in brightness</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Colour circle</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>The colour circle as brightness with these weights</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>First display</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Safety questions</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Automatic undo points</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Picture preparation</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Saving pictures</translation>
    </message>
    <message>
        <source>Point of Interest</source>
        <translation>Point of interest</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Picture browser / batch processing</translation>
    </message>
    <message>
        <source>Der Programmpfad muss vollständig angegeben werden.</source>
        <translation>The program must be given with its full path.</translation>
    </message>
    <message>
        <source>Das Programm existiert nicht.</source>
        <translation>The program does not exist.</translation>
    </message>
    <message>
        <source>Der Pfad ist ein Ordner, kein Programm.</source>
        <translation>The path is a folder, not a program.</translation>
    </message>
    <message>
        <source>Die Datei ist nicht ausführbar.</source>
        <translation>The file is not executable.</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>This program itself cannot be an external program; the entry was cleared.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Caution: sampling level 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Caution: sampling level 6</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Rename export entry</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm color</source>
        <translation>&lt;h3&gt;Program&lt;/h3&gt;&lt;p&gt;Default folders, language and general settings.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Tool tips&lt;/b&gt; appear while the pointer rests on a control.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Compression&lt;/b&gt; makes projects smaller at the cost of time.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo&lt;/b&gt;: how many undo points stay and how much space must stay free.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Preview&lt;/b&gt;: size of the pictures worked on.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung color</source>
        <translation>&lt;h3&gt;Calculation&lt;/h3&gt;&lt;p&gt;Quality, filter shape, sample rate and the brightness weights.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;File formats&lt;/h3&gt;&lt;p&gt;Options for JPEG, TIFF and PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatics&lt;/h3&gt;&lt;p&gt;Safety questions, automatic undo points and what happens when loading and saving.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The new language takes effect after a restart of the program.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Switching the safety questions off is dangerous.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>filename</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>JPEG quality: smaller files to the left, better pictures to the right.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Writes optimised JPEG files: a little smaller, the same picture.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Writes progressive JPEG files, which a web browser shows coarse first and then sharper.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compression of saved TIFF files: none, PackBits, Deflate or LZW.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression of saved PNG files: none, fast, normal or strongest.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Writes interlaced PNG files.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>The picture shown first after loading.</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>A new project puts the analog and fractal grain back to their defaults.</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Asks before steps that discard work.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Shows the information dialogs.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Sets an undo point before the RAW development opens.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Sets an undo point before the HDR painter opens.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Sets an undo point before the sensor error correction opens.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Sets an undo point before the selective painting opens.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Sets an undo point before the colour module opens.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Shows the image preparation for pictures handed over at the start or by another program.</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Asks whether to recalculate at full size when a result computed in preview mode is saved.</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Shows the crop window before a result is saved.</translation>
    </message>
    <message>
        <source>Tooltip AutoPOIFullsize CheckBox</source>
        <translation>Switching the point of interest on also switches the full resolution on.</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>The image data browser starts in the folder used last.</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>The image data browser and the batch processing start with subfolders included.</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>The batch processing adds the file extension to the names it makes.</translation>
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
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing to print</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure series picture</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure series picture</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview pictures</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic pictures</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Which kind of frames do you want to stack?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Bias frames</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing the picture</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The series holds as many pictures as it can.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all pictures could be loaded.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded picture is too small.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded picture does not have the series' size.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Computing the HDR picture</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating the weight maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusing the exposure series</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creating the luminance map</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR computation finished</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Finding ghosts</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing the ghost areas</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Computing the exposure series optimisation</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Finding the exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation finished</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Re-exposing the master picture for now</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is re-exposed for now</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded borders</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring the master picture</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating the series preview</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Computing the rotation alignment</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Computing the shift alignment</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Computing the zoom alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Computing the detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Computing the micro-detail alignment</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>gained nothing from alignment</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>holds too little detail</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>holds an empty pointer</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht vollständig entwickelt werden.</source>
        <translation>The picture could not be developed completely.</translation>
    </message>
    <message>
        <source>Die Masken konnten nicht an die neue Geometrie angepasst werden.</source>
        <translation>The masks could not be fitted to the new geometry.</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the text</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
</context>
<context>
    <name>GUI::CFileListTexts</name>
    <message>
        <source>Laufwerk</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Verknüpfung</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop picture</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop exposure series</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Size of the crop in pixels of the full picture</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel</source>
        <translation>%1 x %2  pixels</translation>
    </message>
</context>
<context>
    <name>CMainWindowProjectHost</name>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Cannot overwrite project</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Sample projects cannot be overwritten.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Project files are not compatible.</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Project not saved. Save it?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Real-time calculation on/off</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>recalculate</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Display quality of the preview</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>fit to window</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide extra functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Crop exposure series</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>flip horizontally</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>flip vertically</translation>
    </message>
    <message>
        <source>um 90 Grad nach links drehen</source>
        <translation>rotate 90 degrees left</translation>
    </message>
    <message>
        <source>um 90 Grad nach rechts drehen</source>
        <translation>rotate 90 degrees right</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>CombinedRAWSelectiveStencil Title</source>
        <translation>RAW, local adjustments and corrections</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Box Tooltip</source>
        <translation>Opens the RAW adjust window, the local adjustments or the corrections of scratches and sensor dust</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil RAW Fenster Öffnen</source>
        <translation>Open RAW adjust window</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil RAW Fenster Öffnen Tooltip</source>
        <translation>Develops the RAW picture with live preview: white balance, exposure, lens corrections</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Lokale Anpassungen öffnen</source>
        <translation>Open local adjustments</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Lokale Anpassungen öffnen Tooltip</source>
        <translation>Paints masks and brushes onto parts of the result</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Korrekturfenster Öffnen Tooltip</source>
        <translation>Removes scratches and sensor dust with clone stamps</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>The RAW adjust window develops the loaded RAW picture again: white balance, exposure, colour and lens corrections, with a live preview. Apply hands the developed picture to the editing.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>The local adjustments paint masks, brushes and textures onto parts of the result, so that an effect works only where you paint it.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>The correction window removes scratches and sensor dust: each correction copies a clean part of the picture over a flaw.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Shows the picture with every blend mode to choose from</translation>
    </message>
    <message>
        <source>Export -&gt; Katalog</source>
        <translation>Export -&gt; Catalogue</translation>
    </message>
    <message>
        <source>Export -&gt; Bildeditor</source>
        <translation>Export -&gt; Image editor</translation>
    </message>
    <message>
        <source>Export -&gt; Bildeditor (kompakt)</source>
        <translation>Export -&gt; Image editor (compact)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Catalog</source>
        <translation>Finish and send the result back to the catalogue</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Editor</source>
        <translation>Finish and send the result back to the image editor</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Editor Lite</source>
        <translation>Finish and send the result back to the compact image editor</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Close the program without sending a result back</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>local adjustments</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Open local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Paint masks that limit effects to parts of the picture.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Apply the painted adjustments before the optimiser, film type and grain</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Opens the selective painter on the current result</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Local adjustments on/off</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget InfoText</source>
        <translation>In the post-processing window you build and edit the chain of image operators.</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>Real-time animation</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>Panorama mode</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Simple view to finish the editing</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Show every editing tool</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone mapping operators</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filters that can be added to the chain</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Search filters by name</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>selected filters</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The chain's filters in the order they are applied</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>global intensity</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Strength of every filter in the chain</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Calculate filters seamlessly across the edges for 360 degree panoramas</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radius display on/off</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Remove operator</translation>
    </message>
    <message>
        <source>Soll der Operator "%1" aus der Liste entfernt werden?</source>
        <translation>Remove the operator "%1" from the list?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Real-time playback</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Real-time playback runs only at preview resolution. Switch preview resolution on and play?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Paste all shapes from the clipboard?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Remove all shapes of this effect?</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Result to source</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Makes the current result the new source picture of the series and switches the effects, the optimiser, the painters and the film type off (an undo point is saved first)</translation>
    </message>
    <message>
        <source>Ergebnis übernehmen</source>
        <translation>Result to source</translation>
    </message>
    <message>
        <source>Das Ergebnis hat nicht die Größe der Bilder der Belichtungsreihe. Es wurde nicht übernommen.</source>
        <translation>The result does not have the size of the series' pictures. It was not taken over.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Die Favoritenliste konnte nicht gespeichert werden: %1</source>
        <translation>The favourites list could not be saved: %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Set search filter</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>The preset could not be saved: %1</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Enter a search filter for this preset.</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Import/export presets</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Click a preview to apply its preset</translation>
    </message>
    <message>
        <source>Die Voreinstellungen konnten nicht umsortiert werden: %1, %2</source>
        <translation>The presets could not be reordered: %1, %2</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Zeichnungen</source>
        <translation>Drawings</translation>
    </message>
    <message>
        <source>Fotostil</source>
        <translation>Photo style</translation>
    </message>
    <message>
        <source>Lichteffekt</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>Kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Renders every shown preset into an HTML gallery</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Compares every shown preset in the variant browser</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combines two presets into a new one</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Preset Import</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Imports preset files as user presets</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>More presets</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Preset Export</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Exports the selected preset to a file</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Shows only presets whose name or search tag contains this text</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Search tags of the presets</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Own search</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>All search tags</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already installed:</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht exportiert werden: %1</source>
        <translation>The preset could not be exported: %1</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht kopiert werden: %1</source>
        <translation>The preset could not be copied: %1</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Nicht importierte Presets:</source>
        <translation>Presets not imported:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>kein neuer Dateiname im Benutzerordner</source>
        <translation>no new file name in the user folder</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Empty selection</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are shown at the moment</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many pictures to compute</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Very many presets are shown for the browser. Do you really want to compute them all?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original picture</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Für die Galerie muss zuerst ein Bild geladen werden.</source>
        <translation>Load a picture before making a gallery.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Make the gallery at the preview size?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Cancel the calculation?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to stop making the gallery?</translation>
    </message>
    <message>
        <source>Die Galerie konnte nicht vollständig geschrieben werden:</source>
        <translation>The gallery could not be written completely:</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory is available.</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The picture file could not be loaded again</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The picture loaded again does not have the series' size</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising the dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Computing the white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Computing the noise reduction</translation>
    </message>
    <message>
        <source>Entrauschen fehlgeschlagen: das Bild wird ohne Entrauschen geladen.</source>
        <translation>The noise reduction failed: the picture is loaded without it.</translation>
    </message>
</context>
<context>
    <name>PPOptimiserPanel</name>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimal denoising</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Reduce noise automatically to suit the picture</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Strength of the automatic denoising</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimal tone</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Set the brightness automatically to suit the picture</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Brightness of the automatic tone optimisation</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Set the clarity automatically to suit the picture</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Strength of the automatic clarity</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimal vibrance</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Set the vibrance automatically to suit the picture</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Strength of the automatic vibrance</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Set the sharpness automatically to suit the picture</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Strength of the automatic sharpening</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation type: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Optimisation type: natural cool</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Optimisation type: natural warm</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation type: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation type: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation type: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation type: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation type: muted colours</translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Optimisation type: colourful</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation type: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation type: low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Optimisation type: low key colourful</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimisation assistant</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Compare variants of the optimisation</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Kind of automatic optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Delete the learned trends</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switch every optimisation on</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switch every optimisation off</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacity of the optimisation</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Delete all trends?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Should all trends be deleted?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Switch optimisations on?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>For a good comparison of the optimisation assistant's presets, the tone and clarity optimisations should be active. Do you want to activate them?</translation>
    </message>
</context>
<!-- operator catalogue, film types and texts behind translation helpers -->
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>0 h</source>
        <translation>0 h</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0 m</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>24 h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>360°</source>
        <translation>360°</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>50% grey</translation>
    </message>
    <message>
        <source>50m</source>
        <translation>50 m</translation>
    </message>
    <message>
        <source>999</source>
        <translation>999</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Abstract painting</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analogue grain</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation>Attraction</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Reduce artefacts</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Extent</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Baroque painting</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Set exposure</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Exposure fault</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Blue diffraction</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Green diffraction</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Red diffraction</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Reduce motion blur</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Picture glow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blue share</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Blend</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Arc minutes</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble tea</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Coloured pencil drawing</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 colours</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatic correction</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic style</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-red</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyan share</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Denoise (banding)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Denoise (iterative)</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Denoise (median)</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Denoise (min-max)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Denoise colour blotches</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Colour spacing</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Colour channel gamma</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Colour channel curves</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Colour channel curves (logarithmic)</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Colour channel blur</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mix colour channels</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour luminosity</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Colour edge enhancer</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue saturation exposure</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue blur</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mix in a colour</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Correct hue</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Adjust hues</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Expose hues</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Colour gradient</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluctuation</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Foil</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Photo reflector</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Blue gamma</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Green gamma</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Red gamma</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Yellow share</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Painting</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Glass pane</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Tone curve (logarithmic)</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Green-blue</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Green share</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness contrast gamma</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Brightness gradient</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Light red</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Denoise sky</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogram equalisation</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Straighten horizon</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intense glow</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Edge enhancer</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian glow</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian blur</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohesion</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Chalk drawing</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Circular blur</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Light bokeh</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust lights/shadows</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Tint lights/shadows</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Blue highlights</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Tint highlights</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Green highlights</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Red highlights</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Light frame</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Lens glow</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Light sharpness</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Light tuner</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Light drawing</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Line hardness</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Local contour</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Local contrast (mask)</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Air bubbles</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-green</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Masked luminance denoise (HD)</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Masked luminance sharpening (HD)</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Mask - details</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Mask - blue share</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Mask - green share</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Mask - red share</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Mask - hue</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Mask - tone curve</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Mask - highlights</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Mask - luminance</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Mask - min/max</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Mask - midtones</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Mask - flat areas</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Mask - shadows</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Mask - saturation</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>subject</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Shrink subject</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon glow</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Flat areas</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalise (RGB)</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Blend in original</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Adjust percentiles</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correct perspective</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Brush strokes</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Brush drawing</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarising filter</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonise</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterise</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Embossing</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Edge colour</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Edge light distribution</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Red-blue</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Red-green</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Red share</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Blue shadows</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Tint shadows</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Green shadows</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Red shadows</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Focus line</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Luminance sharpening (HD)</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Soap bubbles</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia toning</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inverted</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarise</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Water reflection</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Mirror left-right</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Mirror top-bottom</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Texture (fireworks)</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Texture (glow)</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Texture (linen)</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Texture (metals)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Texture (paper)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Texture (puzzle)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Texture (cracks)</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Texture (spot)</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Texture (fabrics)</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Texture (waves)</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Under water</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling glare</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquify</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violet share</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wax picture</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Water depth</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave distortion</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Soft relief</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wave reflection</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Zarod Contrast</source>
        <translation>Zarod contrast</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Brighten centre</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repel</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attract</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black/white point</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Automatic local white balance</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>outside</translation>
    </message>
    <message>
        <source>blass</source>
        <translation>pale</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correct chromatic aberrations</translation>
    </message>
    <message>
        <source>dick</source>
        <translation>thick</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>dünn</source>
        <translation>thin</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>angular</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloured</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Directional blur</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>Weighted colour channels</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Weighted black/white point</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Grey ink</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Horizontal amplitude</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Horizontal frequency</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>Horizontal blur</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <source>idx10</source>
        <translation>idx10</translation>
    </message>
    <message>
        <source>idx18</source>
        <translation>idx18</translation>
    </message>
    <message>
        <source>idx24</source>
        <translation>idx24</translation>
    </message>
    <message>
        <source>idx32</source>
        <translation>idx32</translation>
    </message>
    <message>
        <source>idx4</source>
        <translation>idx4</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>idx7</translation>
    </message>
    <message>
        <source>idx8</source>
        <translation>idx8</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>inside</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Edge-preserving blur</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Artistic edge enhancer</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>glowing</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>turn left</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Manual RGB point</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Manual black/white point</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Manual white balance</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>matt</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>more</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>turn right</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip AddFrame Zentrum</source>
        <translation>Centre: The centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip AddFrame Zoom</source>
        <translation>Zoom: Enlarges the result to hide empty edges.</translation>
    </message>
    <message>
        <source>tooltip AddGrain Glaettung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip AddGrain Koernung</source>
        <translation>Grain: How strong the grain is.</translation>
    </message>
    <message>
        <source>tooltip AddGrain Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip AddReflector Farbe</source>
        <translation>Colour: The colour used by the effect.</translation>
    </message>
    <message>
        <source>tooltip AddReflector Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Belichtung</source>
        <translation>Exposure: Makes the affected tones brighter or darker.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Toleranz</source>
        <translation>Tolerance: How far a colour may differ from the chosen hue and still be included.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Dichte</source>
        <translation>Density: How densely the elements are spread.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Emitter</source>
        <translation>Emitter: Size of the area the bubbles rise from.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip Airbag Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip Airbag Verzerrung</source>
        <translation>Distortion: How strongly the picture bulges.</translation>
    </message>
    <message>
        <source>tooltip Airbag Zoom</source>
        <translation>Zoom: Enlarges the result to hide empty edges.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Groesse</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain ISO</source>
        <translation>ISO: Film speed: higher values give coarser, stronger grain.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Zufall</source>
        <translation>Randomness: Changes the random pattern.</translation>
    </message>
    <message>
        <source>tooltip ArtworkEnhance Detail</source>
        <translation>Detail: How much fine detail is brought out.</translation>
    </message>
    <message>
        <source>tooltip ArtworkEnhance Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Cyan</source>
        <translation>Cyan: Setting for the cyan tones.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Gelb</source>
        <translation>Yellow: Setting for the yellow tones.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Magenta</source>
        <translation>Magenta: Setting for the magenta tones.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Schwarz</source>
        <translation>Black: Setting for the black tones.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Weiß</source>
        <translation>White: Setting for the white tones.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Lichter blau</source>
        <translation>Blue highlights: Blue level of the bright tones.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Lichter grün</source>
        <translation>Green highlights: Green level of the bright tones.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Lichter rot</source>
        <translation>Red highlights: Red level of the bright tones.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Schatten blau</source>
        <translation>Blue shadows: Blue level of the dark tones.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Schatten grün</source>
        <translation>Green shadows: Green level of the dark tones.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Schatten rot</source>
        <translation>Red shadows: Red level of the dark tones.</translation>
    </message>
    <message>
        <source>tooltip BalanceShadowLight Lichter</source>
        <translation>Highlights: Setting for the bright tones.</translation>
    </message>
    <message>
        <source>tooltip BalanceShadowLight Schatten</source>
        <translation>Shadows: Setting for the dark tones.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Gamma Korrektur</source>
        <translation>Gamma correction: Brightens or darkens the midtones.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Helligkeit</source>
        <translation>Brightness: Makes the picture brighter or darker.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Kontrast</source>
        <translation>Contrast: Raises or lowers the contrast.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip BlackWhite Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip BlackWhite Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip BlackWhite Weißpunkt</source>
        <translation>White point: The tone that becomes white.</translation>
    </message>
    <message>
        <source>tooltip BleachBypass Entfärbung</source>
        <translation>Desaturation: How much colour is taken out.</translation>
    </message>
    <message>
        <source>tooltip BleachBypass Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip BleachBypass Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Leuchten</source>
        <translation>Glow: How brightly the effect glows.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Präzision</source>
        <translation>Precision: How exactly the light points are found.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Unschärfe</source>
        <translation>Blur: How soft the structure is.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Winkel</source>
        <translation>Angle: The angle of the effect.</translation>
    </message>
    <message>
        <source>tooltip Border Breite</source>
        <translation>Width: Width of the affected band.</translation>
    </message>
    <message>
        <source>tooltip Border Randfarbe</source>
        <translation>Edge colour: The colour of the edges.</translation>
    </message>
    <message>
        <source>tooltip Border Rundung</source>
        <translation>Rounding: How round the corners of the frame are.</translation>
    </message>
    <message>
        <source>tooltip Bubble Lichtquelle</source>
        <translation>Light source: Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip Bubble Raster</source>
        <translation>Grid: Size of the grid.</translation>
    </message>
    <message>
        <source>tooltip Bubble Struktur</source>
        <translation>Structure: Which structure is used.</translation>
    </message>
    <message>
        <source>tooltip C64 Raster</source>
        <translation>Grid: Size of the grid.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Aspekt</source>
        <translation>Aspect: Shape of the lit area, from a circle to the picture's proportions.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Mitte</source>
        <translation>Centre: Brightness in the middle of the lit area.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Ränder</source>
        <translation>Edges: Brightness at the edges of the picture.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Bleichen</source>
        <translation>Bleach: How much the paper shows through.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Blenden</source>
        <translation>Blend: How much of the original picture is blended back in.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Details</source>
        <translation>Details: How much fine detail is kept or brought out.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Feinheit</source>
        <translation>Fineness: How fine the structure is.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Blauanteil</source>
        <translation>Blue share: How much the blue channel contributes.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Grünanteil</source>
        <translation>Green share: How much the green channel contributes.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Rotanteil</source>
        <translation>Red share: How much the red channel contributes.</translation>
    </message>
    <message>
        <source>tooltip ChromaticAberration Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip ChromaticAberration Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Beugung Blau</source>
        <translation>Blue diffraction: Scales the blue channel to line it up with the others.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Beugung Grün</source>
        <translation>Green diffraction: Scales the green channel to line it up with the others.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Beugung Rot</source>
        <translation>Red diffraction: Scales the red channel to line it up with the others.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Zentrum</source>
        <translation>Centre: The centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Zoom</source>
        <translation>Zoom: Enlarges the result to hide empty edges.</translation>
    </message>
    <message>
        <source>tooltip ColorBalance Cyan-Rot</source>
        <translation>Cyan-red: Shifts the colours between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip ColorBalance Gelb-Blau</source>
        <translation>Yellow-blue: Shifts the colours between yellow and blue.</translation>
    </message>
    <message>
        <source>tooltip ColorBalance Magenta-Grün</source>
        <translation>Magenta-green: Shifts the colours between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip ColorClouds Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip ColorClouds Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip ColorClouds Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip ColorContrast Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip ColorContrast Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip ColorContrast Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Makrodetail</source>
        <translation>Macro detail: Strengthens the large structures.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Mikrodetail</source>
        <translation>Micro detail: Strengthens the finest structures.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip ColorExchange Grün-Blau</source>
        <translation>Green-blue: Exchanges the green and blue channels.</translation>
    </message>
    <message>
        <source>tooltip ColorExchange Rot-Blau</source>
        <translation>Red-blue: Exchanges the red and blue channels.</translation>
    </message>
    <message>
        <source>tooltip ColorExchange Rot-Grün</source>
        <translation>Red-green: Exchanges the red and green channels.</translation>
    </message>
    <message>
        <source>tooltip ColorFilter Entfaerbung</source>
        <translation>Desaturation: How much colour is taken out.</translation>
    </message>
    <message>
        <source>tooltip ColorFilter Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip ColorFilter Intensitaet</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip ColorGradation Blau</source>
        <translation>Blue: Setting for the blue part of the picture.</translation>
    </message>
    <message>
        <source>tooltip ColorGradation Grün</source>
        <translation>Green: Setting for the green part of the picture.</translation>
    </message>
    <message>
        <source>tooltip ColorGradation Rot</source>
        <translation>Red: Setting for the red part of the picture.</translation>
    </message>
    <message>
        <source>tooltip ColorIntensity Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip ColorIntensity Staerke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip ColorLightShadow Lichter färben</source>
        <translation>Tint highlights: How strongly the bright tones are coloured.</translation>
    </message>
    <message>
        <source>tooltip ColorLightShadow Schatten färben</source>
        <translation>Tint shadows: How strongly the dark tones are coloured.</translation>
    </message>
    <message>
        <source>tooltip ColorMix Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip ColorMix Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Gelb</source>
        <translation>Yellow: Setting for the yellow tones.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Grün</source>
        <translation>Green: Setting for the green part of the picture.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Himmelblau</source>
        <translation>Sky blue: Setting for the sky-blue tones.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Königsblau</source>
        <translation>Royal blue: Setting for the deep blue tones.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Lila</source>
        <translation>Purple: Setting for the purple tones.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Magenta</source>
        <translation>Magenta: Setting for the magenta tones.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Orange</source>
        <translation>Orange: Setting for the orange tones.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Rot</source>
        <translation>Red: Setting for the red part of the picture.</translation>
    </message>
    <message>
        <source>tooltip ColorPencilPaint Linienhärte</source>
        <translation>Line hardness: How hard and dark the lines are drawn.</translation>
    </message>
    <message>
        <source>tooltip ColorPencilPaint Linienstärke</source>
        <translation>Line width: How thick the lines are.</translation>
    </message>
    <message>
        <source>tooltip ColorPencilPaint Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip ColorSmooth Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip ColorSmooth Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip ColorSmooth Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip ColorSolarize Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip ColorTemperature Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip ColorTemperature Temperatur</source>
        <translation>Temperature: Makes the colours warmer or cooler.</translation>
    </message>
    <message>
        <source>tooltip ColorTint Bleichung</source>
        <translation>Bleaching: How strongly the colours are bleached towards grey.</translation>
    </message>
    <message>
        <source>tooltip ColorTint Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip ColorVibrance Dynamik</source>
        <translation>Vibrance: Strengthens weak colours more than strong ones.</translation>
    </message>
    <message>
        <source>tooltip ColorVibrance Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Abstufungen</source>
        <translation>Levels: How many tone levels remain.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Farbe</source>
        <translation>Colour: The colour used by the effect.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Linienstärke</source>
        <translation>Line width: How thick the lines are.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Solarisierung</source>
        <translation>Solarisation: How strongly the tones are solarised.</translation>
    </message>
    <message>
        <source>tooltip Cubify Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip Cubify Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Cubify Rand</source>
        <translation>Edge: Width of the edge around each element.</translation>
    </message>
    <message>
        <source>tooltip Cubify Transparenz</source>
        <translation>Transparency: How much of the picture shows through.</translation>
    </message>
    <message>
        <source>tooltip Daytime Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Daytime Uhrzeit</source>
        <translation>Time: The time of day whose light the picture takes.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseAverage Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseAverage Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseBanding Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseBanding Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseBanding Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Iterationen</source>
        <translation>Iterations: How often the step is repeated.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMedian Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMedian Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMinMax Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMinMax Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip Dilate Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Dilate Qualität</source>
        <translation>Quality: Higher quality takes longer to compute.</translation>
    </message>
    <message>
        <source>tooltip Dilate Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip DirBlur Leuchten</source>
        <translation>Glow: How brightly the effect glows.</translation>
    </message>
    <message>
        <source>tooltip DirBlur Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip DirBlur Richtung</source>
        <translation>Direction: The direction of the effect.</translation>
    </message>
    <message>
        <source>tooltip DirSharpen Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip DirSharpen Richtung</source>
        <translation>Direction: The direction of the effect.</translation>
    </message>
    <message>
        <source>tooltip DirSharpen Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip Dissolve Glättung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip Dissolve Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip Dissolve Zufall</source>
        <translation>Randomness: Changes the random pattern.</translation>
    </message>
    <message>
        <source>tooltip DitherFS Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip DynamicLuminance Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip DynamicLuminance Kompression</source>
        <translation>Compression: How strongly the brightness range is compressed.</translation>
    </message>
    <message>
        <source>tooltip Enhance Makrodetail</source>
        <translation>Macro detail: Strengthens the large structures.</translation>
    </message>
    <message>
        <source>tooltip Enhance Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Enhance Mikrodetail</source>
        <translation>Micro detail: Strengthens the finest structures.</translation>
    </message>
    <message>
        <source>tooltip Enhance Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip Erode Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Erode Qualität</source>
        <translation>Quality: Higher quality takes longer to compute.</translation>
    </message>
    <message>
        <source>tooltip Erode Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip ExposureValue Belichtung</source>
        <translation>Exposure: Makes the affected tones brighter or darker.</translation>
    </message>
    <message>
        <source>tooltip ExposureValue Justieren</source>
        <translation>Adjust: Fine adjustment of the exposure.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Aura</source>
        <translation>Aura: Strength of the soft halo around the light.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Winkel</source>
        <translation>Angle: The angle of the effect.</translation>
    </message>
    <message>
        <source>tooltip FluidKirlian Glättung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip FluidKirlian Kohäsion</source>
        <translation>Cohesion: How closely the streaks stay together.</translation>
    </message>
    <message>
        <source>tooltip FluidKirlian Länge</source>
        <translation>Length: How long the streaks or lines are.</translation>
    </message>
    <message>
        <source>tooltip Focus Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip Focus Weichzeichnung</source>
        <translation>Blur: How strongly the areas out of focus are blurred.</translation>
    </message>
    <message>
        <source>tooltip Focus Zentrum</source>
        <translation>Centre: The centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain ISO</source>
        <translation>ISO: Film speed: higher values give coarser, stronger grain.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain Iterationen</source>
        <translation>Iterations: How often the step is repeated.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain Zufall</source>
        <translation>Randomness: Changes the random pattern.</translation>
    </message>
    <message>
        <source>tooltip GammaColor Gamma Blauanteil</source>
        <translation>Blue gamma: Brightens or darkens the midtones of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip GammaColor Gamma Grünanteil</source>
        <translation>Green gamma: Brightens or darkens the midtones of the green channel.</translation>
    </message>
    <message>
        <source>tooltip GammaColor Gamma Rotanteil</source>
        <translation>Red gamma: Brightens or darkens the midtones of the red channel.</translation>
    </message>
    <message>
        <source>tooltip GaussAura Abdunkeln</source>
        <translation>Darken: How much the picture around the glow is darkened.</translation>
    </message>
    <message>
        <source>tooltip GaussAura Intensitaet</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip GaussAura Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip GaussSmooth Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip Geometry Picker</source>
        <translation>Shapes the operator is limited to.</translation>
    </message>
    <message>
        <source>tooltip GlasStruct Brechung</source>
        <translation>Refraction: How strongly the light is bent.</translation>
    </message>
    <message>
        <source>tooltip GlasStruct Lichtquelle</source>
        <translation>Light source: Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip GlasStruct Struktur</source>
        <translation>Structure: Which structure is used.</translation>
    </message>
    <message>
        <source>tooltip GradationLagrange Gradationskurve</source>
        <translation>Tone curve: The curve that maps the input tones to the output tones.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Blauanteil</source>
        <translation>Blue share: How much the blue channel contributes.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Cyananteil</source>
        <translation>Cyan share: How bright the cyan tones become in grey.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Gelbanteil</source>
        <translation>Yellow share: How bright the yellow tones become in grey.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Grünanteil</source>
        <translation>Green share: How much the green channel contributes.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Rotanteil</source>
        <translation>Red share: How much the red channel contributes.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Violettanteil</source>
        <translation>Violet share: How bright the violet tones become in grey.</translation>
    </message>
    <message>
        <source>tooltip HDLumSharpen Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip HDLumSharpen Qualität</source>
        <translation>Quality: Higher quality takes longer to compute.</translation>
    </message>
    <message>
        <source>tooltip HDLumSharpen Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip HSL Belichtung</source>
        <translation>Exposure: Makes the affected tones brighter or darker.</translation>
    </message>
    <message>
        <source>tooltip HSL Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip HSL Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip HSL Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip Halftone Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip Halftone Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip Halftone Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip Hatching Dichte</source>
        <translation>Density: How densely the elements are spread.</translation>
    </message>
    <message>
        <source>tooltip Hatching Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip Hatching Länge</source>
        <translation>Length: How long the streaks or lines are.</translation>
    </message>
    <message>
        <source>tooltip Hatching Richtung</source>
        <translation>Direction: The direction of the effect.</translation>
    </message>
    <message>
        <source>tooltip HighlightRecover Glättung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip HighlightRecover Kontrast</source>
        <translation>Contrast: Raises or lowers the contrast.</translation>
    </message>
    <message>
        <source>tooltip HighlightRecover Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip HistogramEqualize Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip HorBlur Leuchten</source>
        <translation>Glow: How brightly the effect glows.</translation>
    </message>
    <message>
        <source>tooltip HorBlur Länge</source>
        <translation>Length: How long the streaks or lines are.</translation>
    </message>
    <message>
        <source>tooltip HorBlur Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Richtung</source>
        <translation>Direction: The direction of the effect.</translation>
    </message>
    <message>
        <source>tooltip Horizon Bogenminuten</source>
        <translation>Arc minutes: Angle by which the picture is turned to level the horizon.</translation>
    </message>
    <message>
        <source>tooltip Horizon Zentrum</source>
        <translation>Centre: The centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip Horizon Zoom</source>
        <translation>Zoom: Enlarges the result to hide empty edges.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Blau</source>
        <translation>Blue: Setting for the blue part of the picture.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Cyan</source>
        <translation>Cyan: Setting for the cyan tones.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Gelb</source>
        <translation>Yellow: Setting for the yellow tones.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Grün</source>
        <translation>Green: Setting for the green part of the picture.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Rot</source>
        <translation>Red: Setting for the red part of the picture.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Violett</source>
        <translation>Violet: Setting for the violet tones.</translation>
    </message>
    <message>
        <source>tooltip HueShift Blau</source>
        <translation>Blue: Setting for the blue part of the picture.</translation>
    </message>
    <message>
        <source>tooltip HueShift Cyan</source>
        <translation>Cyan: Setting for the cyan tones.</translation>
    </message>
    <message>
        <source>tooltip HueShift Gelb</source>
        <translation>Yellow: Setting for the yellow tones.</translation>
    </message>
    <message>
        <source>tooltip HueShift Grün</source>
        <translation>Green: Setting for the green part of the picture.</translation>
    </message>
    <message>
        <source>tooltip HueShift Rot</source>
        <translation>Red: Setting for the red part of the picture.</translation>
    </message>
    <message>
        <source>tooltip HueShift Violett</source>
        <translation>Violet: Setting for the violet tones.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Temperatur</source>
        <translation>Temperature: Makes the colours warmer or cooler.</translation>
    </message>
    <message>
        <source>tooltip ImageSmooth Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip ImageSmooth Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip ImageSmooth Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip InvSinCity Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip InvSinCity Gradationskurve</source>
        <translation>Tone curve: The curve that maps the input tones to the output tones.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Ecken</source>
        <translation>Corners: Number of corners of the shapes.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Kontrast</source>
        <translation>Contrast: Raises or lowers the contrast.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Twist</source>
        <translation>Twist: How strongly the picture is twisted.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Zentrum</source>
        <translation>Centre: The centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Zoom</source>
        <translation>Zoom: Enlarges the result to hide empty edges.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Basis</source>
        <translation>Base: Brightness of the glow's base layer.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Glättung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Kohäsion</source>
        <translation>Cohesion: How closely the streaks stay together.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Leuchten</source>
        <translation>Glow: How brightly the effect glows.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Länge</source>
        <translation>Length: How long the streaks or lines are.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Original</source>
        <translation>Original: How much of the original picture shows.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Unruhe</source>
        <translation>Turbulence: How restless the glow flickers.</translation>
    </message>
    <message>
        <source>tooltip LayerMode ComboBox</source>
        <translation>How the operator's result is combined with the picture below it; the number beside it is its opacity.</translation>
    </message>
    <message>
        <source>tooltip LensCorrection Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip LensCorrection Staerke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Form</source>
        <translation>Shape: Shape of the light reflections.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Lichtquelle</source>
        <translation>Light source: Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Strahlen</source>
        <translation>Rays: Number and strength of the rays.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Form</source>
        <translation>Shape: Shape of the light reflections.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Lichtquelle</source>
        <translation>Light source: Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Strahlen</source>
        <translation>Rays: Number and strength of the rays.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Aura</source>
        <translation>Aura: Strength of the soft halo around the light.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Winkel</source>
        <translation>Angle: The angle of the effect.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Blenden</source>
        <translation>Blend: How much of the original picture is blended back in.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Glätten</source>
        <translation>Smooth: How much the result is smoothed.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Kontrast</source>
        <translation>Contrast: Raises or lowers the contrast.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Lichter abschneiden</source>
        <translation>Clip highlights: Share of the brightest tones that is set to white.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Lichter anpassen</source>
        <translation>Adjust highlights: Darkens bright areas to bring back their detail.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Schatten abschneiden</source>
        <translation>Clip shadows: Share of the darkest tones that is set to black.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Schatten anpassen</source>
        <translation>Adjust shadows: Brightens dark areas to bring back their detail.</translation>
    </message>
    <message>
        <source>tooltip LightTuner Lichtschärfe</source>
        <translation>Light sharpness: How sharply the lighting falls off.</translation>
    </message>
    <message>
        <source>tooltip LightTuner Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip LightTuner Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip LocalContour Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip LocalContour Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip LocalContour Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip LocalContrast Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip LocalContrast Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip LocalContrast Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip LocalWhitebalance Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip LocalWhitebalance Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip LogColorGradation Blau</source>
        <translation>Blue: Setting for the blue part of the picture.</translation>
    </message>
    <message>
        <source>tooltip LogColorGradation Grün</source>
        <translation>Green: Setting for the green part of the picture.</translation>
    </message>
    <message>
        <source>tooltip LogColorGradation Rot</source>
        <translation>Red: Setting for the red part of the picture.</translation>
    </message>
    <message>
        <source>tooltip LogGradationLagrange Gradationskurve</source>
        <translation>Tone curve: The curve that maps the input tones to the output tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Shrinks the subject within the picture and leaves a border around it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Adds film grain for an analogue look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Fills the picture with coloured light, like a reflector on a shoot.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Changes hue, saturation and brightness of one chosen colour only.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Makes air bubbles rise through the picture, as under water.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bulges the picture outwards around a point, like an inflated cushion.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Adds the grain of real films, by film type and speed.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Strengthens edges boldly for a graphic, painted look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Corrects the colour of the white and black tones separately in cyan, magenta and yellow.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Stretches the tones of each colour channel on its own and so removes colour casts in shadows and highlights.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Stretches the tones so that shadows get deeper and highlights brighter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>The basic tools: brightness, contrast and gamma in one operator.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Turns the picture into a contrasty black and white that adapts to each pixel's surroundings.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>The look of a skipped bleach bath: desaturated, contrasty and silvery.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Turns points of light into soft bokeh discs as with a wide-open aperture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Puts a frame with round or square corners around the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Shows the picture through a grid of glossy spheres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Shows the picture in the colour palette of old home computers.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Brightens the centre and darkens the edges, like a spotlight on the subject.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Makes the picture look drawn in chalk on paper.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Blurs red, green and blue by different amounts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Removes coloured fringes along contrasty edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Corrects colour fringes towards the edges by scaling the colour channels slightly differently.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Shifts the colours between cyan and red, magenta and green, yellow and blue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Removes blotchy colour noise from even areas without changing the brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Strengthens the contrast between neighbouring colours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Strengthens the edges between colours so that coloured areas stand apart more clearly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mixes or swaps the colour channels for unusual colour moods.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Works like a colour filter in front of the lens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Shapes red, green and blue with a tone curve each.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Makes the colours shine more strongly or tones them down.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Tints highlights and shadows separately, as in split toning.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mixes a hue into the whole picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Sets the saturation of eight colour ranges one by one.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Makes the picture look drawn with coloured pencils.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Smooths the colours of a chosen hue and leaves the others sharp.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Partly inverts the bright tones, as in darkroom solarisation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Makes the picture warmer or cooler, like a different white balance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Bleaches the colours towards grey for a muted look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Makes pale colours stronger without overdoing colours that are already strong or skin tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Turns the picture into a comic with bold lines and flat colours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Builds the picture out of three-dimensional cubes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Gives the picture the light of a chosen time of day, from morning into the night.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Softens noise by averaging neighbouring pixels; edges are largely kept.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Smooths stripes and steps in gradients such as the sky.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Denoises in several gentle passes; more passes give a smoother picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Removes single stray pixels and salt-and-pepper noise.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Tames noise peaks by pulling each pixel back into the range of its neighbours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Makes bright details grow and dark areas shrink.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Blurs the picture in one direction, as with movement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Sharpens along one direction and so lessens slight motion blur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissolves the picture into scattered pixels, like a grainy cross-fade.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Spreads fine noise so that smooth gradients show no steps once saved in 8 bits.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Evens out strong brightness differences so that shadows and highlights keep their detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Strengthens edges and textures, coarse and fine, for a crisp picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Makes bright details shrink and dark areas grow.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Makes the whole picture brighter or darker, like a different exposure in the camera.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Imitates the light leaks and faulty exposures of old cameras.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Liquefies the picture into flowing streaks.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Keeps one area sharp and blurs the rest, for a shallow depth of field.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Adds natural-looking fractal film grain.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Brightens or darkens the midtones of each colour channel on its own.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Lays a soft, glowing aura around bright parts of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Blurs the whole picture evenly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Shows the picture as if seen through a textured pane of glass.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Shapes the tones with a freely adjustable tone curve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Converts the picture to greyscale; each colour decides how bright it becomes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Sharpens only the brightness, finely and without colour fringes at the edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Changes hue, saturation and brightness of the whole picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Breaks the picture up into a dot screen as in newspaper print.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Redraws the picture with hatching lines, like an etching.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Brings detail back into nearly blown highlights.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Spreads the tones evenly over the tonal range and so lifts flat pictures.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Blurs the picture horizontally, as in a camera pan.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Mirrors one half of the picture onto the other, left and right.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Turns the picture by a few degrees so that a tilted horizon becomes level.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Brightens or darkens red, yellow, green, cyan, blue and violet one by one.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Shifts the hues of red, yellow, green, cyan, blue and violet one by one.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Makes the bright areas bloom softly, for a dreamy mood.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Smooths areas while keeping edges sharp, for example for smooth skin.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Takes the colour out of one chosen hue only and leaves all others in colour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Mirrors the picture several times as in a kaleidoscope.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Makes the outlines glow in coloured streaks, like a Kirlian photograph.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrects the barrel or pincushion distortion of the lens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Adds the reflections of a shot against the light into the lens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Adds a glowing light with rays.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Puts a glowing frame of light around the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Draws the outlines with glowing lines, like light painting.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Brightens shadows and darkens highlights so that both show detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Relights the picture as if light fell on its textures from a chosen direction.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Emphasises the outlines of shapes and areas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Strengthens contrast on a small scale so that textures look more three-dimensional.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Evens out colour casts locally, for example in mixed sun and lamp light.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Like the colour channel curves, but logarithmic, for finer control in the shadows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Like the tone curve, but logarithmic, for finer control in the shadows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Pulls the picture towards a point or pushes it away.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Sets for each colour channel which tone becomes dark and which becomes bright.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Limits the following operators to areas with much blue, such as sky and water.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Limits the following operators to areas with much green, such as foliage and meadows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Limits the following operators to areas with much red.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Limits the following operators to areas of a chosen hue, such as the sky or skin tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Removes brightness noise thoroughly, but only in the areas its mask selects.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Limits the following operators to detailed areas such as edges and textures.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Limits the following operators to the tones a curve selects.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Sharpens the brightness finely and without colour fringes, only in the areas its mask selects.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Limits the following operators to the bright parts of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Strengthens the local contrast only where its mask allows it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Limits the following operators to areas of a chosen brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Limits the following operators to the midtones and spares highlights and shadows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Limits the following operators to the tones between a black and a white point.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Limits the following operators to smooth areas without detail, such as sky or skin.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Clears the mask of the mask operators before it, so the operators after it work on the whole picture again.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Limits the following operators to strongly or weakly coloured areas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Limits the following operators to the dark parts of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverts the colours and turns the picture into a negative.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Makes the edges glow like neon tubes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Makes the picture look like a baroque oil painting with thick paint.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Shifts the picture horizontally and vertically; what falls off one side appears on the other.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Makes the picture look like an oil painting.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blends the unprocessed picture back in and so softens the operators before it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Draws an intricate ornament of lines over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Repaints the picture with visible brush strokes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Repaints the picture with soft brush strokes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Makes the picture look drawn in pencil.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Straightens converging lines, for example of buildings shot from below.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Covers the picture with glossy foil.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Repaints the picture abstractly with coarse dabs of the brush.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Works like a polarising filter: richer colours, a darker sky, fewer reflections.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Breaks the picture up into coloured polygons like a mosaic.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Shows the picture several times in loud colours, like a pop-art print.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Reduces the tone levels to flat areas of colour, as on a poster.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Recolours the picture in shrill, psychedelic colours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Blurs the picture in circles around the centre, as if it were spinning.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Makes it rain in the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Removes the red eyes a flash has left.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Takes haze and fog out of the picture and gives it back contrast and colour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Reflects the picture at a water line, with a rippled surface.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Softens the blocks and fringes left by strong JPEG compression.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotates the picture by any angle, with an optional twist towards the centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tones the picture in warm brown like an old photograph.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Sharpens the picture so that details and edges stand out more clearly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Black and white with one strong colour kept, as in a film-noir comic.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Smooths the noise in the sky without softening the rest of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Makes it snow in the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Makes shimmering soap bubbles float through the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Softly brightens or darkens the edges of the picture, each side on its own.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Softly strengthens or lowers the contrast of large areas, without hard edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Brings out medium-sized details softly, without oversharpening edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Blurs the picture with soft, glowing streaks.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Makes the picture glow intensely, with soft, strong contrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Embosses the picture as a soft relief and tones it in one colour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Embosses a fabric texture into the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Covers the picture with cracks, like old paint or dry earth.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Lights up fireworks over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Lays glowing light textures over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Makes the picture look painted on linen canvas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Embosses a metal texture into the picture, lit by a light source.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Makes the picture look printed on textured paper.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Cuts the picture into puzzle pieces, to the eye.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Places a textured spot of light in the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Embosses a wave texture into the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Lays a colour gradient over the picture, like a coloured graduated filter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Lays fog over the picture, denser towards one side.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Brightens or darkens the picture from one side, like a graduated filter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Keeps a band sharp and blurs the rest: the scene looks like a miniature.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Swirls the picture around a centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Makes the picture look as if it was taken under water.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Lays a gentle veil of light over the picture, like stray light in the lens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Blurs the picture vertically.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Mirrors one half of the picture onto the other, top and bottom.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Darkens or brightens the edges of the picture and so draws the eye to the subject.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Streaks the picture outwards from a centre, like a jump into hyperspace.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Distorts the picture in waves.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Makes the picture look like a glossy wax picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Stretches the tones between black and white, weighted by how they are spread in the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Stretches the tones of each colour channel, weighted by how they are spread in the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Removes a colour cast: choose a colour that should be neutral grey.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Gives the picture the colours of a season, from fresh spring to cold winter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Sets the black and white points by itself so that the picture uses the whole tonal range.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Sets which tone becomes black and which becomes white.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Sets shadows, midtones and highlights by shares of the histogram.</translation>
    </message>
    <message>
        <source>tooltip Magnet Groesse</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip Magnet Staerke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip Magnet Zentrum</source>
        <translation>Centre: The centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip Magnet Zoom</source>
        <translation>Zoom: Enlarges the result to hide empty edges.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Dunkelblau</source>
        <translation>Dark blue: Blue level of the darkest tones.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Dunkelgrün</source>
        <translation>Dark green: Green level of the darkest tones.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Dunkelrot</source>
        <translation>Dark red: Red level of the darkest tones.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Hellblau</source>
        <translation>Light blue: Blue level of the brightest tones.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Hellgrün</source>
        <translation>Light green: Green level of the brightest tones.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Hellrot</source>
        <translation>Light red: Red level of the brightest tones.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Toleranz</source>
        <translation>Tolerance: How far a colour may differ from the chosen hue and still be included.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Details</source>
        <translation>Details: How much fine detail is kept or brought out.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Qualität</source>
        <translation>Quality: Higher quality takes longer to compute.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Details</source>
        <translation>Details: How much fine detail is kept or brought out.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Luminanz</source>
        <translation>Luminance: The brightness the mask selects.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Details</source>
        <translation>Details: How much fine detail is kept or brought out.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Qualität</source>
        <translation>Quality: Higher quality takes longer to compute.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Lichter</source>
        <translation>Highlights: Setting for the bright tones.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Details</source>
        <translation>Details: How much fine detail is kept or brought out.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Luminanz</source>
        <translation>Luminance: The brightness the mask selects.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Mitteltöne</source>
        <translation>Midtones: Setting for the middle tones.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Schwarzpunkt</source>
        <translation>Black point: The tone that becomes black.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Weißpunkt</source>
        <translation>White point: The tone that becomes white.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail NonDetails</source>
        <translation>Flat areas: How strongly areas without detail are selected.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Luminanz addieren</source>
        <translation>Add luminance: Adds the brightness of the picture to the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Maske anzeigen</source>
        <translation>Show mask: Shows the mask over the picture while you set it.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Maske glätten</source>
        <translation>Smooth mask: Softens the edges of the mask.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Maske invertieren</source>
        <translation>Invert mask: Swaps the selected and the unselected parts.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Schatten</source>
        <translation>Shadows: Setting for the dark tones.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Abdunkeln</source>
        <translation>Darken: How much the picture around the glow is darkened.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Staerke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Weichheit</source>
        <translation>Softness: How softly the effect fades out.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Lichtquelle</source>
        <translation>Light source: Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Pinsel</source>
        <translation>Brush: Size of the brush.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Relief</source>
        <translation>Relief: How strongly the relief stands out.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip Offset Horizontal</source>
        <translation>Horizontal: The horizontal setting.</translation>
    </message>
    <message>
        <source>tooltip Offset Vertikal</source>
        <translation>Vertical: The vertical setting.</translation>
    </message>
    <message>
        <source>tooltip Oilpaint Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip OriginalBlend Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip OriginalBlend Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Ornament Anziehung</source>
        <translation>Attraction: How strongly the lines are drawn towards the centre.</translation>
    </message>
    <message>
        <source>tooltip Ornament Ausdehnung</source>
        <translation>Extent: How far the ornament spreads over the picture.</translation>
    </message>
    <message>
        <source>tooltip Ornament Farbe</source>
        <translation>Colour: The colour used by the effect.</translation>
    </message>
    <message>
        <source>tooltip Ornament Fluktuation</source>
        <translation>Fluctuation: How irregular the lines run.</translation>
    </message>
    <message>
        <source>tooltip Ornament Länge</source>
        <translation>Length: How long the streaks or lines are.</translation>
    </message>
    <message>
        <source>tooltip Ornament Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip Ornament Strahlen</source>
        <translation>Rays: Number and strength of the rays.</translation>
    </message>
    <message>
        <source>tooltip Ornament Zufall</source>
        <translation>Randomness: Changes the random pattern.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Deckkraft</source>
        <translation>Opacity: How much the strokes cover the picture.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Relief</source>
        <translation>Relief: How strongly the relief stands out.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Schichten</source>
        <translation>Layers: How many layers of strokes are painted.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Zufall</source>
        <translation>Randomness: Changes the random pattern.</translation>
    </message>
    <message>
        <source>tooltip Painting Pinsel</source>
        <translation>Brush: Size of the brush.</translation>
    </message>
    <message>
        <source>tooltip Painting Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip PencilPaint Linienhärte</source>
        <translation>Line hardness: How hard and dark the lines are drawn.</translation>
    </message>
    <message>
        <source>tooltip PencilPaint Linienstärke</source>
        <translation>Line width: How thick the lines are.</translation>
    </message>
    <message>
        <source>tooltip PencilPaint Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Perspective Horizontal</source>
        <translation>Horizontal: The horizontal setting.</translation>
    </message>
    <message>
        <source>tooltip Perspective Vertikal</source>
        <translation>Vertical: The vertical setting.</translation>
    </message>
    <message>
        <source>tooltip Perspective Zentrum</source>
        <translation>Centre: The centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip Perspective Zoom</source>
        <translation>Zoom: Enlarges the result to hide empty edges.</translation>
    </message>
    <message>
        <source>tooltip Plastics Details</source>
        <translation>Details: How much fine detail is kept or brought out.</translation>
    </message>
    <message>
        <source>tooltip Plastics Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip Plastics Transparenz</source>
        <translation>Transparency: How much of the picture shows through.</translation>
    </message>
    <message>
        <source>tooltip Pointilize Glättung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip Pointilize Pinsel</source>
        <translation>Brush: Size of the brush.</translation>
    </message>
    <message>
        <source>tooltip Polfilter Details</source>
        <translation>Details: How much fine detail is kept or brought out.</translation>
    </message>
    <message>
        <source>tooltip Polfilter Farbe</source>
        <translation>Colour: The colour used by the effect.</translation>
    </message>
    <message>
        <source>tooltip Polfilter Lichter</source>
        <translation>Highlights: Setting for the bright tones.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Auflösen</source>
        <translation>Dissolve: How far the shapes dissolve into each other.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Ecken</source>
        <translation>Corners: Number of corners of the shapes.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Feinheit</source>
        <translation>Fineness: How fine the structure is.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Randfarbe</source>
        <translation>Edge colour: The colour of the edges.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Relief</source>
        <translation>Relief: How strongly the relief stands out.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Struktur</source>
        <translation>Structure: Which structure is used.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Umranden</source>
        <translation>Outline: How strongly the shapes are outlined.</translation>
    </message>
    <message>
        <source>tooltip Popart Abstufungen</source>
        <translation>Levels: How many tone levels remain.</translation>
    </message>
    <message>
        <source>tooltip Popart Anzahl</source>
        <translation>Count: How many copies of the picture are shown.</translation>
    </message>
    <message>
        <source>tooltip Popart Farbabstand</source>
        <translation>Colour spacing: How far apart the colours lie on the colour wheel.</translation>
    </message>
    <message>
        <source>tooltip Popart Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip Popart Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip Posterize Abstufungen</source>
        <translation>Levels: How many tone levels remain.</translation>
    </message>
    <message>
        <source>tooltip Psycho Farbabstand</source>
        <translation>Colour spacing: How far apart the colours lie on the colour wheel.</translation>
    </message>
    <message>
        <source>tooltip Psycho Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip Psycho Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Psycho Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip RadialBlur Länge</source>
        <translation>Length: How long the streaks or lines are.</translation>
    </message>
    <message>
        <source>tooltip RadialBlur Winkel</source>
        <translation>Angle: The angle of the effect.</translation>
    </message>
    <message>
        <source>tooltip Rain Dichte</source>
        <translation>Density: How densely the elements are spread.</translation>
    </message>
    <message>
        <source>tooltip Rain Länge</source>
        <translation>Length: How long the streaks or lines are.</translation>
    </message>
    <message>
        <source>tooltip Rain Richtung</source>
        <translation>Direction: The direction of the effect.</translation>
    </message>
    <message>
        <source>tooltip Rain Transparenz</source>
        <translation>Transparency: How much of the picture shows through.</translation>
    </message>
    <message>
        <source>tooltip RedEyes Korrektur</source>
        <translation>Correction: Strength of the correction.</translation>
    </message>
    <message>
        <source>tooltip ReduceFog Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip Reflection Brechung</source>
        <translation>Refraction: How strongly the light is bent.</translation>
    </message>
    <message>
        <source>tooltip Reflection Horizont</source>
        <translation>Horizon: Where the water line lies in the picture.</translation>
    </message>
    <message>
        <source>tooltip Reflection Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip Reflection Winkel</source>
        <translation>Angle: The angle of the effect.</translation>
    </message>
    <message>
        <source>tooltip RemoveArtifacts Dither</source>
        <translation>Dither: Adds fine noise so that smooth areas show no steps.</translation>
    </message>
    <message>
        <source>tooltip RemoveArtifacts Korrektur</source>
        <translation>Correction: Strength of the correction.</translation>
    </message>
    <message>
        <source>tooltip RemoveArtifacts Streuung</source>
        <translation>Spread: How far the correction reaches around each artefact.</translation>
    </message>
    <message>
        <source>tooltip Rotate Twist</source>
        <translation>Twist: How strongly the picture is twisted.</translation>
    </message>
    <message>
        <source>tooltip Rotate Winkel</source>
        <translation>Angle: The angle of the effect.</translation>
    </message>
    <message>
        <source>tooltip Rotate Zentrum</source>
        <translation>Centre: The centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip Rotate Zoom</source>
        <translation>Zoom: Enlarges the result to hide empty edges.</translation>
    </message>
    <message>
        <source>tooltip Sepia Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip Sepia Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Sharpen Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Sharpen Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip SinCity Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip SinCity Gradationskurve</source>
        <translation>Tone curve: The curve that maps the input tones to the output tones.</translation>
    </message>
    <message>
        <source>tooltip SkySmooth Himmelfarbe</source>
        <translation>Sky colour: The colour of the sky to be smoothed.</translation>
    </message>
    <message>
        <source>tooltip SkySmooth Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip SkySmooth Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip Snow Dichte</source>
        <translation>Density: How densely the elements are spread.</translation>
    </message>
    <message>
        <source>tooltip Snow Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip Snow Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Dichte</source>
        <translation>Density: How densely the elements are spread.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Emitter</source>
        <translation>Emitter: Size of the area the bubbles rise from.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Glättung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Links</source>
        <translation>Left: Light at the left edge.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Oben</source>
        <translation>Top: Light at the top edge.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Rechts</source>
        <translation>Right: Light at the right edge.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Unten</source>
        <translation>Bottom: Light at the bottom edge.</translation>
    </message>
    <message>
        <source>tooltip SoftContrast Glaettung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip SoftContrast Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip SoftContrast Staerke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip SoftDetail Details</source>
        <translation>Details: How much fine detail is kept or brought out.</translation>
    </message>
    <message>
        <source>tooltip SoftDetail Glaettung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip SoftDetail Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip SoftKirlian Glättung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip SoftKirlian Kohäsion</source>
        <translation>Cohesion: How closely the streaks stay together.</translation>
    </message>
    <message>
        <source>tooltip SoftKirlian Länge</source>
        <translation>Length: How long the streaks or lines are.</translation>
    </message>
    <message>
        <source>tooltip SoftRGBContrast Glättung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip SoftRGBContrast Leuchten</source>
        <translation>Glow: How brightly the effect glows.</translation>
    </message>
    <message>
        <source>tooltip SoftRGBContrast Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Farbtonung</source>
        <translation>Toning: How strongly the relief is toned in the chosen colour.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Glättung</source>
        <translation>Smoothing: How widely the effect is smoothed out.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Lichtquelle</source>
        <translation>Light source: Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Feinheit</source>
        <translation>Fineness: How fine the structure is.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Prägung</source>
        <translation>Embossing: How deeply the structure is embossed into the picture.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Unschärfe</source>
        <translation>Blur: How soft the structure is.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Feinheit</source>
        <translation>Fineness: How fine the structure is.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Prägung</source>
        <translation>Embossing: How deeply the structure is embossed into the picture.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Unschärfe</source>
        <translation>Blur: How soft the structure is.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Winkel</source>
        <translation>Angle: The angle of the effect.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Zufall</source>
        <translation>Randomness: Changes the random pattern.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Sättigung</source>
        <translation>Saturation: How colourful the result is.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Winkel</source>
        <translation>Angle: The angle of the effect.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Feinheit</source>
        <translation>Fineness: How fine the structure is.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Prägung</source>
        <translation>Embossing: How deeply the structure is embossed into the picture.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Unschärfe</source>
        <translation>Blur: How soft the structure is.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Feinheit</source>
        <translation>Fineness: How fine the structure is.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Lichtquelle</source>
        <translation>Light source: Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Prägung</source>
        <translation>Embossing: How deeply the structure is embossed into the picture.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Unschärfe</source>
        <translation>Blur: How soft the structure is.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Feinheit</source>
        <translation>Fineness: How fine the structure is.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Prägung</source>
        <translation>Embossing: How deeply the structure is embossed into the picture.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Feinheit</source>
        <translation>Fineness: How fine the structure is.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Lichtquelle</source>
        <translation>Light source: Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Prägung</source>
        <translation>Embossing: How deeply the structure is embossed into the picture.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Größe</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Winkel</source>
        <translation>Angle: The angle of the effect.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Lichtquelle</source>
        <translation>Light source: Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Prägung</source>
        <translation>Embossing: How deeply the structure is embossed into the picture.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Unschärfe</source>
        <translation>Blur: How soft the structure is.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Breite</source>
        <translation>Width: Width of the affected band.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Breite</source>
        <translation>Width: Width of the affected band.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Dichte</source>
        <translation>Density: How densely the elements are spread.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Struktur</source>
        <translation>Structure: Which structure is used.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Typ</source>
        <translation>Type: Which variant of the effect is used.</translation>
    </message>
    <message>
        <source>tooltip TiltGamma Helligkeit</source>
        <translation>Brightness: Makes the picture brighter or darker.</translation>
    </message>
    <message>
        <source>tooltip TiltGamma Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip TiltGamma Weichheit</source>
        <translation>Softness: How softly the effect fades out.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Breite</source>
        <translation>Width: Width of the affected band.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Farbe</source>
        <translation>Colour: The colour used by the effect.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Schärfegrenze</source>
        <translation>Focus line: The line along which the picture stays sharp.</translation>
    </message>
    <message>
        <source>tooltip Twirl Groesse</source>
        <translation>Size: Size of the effect's elements.</translation>
    </message>
    <message>
        <source>tooltip Twirl Twist</source>
        <translation>Twist: How strongly the picture is twisted.</translation>
    </message>
    <message>
        <source>tooltip Twirl Zentrum</source>
        <translation>Centre: The centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip Twirl Zoom</source>
        <translation>Zoom: Enlarges the result to hide empty edges.</translation>
    </message>
    <message>
        <source>tooltip UnderWater Wassertiefe</source>
        <translation>Water depth: How deep under water the picture seems.</translation>
    </message>
    <message>
        <source>tooltip VeilingGlare Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip VeilingGlare Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip VeilingGlare Stärke</source>
        <translation>Strength: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip VerBlur Leuchten</source>
        <translation>Glow: How brightly the effect glows.</translation>
    </message>
    <message>
        <source>tooltip VerBlur Länge</source>
        <translation>Length: How long the streaks or lines are.</translation>
    </message>
    <message>
        <source>tooltip VerBlur Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Richtung</source>
        <translation>Direction: The direction of the effect.</translation>
    </message>
    <message>
        <source>tooltip Vignette Farbton</source>
        <translation>Hue: The hue the effect works with.</translation>
    </message>
    <message>
        <source>tooltip Vignette Intensität</source>
        <translation>Intensity: How strongly the effect is applied.</translation>
    </message>
    <message>
        <source>tooltip Vignette Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip Vignette Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip Vignette Seitenverhältnis</source>
        <translation>Aspect ratio: Shape of the vignette, from a circle to the picture's proportions.</translation>
    </message>
    <message>
        <source>tooltip Warp Leuchten</source>
        <translation>Glow: How brightly the effect glows.</translation>
    </message>
    <message>
        <source>tooltip Warp Länge</source>
        <translation>Length: How long the streaks or lines are.</translation>
    </message>
    <message>
        <source>tooltip Warp Maskierung</source>
        <translation>Masking: The curve decides which tones the effect reaches: where it is low, the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Warp Zentrum</source>
        <translation>Centre: The centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort Wellenreflektion</source>
        <translation>Wave reflection: The curve that shapes the waves.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort Zoom</source>
        <translation>Zoom: Enlarges the result to hide empty edges.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort horizontal Amplitude</source>
        <translation>Horizontal amplitude: How far the waves move the picture sideways.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort horizontal Frequenz</source>
        <translation>Horizontal frequency: How many waves run across the picture.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort vertikal Amplitude</source>
        <translation>Vertical amplitude: How far the waves move the picture up and down.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort vertikal Frequenz</source>
        <translation>Vertical frequency: How many waves run down the picture.</translation>
    </message>
    <message>
        <source>tooltip WaxPaint Position</source>
        <translation>Position: Where in the picture the effect is placed; drag the point or pick it in the preview.</translation>
    </message>
    <message>
        <source>tooltip WaxPaint Radius</source>
        <translation>Radius: Size of the neighbourhood the effect looks at, in pixels.</translation>
    </message>
    <message>
        <source>tooltip WaxPaint Schärfe</source>
        <translation>Sharpness: How sharp the result stays; higher values keep more edges.</translation>
    </message>
    <message>
        <source>tooltip WeighedBW Spreizung</source>
        <translation>Spread: How far the tone range is stretched.</translation>
    </message>
    <message>
        <source>tooltip WeighedRGB Spreizung</source>
        <translation>Spread: How far the tone range is stretched.</translation>
    </message>
    <message>
        <source>tooltip Whitebalance Farbe</source>
        <translation>Colour: The colour used by the effect.</translation>
    </message>
    <message>
        <source>tooltip Yeartime Tag</source>
        <translation>Day: The day of the year whose light and colours the picture takes.</translation>
    </message>
    <message>
        <source>tooltip manualbwpoint Schwarzpunkt</source>
        <translation>Black point: The tone that becomes black.</translation>
    </message>
    <message>
        <source>tooltip manualbwpoint Weißpunkt</source>
        <translation>White point: The tone that becomes white.</translation>
    </message>
    <message>
        <source>tooltip percentbwpoint Lichter</source>
        <translation>Highlights: Setting for the bright tones.</translation>
    </message>
    <message>
        <source>tooltip percentbwpoint Mitteltöne</source>
        <translation>Midtones: Setting for the middle tones.</translation>
    </message>
    <message>
        <source>tooltip percentbwpoint Schatten</source>
        <translation>Shadows: Setting for the dark tones.</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Vertical amplitude</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Vertical frequency</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>Vertical blur</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>much</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>full</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>little</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>less</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Analyse der aktiven Belichtungsreihe</source>
        <translation>Analysis of the active exposure series</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposure (EV)</translation>
    </message>
    <message>
        <source>Belichtungsprobleme deaktivieren</source>
        <translation>Switch off badly exposed pictures</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating the exposure series.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Computing the alignment</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Eleven</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>By weights</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>By content</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choose a method?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Do not reload</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load the reduced picture sequence?</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused pictures?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused picture?</translation>
    </message>
    <message>
        <source>Unscharfe Bilder deaktivieren</source>
        <translation>Switch off blurred pictures</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method do you want to use to test which pictures matter?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>What exposure range should the new series cover?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Which method should be used?</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the series hold?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused picture that was found from memory?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused pictures that were found from memory?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Do you want to load the reduced picture sequence again?</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading picture</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>The file is not a picture</translation>
    </message>
    <message>
        <source>Die Datei existiert nicht oder ist keine Datei</source>
        <translation>The file does not exist or is not a file</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Bilddatei</source>
        <translation>This is a folder, not a picture file</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden (keine Leseberechtigung)</source>
        <translation>The file cannot be read (no permission to read it)</translation>
    </message>
    <message>
        <source>Das Bild ist größer, als das Programm bearbeiten kann (höchstens %1 Megapixel)</source>
        <translation>The picture is larger than the program can work on (at most %1 megapixels)</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt</source>
        <translation>The file is damaged</translation>
    </message>
    <message>
        <source>Die Auflösung des Bildes ist zu gering</source>
        <translation>The picture's resolution is too low</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Picture preparation</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden</source>
        <translation>The picture could not be saved</translation>
    </message>
    <message>
        <source>Keine Voreinstellung gewählt</source>
        <translation>No preset chosen</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Add difference</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand colour</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress colour</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Colours dominate</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Greys dominate</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL hue</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL geometric</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL maximum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV hue</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV geometric</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV maximum colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV saturation</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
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
        <translation>Square division</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Limited add</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the operator's result over the picture below it.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose the texture in the texture browser.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Draw the shape on the picture.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy the shape.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the copied shape.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choose a shape from the presets.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Remove the shape.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Show the change in the preview while the slider moves.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>The file could not be loaded.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
</context>
<context>
    <name>PPOptimiserPanel</name>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>The optimisation assistant corrects exposure, contrast, colour and sharpness of the picture by itself; each button switches one correction on or off.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>ColorLumetra</source>
        <translation>ColorLumetra</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>V6.63.03376</source>
        <translation>V6.63.03376</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Load pictures</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Picture preparation</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Remove pictures that do not matter...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Testing which pictures matter</translation>
    </message>
</context>
<context>
    <name>filmtypes_color.xml</name>
    <message>
        <source>Cross Dia in Negativ</source>
        <translation>Cross slide in negative</translation>
    </message>
    <message>
        <source>Cross Gelbgruen</source>
        <translation>Cross yellow-green</translation>
    </message>
    <message>
        <source>Cross Kuehl</source>
        <translation>Cross cool</translation>
    </message>
    <message>
        <source>Cross Negativ in Dia</source>
        <translation>Cross negative in slide</translation>
    </message>
    <message>
        <source>Dia 100 neutral</source>
        <translation>Slide 100 neutral</translation>
    </message>
    <message>
        <source>Dia 100 warm</source>
        <translation>Slide 100 warm</translation>
    </message>
    <message>
        <source>Dia 400 gepusht</source>
        <translation>Slide 400 pushed</translation>
    </message>
    <message>
        <source>Dia 50 brillant</source>
        <translation>Slide 50 brilliant</translation>
    </message>
    <message>
        <source>Dia verblasst</source>
        <translation>Slide faded</translation>
    </message>
    <message>
        <source>Farbnegativ 100 fein</source>
        <translation>Colour negative 100 fine</translation>
    </message>
    <message>
        <source>Farbnegativ 200 warm</source>
        <translation>Colour negative 200 warm</translation>
    </message>
    <message>
        <source>Farbnegativ 400 Alltag</source>
        <translation>Colour negative 400 everyday</translation>
    </message>
    <message>
        <source>Farbnegativ 800 Kunstlicht</source>
        <translation>Colour negative 800 tungsten</translation>
    </message>
    <message>
        <source>Farbnegativ Portrait</source>
        <translation>Colour negative portrait</translation>
    </message>
    <message>
        <source>Infrarot Falschfarben</source>
        <translation>Infrared false colour</translation>
    </message>
    <message>
        <source>Infrarot Farbe</source>
        <translation>Infrared colour</translation>
    </message>
    <message>
        <source>Infrarot Schwarzweiss</source>
        <translation>Infrared black and white</translation>
    </message>
    <message>
        <source>Schwarzweiss 100 fein</source>
        <translation>Black and white 100 fine</translation>
    </message>
    <message>
        <source>Schwarzweiss 3200 grob</source>
        <translation>Black and white 3200 coarse</translation>
    </message>
    <message>
        <source>Schwarzweiss 400 klassisch</source>
        <translation>Black and white 400 classic</translation>
    </message>
    <message>
        <source>Schwarzweiss Rotfilter</source>
        <translation>Black and white red filter</translation>
    </message>
    <message>
        <source>Schwarzweiss Sepia</source>
        <translation>Black and white sepia</translation>
    </message>
    <message>
        <source>kein Filmtyp</source>
        <translation>no film type</translation>
    </message>
</context>
<!-- end of operator catalogue, film types and texts behind translation helpers -->
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Choose how the exposures of the series are fused into one picture.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget color</source>
        <translation>&lt;b&gt;HDR algorithms&lt;/b&gt;&lt;br&gt;The preset decides how the exposures of the series are fused into one picture.</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropy very soft</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamics</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>smoothing</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>HDR-Profil konnte nicht geschrieben werden: %1</source>
        <translation>The HDR profile could not be written: %1</translation>
    </message>
    <message>
        <source>HDR-Profil konnte nicht gelesen werden: %1</source>
        <translation>The HDR profile could not be read: %1</translation>
    </message>
    <message>
        <source>HDR-Profil ist beschädigt: %1</source>
        <translation>The HDR profile is damaged: %1</translation>
    </message>
    <message>
        <source>Export -&gt; Katalog</source>
        <translation>Export -&gt; catalogue</translation>
    </message>
    <message>
        <source>Export -&gt; Bildeditor</source>
        <translation>Export -&gt; image editor</translation>
    </message>
    <message>
        <source>Export -&gt; Bildeditor (kompakt)</source>
        <translation>Export -&gt; image editor (compact)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: indoors</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: indoors &amp; outdoors</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (ultra HDR)</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Fusion sums</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>use local alignment</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depth map smoothing</translation>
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
        <source>Depthmap Erode</source>
        <translation>Depth map erode</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminance distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminance distance normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminance distance soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminance distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Colour mix sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Colour mix soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Colour mix very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminance entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminance entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminance entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Linear luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Linear luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Linear luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Log luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Log luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Log luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadratic luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadratic luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadratic luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absolute distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absolute distance normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absolute distance soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absolute distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>RGB detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>RGB detail soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>RGB detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGB absolute distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGB absolute distance normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGB absolute distance soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGB absolute distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Maximum entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Maximum entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Maximum entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Maximum entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Focus stack MSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Focus stack MSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Focus stack MSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Focus stack MCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Focus stack MCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Focus stack MCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Focus stack PMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Focus stack PMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Focus stack PMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Focus stack PMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Focus stack PMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Focus stack PMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stack RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stack RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stack RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stack variance sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stack variance soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stack variance very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Focus stack linear sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Focus stack linear soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Focus stack linear very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Focus stack luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Focus stack luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Focus stack luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Detail remove median sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Detail remove median normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Detail remove median soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Detail reveal luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Detail reveal luminance normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Detail reveal luminance soft</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamic range:</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamic range: full-size mode only</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR dynamic range optimisation</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>It is recommended to optimise the HDR dynamic range in preview mode. Switch preview mode on meanwhile?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Switch automatic de-ghosting on?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Really delete the current weights and switch automatic de-ghosting on?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Switch automatic de-ghosting off?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Really delete the current weights and switch de-ghosting off?</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activate</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deactivate</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>activate all filters in the list</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>activate the filters up to the selected one</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>activate only the selected filter</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>deactivate all filters in the list</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>move to the top of the list</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>move to the end of the list</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creating gallery</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC to cancel</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining calculation time</translation>
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Space bar to stop</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Zarod Lumetra Projektdatei</source>
        <translation>Zarod Lumetra project file</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Warmes Licht</source>
        <translation>Warm Light</translation>
    </message>
    <message>
        <source>Klare Weite</source>
        <translation>Clear View</translation>
    </message>
    <message>
        <source>Weiche Haut</source>
        <translation>Soft Skin</translation>
    </message>
    <message>
        <source>Analogfilm</source>
        <translation>Analogue Film</translation>
    </message>
    <message>
        <source>Gerade Linien</source>
        <translation>Straight Lines</translation>
    </message>
    <message>
        <source>Kühle Stunde</source>
        <translation>Cool Hour</translation>
    </message>
    <message>
        <source>Neonglühen</source>
        <translation>Neon Glow</translation>
    </message>
    <message>
        <source>Traumwelle</source>
        <translation>Dream Wave</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Klarer Tag</source>
        <translation>Clear Day</translation>
    </message>
    <message>
        <source>Kühler Morgen</source>
        <translation>Cool Morning</translation>
    </message>
    <message>
        <source>Satte Farben</source>
        <translation>Rich Colours</translation>
    </message>
    <message>
        <source>Tiefblauer Himmel</source>
        <translation>Deep Blue Sky</translation>
    </message>
    <message>
        <source>Klarsicht</source>
        <translation>Clear Sight</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Golden Hour</translation>
    </message>
    <message>
        <source>Klassisch Schwarzweiß</source>
        <translation>Classic Black and White</translation>
    </message>
    <message>
        <source>Hell und freundlich</source>
        <translation>Bright and Friendly</translation>
    </message>
    <message>
        <source>Fokus auf die Mitte</source>
        <translation>Centre Focus</translation>
    </message>
    <message>
        <source>Bleichbad</source>
        <translation>Bleach Bath</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Cross Processing</translation>
    </message>
    <message>
        <source>Miniaturwelt</source>
        <translation>Miniature World</translation>
    </message>
    <message>
        <source>Starke Strukturen</source>
        <translation>Strong Structures</translation>
    </message>
    <message>
        <source>Fassade in Schwarzweiß</source>
        <translation>Black and White Facade</translation>
    </message>
    <message>
        <source>Stürzende Linien</source>
        <translation>Converging Lines</translation>
    </message>
    <message>
        <source>Sepia-Erinnerung</source>
        <translation>Sepia Memory</translation>
    </message>
    <message>
        <source>Roter Akzent</source>
        <translation>Red Accent</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop Art</translation>
    </message>
    <message>
        <source>Linsenreflex</source>
        <translation>Lens Flare</translation>
    </message>
    <message>
        <source>Sonnenschein</source>
        <translation>Sunshine</translation>
    </message>
    <message>
        <source>Weiches Leuchten</source>
        <translation>Soft Glow</translation>
    </message>
    <message>
        <source>Spiegelwelt</source>
        <translation>Mirror World</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>Fremde Farben</source>
        <translation>Strange Colours</translation>
    </message>
    <message>
        <source>Grüne Aura</source>
        <translation>Green Aura</translation>
    </message>
    <message>
        <source>Leuchtspuren</source>
        <translation>Glow Trails</translation>
    </message>
    <message>
        <source>Sanftes Feld</source>
        <translation>Soft Field</translation>
    </message>
    <message>
        <source>Fließende Aura</source>
        <translation>Flowing Aura</translation>
    </message>
    <message>
        <source>Bleistiftskizze</source>
        <translation>Pencil Sketch</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Colour Pencils</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Pinselmalerei</source>
        <translation>Brush Painting</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>fotostyle</source>
        <translation>Photo style</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>lightfx</source>
        <translation>Light effects</translation>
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
        <translation>User</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>film</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>architecture</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>glow</translation>
    </message>
    <message>
        <source>Traum</source>
        <translation>dream</translation>
    </message>
    <message>
        <source>painting</source>
        <translation>Drawings</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>haze</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>monochrome</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>focus</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>cross</translation>
    </message>
    <message>
        <source>Miniatur</source>
        <translation>miniature</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>structure</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>perspective</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>sepia</translation>
    </message>
    <message>
        <source>Farbakzent</source>
        <translation>colour accent</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>pop</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>sun</translation>
    </message>
    <message>
        <source>Spiegel</source>
        <translation>mirror</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>aura</translation>
    </message>
    <message>
        <source>Bleistift</source>
        <translation>pencil</translation>
    </message>
    <message>
        <source>Buntstift</source>
        <translation>colour pencil</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>comic</translation>
    </message>
    <message>
        <source>Malerei</source>
        <translation>painting</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Maske</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Werkzeug</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Malen</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Farbe +</source>
        <translation>Colour +</translation>
    </message>
    <message>
        <source>Farbe -</source>
        <translation>Colour -</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Details +</source>
        <translation>Details +</translation>
    </message>
    <message>
        <source>Details -</source>
        <translation>Details -</translation>
    </message>
    <message>
        <source>Kontrast +</source>
        <translation>Contrast +</translation>
    </message>
    <message>
        <source>Kontrast -</source>
        <translation>Contrast -</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>Beauty</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>Bildmontage %1</source>
        <translation>Composite %1</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Paint: adds to the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Paint up to the brush opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Erase: takes from the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Erase down to the brush opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Smooth: softens the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Pick: mask from similar colours</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Fill: paint the whole area</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Round brush</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Brush that stops at edges</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Zarod</source>
        <translation>Pick by colour</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Pick by brightness</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>How similar picked colours must be</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacity of the brush</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>How strongly the brush keeps to edges</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Softness of the brush edge</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Overview of the whole picture; a click moves the visible part.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Shows the picture at its actual size (1:1).</translation>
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
        <translation>Magnification of the picture view.</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Selective Painter</translation>
    </message>
    <message>
        <source>Die Daten des selektiven Zeichnens haben die unbekannte Version %1.%2 und wurden nicht geladen.</source>
        <translation>The selective painting data have the unknown version %1.%2 and were not loaded.</translation>
    </message>
    <message>
        <source>Folgende Dateien des selektiven Zeichnens fehlen oder sind unvollständig: %1</source>
        <translation>These selective painting files are missing or incomplete: %1</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Enter a note:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Delete an undo point</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Enter note</translation>
    </message>
    <message>
        <source>Notiz konnte nicht gespeichert werden:</source>
        <translation>The note could not be saved:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo entry</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo entries</translation>
    </message>
    <message>
        <source>Undo-Punkt konnte nicht vollständig gelöscht werden:</source>
        <translation>The undo point could not be deleted completely:</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Edit the note of this point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Load this undo point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Delete this undo point</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Show the luminance curve</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Show the red channel</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Show the green channel</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Show the blue channel</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Sum the counts from dark to bright</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Open the GPS position on the map</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Opens the position where the master picture was taken on a web map in your browser</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series with %n picture</numerusform>
            <numerusform>Exposure series with %n pictures</numerusform>
        </translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR weight presets</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Sets the global weights of all pictures of the series by one method</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>By luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>By congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>By luminance and congruence</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Switches the picture on or off for the fusion</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>info Belichtungsreihe</source>
        <translation>&lt;h3&gt;Exposure series&lt;/h3&gt;&lt;p&gt;The dock shows the first picture of the loaded series.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Thumbnails:&lt;/b&gt; click the picture to show it in the preview, click its weight map to see where it contributes to the fusion; a second click returns to the result.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Global weight&lt;/b&gt; sets how strongly the picture enters the fusion; &lt;b&gt;exposure value&lt;/b&gt; makes it darker or brighter.&lt;/p&gt;&lt;p&gt;The check mark switches the picture on or off; the last active picture always stays on.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Shows the picture in the preview; click again for the result</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Shows the picture's weight map; click again for the result</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Creates a synthetic picture from this one</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>How strongly the picture enters the fusion</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Makes the picture darker or brighter</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Updating history</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculating</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>History Viewer</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Shows only entries whose picture paths contain this text</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Shows the pictures that were loaded</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Shows the projects that were saved</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Shows only entries of this age</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Delete history</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Deletes every history entry</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Moves through the entries by itself</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Close history</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Closes the history browser</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Delete history?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete all history entries for good?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Picture display</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Raw adjust</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Variant browser</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Selective painting</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Sensor spot correction</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Category [SRCompareWindow]</source>
        <translation>Compare view</translation>
    </message>
    <message>
        <source>[SRCompareWindow]toggleZoom</source>
        <translation>Magnifier on/off</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Open the overview in the web browser, for instance to print it</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Close the overview</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Load a single image</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Load exposure series</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Print result image</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copy result image to the clipboard</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Show/hide timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW adjust window</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Show/hide tone mapping/post-processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Zarod Lumetra home page</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About Zarod Lumetra</translation>
    </message>
    <message>
        <source>[Menu]showInfoAct</source>
        <translation>Show/hide information window</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Show/hide EXIF</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Show/hide histogram</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Frame colour: ambient/grey card</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Real-time calculation on/off</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lock/release the compare magnifier's position</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>To the first entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>To the last entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Previous entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Move view left</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Move view right</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Move view up</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Move view down</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Starting view</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Centre view</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Select variant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Remove variant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Actual size (1:1)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Paint, stopped at edges</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Erase, stopped at edges</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Brush: fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Brush: rays</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Less opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>More opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Weaker edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Stronger edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Harder brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Softer brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Hide mask (with Shift: show)</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Move correction left</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Move correction right</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Move correction up</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Move correction down</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Select previous correction</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Select next correction</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Corrections on/off</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>New correction</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Larger correction</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Smaller correction</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Move shape left</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Move shape right</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Move shape up</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Move shape down</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Select previous shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Select next shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Delete selected shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Show shapes: none</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Show shapes: selected</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Show shapes: all</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Move crop left</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Move crop right</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Move crop up</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Move crop down</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading &amp; saving</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Single images loaded</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image loaded (in megapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images sent to external programs</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Images imported from the plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Undo points saved</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Undo points loaded</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Add-ons imported</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Add-ons removed</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing &amp; presets</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (in seconds)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Real-time animation mode</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Presets imported</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Presets exported</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Preset combiner</translation>
    </message>
    <message>
        <source>Preset-Gallery erstellt</source>
        <translation>Preset galleries created</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Module usage</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Image data browser opened</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Batch processing opened</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Panorama viewer opened</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF information opened</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogram opened</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Compare window opened</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>RAW development opened</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Scratch &amp; sensor defect correction opened</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Local adjustments opened</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>History browser opened</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Clipped pixel display viewed</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Settings opened</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark opened</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage visited</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Windows reset</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Source images cropped</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series mirrored horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series mirrored vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series rotated left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series rotated right</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Close the statistics window</translation>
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
        <translation>Size of the result text</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>text size: small</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>text size: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>text size: large</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>text size: very large</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>End the benchmark and close its window</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Structure lighting</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extracting details</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Hues</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Der Benchmark kann nicht starten: für seine Bilder fehlt der Arbeitsspeicher.</source>
        <translation>The benchmark cannot start: there is not enough memory for its pictures.</translation>
    </message>
    <message>
        <source>Rechenkern %1 fehlgeschlagen (Fehler %2)</source>
        <translation>Kernel %1 failed (error %2)</translation>
    </message>
    <message>
        <source>Kein Ergebnis: nicht jeder Rechenkern lief.</source>
        <translation>No result: not every kernel ran.</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Zarod Lumetra</source>
        <translation>About Zarod Lumetra</translation>
    </message>
    <message>
        <source>About Copyright Text</source>
        <translation>&lt;/H4&gt;&lt;p&gt;© Zarod. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Development, image processing and design: the Zarod team.&lt;/p&gt;&lt;p&gt;Thanks to everyone who reported faults and contributed pictures for testing.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt; – The Qt Company Ltd. and others, under the GNU LGPL version 3 (https://www.qt.io/licensing/).&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt; – under the FreeImage Public License 1.0 (https://freeimage.sourceforge.io/license.html).&lt;/p&gt;&lt;p&gt;&lt;b&gt;LibRaw&lt;/b&gt; – copyright LibRaw LLC, under the GNU LGPL 2.1 or the CDDL 1.0 (https://www.libraw.org/).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Silk icons&lt;/b&gt; – by Mark James (http://www.famfamfam.com/lab/icons/silk/), under the Creative Commons Attribution 2.5 License.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adjust the interface style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adjust style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Choose the base colour: click or drag</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The chosen colour</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Bright design</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Rounded design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Bright variant of the colour field</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Rounded corners</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Apply the colour</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Discard the change</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Show this window at every start</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Zarod Adjust Window</source>
        <translation>Colour Replacement</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Close</source>
        <translation>Closes the colour replacement window; the layers are kept.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Source hue</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Target hue</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Quell Farbton</source>
        <translation>Hue in the middle of the selected colour range.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Ziel Farbton</source>
        <translation>Hue the selected colours are turned to.</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Source saturation</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Target saturation</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Quell Sättigung</source>
        <translation>Saturation in the middle of the selected range; the width of the range stays.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Ziel Sättigung</source>
        <translation>Saturation the selected colours are moved towards.</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Source brightness</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Target brightness</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Quell Belichtung</source>
        <translation>Darker colours than this are selected less and less.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Ziel Belichtung</source>
        <translation>Brightness of the replaced colours relative to the source.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Add Layer</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Add Layer</source>
        <translation>Adds a colour layer (at most six).</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this layer?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Zarod Adjust Window Open Layer</source>
        <translation>Opens or closes the layer's settings.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Layer Active</source>
        <translation>Switches the layer on or off.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Pick Source Zarod</source>
        <translation>Pick the colour to replace from the picture.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Pick Destination Zarod</source>
        <translation>Pick the new colour from a colour wheel.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Remove Layer</source>
        <translation>Deletes the layer.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Move Layer Up</source>
        <translation>Moves the layer up one place.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Move Layer Down</source>
        <translation>Moves the layer down one place.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Invert Source Zarod</source>
        <translation>Inverts the selection: every colour but the selected ones is replaced.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Copy Layer Data</source>
        <translation>Copies the layer's settings.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Paste Layer Data</source>
        <translation>Replaces the layer's settings by the copied ones.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Show Modified Mask</source>
        <translation>Shows the area this layer changes.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Save Modified Mask</source>
        <translation>Saves the area this layer changes as a grey picture.</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Parameters Area</source>
        <translation>Drag the edges or the middle of the selection on the colour wheel.</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source settings</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Show Source Base Parameters</source>
        <translation>Shows or hides the source colour's sliders.</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Source softness</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Source Softness</source>
        <translation>How softly the selection fades out beyond its edges.</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Target settings</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copies the source colour into the target.</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Target saturation contrast</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Destination Saturation Contrast</source>
        <translation>Spreads or narrows the saturations of the replaced colours.</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Target brightness contrast</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Destination Value Contrast</source>
        <translation>Spreads or narrows the brightness of the replaced colours.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Reset Zarod Settings</source>
        <translation>Resets the layer's colour settings.</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Paste layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Do you really want to replace this layer by the copied settings?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Reset colour settings</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the colour settings?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copy source colour</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Do you really want to copy the source colour into the target?</translation>
    </message>
    <message>
        <source>tooltip Source Zarod&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Source colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Zarod&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Target colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Zarod Adjust Window Display Controls Title</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Display Controls</source>
        <translation>How the picture and its masks are shown.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Realtime Update</source>
        <translation>Recalculates the picture while a selection is dragged on the colour wheel.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Modified Mask Zarod</source>
        <translation>Colour of the mask that shows the changed area.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Pickable Mask Zarod</source>
        <translation>Shows the area that cannot be picked in white instead of black.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Zarod Adjust Window Histogramm Title</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Histogramm</source>
        <translation>Histogram of the result and the colour under the mouse.</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Mouse Pos Zarod RGB</source>
        <translation>Colour under the mouse as red, green and blue.</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Mouse Pos Zarod HSL</source>
        <translation>Colour under the mouse as hue, saturation and lightness.</translation>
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
        <translation>Overview of the picture; click or drag to move the shown area.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window 1-Zu-1 Zoom</source>
        <translation>Shows the picture at 100 %.</translation>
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
        <source>tooltip Zarod Adjust Window Zoom</source>
        <translation>Zoom of the large picture.</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung color</source>
        <translation>RAW Loading Options</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Choose the kind of scene the pictures show.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plants</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro shot</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Size at which loaded pictures are worked on.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Working size as a percentage of the pixel count.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>Cubic B-spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>Bicubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>Catmull-Rom</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Lanczos (sinc)</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Resampling method used for scaling.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convert loaded pictures into the chosen working colour space.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB (1998)</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>ColorMatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Colorspace sRGB-D65</source>
        <translation>sRGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB-D65</source>
        <translation>Adobe RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB-D65</source>
        <translation>Apple RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB-D65</source>
        <translation>Bruce RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation>PAL/SECAM RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation>SMPTE-C RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB-C</source>
        <translation>NTSC RGB (C)</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB-E</source>
        <translation>CIE RGB (E)</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Working colour space of loaded pictures.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Correct the white balance of loaded pictures.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light sources with their colour temperature.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Light bulb 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Light bulb 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Forenoon/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Northern skylight</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature in kelvin.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>How RAW files are decoded.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Automatic colour normalisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Balance lights and shadows after the exposure is matched.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Match the camera display</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Bring the RAW picture to the brightness of the preview the camera stored in the file.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Automatic optimisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Apply a luminance-weighted correction while matching the camera display.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Automatic rotation</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Turn loaded pictures by their EXIF orientation.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduce the noise of loaded pictures.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Quality normal</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Normal denoising quality.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Quality high</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>High denoising quality.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Quality ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Highest denoising quality.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>How soft the denoised picture becomes.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Denoise dark pictures more strongly</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Darker pictures are denoised more strongly.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Remove single bright sensor pixels.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise the exposure of the series.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimise exposure</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Spread the exposures of the series evenly.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimise the colours of dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Improve the colours in dark areas.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extract details in highlights</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Recover details in bright areas.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Use the original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Work on the sensor data of RAW files.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Align the pictures of a series.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Quality fast</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normal alignment quality.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>High alignment quality.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Very high alignment quality.</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Quality ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Highest alignment quality; very slow.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Block size 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Block size 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Block size 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Block size of the threshold bitmaps used for alignment.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Crop aligned pictures automatically</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Cut away the borders that alignment leaves empty.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>No interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linear interpolation</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratic interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubic interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Quadratic S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Cubic S-curve interpolation</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation that reduces alignment artefacts.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correct shift</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Correct shifts between the pictures.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Correct camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Correct rotations between the pictures.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Correct camera zoom</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Correct size differences between the pictures.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correct movement/ shear/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Correct local movement, shear and rotation.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correct micro details</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Correct the smallest local differences.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Accuracy of the alignment.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the alignment searches.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Use the genetic algorithm</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Align in several passes.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>De-ghosting</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Remove ghosts of moving objects.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Use local thresholds</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detect movement with local threshold bitmaps.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of movement in the scene.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the de-ghosting.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the de-ghosting mask.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>360° panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>The pictures form a 360-degree panorama.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset the RAW loading options to their defaults</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Show these options before every new series.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Continue with these options</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Caution: long calculation time</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>The alignment mode ultra leads to very long calculation times.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow color Topic</source>
        <translation>&lt;h3&gt;RAW loading options&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow color</source>
        <translation>&lt;p&gt;These options apply when pictures, RAW files above all, are loaded: white balance, colour space and how RAW files are decoded.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;Scaling sets the size at which loaded pictures are worked on.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;Automatic rotation turns pictures as their EXIF orientation says.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Die RAW-Optionen konnten nicht gespeichert werden: %1</source>
        <translation>The RAW loading options could not be saved: %1</translation>
    </message>
    <message>
        <source>Die RAW-Optionen konnten nicht gelesen werden, es gelten die Standardwerte: %1</source>
        <translation>The RAW loading options could not be read; the defaults apply: %1</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Supported cameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Maker:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Show the cameras of one maker only.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>all makers</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Open the list in the web browser.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Close the list of supported cameras.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Cameras whose RAW files can be read</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht gespeichert werden: %1</source>
        <translation>The camera list could not be saved: %1</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht im Browser geöffnet werden: %1</source>
        <translation>The camera list could not be opened in the browser: %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Picture's own ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Free A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo print</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Medium format 4.5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Medium format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Medium format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Medium format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocket film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Cartridge film (square)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>35 mm half frame (square)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Subminiature film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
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
        <translation>Golden ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postcard, large</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postcard (US)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Postcard (US), large</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Puts the selection back to the largest one of the chosen ratio.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Side ratio of the crop: free, the picture's own, a typed A:B or a preset.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Width part A of the ratio A:B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Height part B of the ratio A:B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Centre crop: the selection grows and shrinks about its centre.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>No guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Guides at the golden section</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Guides at thirds</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Golden spiral</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marks the centre of the selection.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Mirrors the spiral left to right.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Mirrors the spiral top to bottom.</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Forgets the crop, ratio, guides and caption.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Saves the picture with this crop and caption.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crops every picture of the exposure series.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Closes the window without saving.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Closes the window without cropping.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>A caption burnt into the saved picture.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Caption on a dark band</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Normal caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Caption at the bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Caption at the top</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Overexpand</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Bright light</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadow</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artwork</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Everywhere</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Rising evenly</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Falling evenly</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect highlights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pick a colour from the preview</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Pick a position on the preview</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the copied curve</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Load a curve file</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Die Kurve konnte nicht gespeichert werden</source>
        <translation>The curve could not be saved</translation>
    </message>
    <message>
        <source>Die Kurvendatei ist nicht lesbar</source>
        <translation>The curve file cannot be used</translation>
    </message>
    <message>
        <source>Formatfehler</source>
        <translation>format error</translation>
    </message>
    <message>
        <source>kein Zahlenwert</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kurve speichern</source>
        <translation>Save curve</translation>
    </message>
    <message>
        <source>Kurve laden</source>
        <translation>Load curve</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Drag the two handles to set the luminance band that is marked.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical divider</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal divider</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>First diagonal divider</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Second diagonal divider</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swap the two pictures</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Show or hide the luminance band</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Change how the luminance band is marked</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry Painter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all geometries?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Outline of the selected shape: from diamond through ellipse to rectangle.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Edge hardness of the selected shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Weight of the selected shape in the mask.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Strong display</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Faint display</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Deletes all shapes of this operator.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Closes the painter; the shapes stay.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Adds a shape where the effect applies.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Adds a shape that cuts the effect out.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Turns the selected shape from adding into cutting out, or back.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Copies the selected shape into the middle of the picture.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Deletes the selected shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverts every shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Shows the picture without the mask.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Shows the mask of the shape being worked on. Right click: strength.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Shows the mask of all shapes. Right click: strength.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Selects the next shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Selects the previous shape.</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variant Browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Press [Del] to remove a variant</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Removes the variants marked with [Del] from the grid</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Shows all variants again and resets the zoom</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Closes the browser without choosing a variant</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a Gradient Preset</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Applies this gradient to the operator's geometry</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close window</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Select an HDR Style</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Which HDR style do you prefer?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choose this style</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture Selector</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error occurred: read the log, or continue</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Clone Corrections</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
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
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected correction</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Zoom of the picture; double click on the picture shows it whole.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Shows the local detail of the picture, where spots stand out.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the detail view.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Shows the picture with the corrections applied.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Shows where every correction copies from.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>The next click on the picture places a correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of the next correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Searches the sources of all automatic corrections again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Deletes all corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Lets the program choose the source of the selected correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Deletes the selected correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Closes the window; the corrections stay.</translation>
    </message>
</context>
<context>
    <name>PPFilmTypePanel</name>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Graining</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Shows the picture with every film type to choose from</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Back to no film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>The film whose look the picture takes</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>On: the film look comes before the filters; off: after them</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>The film look comes after the filters</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>How strongly the film look is applied</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>How much film grain is added</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master picture</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / sharpen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>PPMultipleTonemappingPanel</name>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>How often the tone-mapping filters run and how strongly they protect edges</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Each tone-mapping filter runs once</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Each tone-mapping filter runs twice</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Each tone-mapping filter runs three times</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>How strongly the tone-mapping filters protect edges and fine detail</translation>
    </message>
</context>
<context>
    <name>PPRadarPanel</name>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Shows the picture before and after post-processing side by side around the pointer over the preview. %1 holds the position; a click on the picture switches between split and side-by-side view</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Opens the compare window with the whole picture before and after post-processing</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Compare view</translation>
    </message>
</context>
<context>
    <name>PPSCAPanel</name>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>Smart colour space (SCA)</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation>Picture average</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Supersampling</translation>
    </message>
    <message>
        <source>Supersampling Konturenschutz</source>
        <translation>Supersampling with edge protection</translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Adapts the luminance the tonal filters work on to the picture</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>How the luminance adapts: not at all, to the picture's average, or per pixel</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Show the adaption on/off</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>First preset</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second preset</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>The first preset on the current picture</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>The second preset on the current picture</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Both presets one after the other</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Creates the combined preset</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Closes without a new preset</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combine presets&lt;/b&gt;&lt;br/&gt;The operators of the first preset are followed by those of the second.</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>The preset could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut picture</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Deactivate picture</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste picture</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move picture to a new series</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe color</source>
        <translation>Exposure series found: check it to process it, right-click for its pictures.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe color Browser</source>
        <translation>Exposure series found: double-click or use the menu to open it as a project.</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>Groups of %1 pictures</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Sorting the files on disk has been switched on.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Single pictures</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR preset</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Post-processing preset</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image data browser</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Adjust the pictures or start the calculation</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Picture search finished</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose a valid source and destination folder...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Include sub-folders</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation>The file could not be copied</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Re-sort files on disk</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>File filter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder contains no picture files.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single pictures</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR formats</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext color</source>
        <translation>Batch processing: choose a source folder and a preset; every checked series is processed and saved in the chosen format.</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext color</source>
        <translation>Image data browser: choose a folder and open one of its series as a project.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Camera RAW</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Searching the folder for pictures...</translation>
    </message>
    <message>
        <source>Ordner konnte nicht angelegt werden</source>
        <translation>The folder could not be created</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Delete original files</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Zarod/Ferrane:</source>
        <translation>Post-processing preset:</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Making previews of the pictures found...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose save format</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Cancel batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset batch processing to its defaults</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Start batch processing</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Text filter:</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the folder the results are saved in</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the folder whose pictures are processed</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Reset the name mask to its default</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Create a sub-folder per sequence</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include sub-folders</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelling</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Target format:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Destination folder:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose destination folder</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choose how pictures are grouped</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>done</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>all pictures</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatic picture optimisation</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time left</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the pictures as 360 degree panoramas whose left and right edges meet</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copy the files into one folder per series and rename them by the name mask</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Choose which file types are searched for</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Name mask: each # is replaced by a running number</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Delete each original once its copy has been written</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Only files whose names contain this text are used</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Save each series' result in a sub-folder of its own</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise each picture automatically before it is processed</translation>
    </message>
    <message>
        <source>Geschrieben: %1, übersprungen: %2, fehlgeschlagen: %3 - Zielordner: %4</source>
        <translation>Written: %1, skipped: %2, failed: %3 - target folder: %4</translation>
    </message>
    <message>
        <source>Abgebrochen - geschrieben: %1, nicht erreicht: %2, übersprungen: %3, fehlgeschlagen: %4 - Zielordner: %5</source>
        <translation>Stopped - written: %1, not reached: %2, skipped: %3, failed: %4 - target folder: %5</translation>
    </message>
    <message>
        <source>Übersprungen</source>
        <translation>Skipped</translation>
    </message>
</context>
<context>
    <name>PPColorTonesPanel</name>
    <message>
        <source>Farbtonungen</source>
        <translation>Colour toning</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tones the picture in a colour and its complementary colour</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Remove the colour toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Warm orange toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Cool blue toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Yellow-green toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Cyan toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Green toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Violet toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Yellow toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Red toning</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Hue of the tone colour; the complementary colour lies half a turn away</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>How saturated the tone colours are</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>How strongly the toning covers the picture</translation>
    </message>
</context>
<context>
    <name>PPGrainPanel</name>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Adds analogue or fractal film grain to the finished picture</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Reset the natural grain to its defaults</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natural film grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Natural grain from a grain texture on or off</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>A new random pattern of the grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>The shape of the grains</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>The strength of the grain as an ISO value</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>The size of the grains</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain over the whole picture</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain in the highlights</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain in the shadows</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain in highlights and shadows</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Reset the fractal grain to its defaults</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fractal film grain</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Fractal grain on or off</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>The strength of the fractal grain as an ISO value</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>How fine the fractal grain is</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Closes the selective painter and keeps the masks.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Zarod Wheel Grating</source>
        <translation>Switches between the smooth and the stepped colour wheel.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Zarod Wheel</source>
        <translation>Closes the colour wheel without taking a colour.</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW Adjust Window</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all settings to their defaults?</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Pick the white balance from a neutral spot in the preview</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Return the white-balance colour to its last loaded values</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their defaults?</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Reset this section to its defaults</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Show a guide grid over the preview</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Size of the grid cells</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>How strongly the grid shows</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Develop every picture of the series with these settings</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Close the window without developing</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Brightness of the preview display only</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Preview from the reduced picture (on) or from the full-size picture (off)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Draw the preview smoothly scaled</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom of the preview</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:</source>
        <translation>The profile could not be saved:</translation>
    </message>
    <message>
        <source>Der Name eines Profils darf nicht leer sein.</source>
        <translation>A profile's name must not be empty.</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No more user profiles can be added.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>My profile</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Really delete the profile?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Return the settings to the saved values?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Add a user profile with the default settings</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Camera and user profiles; right-click an open entry to select, rename or delete it</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Reset all settings to their defaults</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Return to the values saved in the profile</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Save the settings into the selected profile</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Select the profile of the series' camera</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Draw a line along an edge that should be level or upright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Show the span of line directions that stay within range</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Show only: %1</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Show all sections</translation>
    </message>
</context>
<context>
    <name>CRawModuleTopControls</name>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Zarod HSL</source>
        <translation>Colour under the mouse as hue, saturation and lightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Zarod RGB</source>
        <translation>Colour under the mouse as red, green and blue</translation>
    </message>
</context>
<context>
    <name>PPPOIPanel</name>
    <message>
        <source>Point of Interest</source>
        <translation>Point of interest</translation>
    </message>
    <message>
        <source>tooltip Point of Interest</source>
        <translation>A point of the picture that filters with a geometry centre on</translation>
    </message>
    <message>
        <source>Tooltip POIResetButton</source>
        <translation>Reset the point of interest to the centre and the default size</translation>
    </message>
    <message>
        <source>Point of Interest aktivieren</source>
        <translation>Activate point of interest</translation>
    </message>
    <message>
        <source>tooltip Point of Interest aktivieren</source>
        <translation>Point of interest on or off</translation>
    </message>
    <message>
        <source>Tooltip POIOnSaveRemove Button</source>
        <translation>On: saved results are made without the point of interest</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip POISize Slider</source>
        <translation>The size of the area around the point</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip POI Position</source>
        <translation>Where the point lies in the picture</translation>
    </message>
</context>
<context>
    <name>PPExpertInfoPanel</name>
    <message>
        <source>Informations-Assistent</source>
        <translation>Information assistant</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Shows which finishing functions are still at work</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Back to finishing</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Colour filter active</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Switch the colour filter off</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Back to finishing with the film type</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Film type active</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Switch the film type off</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Back to finishing with the optimiser</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimiser active</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Switch all optimisations off</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Back to finishing</translation>
    </message>
    <message>
        <source>X Zarod aktiv</source>
        <translation>X Zarod active</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Switch X Zarod off</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Back to finishing</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Colour toning active</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Switch the colour toning off</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Back to finishing with the film grain</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natural grain active</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Switch the natural grain off and reset it</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Back to finishing with the film grain</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fractal grain active</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Switch the fractal grain off and reset it</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>no special functions active</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Blend in original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>More colour</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Less colour</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Shift hue</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>More detail</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Less detail</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>More contrast</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Less contrast</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Mask control</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Composite %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>3D depth map</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masks for the built-in effects</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masks that blend in another picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masks that lay a texture over the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D masks</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Switches the mask on or off</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>The mask that is painted and edited</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Deletes the mask with its settings</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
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
        <translation>Strength of the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>How the layer is blended with the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Undoes the mask's last change</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverts the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Clears the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Shrinks the mask a little</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Shrinks the mask a lot</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Grows the mask a little</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Grows the mask a lot</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Smooths the mask a little</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Smooths the mask a lot</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copies the mask to the clipboard</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Replaces the mask by the copied one</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Pastes the copied mask as the maximum of both</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Pastes the copied mask as the minimum of both</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Pastes the difference of both masks</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Saves the mask as a greyscale picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Loads a picture as the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Resets the settings of this section</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask with all its settings?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Really delete the subordinate mask?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Really reset the settings of this section?</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Load the picture of the composite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Tile the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Keep the picture's aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Mirror the picture left to right</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Turn the picture upside down</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Aspect ratio of the blended picture</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Size of the blended picture</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Move horizontally</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Moves the picture left or right</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Move vertically</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Moves the picture up or down</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Brightness of the blended picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Choose the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Quality</source>
        <translation>Quality of the texture</translation>
    </message>
    <message>
        <source>Texture quality 0</source>
        <translation>Texture quality low</translation>
    </message>
    <message>
        <source>Texture quality 1</source>
        <translation>Texture quality medium</translation>
    </message>
    <message>
        <source>Texture quality 2</source>
        <translation>Texture quality high</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Size of the texture</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Stretches the texture horizontally</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Stretches the texture vertically</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Pick the horizontal perspective in the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Guide lines for the horizontal perspective</translation>
    </message>
    <message>
        <source>PerspectiveH</source>
        <translation>Horizontal perspective</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Tilts the texture to the left or right</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Pick the vertical perspective in the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Guide lines for the vertical perspective</translation>
    </message>
    <message>
        <source>PerspectiveV</source>
        <translation>Vertical perspective</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Tilts the texture up or down</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Moves the texture left or right</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Vertical offset</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Moves the texture up or down</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Brightness of the texture</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contrast of the texture</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma of the texture's red channel</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma of the texture's green channel</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma of the texture's blue channel</translation>
    </message>
    <message>
        <source>Zarod source</source>
        <translation>Colour source</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Zarod source</source>
        <translation>Mixes the colours of the texture and the picture</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Highlights of the texture</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Picture structure</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>How much of the picture's structure shows through</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Horizontal distortion</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Distorts the texture horizontally</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Vertical distortion</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Distorts the texture vertically</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Mask opacity</translation>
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
        <translation>How strongly the mask shows over the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Zarod</source>
        <translation>Colour in which the mask is shown</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Show more buttons</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Hide the buttons</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Load a picture as this texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Save the texture as a picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Delete this user texture</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texture database</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aus dem Bild %1 konnte die Textur %2 nicht erzeugt werden.</source>
        <translation>Texture %2 could not be made from the picture %1.</translation>
    </message>
    <message>
        <source>Die Textur %1 konnte nicht als Bild gespeichert werden.</source>
        <translation>Texture %1 could not be saved as a picture.</translation>
    </message>
    <message>
        <source>Die Textur %1 konnte nicht gelöscht werden.</source>
        <translation>Texture %1 could not be deleted.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Really replace the current texture database?</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Texturdatenbank.</source>
        <translation>The file %1 is not a texture database.</translation>
    </message>
    <message>
        <source>Die Texturdatenbank %1 konnte nicht geladen werden.</source>
        <translation>The texture database %1 could not be loaded.</translation>
    </message>
    <message>
        <source>Die Texturdatenbank %1 konnte nicht gespeichert werden.</source>
        <translation>The texture database %1 could not be saved.</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Really reset the current texture database?</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig zurückgesetzt werden.</source>
        <translation>The texture database could not be reset completely.</translation>
    </message>
    <message>
        <source>Texturdatenbank erzeugen</source>
        <translation>Create texture database</translation>
    </message>
    <message>
        <source>Soll die Texturdatenbank wirklich erzeugt werden?</source>
        <translation>Really create the texture database?</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig erzeugt werden.</source>
        <translation>The texture database could not be created completely.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Shows the buttons for the whole texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Loads a texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Saves the user textures as a texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Deletes all user textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Creates the missing textures from the existing ones</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Closes the texture browser</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>White balance – Temperature: from cold to warm</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Denoise and sharpen – Quality: from low to high</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Denoise and sharpen – Denoise: from low to high</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Colour noise</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Denoise and sharpen – Colour noise: from weak to strong</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Colour clouds</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Denoise and sharpen – Colour clouds: from weak to strong</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Denoise and sharpen – Banding: from weak to strong</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Denoise and sharpen – Smooth: from rough to smooth</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Denoise and sharpen – Hot pixels: from sharp to soft</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Denoise and sharpen – Sharpen: from low to high</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Colour balance – Cyan/Red: from Cyan to Red</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Colour balance – Magenta/Green: from Magenta to Green</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Colour balance – Yellow/Blue: from Yellow to Blue</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Colour balance – White: from dark to bright</translation>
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
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Colour balance – Cyan/Red: from - to +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Colour balance – Magenta/Green: from - to +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Colour balance – Yellow/Blue: from - to +</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Colour balance – Black: from dark to bright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Colour balance – Cyan/Red: from - to +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Colour balance – Magenta/Green: from - to +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Colour balance – Yellow/Blue: from - to +</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Exposure – EV: from -10 EV to 10 EV</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV fine</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Exposure – EV fine: from -1 EV to 1 EV</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Exposure – Brilliance: from normal to brilliant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Exposure – Brightness: from dark to bright</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Exposure – Dynamic brightness: from dark to bright</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Exposure – Contrast: from low to high</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Exposure – Shadows: from darker to brighter</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalise shadows</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Exposure – Normalise shadows: from off to max</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalise highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Exposure – Normalise highlights: from off to max</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Exposure – Highlights: from darker to brighter</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Exposure – Black point: from black to grey</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Exposure – White point: from grey to white</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Detail – Clarity: from soft to clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Detail – Shadows: from weak to strong</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Detail – Midtones: from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Detail – Highlights: from weak to strong</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Detail – Micro detail: from low to high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Detail – Shadows: from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Detail – Midtones: from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Detail – Highlights: from weak to strong</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Fringe green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Colour – Fringe green: from - to +</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Fringe blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Colour – Fringe blue: from - to +</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Fringe red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Colour – Fringe red: from - to +</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Colour – Aberration corr.: from low to high</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Colour – Vibrance: from low to high</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Luminosity</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Colour – Luminosity: from low to high</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Colour – Shadows: from colourless to colourful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Colour – Highlights: from colourless to colourful</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Colour – Gamma red: from off to max</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Colour – Gamma green: from off to max</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Colour – Gamma blue: from off to max</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Hue angle</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Colour – Hue angle: from -180 to 180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Palette – Red: from weak to strong</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Palette – Orange: from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Palette – Yellow: from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Palette – Green: from weak to strong</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Palette – Sky blue: from weak to strong</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Palette – Royal blue: from weak to strong</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Palette – Violet: from weak to strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Palette – Magenta: from weak to strong</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Distortion – Vignette: from dark to bright</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Distortion – Lens correction: from Barrel to Pincushion</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Distortion – Rotation: from left to right</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Distortion – Vertical: from front to back</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Distortion – Horizontal: from left to right</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Distortion – Zoom: from smaller to larger</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Distortion – Keystone L-R: from left to right</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Distortion – Keystone T-B: from top to bottom</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Distortion – Stretch L-R: from left to right</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Distortion – Stretch T-B: from top to bottom</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Distortion – Aspect: from narrow to wide</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Distortion – Shift L-R: from left to right</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Distortion – Shift T-B: from top to bottom</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Haze &amp; fog</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Effects – Haze &amp; fog: from low to high</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Effects – Recover highlights: from weak to strong</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Effects – Gaussian blur: from off to strong</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Effects – Aura: from none to strong</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Effects – Sepia: from weak to strong</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Effects – Film grain: from weak to strong</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Gradient top</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Effects – Gradient top: from dark to bright</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Gradient bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Effects – Gradient bottom: from dark to bright</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Gradient left</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Effects – Gradient left: from dark to bright</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Gradient right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Effects – Gradient right: from dark to bright</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>White balance colour: red, green and blue (0 to 255)</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Zoom the corrected picture so that no empty corners show</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treat the picture as a 360-degree panorama whose left and right edges meet</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence Player</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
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
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Cross-fade between neighbouring pictures</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>How strongly the fusion weights light the pictures</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Play back and forth</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Play forwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Play backwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Restore the default settings</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Close the sequence player</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Back to the starting view</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invert the vertical drag direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invert the horizontal drag direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Let the view wander by itself</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Close the panorama viewer</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split: processed picture left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split: original left, processed picture right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: processed picture left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: original left, processed picture right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Show the navigator</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Show the magnifier</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Magnifier centred on the mouse</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Magnifier beside the mouse</translation>
    </message>
    <message>
        <source>Compare Window Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Close the compare view without taking anything</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Close the compare view</translation>
    </message>
    <message>
        <source>Compare Window Original Image</source>
        <translation>Original Image</translation>
    </message>
    <message>
        <source>Compare Window Processed Image</source>
        <translation>Processed Image</translation>
    </message>
</context>
<context>
    <name>PPStencilPanel</name>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Remove scratches and sensor dust by copying clean picture areas over them</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open corrections window</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Opens the corrections window, in which you copy clean areas of the picture over scratches and dust spots</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Corrections on/off</translation>
    </message>
</context>
<context>
    <name>PPStructurePanel</name>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Choose the kind of scene; each of its regions gets its own weight</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No structure type</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Old town</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forest</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Desert</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Snowy mountains</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Regions by sharpness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Regions by brightness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Regions by colour strength</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Show the detected regions in their colours</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Set all regions to 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Set all regions to 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>How strongly this region takes part</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>How softly the regions blend into each other</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green foliage</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn foliage</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/stone</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong colour</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal colour</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak colour</translation>
    </message>
</context>
<context>
    <name>PPWebAnimPanel</name>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Writes a web page that plays a looping before-and-after animation of the current picture</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>The title shown above the animation on the web page</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>The author's name shown above the animation on the web page</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>The JPEG quality of the animation's frames: higher quality gives larger files</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Chooses a folder and writes the web page with its frames into a new dated folder there, then opens the page in the web browser</translation>
    </message>
</context>
<context>
    <name>PPGreyConversionPanel</name>
    <message>
        <source>Grauwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Reset the colour filter (no filter)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>White filter: the grey tones stay as they are</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter: dark skies, bright skin and brick</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter: darker sky, smoother skin</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter: a little more contrast in the sky</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter: brighter foliage</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter: brighter sky, more haze</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>The colour of the filter</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>How strongly the filter works</translation>
    </message>
</context>
<context>
    <name>postprocessing</name>
    <message>
        <source>Berechnung abgebrochen</source>
        <translation>Calculation cancelled</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
</context>
</TS>

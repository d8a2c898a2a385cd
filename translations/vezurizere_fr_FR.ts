<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les paramètres de calcul</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les paramètres de calcul à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>désactivation</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>des fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur les add-ons</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur les add-ons</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette modification prend effet au prochain démarrage de l'application.</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>L'add-on a été supprimé avec succès.</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on supprimé</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer l'add-on ?</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer un add-on</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun add-on importé n'a été trouvé.</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un add-on</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser l'add-on, fermez le programme et redémarrez-le.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>L'add-on a été importé avec succès.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on importé</translation>
    </message>
    <message>
        <source>Das Addon wurde nicht vollständig importiert. Fehlende Dateien:</source>
        <translation>L'add-on n'a pas été importé entièrement. Fichiers manquants :</translation>
    </message>
    <message>
        <source>Das Addon wurde nicht importiert: unzulässige Datei</source>
        <translation>L'add-on n'a pas été importé : fichier non autorisé</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version est</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Cet add-on nécessite au moins la version</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Cet add-on n'est pas compatible avec</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>color lumetra Einzelbild laden</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme image</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il reste peu d'espace pour d'autres points d'annulation. Voulez-vous que les points d'annulation soient nettoyés automatiquement ?</translation>
    </message>
    <message>
        <source>Undo-Punkt konnte nicht geladen werden:</source>
        <translation>Le point d'annulation n'a pas pu être chargé :</translation>
    </message>
    <message>
        <source>Undo-Punkt konnte nicht gespeichert werden:</source>
        <translation>Le point d'annulation n'a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace d'annulation</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d'expositions</translation>
    </message>
    <message>
        <source>Die Belichtung konnte nicht berechnet werden</source>
        <translation>L'exposition n'a pas pu être calculée</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisbild vorhanden.</source>
        <translation>Il n'y a pas d'image résultat.</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Aucune image inutilisée n'a été trouvée.</translation>
    </message>
    <message>
        <source>Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Rien d'inhabituel n'a été trouvé dans les images actives de la série d'expositions.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Aucune image inutilisée trouvée</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Ouvrir la série d'expositions créée dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire insuffisante pour recadrer l'image.</translation>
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
        <translation>Taille de police 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Taille de police 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Taille de police 3</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Cliquez sur le lien pour la télécharger</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Vous utilisez la version actuelle</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>HomepageURL ZAROD PRO</source>
        <translation>https://www.zarod-lumetra.example/</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Pas assez de mémoire disponible pour l'enregistrement.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d'expositions.</translation>
    </message>
    <message>
        <source>Es ist keine Tiefenkarte vorhanden.</source>
        <translation>Il n'y a pas de carte de profondeur.</translation>
    </message>
    <message>
        <source>Es wurde keine Datei exportiert.</source>
        <translation>Aucun fichier n'a été exporté.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choisir les images d'offset</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les images de noir</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les images de plage uniforme</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les images de lumière</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l'image empilée</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour traiter l'image</translation>
    </message>
    <message>
        <source>Nicht gestapelt (nicht lesbar oder andere Bildgröße):</source>
        <translation>Non empilées (illisibles ou d'une autre taille) :</translation>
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
        <translation>Enregistrer l'image empilée</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Ouvrir l'image empilée</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Voulez-vous ouvrir l'image empilée ?</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Empiler une séquence d'images...</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Die Animation konnte nicht berechnet werden</source>
        <translation>L'animation n'a pas pu être calculée</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Mémoire insuffisante pour l'export VRML.</translation>
    </message>
    <message>
        <source>Das Gitter ist zu fein für den VRML-Export.</source>
        <translation>La grille est trop fine pour l'export VRML.</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <source>Ungültige Werte für den VRML-Export.</source>
        <translation>Valeurs non valides pour l'export VRML.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>La taille de l'image ne peut pas être modifiée en mode plug-in filtre.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Aucune nouvelle image ne peut être chargée en mode plug-in filtre.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode plug-in filtre.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d'images ne peuvent pas être utilisés en mode plug-in filtre.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les images du plug-in filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le programme autonome.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode plug-in filtre, les images ne peuvent être renvoyées qu'au plug-in filtre.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Choisir des images</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l'interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les réglages de l'interface à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Nicht beendete Sitzung</source>
        <translation>Session non terminée</translation>
    </message>
    <message>
        <source>Das Programm wurde beim letzten Mal nicht regulär beendet. Wollen Sie den letzten Undo-Punkt dieser Sitzung einladen?</source>
        <translation>Le programme ne s'est pas terminé normalement la dernière fois. Voulez-vous charger le dernier point d'annulation de cette session ?</translation>
    </message>
    <message>
        <source>Der letzte Undo-Punkt der nicht beendeten Sitzung konnte nicht übernommen werden. Er bleibt erhalten und wird beim nächsten Start wieder angeboten.</source>
        <translation>Le dernier point d'annulation de la session non terminée n'a pas pu être repris. Il est conservé et sera proposé de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>Analyse: Lum -2</source>
        <translation>très sombre</translation>
    </message>
    <message>
        <source>Analyse: Lum -1</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>Analyse: Lum 1</source>
        <translation>très claire</translation>
    </message>
    <message>
        <source>Analyse: Lum 2</source>
        <translation>claire</translation>
    </message>
    <message>
        <source>Analyse: Sharp 1</source>
        <translation>légèrement floue</translation>
    </message>
    <message>
        <source>Analyse: Sharp 2</source>
        <translation>floue</translation>
    </message>
    <message>
        <source>Eine Bildserie enthält ein einzelnes Bild. Geöffnet wurde: %1</source>
        <translation>Une série contient une seule image. Ouverte : %1</translation>
    </message>
    <message>
        <source>Nicht geöffnet: %1</source>
        <translation>Non ouvertes : %1</translation>
    </message>
    <message>
        <source>Mehrere Aufnahmen fasst „%1“ im Menü „%2“ zu einem Bild zusammen.</source>
        <translation>« %1 » dans le menu « %2 » combine plusieurs prises de vue en une image.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Pas assez de mémoire disponible pour enregistrer.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est enregistré en .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré en .hdr HDR.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en .exr OpenEXR.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en .pfm 32 bits.</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Textur erzeugen</source>
        <translation>Création de la texture</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Chargement de la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrement de la base de textures</translation>
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation>Création des textures</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyer les données d'annulation</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données image</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des données image</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mise en miroir des données image</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d'images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l'image empilée...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>Export VRML</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d'exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s'est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une grave erreur s'est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - il sera chargé automatiquement au prochain démarrage normal.</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l'enregistrement.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Zarod-Lumetra Projektdatei</source>
        <translation>Fichier de projet Zarod-Lumetra</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d'expositions</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations EXIF</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Zarod Lumetra Start</source>
        <translation>&lt;html&gt;&lt;body style='text-align:center; color:#cacaca'&gt;&lt;h1&gt;Zarod Lumetra 6 Pro&lt;/h1&gt;&lt;p&gt;Couleurs et tons pour vos photos et séries HDR.&lt;/p&gt;&lt;p&gt;Pour commencer :&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fichier &amp;gt; Charger une image dans color Lumetra...&lt;/b&gt; (Ctrl+L) ouvre une photo,&lt;br&gt;&lt;b&gt;Fichier &amp;gt; Projets... &amp;gt; Ouvrir un projet...&lt;/b&gt; (Ctrl+O) reprend un travail enregistré.&lt;/p&gt;&lt;p&gt;Ou déposez simplement une photo ou un projet dans cette fenêtre.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d'accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>color Lumetra Einzelbild laden...</source>
        <translation>Charger une image dans color Lumetra...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Navigateur d'images...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l'historique...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l'image résultante...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l'image résultante...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l'image résultante dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumetra'-Produktfamilie.</source>
        <translation>Envoie l'image actuelle à l'application choisie de la famille « Lumetra ».</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'Lumetra'-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille « Lumetra » pour l'envoi.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l'image résultante ailleurs</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Créer une série d'expositions...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Définir un point d'annulation</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restaurer un point d'annulation</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquences</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Fenêtre de réglage RAW</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>RAW-Entwicklung color...</source>
        <translation>Développement RAW color...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>Zarod Lumetra Homepage</source>
        <translation>Site de Zarod Lumetra</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Banc d'essai</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Über Zarod Lumetra...</source>
        <translation>À propos de Zarod Lumetra...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Formats RAW pris en charge...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d'informations</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l'interface</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Style %1</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Style libre</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Taille de police %1</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d'image</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n'a pas pu être créé</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>La zone choisie est inférieure à la taille minimale. La zone sera ajustée</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Charger une séquence d'images</translation>
    </message>
    <message>
        <source>Nicht genügend Speicher für die Berechnung.</source>
        <translation>Mémoire insuffisante pour le calcul.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer avant l'envoi ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer ?</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l'image résultat</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat</source>
        <translation>Format de fichier inconnu</translation>
    </message>
    <message>
        <source>Der Name „%1“ endet auf „%2“ (%3), gewählt ist aber %4.</source>
        <translation>Le nom « %1 » se termine par « %2 » (%3), mais %4 est choisi.</translation>
    </message>
    <message>
        <source>Als %1 speichern</source>
        <translation>Enregistrer en %1</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Ersetzen?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden</source>
        <translation>L'image n'a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Le chargement est impossible pendant le traitement par lots.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Aucune nouvelle image ne peut être chargée pendant un calcul.</translation>
    </message>
    <message>
        <source>Die Übergabedatei ist ungültig und wurde nicht geladen.</source>
        <translation>Le fichier de transfert n'est pas valide et n'a pas été chargé.</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Veuillez charger un seul fichier.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>L'application n'a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Es ist kein externes Programm eingestellt.</source>
        <translation>Aucun programme externe n'est défini.</translation>
    </message>
    <message>
        <source>Es wird unter Extras &gt; Einstellungen... im Reiter „Export“ festgelegt.</source>
        <translation>Il se définit sous Outils &gt; Paramètres... dans l'onglet « Exportation ».</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d'exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Die Übergabedatei nennt keinen Exportpfad; das Ergebnis kann nicht an das Filter-Plugin zurückgegeben werden.</source>
        <translation>Le fichier de transfert n'indique aucun chemin d'export ; le résultat ne peut pas être renvoyé au module filtre.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild hat nicht die Größe des Bildes aus dem Filter-Plugin und kann nicht zurückgegeben werden.</source>
        <translation>L'image résultat n'a pas la taille de l'image du module filtre et ne peut pas être renvoyée.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vue de comparaison</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formats de fichier</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d'expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images résultantes</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l'affichage</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>utiliser tous les cœurs</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les annulations dans les projets</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>niveaux d'annulation maximum</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>espace disque libre minimum</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>pixels 1:1</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Activer les info-bulles</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Après 1/2 seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Après 1 seconde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les exports dans le dossier d'origine</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d'exportation :</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe du fichier :</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe du fichier :</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basse</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>haute</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultime</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Taux d'échantillonnage</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinéaire</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de luminance</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Utiliser SCA (Smart Colorspace Adaption)</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Suréchantillonnage (calcul plus long)</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compressé</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Première image affichée :</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser le moteur de grain</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours poser les questions de sécurité</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les dialogues d'information</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>point d'annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>point d'annulation automatique avant le peintre HDR</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>point d'annulation automatique avant la correction du capteur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>point d'annulation automatique avant la peinture sélective</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>point d'annulation automatique avant le module couleur</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation à l'importation</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Demander pour le mode aperçu à l'enregistrement</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Afficher le recadrage à l'enregistrement</translation>
    </message>
    <message>
        <source>bei Aktivierung automatisch volle Auflösung aktivieren</source>
        <translation>passer en pleine résolution à l'activation</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>activer « inclure les sous-dossiers » dans le navigateur / traitement par lots</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>ouvrir le navigateur dans le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>ajouter l'extension automatiquement</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d'images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d'images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d'images LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d'images ELE11</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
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
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d'exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Anglais GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Anglais US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Appliquer les réglages et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Abandonner les modifications et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer et enregistrer les réglages</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier où les projets sont ouverts et enregistrés d&apos;abord</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier des séries d&apos;expositions</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier où les images seules sont cherchées d&apos;abord</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Dossier où les images résultat sont enregistrées</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Dossier des préréglages</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Valeur gamma des formats d&apos;image à virgule flottante</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Utiliser aussi le gamma HDR dans l&apos;affichage</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé seulement pour les formats à virgule flottante.</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Prend effet au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver les infobulles</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Quand la fenêtre de progression apparaît</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression des données du projet : plus élevée, elle économise de la place et prend du temps</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Utiliser tous les cœurs pour la compression</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Enregistrement des points d&apos;annulation</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Enregistrer les points d&apos;annulation avec le projet</translation>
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
        <translation>Nombre maximal de points d&apos;annulation</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Les points d&apos;annulation ne sont enregistrés que tant que cet espace reste libre</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Calculer l&apos;aperçu en pleine résolution</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Calculer un aperçu petit et rapide</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille de l&apos;aperçu en mégapixels</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format des images transmises à d&apos;autres programmes</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Enregistrer le fichier transmis à côté de l&apos;image source</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Texte avant le nom de fichier</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Texte après le nom de fichier</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Si le fichier existe, la date et l&apos;heure sont ajoutées</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Cette entrée ne peut pas être renommée</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Renommer l&apos;entrée</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir le programme</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Chemin complet d&apos;un programme exécutable</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Une qualité et un échantillonnage plus élevés allongent nettement les calculs.</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualité de calcul des filtres de voisinage</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme du noyau de filtre, du carré au rond</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Forme et taille du noyau de filtre</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Densité d&apos;échantillonnage des filtres</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Options HDR</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Type de lissage</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Tracé de la courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options de mappage des tons</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Nombre de passes du mappage des tons</translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Déduire les poids de luminosité de l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Déduire les poids pour chaque pixel</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Poids du rouge, du vert et du bleu pour la luminosité</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Part du rouge dans la luminosité</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Part du vert dans la luminosité</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Part du bleu dans la luminosité</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Cercle chromatique</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Le cercle chromatique en luminosité avec ces poids</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Premier affichage</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Questions de sécurité</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Points d&apos;annulation automatiques</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <source>Point of Interest</source>
        <translation>Point d&apos;intérêt</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <source>Der Programmpfad muss vollständig angegeben werden.</source>
        <translation>Le programme doit être indiqué par son chemin complet.</translation>
    </message>
    <message>
        <source>Das Programm existiert nicht.</source>
        <translation>Le programme n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Der Pfad ist ein Ordner, kein Programm.</source>
        <translation>Le chemin est un dossier, pas un programme.</translation>
    </message>
    <message>
        <source>Die Datei ist nicht ausführbar.</source>
        <translation>Le fichier n&apos;est pas exécutable.</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Ce programme lui-même ne peut pas être un programme externe ; l&apos;entrée a été vidée.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention : échantillonnage niveau 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : échantillonnage niveau 6</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer l&apos;entrée d&apos;export</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm color</source>
        <translation>&lt;h3&gt;Programme&lt;/h3&gt;&lt;p&gt;Dossiers par défaut, langue et réglages généraux.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;Les &lt;b&gt;infobulles&lt;/b&gt; apparaissent quand le pointeur reste sur un élément.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;La &lt;b&gt;compression&lt;/b&gt; réduit les projets au prix du temps.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Annulation&lt;/b&gt; : combien de points restent et quel espace doit rester libre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Aperçu&lt;/b&gt; : taille des images de travail.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung color</source>
        <translation>&lt;h3&gt;Calcul&lt;/h3&gt;&lt;p&gt;Qualité, forme des filtres, échantillonnage et poids de luminosité.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;Formats de fichier&lt;/h3&gt;&lt;p&gt;Options pour JPEG, TIFF et PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatismes&lt;/h3&gt;&lt;p&gt;Questions de sécurité, points d&apos;annulation automatiques et actions au chargement et à l&apos;enregistrement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nouvelle langue prend effet au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les questions de sécurité est dangereux.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>nomfichier</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité JPEG : fichiers plus petits à gauche, meilleure image à droite.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Enregistre des fichiers JPEG optimisés : un peu plus petits, la même image.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Enregistre des fichiers JPEG progressifs, qu'un navigateur affiche d'abord grossiers puis plus nets.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compression des fichiers TIFF enregistrés : aucune, PackBits, Deflate ou LZW.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression des fichiers PNG enregistrés : aucune, rapide, normale ou maximale.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Enregistre des fichiers PNG entrelacés.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>L'image affichée en premier après le chargement.</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Un nouveau projet remet le grain analogique et fractal à ses valeurs par défaut.</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Demande confirmation avant les étapes qui abandonnent du travail.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Affiche les fenêtres d'information.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Crée un point d'annulation avant l'ouverture du développement RAW.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Crée un point d'annulation avant l'ouverture du peintre HDR.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Crée un point d'annulation avant l'ouverture de la correction des défauts du capteur.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Crée un point d'annulation avant l'ouverture de la peinture sélective.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Crée un point d'annulation avant l'ouverture du module couleur.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Affiche la préparation de l'image pour les images transmises au démarrage ou par un autre programme.</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Demande s'il faut recalculer en pleine taille quand un résultat calculé en mode aperçu est enregistré.</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Affiche la fenêtre de recadrage avant l'enregistrement d'un résultat.</translation>
    </message>
    <message>
        <source>Tooltip AutoPOIFullsize CheckBox</source>
        <translation>Activer le point d'intérêt active aussi la pleine résolution.</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Le navigateur de données d'image démarre dans le dernier dossier utilisé.</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Le navigateur de données d'image et le traitement par lots démarrent avec les sous-dossiers inclus.</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Le traitement par lots ajoute l'extension aux noms de fichiers qu'il crée.</translation>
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
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger le projet</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Récupération des annulations</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l'impression</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l'image de la série</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n'a pas pu être écrit</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n'a pas pu être chargé</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l'image de la série</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d'images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d'images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Images d'offset</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Images de noir</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Images de plage uniforme</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Images de lumière</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>La série contient déjà autant d'images qu'elle peut.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n'ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>L'image chargée est trop petite.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>L'image chargée n'a pas la taille de la série.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l'image HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d'expositions</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Création de la carte de luminance</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Recherche des images fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones fantômes</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l'optimisation de la série</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Détermination des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série terminée</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Réexposition provisoire de l'image maîtresse</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est réexposée provisoirement</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des bords inutiles</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l'image maîtresse</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création de l'aperçu de la série</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcul de l'alignement en rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l'alignement en décalage</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcul de l'alignement en zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l'alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l'alignement des micro-détails</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été alignée</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n'a rien gagné à l'alignement</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>n'a pas besoin d'alignement</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu de détails</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur vide</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>pas assez de mémoire libre</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht vollständig entwickelt werden.</source>
        <translation>L'image n'a pas pu être développée entièrement.</translation>
    </message>
    <message>
        <source>Die Masken konnten nicht an die neue Geometrie angepasst werden.</source>
        <translation>Les masques n'ont pas pu être adaptés à la nouvelle géométrie.</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer le texte</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
</context>
<context>
    <name>GUI::CFileListTexts</name>
    <message>
        <source>Laufwerk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Verknüpfung</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer l'image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série d'expositions</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille du recadrage en pixels de l&apos;image entière</translation>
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
        <translation>Impossible d'écraser le projet</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d'exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers du projet incomplets.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers du projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger le projet</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L'enregistrer ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Calcul en temps réel activé/désactivé</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>recalculer</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Qualité d'affichage de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille d'origine</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Facteur de zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer la série d'expositions</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>retourner horizontalement</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>retourner verticalement</translation>
    </message>
    <message>
        <source>um 90 Grad nach links drehen</source>
        <translation>pivoter de 90 degrés à gauche</translation>
    </message>
    <message>
        <source>um 90 Grad nach rechts drehen</source>
        <translation>pivoter de 90 degrés à droite</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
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
        <translation>RAW, retouches locales et corrections</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Box Tooltip</source>
        <translation>Ouvre la fenêtre d'ajustement RAW, les retouches locales ou la correction des rayures et poussières du capteur</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil RAW Fenster Öffnen</source>
        <translation>Ouvrir l'ajustement RAW</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil RAW Fenster Öffnen Tooltip</source>
        <translation>Développe l'image RAW avec aperçu en direct : balance des blancs, exposition, corrections d'objectif</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Lokale Anpassungen öffnen</source>
        <translation>Ouvrir les retouches locales</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Lokale Anpassungen öffnen Tooltip</source>
        <translation>Peint des masques et des pinceaux sur des parties du résultat</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>CombinedRAWSelectiveStencil Korrekturfenster Öffnen Tooltip</source>
        <translation>Supprime rayures et poussières du capteur par tampons de duplication</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>La fenêtre d'ajustement RAW développe à nouveau l'image RAW chargée : balance des blancs, exposition, couleurs et corrections d'objectif, avec un aperçu en direct. Appliquer transmet l'image développée à la retouche.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Les retouches locales peignent masques, pinceaux et textures sur des parties du résultat, afin qu'un effet n'agisse que là où vous peignez.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>La fenêtre de correction supprime rayures et poussières du capteur : chaque correction copie une partie propre de l'image sur un défaut.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Affiche l&apos;image avec chaque mode de fusion pour choisir</translation>
    </message>
    <message>
        <source>Export -&gt; Katalog</source>
        <translation>Exporter -&gt; Catalogue</translation>
    </message>
    <message>
        <source>Export -&gt; Bildeditor</source>
        <translation>Exporter -&gt; Éditeur d'images</translation>
    </message>
    <message>
        <source>Export -&gt; Bildeditor (kompakt)</source>
        <translation>Exporter -&gt; Éditeur d'images (compact)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Catalog</source>
        <translation>Terminer et renvoyer le résultat au catalogue</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Editor</source>
        <translation>Terminer et renvoyer le résultat à l'éditeur d'images</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Editor Lite</source>
        <translation>Terminer et renvoyer le résultat à l'éditeur d'images compact</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Fermer le programme sans renvoyer de résultat</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>ajustements locaux</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Ouvrir les retouches locales</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Peindre des masques qui limitent les effets à des parties de l'image.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Appliquer les ajustements peints avant l'optimiseur, le type de film et le grain</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Ouvre la peinture sélective sur le résultat actuel</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Ajustements locaux activés/désactivés</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget InfoText</source>
        <translation>Dans la fenêtre de post-traitement, vous composez et modifiez la chaîne d'opérateurs d'image.</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>Animation en temps réel</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>Mode panorama</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Vue simple pour terminer l'édition</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Afficher tous les outils d'édition</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage des tons</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Opérateurs de mappage des tons</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres d'effets</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtres pouvant être ajoutés à la chaîne</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Rechercher des filtres par nom</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>filtres choisis</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres de la chaîne dans l'ordre de leur application</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>intensité globale</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Intensité de tous les filtres de la chaîne</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Calculer les filtres sans raccord aux bords pour les panoramas à 360 degrés</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Affichage du rayon activé/désactivé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Supprimer l'opérateur</translation>
    </message>
    <message>
        <source>Soll der Operator "%1" aus der Liste entfernt werden?</source>
        <translation>Supprimer l'opérateur « %1 » de la liste ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Supprimer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Supprimer tous les opérateurs de la liste ?</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La lecture en temps réel ne fonctionne qu'en résolution d'aperçu. Activer la résolution d'aperçu et lire ?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les formes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Coller toutes les formes du presse-papiers ?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Retirer toutes les formes de cet effet ?</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Résultat comme source</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Fait du résultat actuel la nouvelle image source de la série et désactive les effets, l'optimiseur, les outils de retouche et le type de film (un point d'annulation est enregistré avant)</translation>
    </message>
    <message>
        <source>Ergebnis übernehmen</source>
        <translation>Résultat comme source</translation>
    </message>
    <message>
        <source>Das Ergebnis hat nicht die Größe der Bilder der Belichtungsreihe. Es wurde nicht übernommen.</source>
        <translation>Le résultat n'a pas la taille des images de la série. Il n'a pas été repris.</translation>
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
        <translation>Favori</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Die Favoritenliste konnte nicht gespeichert werden: %1</source>
        <translation>La liste des favoris n'a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Définir le filtre de recherche</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>Le préréglage n'a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Saisissez un filtre de recherche pour ce préréglage.</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Importer/exporter des préréglages</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez sur un aperçu pour appliquer son préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellungen konnten nicht umsortiert werden: %1, %2</source>
        <translation>Les préréglages n'ont pas pu être réordonnés : %1, %2</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Zeichnungen</source>
        <translation>Dessins</translation>
    </message>
    <message>
        <source>Fotostil</source>
        <translation>Style photo</translation>
    </message>
    <message>
        <source>Lichteffekt</source>
        <translation>Effet lumineux</translation>
    </message>
    <message>
        <source>Kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Crée une galerie HTML de tous les préréglages affichés</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Compare tous les préréglages affichés dans le navigateur de variantes</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combine deux préréglages en un nouveau</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Importe des fichiers de préréglages comme préréglages utilisateur</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>Plus de préréglages</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Exporte le préréglage sélectionné dans un fichier</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>N'affiche que les préréglages dont le nom ou le mot-clé contient ce texte</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Mots-clés des préréglages</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Recherche libre</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Tous les mots-clés</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà installés :</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht exportiert werden: %1</source>
        <translation>Le préréglage n'a pas pu être exporté : %1</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht kopiert werden: %1</source>
        <translation>Le préréglage n'a pas pu être copié : %1</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPréréglage</translation>
    </message>
    <message>
        <source>Nicht importierte Presets:</source>
        <translation>Préréglages non importés :</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importation de préréglages</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des extensions :</translation>
    </message>
    <message>
        <source>kein neuer Dateiname im Benutzerordner</source>
        <translation>aucun nouveau nom de fichier dans le dossier utilisateur</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n'est affiché pour le moment</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d'images à calculer</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>De très nombreux préréglages sont affichés pour le navigateur. Voulez-vous vraiment tous les calculer ?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créé avec</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Image originale</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Für die Galerie muss zuerst ein Bild geladen werden.</source>
        <translation>Chargez d'abord une image pour créer une galerie.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Créer la galerie à la taille de l&apos;aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Annuler le calcul ?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment arrêter la création de la galerie ?</translation>
    </message>
    <message>
        <source>Die Galerie konnte nicht vollständig geschrieben werden:</source>
        <translation>La galerie n'a pas pu être écrite entièrement :</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n'a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>L'image rechargée n'a pas la taille de la série</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Entrauschen fehlgeschlagen: das Bild wird ohne Entrauschen geladen.</source>
        <translation>La réduction du bruit a échoué : l'image est chargée sans elle.</translation>
    </message>
</context>
<context>
    <name>PPOptimiserPanel</name>
    <message>
        <source>optimale Entrauschung</source>
        <translation>débruitage optimal</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Réduire le bruit automatiquement selon l'image</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Intensité du débruitage automatique</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>tonalité optimale</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Régler la luminosité automatiquement selon l'image</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Luminosité de l'optimisation automatique des tons</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Régler la clarté automatiquement selon l'image</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Intensité de la clarté automatique</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>vibrance optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Régler la vibrance automatiquement selon l'image</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Intensité de la vibrance automatique</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Régler la netteté automatiquement selon l'image</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Intensité de l'accentuation automatique</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Type d'optimisation : naturel</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Type d'optimisation : naturel froid</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Type d'optimisation : naturel chaud</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Type d'optimisation : doux</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Type d'optimisation : fin</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Type d'optimisation : brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Type d'optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Type d'optimisation : couleurs atténuées</translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Type d'optimisation : coloré</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Type d'optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Type d'optimisation : low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Type d'optimisation : low key coloré</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d'optimisation</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Comparer les variantes de l'optimisation</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Type d'optimisation automatique</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Supprimer les tendances apprises</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activer toutes les optimisations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacité de l'optimisation</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Faut-il supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Activer les optimisations ?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Pour bien comparer les préréglages de l'assistant d'optimisation, les optimisations de tonalité et de clarté doivent être actives. Voulez-vous les activer ?</translation>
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
        <translation>x2</translation>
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
        <translation>gris 50 %</translation>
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
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Peinture abstraite</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Bombement</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation>Attraction</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Réduire les artefacts</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissoudre</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissoudre</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Tableau baroque</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Régler l'exposition</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Défaut d'exposition</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction du bleu</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction du vert</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction du rouge</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Réduire le flou de bougé</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Lueur de l'image</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchir</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dessin au crayon</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Minutes d'arc</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble tea</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Dessin aux crayons de couleur</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>Couleurs C64</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Correction chromatique</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Style bande dessinée</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Tramage (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Bleu sombre</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Vert sombre</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Rouge sombre</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Réduction du bruit (bandes)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Réduction du bruit (itérative)</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Réduction du bruit (médiane)</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Réduction du bruit (min-max)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Réduire les taches de couleur</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Écart des couleurs</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre coloré</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Gamma des canaux de couleur</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Courbes des canaux de couleur</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Courbes des canaux de couleur (logarithmiques)</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Flou des canaux de couleur</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mélanger les canaux de couleur</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Éclat des couleurs</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Renforcement des contours colorés</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte saturation exposition</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Flou de teinte</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Ajouter une teinte</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Corriger une teinte</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Virage</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Ajuster les teintes</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Exposer les teintes</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Dégradé de couleur</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finesse</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluctuation</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Film plastique</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Réflecteur photo</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma du bleu</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma du vert</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma du rouge</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Vitre</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe tonale</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Courbe tonale (logarithmique)</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Vert-bleu</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Part de vert</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Demi-teintes</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité contraste gamma</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Dégradé de luminosité</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Réduire le bruit du ciel</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Égalisation de l'histogramme</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Redresser l'horizon</translation>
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
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Lueur intense</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaléidoscope</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Renforcement des contours</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Lueur Kirlian</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Flou Kirlian</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>coussinet</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohésion</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Dessin à la craie</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Flou circulaire</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Bokeh lumineux</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster lumières/ombres</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Teinter lumières/ombres</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter lumières</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster lumières</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Bleu des hautes lumières</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Teinter lumières</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Vert des hautes lumières</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Rouge des hautes lumières</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Cadre lumineux</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Netteté de la lumière</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Réglage de la lumière</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Dessin de lumière</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Dureté du trait</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d'objectif</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Reflet d'objectif</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Contour local</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Contraste local (masque)</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Bulles d'air</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Ajouter la luminance</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détail</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Réduction du bruit de luminance masquée (HD)</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Netteté de luminance masquée (HD)</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Masque - détails</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Masque - part de bleu</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Masque - part de vert</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Masque - part de rouge</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Masque - teinte</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Masque - courbe tonale</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Masque - hautes lumières</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Masque - luminance</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Masque - min/max</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Masque - tons moyens</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Masque - zones unies</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Masque - ombres</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Masque - saturation</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Lisser le masque</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détail</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>sujet</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Réduire le sujet</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire la brume</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Lueur néon</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Zones unies</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normaliser (RVB)</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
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
        <translation>Fondre l'original</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornement</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Ajuster les percentiles</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Corriger la perspective</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Coups de pinceau</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Dessin au pinceau</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtre polarisant</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygones</translation>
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
        <translation>Postérisation</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Gaufrage</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychédélique</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Couleur du bord</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Répartition de la lumière sur les bords</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Pluie</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rouge-bleu</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rouge-vert</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Part de rouge</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Bords</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter ombres</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster ombres</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Bleu des ombres</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Teinter ombres</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Vert des ombres</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Rouge des ombres</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hachures</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Limite de netteté</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Netteté de luminance (HD)</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Bulles de savon</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virage sépia</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Couleur isolée</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Couleur retirée</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet dans l'eau</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Miroir haut-bas</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Texture (feu d'artifice)</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Texture (lueur)</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Texture (lin)</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Texture (métaux)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Texture (papier)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Texture (puzzle)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Texture (craquelures)</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Texture (spot)</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Texture (tissus)</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Texture (vagues)</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Moment de la journée</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Bascule-décentrement</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barillet</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Sous l'eau</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Voile lumineux</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Fluidifier</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Part de violet</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Image à la cire</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Profondeur de l'eau</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsion en vagues</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Relief doux</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction du blanc</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Réflexion des vagues</translation>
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
        <translation>Contraste Zarod</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Éclaircir le centre</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repousser</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>toutes</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attirer</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Balance des blancs locale automatique</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>extérieur</translation>
    </message>
    <message>
        <source>blass</source>
        <translation>pâle</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corriger les aberrations chromatiques</translation>
    </message>
    <message>
        <source>dick</source>
        <translation>épais</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>dünn</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>anguleux</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Flou directionnel</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>Canaux de couleur pondérés</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Encre grise</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Amplitude horizontale</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>Flou horizontal</translation>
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
        <translation>intérieur</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Flou préservant les contours</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>court</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Renforcement artistique des contours</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>lumineux</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Point RVB manuel</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>mat</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>plein</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip AddFrame Zentrum</source>
        <translation>Centre : Le centre de l'effet dans l'image.</translation>
    </message>
    <message>
        <source>tooltip AddFrame Zoom</source>
        <translation>Zoom : Agrandit le résultat pour masquer les bords vides.</translation>
    </message>
    <message>
        <source>tooltip AddGrain Glaettung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip AddGrain Koernung</source>
        <translation>Grain : Intensité du grain.</translation>
    </message>
    <message>
        <source>tooltip AddGrain Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip AddReflector Farbe</source>
        <translation>Couleur : La couleur utilisée par l'effet.</translation>
    </message>
    <message>
        <source>tooltip AddReflector Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Belichtung</source>
        <translation>Exposition : Rend les tons concernés plus clairs ou plus sombres.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip AdjustHSL Toleranz</source>
        <translation>Tolérance : Écart admis entre une couleur et la teinte choisie pour qu'elle soit incluse.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Dichte</source>
        <translation>Densité : Densité de répartition des éléments.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Emitter</source>
        <translation>Émetteur : Taille de la zone d'où montent les bulles.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip AirBubbles Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip Airbag Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip Airbag Verzerrung</source>
        <translation>Distorsion : Force du bombement de l'image.</translation>
    </message>
    <message>
        <source>tooltip Airbag Zoom</source>
        <translation>Zoom : Agrandit le résultat pour masquer les bords vides.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Groesse</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain ISO</source>
        <translation>ISO : Sensibilité du film : les valeurs élevées donnent un grain plus gros et plus fort.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Zufall</source>
        <translation>Hasard : Modifie le motif aléatoire.</translation>
    </message>
    <message>
        <source>tooltip ArtworkEnhance Detail</source>
        <translation>Détail : Quantité de détails fins mise en valeur.</translation>
    </message>
    <message>
        <source>tooltip ArtworkEnhance Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Cyan</source>
        <translation>Cyan : Réglage pour les tons cyan.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Gelb</source>
        <translation>Jaune : Réglage pour les tons jaunes.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Magenta</source>
        <translation>Magenta : Réglage pour les tons magenta.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Schwarz</source>
        <translation>Noir : Réglage pour les tons noirs.</translation>
    </message>
    <message>
        <source>tooltip BWcorrection Weiß</source>
        <translation>Blanc : Réglage pour les tons blancs.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Lichter blau</source>
        <translation>Bleu des hautes lumières : Niveau de bleu des tons clairs.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Lichter grün</source>
        <translation>Vert des hautes lumières : Niveau de vert des tons clairs.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Lichter rot</source>
        <translation>Rouge des hautes lumières : Niveau de rouge des tons clairs.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Schatten blau</source>
        <translation>Bleu des ombres : Niveau de bleu des tons sombres.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Schatten grün</source>
        <translation>Vert des ombres : Niveau de vert des tons sombres.</translation>
    </message>
    <message>
        <source>tooltip BalanceRGBShadowLight Schatten rot</source>
        <translation>Rouge des ombres : Niveau de rouge des tons sombres.</translation>
    </message>
    <message>
        <source>tooltip BalanceShadowLight Lichter</source>
        <translation>Hautes lumières : Réglage pour les tons clairs.</translation>
    </message>
    <message>
        <source>tooltip BalanceShadowLight Schatten</source>
        <translation>Ombres : Réglage pour les tons sombres.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Gamma Korrektur</source>
        <translation>Correction gamma : Éclaircit ou assombrit les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Helligkeit</source>
        <translation>Luminosité : Rend l'image plus claire ou plus sombre.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Kontrast</source>
        <translation>Contraste : Augmente ou diminue le contraste.</translation>
    </message>
    <message>
        <source>tooltip BasicTools Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip BlackWhite Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip BlackWhite Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip BlackWhite Weißpunkt</source>
        <translation>Point blanc : Le ton qui devient blanc.</translation>
    </message>
    <message>
        <source>tooltip BleachBypass Entfärbung</source>
        <translation>Désaturation : Quantité de couleur retirée.</translation>
    </message>
    <message>
        <source>tooltip BleachBypass Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip BleachBypass Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Leuchten</source>
        <translation>Lueur : Intensité de la lueur de l'effet.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Präzision</source>
        <translation>Précision : Précision de la détection des points lumineux.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Unschärfe</source>
        <translation>Flou : Douceur de la structure.</translation>
    </message>
    <message>
        <source>tooltip BokehLight Winkel</source>
        <translation>Angle : L'angle de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Border Breite</source>
        <translation>Largeur : Largeur de la bande concernée.</translation>
    </message>
    <message>
        <source>tooltip Border Randfarbe</source>
        <translation>Couleur du bord : La couleur des bords.</translation>
    </message>
    <message>
        <source>tooltip Border Rundung</source>
        <translation>Arrondi : Arrondi des coins du cadre.</translation>
    </message>
    <message>
        <source>tooltip Bubble Lichtquelle</source>
        <translation>Source de lumière : D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip Bubble Raster</source>
        <translation>Trame : Taille de la trame.</translation>
    </message>
    <message>
        <source>tooltip Bubble Struktur</source>
        <translation>Structure : La structure utilisée.</translation>
    </message>
    <message>
        <source>tooltip C64 Raster</source>
        <translation>Trame : Taille de la trame.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Aspekt</source>
        <translation>Proportions : Forme de la zone éclairée, du cercle aux proportions de l'image.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Mitte</source>
        <translation>Centre : Luminosité au milieu de la zone éclairée.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip CenterLight Ränder</source>
        <translation>Bords : Luminosité sur les bords de l'image.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Bleichen</source>
        <translation>Blanchir : Dans quelle mesure le papier transparaît.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Blenden</source>
        <translation>Fondu : Quantité de l'image originale fondue à nouveau.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Details</source>
        <translation>Détails : Quantité de détails fins conservée ou mise en valeur.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Feinheit</source>
        <translation>Finesse : Finesse de la structure.</translation>
    </message>
    <message>
        <source>tooltip ChalkPaint Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Blauanteil</source>
        <translation>Part de bleu : Contribution du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Grünanteil</source>
        <translation>Part de vert : Contribution du canal vert.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip ChannelSmooth Rotanteil</source>
        <translation>Part de rouge : Contribution du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip ChromaticAberration Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip ChromaticAberration Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Beugung Blau</source>
        <translation>Diffraction du bleu : Met à l'échelle le canal bleu pour l'aligner sur les autres.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Beugung Grün</source>
        <translation>Diffraction du vert : Met à l'échelle le canal vert pour l'aligner sur les autres.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Beugung Rot</source>
        <translation>Diffraction du rouge : Met à l'échelle le canal rouge pour l'aligner sur les autres.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Zentrum</source>
        <translation>Centre : Le centre de l'effet dans l'image.</translation>
    </message>
    <message>
        <source>tooltip ChromaticZoom Zoom</source>
        <translation>Zoom : Agrandit le résultat pour masquer les bords vides.</translation>
    </message>
    <message>
        <source>tooltip ColorBalance Cyan-Rot</source>
        <translation>Cyan-rouge : Déplace les couleurs entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip ColorBalance Gelb-Blau</source>
        <translation>Jaune-bleu : Déplace les couleurs entre jaune et bleu.</translation>
    </message>
    <message>
        <source>tooltip ColorBalance Magenta-Grün</source>
        <translation>Magenta-vert : Déplace les couleurs entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip ColorClouds Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip ColorClouds Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip ColorClouds Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip ColorContrast Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip ColorContrast Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip ColorContrast Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Makrodetail</source>
        <translation>Macro-détail : Renforce les grandes structures.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Mikrodetail</source>
        <translation>Micro-détail : Renforce les structures les plus fines.</translation>
    </message>
    <message>
        <source>tooltip ColorEnhance Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip ColorExchange Grün-Blau</source>
        <translation>Vert-bleu : Échange les canaux vert et bleu.</translation>
    </message>
    <message>
        <source>tooltip ColorExchange Rot-Blau</source>
        <translation>Rouge-bleu : Échange les canaux rouge et bleu.</translation>
    </message>
    <message>
        <source>tooltip ColorExchange Rot-Grün</source>
        <translation>Rouge-vert : Échange les canaux rouge et vert.</translation>
    </message>
    <message>
        <source>tooltip ColorFilter Entfaerbung</source>
        <translation>Désaturation : Quantité de couleur retirée.</translation>
    </message>
    <message>
        <source>tooltip ColorFilter Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip ColorFilter Intensitaet</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip ColorGradation Blau</source>
        <translation>Bleu : Réglage pour la partie bleue de l'image.</translation>
    </message>
    <message>
        <source>tooltip ColorGradation Grün</source>
        <translation>Vert : Réglage pour la partie verte de l'image.</translation>
    </message>
    <message>
        <source>tooltip ColorGradation Rot</source>
        <translation>Rouge : Réglage pour la partie rouge de l'image.</translation>
    </message>
    <message>
        <source>tooltip ColorIntensity Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip ColorIntensity Staerke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip ColorLightShadow Lichter färben</source>
        <translation>Teinter lumières : Force de la coloration des tons clairs.</translation>
    </message>
    <message>
        <source>tooltip ColorLightShadow Schatten färben</source>
        <translation>Teinter ombres : Force de la coloration des tons sombres.</translation>
    </message>
    <message>
        <source>tooltip ColorMix Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip ColorMix Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Gelb</source>
        <translation>Jaune : Réglage pour les tons jaunes.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Grün</source>
        <translation>Vert : Réglage pour la partie verte de l'image.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Himmelblau</source>
        <translation>Bleu ciel : Réglage pour les tons bleu ciel.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Königsblau</source>
        <translation>Bleu roi : Réglage pour les bleus profonds.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Lila</source>
        <translation>Violet : Réglage pour les tons violets.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Magenta</source>
        <translation>Magenta : Réglage pour les tons magenta.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Orange</source>
        <translation>Orange : Réglage pour les tons orange.</translation>
    </message>
    <message>
        <source>tooltip ColorPalette Rot</source>
        <translation>Rouge : Réglage pour la partie rouge de l'image.</translation>
    </message>
    <message>
        <source>tooltip ColorPencilPaint Linienhärte</source>
        <translation>Dureté du trait : Dureté et noirceur des traits.</translation>
    </message>
    <message>
        <source>tooltip ColorPencilPaint Linienstärke</source>
        <translation>Épaisseur du trait : Épaisseur des traits.</translation>
    </message>
    <message>
        <source>tooltip ColorPencilPaint Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip ColorSmooth Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip ColorSmooth Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip ColorSmooth Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip ColorSolarize Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip ColorTemperature Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip ColorTemperature Temperatur</source>
        <translation>Température : Rend les couleurs plus chaudes ou plus froides.</translation>
    </message>
    <message>
        <source>tooltip ColorTint Bleichung</source>
        <translation>Blanchiment : Force avec laquelle les couleurs sont décolorées vers le gris.</translation>
    </message>
    <message>
        <source>tooltip ColorTint Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip ColorVibrance Dynamik</source>
        <translation>Vibrance : Renforce davantage les couleurs faibles que les couleurs fortes.</translation>
    </message>
    <message>
        <source>tooltip ColorVibrance Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Abstufungen</source>
        <translation>Niveaux : Nombre de niveaux de ton conservés.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Farbe</source>
        <translation>Couleur : La couleur utilisée par l'effet.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Linienstärke</source>
        <translation>Épaisseur du trait : Épaisseur des traits.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip ComicPaint Solarisierung</source>
        <translation>Solarisation : Force de la solarisation des tons.</translation>
    </message>
    <message>
        <source>tooltip Cubify Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Cubify Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Cubify Rand</source>
        <translation>Bord : Largeur du bord autour de chaque élément.</translation>
    </message>
    <message>
        <source>tooltip Cubify Transparenz</source>
        <translation>Transparence : Part de l'image visible au travers.</translation>
    </message>
    <message>
        <source>tooltip Daytime Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Daytime Uhrzeit</source>
        <translation>Heure : L'heure dont l'image prend la lumière.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseAverage Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseAverage Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseBanding Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseBanding Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseBanding Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Iterationen</source>
        <translation>Itérations : Nombre de répétitions de l'étape.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIterative Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMedian Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMedian Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMinMax Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMinMax Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip Dilate Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Dilate Qualität</source>
        <translation>Qualité : Une qualité plus élevée demande plus de calcul.</translation>
    </message>
    <message>
        <source>tooltip Dilate Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip DirBlur Leuchten</source>
        <translation>Lueur : Intensité de la lueur de l'effet.</translation>
    </message>
    <message>
        <source>tooltip DirBlur Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip DirBlur Richtung</source>
        <translation>Direction : La direction de l'effet.</translation>
    </message>
    <message>
        <source>tooltip DirSharpen Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip DirSharpen Richtung</source>
        <translation>Direction : La direction de l'effet.</translation>
    </message>
    <message>
        <source>tooltip DirSharpen Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip Dissolve Glättung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Dissolve Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip Dissolve Zufall</source>
        <translation>Hasard : Modifie le motif aléatoire.</translation>
    </message>
    <message>
        <source>tooltip DitherFS Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip DynamicLuminance Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip DynamicLuminance Kompression</source>
        <translation>Compression : Force de compression de la plage de luminosité.</translation>
    </message>
    <message>
        <source>tooltip Enhance Makrodetail</source>
        <translation>Macro-détail : Renforce les grandes structures.</translation>
    </message>
    <message>
        <source>tooltip Enhance Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Enhance Mikrodetail</source>
        <translation>Micro-détail : Renforce les structures les plus fines.</translation>
    </message>
    <message>
        <source>tooltip Enhance Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip Erode Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Erode Qualität</source>
        <translation>Qualité : Une qualité plus élevée demande plus de calcul.</translation>
    </message>
    <message>
        <source>tooltip Erode Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip ExposureValue Belichtung</source>
        <translation>Exposition : Rend les tons concernés plus clairs ou plus sombres.</translation>
    </message>
    <message>
        <source>tooltip ExposureValue Justieren</source>
        <translation>Ajuster : Réglage fin de l'exposition.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Aura</source>
        <translation>Aura : Intensité du halo doux autour de la lumière.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip FaultExposure Winkel</source>
        <translation>Angle : L'angle de l'effet.</translation>
    </message>
    <message>
        <source>tooltip FluidKirlian Glättung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip FluidKirlian Kohäsion</source>
        <translation>Cohésion : Dans quelle mesure les traînées restent groupées.</translation>
    </message>
    <message>
        <source>tooltip FluidKirlian Länge</source>
        <translation>Longueur : Longueur des traînées ou des lignes.</translation>
    </message>
    <message>
        <source>tooltip Focus Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip Focus Weichzeichnung</source>
        <translation>Flou : Force du flou des zones hors mise au point.</translation>
    </message>
    <message>
        <source>tooltip Focus Zentrum</source>
        <translation>Centre : Le centre de l'effet dans l'image.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain ISO</source>
        <translation>ISO : Sensibilité du film : les valeurs élevées donnent un grain plus gros et plus fort.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain Iterationen</source>
        <translation>Itérations : Nombre de répétitions de l'étape.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip FractalGrain Zufall</source>
        <translation>Hasard : Modifie le motif aléatoire.</translation>
    </message>
    <message>
        <source>tooltip GammaColor Gamma Blauanteil</source>
        <translation>Gamma du bleu : Éclaircit ou assombrit les tons moyens du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip GammaColor Gamma Grünanteil</source>
        <translation>Gamma du vert : Éclaircit ou assombrit les tons moyens du canal vert.</translation>
    </message>
    <message>
        <source>tooltip GammaColor Gamma Rotanteil</source>
        <translation>Gamma du rouge : Éclaircit ou assombrit les tons moyens du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip GaussAura Abdunkeln</source>
        <translation>Assombrir : Dans quelle mesure l'image autour de la lueur est assombrie.</translation>
    </message>
    <message>
        <source>tooltip GaussAura Intensitaet</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip GaussAura Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip GaussSmooth Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip Geometry Picker</source>
        <translation>Formes auxquelles l'opérateur est limité.</translation>
    </message>
    <message>
        <source>tooltip GlasStruct Brechung</source>
        <translation>Réfraction : Force avec laquelle la lumière est déviée.</translation>
    </message>
    <message>
        <source>tooltip GlasStruct Lichtquelle</source>
        <translation>Source de lumière : D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip GlasStruct Struktur</source>
        <translation>Structure : La structure utilisée.</translation>
    </message>
    <message>
        <source>tooltip GradationLagrange Gradationskurve</source>
        <translation>Courbe tonale : La courbe qui associe les tons d'entrée aux tons de sortie.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Blauanteil</source>
        <translation>Part de bleu : Contribution du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Cyananteil</source>
        <translation>Part de cyan : Luminosité des tons cyan en niveaux de gris.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Gelbanteil</source>
        <translation>Part de jaune : Luminosité des tons jaunes en niveaux de gris.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Grünanteil</source>
        <translation>Part de vert : Contribution du canal vert.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Rotanteil</source>
        <translation>Part de rouge : Contribution du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Violettanteil</source>
        <translation>Part de violet : Luminosité des tons violets en niveaux de gris.</translation>
    </message>
    <message>
        <source>tooltip HDLumSharpen Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip HDLumSharpen Qualität</source>
        <translation>Qualité : Une qualité plus élevée demande plus de calcul.</translation>
    </message>
    <message>
        <source>tooltip HDLumSharpen Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip HSL Belichtung</source>
        <translation>Exposition : Rend les tons concernés plus clairs ou plus sombres.</translation>
    </message>
    <message>
        <source>tooltip HSL Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip HSL Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip HSL Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip Halftone Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Halftone Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip Halftone Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip Hatching Dichte</source>
        <translation>Densité : Densité de répartition des éléments.</translation>
    </message>
    <message>
        <source>tooltip Hatching Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip Hatching Länge</source>
        <translation>Longueur : Longueur des traînées ou des lignes.</translation>
    </message>
    <message>
        <source>tooltip Hatching Richtung</source>
        <translation>Direction : La direction de l'effet.</translation>
    </message>
    <message>
        <source>tooltip HighlightRecover Glättung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip HighlightRecover Kontrast</source>
        <translation>Contraste : Augmente ou diminue le contraste.</translation>
    </message>
    <message>
        <source>tooltip HighlightRecover Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip HistogramEqualize Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip HorBlur Leuchten</source>
        <translation>Lueur : Intensité de la lueur de l'effet.</translation>
    </message>
    <message>
        <source>tooltip HorBlur Länge</source>
        <translation>Longueur : Longueur des traînées ou des lignes.</translation>
    </message>
    <message>
        <source>tooltip HorBlur Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Richtung</source>
        <translation>Direction : La direction de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Horizon Bogenminuten</source>
        <translation>Minutes d'arc : Angle dont l'image est tournée pour redresser l'horizon.</translation>
    </message>
    <message>
        <source>tooltip Horizon Zentrum</source>
        <translation>Centre : Le centre de l'effet dans l'image.</translation>
    </message>
    <message>
        <source>tooltip Horizon Zoom</source>
        <translation>Zoom : Agrandit le résultat pour masquer les bords vides.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Blau</source>
        <translation>Bleu : Réglage pour la partie bleue de l'image.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Cyan</source>
        <translation>Cyan : Réglage pour les tons cyan.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Gelb</source>
        <translation>Jaune : Réglage pour les tons jaunes.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Grün</source>
        <translation>Vert : Réglage pour la partie verte de l'image.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Rot</source>
        <translation>Rouge : Réglage pour la partie rouge de l'image.</translation>
    </message>
    <message>
        <source>tooltip HueExpose Violett</source>
        <translation>Violet : Réglage pour les tons violets.</translation>
    </message>
    <message>
        <source>tooltip HueShift Blau</source>
        <translation>Bleu : Réglage pour la partie bleue de l'image.</translation>
    </message>
    <message>
        <source>tooltip HueShift Cyan</source>
        <translation>Cyan : Réglage pour les tons cyan.</translation>
    </message>
    <message>
        <source>tooltip HueShift Gelb</source>
        <translation>Jaune : Réglage pour les tons jaunes.</translation>
    </message>
    <message>
        <source>tooltip HueShift Grün</source>
        <translation>Vert : Réglage pour la partie verte de l'image.</translation>
    </message>
    <message>
        <source>tooltip HueShift Rot</source>
        <translation>Rouge : Réglage pour la partie rouge de l'image.</translation>
    </message>
    <message>
        <source>tooltip HueShift Violett</source>
        <translation>Violet : Réglage pour les tons violets.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip ImageBloom Temperatur</source>
        <translation>Température : Rend les couleurs plus chaudes ou plus froides.</translation>
    </message>
    <message>
        <source>tooltip ImageSmooth Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip ImageSmooth Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip ImageSmooth Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip InvSinCity Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip InvSinCity Gradationskurve</source>
        <translation>Courbe tonale : La courbe qui associe les tons d'entrée aux tons de sortie.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Ecken</source>
        <translation>Coins : Nombre de coins des formes.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Kontrast</source>
        <translation>Contraste : Augmente ou diminue le contraste.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Twist</source>
        <translation>Torsion : Force de torsion de l'image.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Zentrum</source>
        <translation>Centre : Le centre de l'effet dans l'image.</translation>
    </message>
    <message>
        <source>tooltip Kaleidoskop Zoom</source>
        <translation>Zoom : Agrandit le résultat pour masquer les bords vides.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Basis</source>
        <translation>Base : Luminosité de la couche de base de la lueur.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Glättung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Kohäsion</source>
        <translation>Cohésion : Dans quelle mesure les traînées restent groupées.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Leuchten</source>
        <translation>Lueur : Intensité de la lueur de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Länge</source>
        <translation>Longueur : Longueur des traînées ou des lignes.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Original</source>
        <translation>Original : Part de l'image originale visible.</translation>
    </message>
    <message>
        <source>tooltip Kirlian Unruhe</source>
        <translation>Turbulence : Agitation de la lueur.</translation>
    </message>
    <message>
        <source>tooltip LayerMode ComboBox</source>
        <translation>Comment le résultat de l'opérateur est combiné avec l'image en dessous ; le nombre à côté est son opacité.</translation>
    </message>
    <message>
        <source>tooltip LensCorrection Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip LensCorrection Staerke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Form</source>
        <translation>Forme : Forme des reflets lumineux.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Lichtquelle</source>
        <translation>Source de lumière : D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Strahlen</source>
        <translation>Rayons : Nombre et intensité des rayons.</translation>
    </message>
    <message>
        <source>tooltip LensFlare Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Form</source>
        <translation>Forme : Forme des reflets lumineux.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Lichtquelle</source>
        <translation>Source de lumière : D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Strahlen</source>
        <translation>Rayons : Nombre et intensité des rayons.</translation>
    </message>
    <message>
        <source>tooltip LensGlow Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Aura</source>
        <translation>Aura : Intensité du halo doux autour de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip LightBorder Winkel</source>
        <translation>Angle : L'angle de l'effet.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Blenden</source>
        <translation>Fondu : Quantité de l'image originale fondue à nouveau.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Glätten</source>
        <translation>Lisser : Degré de lissage du résultat.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Kontrast</source>
        <translation>Contraste : Augmente ou diminue le contraste.</translation>
    </message>
    <message>
        <source>tooltip LightPaint Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Lichter abschneiden</source>
        <translation>Écrêter lumières : Part des tons les plus clairs ramenée au blanc.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Lichter anpassen</source>
        <translation>Ajuster lumières : Assombrit les zones claires pour retrouver leurs détails.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Schatten abschneiden</source>
        <translation>Écrêter ombres : Part des tons les plus sombres ramenée au noir.</translation>
    </message>
    <message>
        <source>tooltip LightShadow Schatten anpassen</source>
        <translation>Ajuster ombres : Éclaircit les zones sombres pour retrouver leurs détails.</translation>
    </message>
    <message>
        <source>tooltip LightTuner Lichtschärfe</source>
        <translation>Netteté de la lumière : Netteté de la décroissance de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LightTuner Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip LightTuner Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip LocalContour Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip LocalContour Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip LocalContour Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip LocalContrast Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip LocalContrast Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip LocalContrast Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip LocalWhitebalance Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip LocalWhitebalance Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip LogColorGradation Blau</source>
        <translation>Bleu : Réglage pour la partie bleue de l'image.</translation>
    </message>
    <message>
        <source>tooltip LogColorGradation Grün</source>
        <translation>Vert : Réglage pour la partie verte de l'image.</translation>
    </message>
    <message>
        <source>tooltip LogColorGradation Rot</source>
        <translation>Rouge : Réglage pour la partie rouge de l'image.</translation>
    </message>
    <message>
        <source>tooltip LogGradationLagrange Gradationskurve</source>
        <translation>Courbe tonale : La courbe qui associe les tons d'entrée aux tons de sortie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Réduit le sujet dans l'image et laisse une bordure autour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Ajoute du grain de film pour un rendu argentique.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Éclaire l'image d'une lumière colorée, comme un réflecteur pendant une séance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Modifie la teinte, la saturation et la luminosité d'une seule couleur choisie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Fait monter des bulles d'air dans l'image, comme sous l'eau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bombe l'image vers l'extérieur autour d'un point, comme un coussin gonflé.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Ajoute le grain de vrais films, selon le type et la sensibilité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Renforce fortement les contours pour un aspect graphique et peint.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Corrige la couleur des tons blancs et noirs séparément en cyan, magenta et jaune.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Étire les tons de chaque canal séparément et supprime ainsi les dominantes dans les ombres et les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Étire les tons pour que les ombres soient plus profondes et les hautes lumières plus claires.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Les outils de base : luminosité, contraste et gamma dans un seul opérateur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Transforme l'image en un noir et blanc contrasté qui s'adapte à l'entourage de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>L'aspect d'un bain de blanchiment sauté : désaturé, contrasté et argenté.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Transforme les points lumineux en disques de bokeh doux comme à pleine ouverture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Entoure l'image d'un cadre aux coins ronds ou carrés.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Montre l'image à travers une trame de sphères brillantes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Affiche l'image dans la palette de couleurs des anciens ordinateurs familiaux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Éclaircit le centre et assombrit les bords, comme un projecteur sur le sujet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Donne à l'image l'aspect d'un dessin à la craie sur papier.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Floute le rouge, le vert et le bleu à des degrés différents.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Supprime les franges colorées le long des contours contrastés.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Corrige les franges colorées vers les bords en mettant les canaux à des échelles légèrement différentes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Déplace les couleurs entre cyan et rouge, magenta et vert, jaune et bleu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Supprime le bruit coloré en taches dans les zones unies sans modifier la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Renforce le contraste entre couleurs voisines.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Renforce les contours entre les couleurs pour que les aplats se distinguent plus nettement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mélange ou échange les canaux de couleur pour des ambiances inhabituelles.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Agit comme un filtre coloré devant l'objectif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Façonne le rouge, le vert et le bleu avec une courbe tonale chacun.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Rend les couleurs plus éclatantes ou les atténue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Teinte séparément les hautes lumières et les ombres, comme un virage partiel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mélange une teinte à toute l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Règle séparément la saturation de huit plages de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Donne à l'image l'aspect d'un dessin aux crayons de couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Lisse les couleurs d'une teinte choisie et laisse les autres nettes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Inverse en partie les tons clairs, comme une solarisation en chambre noire.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Rend l'image plus chaude ou plus froide, comme une autre balance des blancs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Décolore les couleurs vers le gris pour un aspect sourd.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Renforce les couleurs pâles sans exagérer les couleurs déjà vives ni les tons chair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Transforme l'image en bande dessinée aux traits forts et aux aplats.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Compose l'image de cubes en relief.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Donne à l'image la lumière d'un moment choisi de la journée, du matin à la nuit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Atténue le bruit en moyennant les pixels voisins ; les contours sont en grande partie conservés.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Lisse les bandes et les paliers dans les dégradés comme le ciel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Réduit le bruit en plusieurs passes douces ; plus de passes donnent une image plus lisse.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Supprime les pixels isolés et le bruit poivre et sel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Atténue les pointes de bruit en ramenant chaque pixel dans la plage de ses voisins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Fait grandir les détails clairs et rétrécir les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Floute l'image dans une direction, comme en mouvement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Accentue selon une direction et réduit ainsi un léger flou de bougé.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissout l'image en pixels dispersés, comme un fondu granuleux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Répartit un bruit fin pour que les dégradés doux ne présentent pas de paliers une fois enregistrés en 8 bits.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Égalise les fortes différences de luminosité pour que ombres et hautes lumières gardent leurs détails.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Renforce les contours et les textures, grossiers et fins, pour une image éclatante.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Fait rétrécir les détails clairs et grandir les zones sombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Rend toute l'image plus claire ou plus sombre, comme une autre exposition à la prise de vue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Imite les fuites de lumière et les défauts d'exposition des vieux appareils.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Fluidifie l'image en traînées fluides.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Garde une zone nette et floute le reste, pour une faible profondeur de champ.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Ajoute un grain de film fractal d'aspect naturel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Éclaircit ou assombrit les tons moyens de chaque canal séparément.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Pose une aura douce et lumineuse autour des parties claires de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Floute uniformément toute l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Montre l'image comme à travers une vitre texturée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Façonne les tons avec une courbe tonale réglable à volonté.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Convertit l'image en niveaux de gris ; chaque couleur décide de sa luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Accentue seulement la luminosité, finement et sans franges colorées sur les contours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Modifie la teinte, la saturation et la luminosité de toute l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Décompose l'image en une trame de points comme dans l'impression de journaux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Redessine l'image avec des hachures, comme une gravure.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Rend du détail aux hautes lumières presque brûlées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Répartit les tons uniformément sur la plage tonale et relève ainsi les images ternes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Floute l'image horizontalement, comme lors d'un panoramique.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Reflète une moitié de l'image sur l'autre, à gauche et à droite.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Fait pivoter l'image de quelques degrés pour redresser un horizon penché.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Éclaircit ou assombrit séparément le rouge, le jaune, le vert, le cyan, le bleu et le violet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Décale séparément les teintes du rouge, du jaune, du vert, du cyan, du bleu et du violet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Fait rayonner doucement les zones claires, pour une ambiance onirique.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Lisse les surfaces en gardant les contours nets, par exemple pour une peau lisse.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Retire la couleur d'une seule teinte choisie et laisse les autres en couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Reflète l'image plusieurs fois comme dans un kaléidoscope.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Fait briller les contours en traînées colorées, comme une photographie Kirlian.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrige la distorsion en barillet ou en coussinet de l'objectif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Ajoute les reflets d'une prise de vue à contre-jour dans l'objectif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Ajoute une lueur brillante avec des rayons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Entoure l'image d'un cadre de lumière brillant.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Dessine les contours avec des lignes lumineuses, comme une peinture de lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Éclaircit les ombres et assombrit les hautes lumières pour que les deux montrent des détails.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Éclaire l'image à nouveau comme si la lumière tombait sur ses reliefs depuis une direction choisie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Souligne les contours des formes et des surfaces.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Renforce le contraste à petite échelle pour que les textures paraissent plus en relief.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Corrige localement les dominantes, par exemple en lumière mixte soleil et lampes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Comme les courbes des canaux, mais logarithmiques, pour un réglage plus fin des ombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Comme la courbe tonale, mais logarithmique, pour un réglage plus fin des ombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Attire l'image vers un point ou l'en repousse.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Définit pour chaque canal quel ton devient sombre et lequel devient clair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Limite les opérateurs suivants aux zones riches en bleu, comme le ciel et l'eau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Limite les opérateurs suivants aux zones riches en vert, comme le feuillage et les prés.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Limite les opérateurs suivants aux zones riches en rouge.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Limite les opérateurs suivants aux zones d'une teinte choisie, comme le ciel ou la peau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Supprime soigneusement le bruit de luminosité, mais seulement dans les zones choisies par son masque.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Limite les opérateurs suivants aux zones détaillées comme les contours et les textures.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Limite les opérateurs suivants aux tons choisis par une courbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Accentue finement la luminosité sans franges colorées, seulement dans les zones choisies par son masque.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Limite les opérateurs suivants aux parties claires de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Renforce le contraste local seulement là où son masque le permet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Limite les opérateurs suivants aux zones d'une luminosité choisie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Limite les opérateurs suivants aux tons moyens et épargne hautes lumières et ombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Limite les opérateurs suivants aux tons compris entre un point noir et un point blanc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Limite les opérateurs suivants aux surfaces lisses sans détail, comme le ciel ou la peau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Supprime le masque des opérateurs de masque précédents : les opérateurs suivants agissent de nouveau sur toute l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Limite les opérateurs suivants aux zones fortement ou faiblement colorées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Limite les opérateurs suivants aux parties sombres de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverse les couleurs et transforme l'image en négatif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Fait briller les contours comme des tubes néon.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Donne à l'image l'aspect d'une peinture baroque à la pâte épaisse.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Décale l'image horizontalement et verticalement ; ce qui sort d'un côté réapparaît de l'autre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Donne à l'image l'aspect d'une peinture à l'huile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Fond de nouveau l'image non traitée et atténue ainsi les opérateurs précédents.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Dessine un ornement entrelacé de lignes sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Repeint l'image avec des coups de pinceau visibles.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Repeint l'image avec des coups de pinceau doux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Donne à l'image l'aspect d'un dessin au crayon.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Redresse les lignes fuyantes, par exemple des bâtiments photographiés d'en bas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Recouvre l'image d'un film plastique brillant.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Repeint l'image de façon abstraite par de grosses touches de pinceau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Agit comme un filtre polarisant : couleurs plus riches, ciel plus sombre, moins de reflets.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Décompose l'image en polygones colorés comme une mosaïque.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Montre l'image plusieurs fois en couleurs vives, comme une sérigraphie pop art.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Réduit les niveaux de ton à des aplats de couleur, comme sur une affiche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Recolore l'image en couleurs criardes et psychédéliques.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Floute l'image en cercles autour du centre, comme si elle tournait.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Fait pleuvoir dans l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Supprime les yeux rouges laissés par le flash.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Retire la brume de l'image et lui rend contraste et couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Reflète l'image sur une ligne d'eau, à la surface ondulée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Atténue les blocs et les franges laissés par une forte compression JPEG.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Fait pivoter l'image d'un angle quelconque, avec une torsion facultative vers le centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Vire l'image en brun chaud comme une vieille photographie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Accentue l'image pour que détails et contours ressortent plus nettement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Noir et blanc avec une couleur forte conservée, comme dans une bande dessinée de film noir.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Lisse le bruit du ciel sans adoucir le reste de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Fait neiger dans l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Fait flotter des bulles de savon irisées dans l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Éclaircit ou assombrit en douceur les bords de l'image, chaque côté séparément.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Renforce ou atténue en douceur le contraste des grandes surfaces, sans contours durs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Met en valeur en douceur les détails moyens, sans accentuer les contours à l'excès.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Floute l'image avec des traînées douces et lumineuses.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Fait briller l'image intensément, avec un contraste doux et fort.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Estampe l'image en relief doux et la vire dans une couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Imprime une texture de tissu dans l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Couvre l'image de craquelures, comme une vieille peinture ou une terre sèche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Fait éclater un feu d'artifice sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Pose des textures de lumière brillantes sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Donne à l'image l'aspect d'une peinture sur toile de lin.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Imprime une texture métallique dans l'image, éclairée par une source de lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Donne à l'image l'aspect d'un tirage sur papier texturé.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Découpe visuellement l'image en pièces de puzzle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Place un spot de lumière texturé dans l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Imprime une texture de vagues dans l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Pose un dégradé de couleur sur l'image, comme un filtre dégradé coloré.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Pose du brouillard sur l'image, plus dense vers un côté.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Éclaircit ou assombrit l'image depuis un côté, comme un filtre dégradé.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Garde une bande nette et floute le reste : la scène ressemble à une maquette.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Fait tourbillonner l'image autour d'un centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Donne à l'image l'aspect d'une photo prise sous l'eau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Pose un léger voile lumineux sur l'image, comme la lumière parasite dans l'objectif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Floute l'image verticalement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Reflète une moitié de l'image sur l'autre, en haut et en bas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Assombrit ou éclaircit les bords de l'image et attire ainsi le regard vers le sujet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Étire l'image en rayons depuis un centre, comme un saut dans l'hyperespace.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Déforme l'image en vagues.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Donne à l'image l'aspect d'une image brillante à la cire.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Étire les tons entre le noir et le blanc, pondérés selon leur répartition dans l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Étire les tons de chaque canal, pondérés selon leur répartition dans l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Supprime une dominante : choisissez une couleur qui doit être d'un gris neutre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Donne à l'image les couleurs d'une saison, du printemps frais à l'hiver froid.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Règle lui-même les points noir et blanc pour que l'image utilise toute la plage tonale.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Définit quel ton devient noir et lequel devient blanc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Règle ombres, tons moyens et hautes lumières selon des parts de l'histogramme.</translation>
    </message>
    <message>
        <source>tooltip Magnet Groesse</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Magnet Staerke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip Magnet Zentrum</source>
        <translation>Centre : Le centre de l'effet dans l'image.</translation>
    </message>
    <message>
        <source>tooltip Magnet Zoom</source>
        <translation>Zoom : Agrandit le résultat pour masquer les bords vides.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Dunkelblau</source>
        <translation>Bleu sombre : Niveau de bleu des tons les plus sombres.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Dunkelgrün</source>
        <translation>Vert sombre : Niveau de vert des tons les plus sombres.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Dunkelrot</source>
        <translation>Rouge sombre : Niveau de rouge des tons les plus sombres.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Hellblau</source>
        <translation>Bleu clair : Niveau de bleu des tons les plus clairs.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Hellgrün</source>
        <translation>Vert clair : Niveau de vert des tons les plus clairs.</translation>
    </message>
    <message>
        <source>tooltip ManualRGBpoint Hellrot</source>
        <translation>Rouge clair : Niveau de rouge des tons les plus clairs.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelB Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelG Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskChannelR Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskColor Toleranz</source>
        <translation>Tolérance : Écart admis entre une couleur et la teinte choisie pour qu'elle soit incluse.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Details</source>
        <translation>Détails : Quantité de détails fins conservée ou mise en valeur.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Qualität</source>
        <translation>Qualité : Une qualité plus élevée demande plus de calcul.</translation>
    </message>
    <message>
        <source>tooltip MaskDeNoiseLumHD Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Details</source>
        <translation>Détails : Quantité de détails fins conservée ou mise en valeur.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskDetail Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Luminanz</source>
        <translation>Luminance : La luminosité sélectionnée par le masque.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskGradation Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Details</source>
        <translation>Détails : Quantité de détails fins conservée ou mise en valeur.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Qualität</source>
        <translation>Qualité : Une qualité plus élevée demande plus de calcul.</translation>
    </message>
    <message>
        <source>tooltip MaskHDLumSharpen Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Lichter</source>
        <translation>Hautes lumières : Réglage pour les tons clairs.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskHighlights Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Details</source>
        <translation>Détails : Quantité de détails fins conservée ou mise en valeur.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip MaskLocalContrast Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Luminanz</source>
        <translation>Luminance : La luminosité sélectionnée par le masque.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskLuminance Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskMidtones Mitteltöne</source>
        <translation>Tons moyens : Réglage pour les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Schwarzpunkt</source>
        <translation>Point noir : Le ton qui devient noir.</translation>
    </message>
    <message>
        <source>tooltip MaskMinMax Weißpunkt</source>
        <translation>Point blanc : Le ton qui devient blanc.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskNonDetail NonDetails</source>
        <translation>Zones unies : Force de sélection des zones sans détail.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskSaturation Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Luminanz addieren</source>
        <translation>Ajouter la luminance : Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Maske anzeigen</source>
        <translation>Afficher le masque : Affiche le masque sur l'image pendant le réglage.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Maske glätten</source>
        <translation>Lisser le masque : Adoucit les bords du masque.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Maske invertieren</source>
        <translation>Inverser le masque : Échange les parties sélectionnées et non sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip MaskShadows Schatten</source>
        <translation>Ombres : Réglage pour les tons sombres.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Abdunkeln</source>
        <translation>Assombrir : Dans quelle mesure l'image autour de la lueur est assombrie.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Staerke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip NeonLight Weichheit</source>
        <translation>Douceur : Douceur du fondu de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Lichtquelle</source>
        <translation>Source de lumière : D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Pinsel</source>
        <translation>Pinceau : Taille du pinceau.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Relief</source>
        <translation>Relief : Force du relief.</translation>
    </message>
    <message>
        <source>tooltip Oelbild Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip Offset Horizontal</source>
        <translation>Horizontal : Le réglage horizontal.</translation>
    </message>
    <message>
        <source>tooltip Offset Vertikal</source>
        <translation>Vertical : Le réglage vertical.</translation>
    </message>
    <message>
        <source>tooltip Oilpaint Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip OriginalBlend Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip OriginalBlend Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Ornament Anziehung</source>
        <translation>Attraction : Force avec laquelle les lignes sont attirées vers le centre.</translation>
    </message>
    <message>
        <source>tooltip Ornament Ausdehnung</source>
        <translation>Étendue : Jusqu'où l'ornement s'étend sur l'image.</translation>
    </message>
    <message>
        <source>tooltip Ornament Farbe</source>
        <translation>Couleur : La couleur utilisée par l'effet.</translation>
    </message>
    <message>
        <source>tooltip Ornament Fluktuation</source>
        <translation>Fluctuation : Irrégularité du tracé des lignes.</translation>
    </message>
    <message>
        <source>tooltip Ornament Länge</source>
        <translation>Longueur : Longueur des traînées ou des lignes.</translation>
    </message>
    <message>
        <source>tooltip Ornament Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip Ornament Strahlen</source>
        <translation>Rayons : Nombre et intensité des rayons.</translation>
    </message>
    <message>
        <source>tooltip Ornament Zufall</source>
        <translation>Hasard : Modifie le motif aléatoire.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Deckkraft</source>
        <translation>Opacité : Dans quelle mesure les traits couvrent l'image.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Relief</source>
        <translation>Relief : Force du relief.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Schichten</source>
        <translation>Couches : Nombre de couches de traits peintes.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip Paintbrush Zufall</source>
        <translation>Hasard : Modifie le motif aléatoire.</translation>
    </message>
    <message>
        <source>tooltip Painting Pinsel</source>
        <translation>Pinceau : Taille du pinceau.</translation>
    </message>
    <message>
        <source>tooltip Painting Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip PencilPaint Linienhärte</source>
        <translation>Dureté du trait : Dureté et noirceur des traits.</translation>
    </message>
    <message>
        <source>tooltip PencilPaint Linienstärke</source>
        <translation>Épaisseur du trait : Épaisseur des traits.</translation>
    </message>
    <message>
        <source>tooltip PencilPaint Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Perspective Horizontal</source>
        <translation>Horizontal : Le réglage horizontal.</translation>
    </message>
    <message>
        <source>tooltip Perspective Vertikal</source>
        <translation>Vertical : Le réglage vertical.</translation>
    </message>
    <message>
        <source>tooltip Perspective Zentrum</source>
        <translation>Centre : Le centre de l'effet dans l'image.</translation>
    </message>
    <message>
        <source>tooltip Perspective Zoom</source>
        <translation>Zoom : Agrandit le résultat pour masquer les bords vides.</translation>
    </message>
    <message>
        <source>tooltip Plastics Details</source>
        <translation>Détails : Quantité de détails fins conservée ou mise en valeur.</translation>
    </message>
    <message>
        <source>tooltip Plastics Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip Plastics Transparenz</source>
        <translation>Transparence : Part de l'image visible au travers.</translation>
    </message>
    <message>
        <source>tooltip Pointilize Glättung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Pointilize Pinsel</source>
        <translation>Pinceau : Taille du pinceau.</translation>
    </message>
    <message>
        <source>tooltip Polfilter Details</source>
        <translation>Détails : Quantité de détails fins conservée ou mise en valeur.</translation>
    </message>
    <message>
        <source>tooltip Polfilter Farbe</source>
        <translation>Couleur : La couleur utilisée par l'effet.</translation>
    </message>
    <message>
        <source>tooltip Polfilter Lichter</source>
        <translation>Hautes lumières : Réglage pour les tons clairs.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Auflösen</source>
        <translation>Dissoudre : Dans quelle mesure les formes se fondent les unes dans les autres.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Ecken</source>
        <translation>Coins : Nombre de coins des formes.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Feinheit</source>
        <translation>Finesse : Finesse de la structure.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Randfarbe</source>
        <translation>Couleur du bord : La couleur des bords.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Relief</source>
        <translation>Relief : Force du relief.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Struktur</source>
        <translation>Structure : La structure utilisée.</translation>
    </message>
    <message>
        <source>tooltip Polygonize Umranden</source>
        <translation>Contour : Force du contour des formes.</translation>
    </message>
    <message>
        <source>tooltip Popart Abstufungen</source>
        <translation>Niveaux : Nombre de niveaux de ton conservés.</translation>
    </message>
    <message>
        <source>tooltip Popart Anzahl</source>
        <translation>Nombre : Nombre de copies de l'image affichées.</translation>
    </message>
    <message>
        <source>tooltip Popart Farbabstand</source>
        <translation>Écart des couleurs : Écart des couleurs sur le cercle chromatique.</translation>
    </message>
    <message>
        <source>tooltip Popart Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip Popart Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip Posterize Abstufungen</source>
        <translation>Niveaux : Nombre de niveaux de ton conservés.</translation>
    </message>
    <message>
        <source>tooltip Psycho Farbabstand</source>
        <translation>Écart des couleurs : Écart des couleurs sur le cercle chromatique.</translation>
    </message>
    <message>
        <source>tooltip Psycho Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip Psycho Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Psycho Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip RadialBlur Länge</source>
        <translation>Longueur : Longueur des traînées ou des lignes.</translation>
    </message>
    <message>
        <source>tooltip RadialBlur Winkel</source>
        <translation>Angle : L'angle de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Rain Dichte</source>
        <translation>Densité : Densité de répartition des éléments.</translation>
    </message>
    <message>
        <source>tooltip Rain Länge</source>
        <translation>Longueur : Longueur des traînées ou des lignes.</translation>
    </message>
    <message>
        <source>tooltip Rain Richtung</source>
        <translation>Direction : La direction de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Rain Transparenz</source>
        <translation>Transparence : Part de l'image visible au travers.</translation>
    </message>
    <message>
        <source>tooltip RedEyes Korrektur</source>
        <translation>Correction : Force de la correction.</translation>
    </message>
    <message>
        <source>tooltip ReduceFog Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip Reflection Brechung</source>
        <translation>Réfraction : Force avec laquelle la lumière est déviée.</translation>
    </message>
    <message>
        <source>tooltip Reflection Horizont</source>
        <translation>Horizon : Position de la ligne d'eau dans l'image.</translation>
    </message>
    <message>
        <source>tooltip Reflection Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip Reflection Winkel</source>
        <translation>Angle : L'angle de l'effet.</translation>
    </message>
    <message>
        <source>tooltip RemoveArtifacts Dither</source>
        <translation>Tramage : Ajoute un bruit fin pour que les zones unies ne présentent pas de paliers.</translation>
    </message>
    <message>
        <source>tooltip RemoveArtifacts Korrektur</source>
        <translation>Correction : Force de la correction.</translation>
    </message>
    <message>
        <source>tooltip RemoveArtifacts Streuung</source>
        <translation>Dispersion : Portée de la correction autour de chaque artefact.</translation>
    </message>
    <message>
        <source>tooltip Rotate Twist</source>
        <translation>Torsion : Force de torsion de l'image.</translation>
    </message>
    <message>
        <source>tooltip Rotate Winkel</source>
        <translation>Angle : L'angle de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Rotate Zentrum</source>
        <translation>Centre : Le centre de l'effet dans l'image.</translation>
    </message>
    <message>
        <source>tooltip Rotate Zoom</source>
        <translation>Zoom : Agrandit le résultat pour masquer les bords vides.</translation>
    </message>
    <message>
        <source>tooltip Sepia Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip Sepia Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Sharpen Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Sharpen Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip SinCity Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip SinCity Gradationskurve</source>
        <translation>Courbe tonale : La courbe qui associe les tons d'entrée aux tons de sortie.</translation>
    </message>
    <message>
        <source>tooltip SkySmooth Himmelfarbe</source>
        <translation>Couleur du ciel : La couleur du ciel à lisser.</translation>
    </message>
    <message>
        <source>tooltip SkySmooth Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip SkySmooth Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip Snow Dichte</source>
        <translation>Densité : Densité de répartition des éléments.</translation>
    </message>
    <message>
        <source>tooltip Snow Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Snow Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Dichte</source>
        <translation>Densité : Densité de répartition des éléments.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Emitter</source>
        <translation>Émetteur : Taille de la zone d'où montent les bulles.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip SoapBubbles Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Glättung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Links</source>
        <translation>Gauche : Lumière sur le bord gauche.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Oben</source>
        <translation>Haut : Lumière sur le bord supérieur.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Rechts</source>
        <translation>Droite : Lumière sur le bord droit.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip SoftBorderlight Unten</source>
        <translation>Bas : Lumière sur le bord inférieur.</translation>
    </message>
    <message>
        <source>tooltip SoftContrast Glaettung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip SoftContrast Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip SoftContrast Staerke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip SoftDetail Details</source>
        <translation>Détails : Quantité de détails fins conservée ou mise en valeur.</translation>
    </message>
    <message>
        <source>tooltip SoftDetail Glaettung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip SoftDetail Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip SoftKirlian Glättung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip SoftKirlian Kohäsion</source>
        <translation>Cohésion : Dans quelle mesure les traînées restent groupées.</translation>
    </message>
    <message>
        <source>tooltip SoftKirlian Länge</source>
        <translation>Longueur : Longueur des traînées ou des lignes.</translation>
    </message>
    <message>
        <source>tooltip SoftRGBContrast Glättung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip SoftRGBContrast Leuchten</source>
        <translation>Lueur : Intensité de la lueur de l'effet.</translation>
    </message>
    <message>
        <source>tooltip SoftRGBContrast Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Farbtonung</source>
        <translation>Virage : Force du virage du relief dans la couleur choisie.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Glättung</source>
        <translation>Lissage : Étendue du lissage de l'effet.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Lichtquelle</source>
        <translation>Source de lumière : D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip SoftRelief Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Feinheit</source>
        <translation>Finesse : Finesse de la structure.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Prägung</source>
        <translation>Gaufrage : Profondeur du gaufrage de la structure dans l'image.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip StructureCloth Unschärfe</source>
        <translation>Flou : Douceur de la structure.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Feinheit</source>
        <translation>Finesse : Finesse de la structure.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Prägung</source>
        <translation>Gaufrage : Profondeur du gaufrage de la structure dans l'image.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip StructureCrack Unschärfe</source>
        <translation>Flou : Douceur de la structure.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Winkel</source>
        <translation>Angle : L'angle de l'effet.</translation>
    </message>
    <message>
        <source>tooltip StructureFirework Zufall</source>
        <translation>Hasard : Modifie le motif aléatoire.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Sättigung</source>
        <translation>Saturation : Saturation du résultat.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip StructureGlow Winkel</source>
        <translation>Angle : L'angle de l'effet.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Feinheit</source>
        <translation>Finesse : Finesse de la structure.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Prägung</source>
        <translation>Gaufrage : Profondeur du gaufrage de la structure dans l'image.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip StructureLinen Unschärfe</source>
        <translation>Flou : Douceur de la structure.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Feinheit</source>
        <translation>Finesse : Finesse de la structure.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Lichtquelle</source>
        <translation>Source de lumière : D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Prägung</source>
        <translation>Gaufrage : Profondeur du gaufrage de la structure dans l'image.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip StructureMetal Unschärfe</source>
        <translation>Flou : Douceur de la structure.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Feinheit</source>
        <translation>Finesse : Finesse de la structure.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Prägung</source>
        <translation>Gaufrage : Profondeur du gaufrage de la structure dans l'image.</translation>
    </message>
    <message>
        <source>tooltip StructurePaper Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Feinheit</source>
        <translation>Finesse : Finesse de la structure.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Lichtquelle</source>
        <translation>Source de lumière : D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Prägung</source>
        <translation>Gaufrage : Profondeur du gaufrage de la structure dans l'image.</translation>
    </message>
    <message>
        <source>tooltip StructurePuzzle Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Größe</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip StructureSpot Winkel</source>
        <translation>Angle : L'angle de l'effet.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Lichtquelle</source>
        <translation>Source de lumière : D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Prägung</source>
        <translation>Gaufrage : Profondeur du gaufrage de la structure dans l'image.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip StructureWave Unschärfe</source>
        <translation>Flou : Douceur de la structure.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Breite</source>
        <translation>Largeur : Largeur de la bande concernée.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip TiltColor Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Breite</source>
        <translation>Largeur : Largeur de la bande concernée.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Dichte</source>
        <translation>Densité : Densité de répartition des éléments.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Struktur</source>
        <translation>Structure : La structure utilisée.</translation>
    </message>
    <message>
        <source>tooltip TiltFog Typ</source>
        <translation>Type : La variante de l'effet utilisée.</translation>
    </message>
    <message>
        <source>tooltip TiltGamma Helligkeit</source>
        <translation>Luminosité : Rend l'image plus claire ou plus sombre.</translation>
    </message>
    <message>
        <source>tooltip TiltGamma Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip TiltGamma Weichheit</source>
        <translation>Douceur : Douceur du fondu de l'effet.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Breite</source>
        <translation>Largeur : Largeur de la bande concernée.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Farbe</source>
        <translation>Couleur : La couleur utilisée par l'effet.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip TiltShift Schärfegrenze</source>
        <translation>Limite de netteté : La ligne le long de laquelle l'image reste nette.</translation>
    </message>
    <message>
        <source>tooltip Twirl Groesse</source>
        <translation>Taille : Taille des éléments de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Twirl Twist</source>
        <translation>Torsion : Force de torsion de l'image.</translation>
    </message>
    <message>
        <source>tooltip Twirl Zentrum</source>
        <translation>Centre : Le centre de l'effet dans l'image.</translation>
    </message>
    <message>
        <source>tooltip Twirl Zoom</source>
        <translation>Zoom : Agrandit le résultat pour masquer les bords vides.</translation>
    </message>
    <message>
        <source>tooltip UnderWater Wassertiefe</source>
        <translation>Profondeur de l'eau : Profondeur apparente sous l'eau.</translation>
    </message>
    <message>
        <source>tooltip VeilingGlare Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip VeilingGlare Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip VeilingGlare Stärke</source>
        <translation>Force : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip VerBlur Leuchten</source>
        <translation>Lueur : Intensité de la lueur de l'effet.</translation>
    </message>
    <message>
        <source>tooltip VerBlur Länge</source>
        <translation>Longueur : Longueur des traînées ou des lignes.</translation>
    </message>
    <message>
        <source>tooltip VerBlur Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Richtung</source>
        <translation>Direction : La direction de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Vignette Farbton</source>
        <translation>Teinte : La teinte avec laquelle l'effet travaille.</translation>
    </message>
    <message>
        <source>tooltip Vignette Intensität</source>
        <translation>Intensité : Force avec laquelle l'effet est appliqué.</translation>
    </message>
    <message>
        <source>tooltip Vignette Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip Vignette Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip Vignette Seitenverhältnis</source>
        <translation>Proportions : Forme du vignettage, du cercle aux proportions de l'image.</translation>
    </message>
    <message>
        <source>tooltip Warp Leuchten</source>
        <translation>Lueur : Intensité de la lueur de l'effet.</translation>
    </message>
    <message>
        <source>tooltip Warp Länge</source>
        <translation>Longueur : Longueur des traînées ou des lignes.</translation>
    </message>
    <message>
        <source>tooltip Warp Maskierung</source>
        <translation>Masquage : La courbe décide quels tons l'effet atteint : là où elle est basse, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip Warp Zentrum</source>
        <translation>Centre : Le centre de l'effet dans l'image.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort Wellenreflektion</source>
        <translation>Réflexion des vagues : La courbe qui façonne les vagues.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort Zoom</source>
        <translation>Zoom : Agrandit le résultat pour masquer les bords vides.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort horizontal Amplitude</source>
        <translation>Amplitude horizontale : Déplacement latéral de l'image par les vagues.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort horizontal Frequenz</source>
        <translation>Fréquence horizontale : Nombre de vagues sur la largeur de l'image.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort vertikal Amplitude</source>
        <translation>Amplitude verticale : Déplacement vertical de l'image par les vagues.</translation>
    </message>
    <message>
        <source>tooltip WaveDistort vertikal Frequenz</source>
        <translation>Fréquence verticale : Nombre de vagues sur la hauteur de l'image.</translation>
    </message>
    <message>
        <source>tooltip WaxPaint Position</source>
        <translation>Position : Emplacement de l'effet dans l'image ; faites glisser le point ou choisissez-le dans l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip WaxPaint Radius</source>
        <translation>Rayon : Taille du voisinage pris en compte par l'effet, en pixels.</translation>
    </message>
    <message>
        <source>tooltip WaxPaint Schärfe</source>
        <translation>Netteté : Netteté du résultat ; les valeurs élevées conservent plus de contours.</translation>
    </message>
    <message>
        <source>tooltip WeighedBW Spreizung</source>
        <translation>Étalement : Étendue de l'étirement de la plage tonale.</translation>
    </message>
    <message>
        <source>tooltip WeighedRGB Spreizung</source>
        <translation>Étalement : Étendue de l'étirement de la plage tonale.</translation>
    </message>
    <message>
        <source>tooltip Whitebalance Farbe</source>
        <translation>Couleur : La couleur utilisée par l'effet.</translation>
    </message>
    <message>
        <source>tooltip Yeartime Tag</source>
        <translation>Jour : Le jour de l'année dont l'image prend la lumière et les couleurs.</translation>
    </message>
    <message>
        <source>tooltip manualbwpoint Schwarzpunkt</source>
        <translation>Point noir : Le ton qui devient noir.</translation>
    </message>
    <message>
        <source>tooltip manualbwpoint Weißpunkt</source>
        <translation>Point blanc : Le ton qui devient blanc.</translation>
    </message>
    <message>
        <source>tooltip percentbwpoint Lichter</source>
        <translation>Hautes lumières : Réglage pour les tons clairs.</translation>
    </message>
    <message>
        <source>tooltip percentbwpoint Mitteltöne</source>
        <translation>Tons moyens : Réglage pour les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip percentbwpoint Schatten</source>
        <translation>Ombres : Réglage pour les tons sombres.</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Amplitude verticale</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Fréquence verticale</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>Flou vertical</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>nombreux</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>plein</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>peu nombreux</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>moins</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Analyse der aktiven Belichtungsreihe</source>
        <translation>Analyse de la série d'expositions active</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (IL)</translation>
    </message>
    <message>
        <source>Belichtungsprobleme deaktivieren</source>
        <translation>Désactiver les images mal exposées</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d'expositions.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l'alignement</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Selon les poids</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Selon le contenu</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choisir une méthode ?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Ne pas recharger</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Charger la séquence d'images réduite ?</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Supprimer les images inutilisées ?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Supprimer l'image inutilisée ?</translation>
    </message>
    <message>
        <source>Unscharfe Bilder deaktivieren</source>
        <translation>Désactiver les images floues</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Quelle méthode voulez-vous utiliser pour vérifier quelles images comptent ?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d'exposition la nouvelle série doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quelle méthode faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d'expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire l'image inutilisée trouvée ?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire les images inutilisées trouvées ?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Voulez-vous charger de nouveau la séquence d'images réduite ?</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l'image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n'est pas une image</translation>
    </message>
    <message>
        <source>Die Datei existiert nicht oder ist keine Datei</source>
        <translation>Le fichier n'existe pas ou n'est pas un fichier</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Bilddatei</source>
        <translation>C'est un dossier, pas un fichier image</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden (keine Leseberechtigung)</source>
        <translation>Le fichier ne peut pas être lu (pas d'autorisation de lecture)</translation>
    </message>
    <message>
        <source>Das Bild ist größer, als das Programm bearbeiten kann (höchstens %1 Megapixel)</source>
        <translation>L'image est plus grande que ce que le programme peut traiter (au plus %1 mégapixels)</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt</source>
        <translation>Le fichier est endommagé</translation>
    </message>
    <message>
        <source>Die Auflösung des Bildes ist zu gering</source>
        <translation>La résolution de l&apos;image est trop faible</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série d'expositions n'a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden</source>
        <translation>L'image n'a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>Keine Voreinstellung gewählt</source>
        <translation>Aucun préréglage choisi</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Addition de la différence</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double force</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Étendre la couleur</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compresser la couleur</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Couleurs dominantes</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Gris dominants</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>Couleur TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>Teinte TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>TSL géométrique</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>Luminance TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>Couleur maximale TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>Luminance maximale TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>Couleur minimale TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>Luminance minimale TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>Saturation TSL</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>Couleur TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>Teinte TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>TSV géométrique</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>Luminance TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>Couleur maximale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>Luminance maximale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>Couleur minimale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>Luminance minimale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>Saturation TSV</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Hautes lumières dominantes</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Tons moyens dominants</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Ombres dominantes</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière douce</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières claires</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans canal bleu</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans canal vert</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans canal rouge</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité du résultat de l'opérateur sur l'image en dessous.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisissez la texture dans le navigateur de textures.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Dessinez la forme sur l'image.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copiez la forme.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Collez la forme copiée.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choisissez une forme parmi les préréglages.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Supprimez la forme.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Affichez la modification dans l'aperçu pendant que le curseur bouge.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n'a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
</context>
<context>
    <name>PPOptimiserPanel</name>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>L'assistant d'optimisation corrige lui-même l'exposition, le contraste, la couleur et la netteté de l'image ; chaque bouton active ou désactive une correction.</translation>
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
        <translation>Optimisation de l'exposition</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyser la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d'expositions</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger l'image</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Charger les images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des fantômes</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Supprimer les images sans importance...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Vérification des images utiles</translation>
    </message>
</context>
<context>
    <name>filmtypes_color.xml</name>
    <message>
        <source>Cross Dia in Negativ</source>
        <translation>Croisé diapositive en négatif</translation>
    </message>
    <message>
        <source>Cross Gelbgruen</source>
        <translation>Croisé jaune-vert</translation>
    </message>
    <message>
        <source>Cross Kuehl</source>
        <translation>Croisé froid</translation>
    </message>
    <message>
        <source>Cross Negativ in Dia</source>
        <translation>Croisé négatif en diapositive</translation>
    </message>
    <message>
        <source>Dia 100 neutral</source>
        <translation>Diapositive 100 neutre</translation>
    </message>
    <message>
        <source>Dia 100 warm</source>
        <translation>Diapositive 100 chaude</translation>
    </message>
    <message>
        <source>Dia 400 gepusht</source>
        <translation>Diapositive 400 poussée</translation>
    </message>
    <message>
        <source>Dia 50 brillant</source>
        <translation>Diapositive 50 brillante</translation>
    </message>
    <message>
        <source>Dia verblasst</source>
        <translation>Diapositive passée</translation>
    </message>
    <message>
        <source>Farbnegativ 100 fein</source>
        <translation>Négatif couleur 100 fin</translation>
    </message>
    <message>
        <source>Farbnegativ 200 warm</source>
        <translation>Négatif couleur 200 chaud</translation>
    </message>
    <message>
        <source>Farbnegativ 400 Alltag</source>
        <translation>Négatif couleur 400 quotidien</translation>
    </message>
    <message>
        <source>Farbnegativ 800 Kunstlicht</source>
        <translation>Négatif couleur 800 lumière artificielle</translation>
    </message>
    <message>
        <source>Farbnegativ Portrait</source>
        <translation>Négatif couleur portrait</translation>
    </message>
    <message>
        <source>Infrarot Falschfarben</source>
        <translation>Infrarouge fausses couleurs</translation>
    </message>
    <message>
        <source>Infrarot Farbe</source>
        <translation>Infrarouge couleur</translation>
    </message>
    <message>
        <source>Infrarot Schwarzweiss</source>
        <translation>Infrarouge noir et blanc</translation>
    </message>
    <message>
        <source>Schwarzweiss 100 fein</source>
        <translation>Noir et blanc 100 fin</translation>
    </message>
    <message>
        <source>Schwarzweiss 3200 grob</source>
        <translation>Noir et blanc 3200 gros grain</translation>
    </message>
    <message>
        <source>Schwarzweiss 400 klassisch</source>
        <translation>Noir et blanc 400 classique</translation>
    </message>
    <message>
        <source>Schwarzweiss Rotfilter</source>
        <translation>Noir et blanc filtre rouge</translation>
    </message>
    <message>
        <source>Schwarzweiss Sepia</source>
        <translation>Noir et blanc sépia</translation>
    </message>
    <message>
        <source>kein Filmtyp</source>
        <translation>aucun type de film</translation>
    </message>
</context>
<!-- end of operator catalogue, film types and texts behind translation helpers -->
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Choisissez comment les expositions de la série sont fusionnées en une seule image.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget color</source>
        <translation>&lt;b&gt;Algorithmes HDR&lt;/b&gt;&lt;br&gt;Le préréglage détermine comment les expositions de la série sont fusionnées en une seule image.</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie nette</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normale</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie douce</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie très douce</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>lissage</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>HDR-Profil konnte nicht geschrieben werden: %1</source>
        <translation>Le profil HDR n'a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>HDR-Profil konnte nicht gelesen werden: %1</source>
        <translation>Le profil HDR n'a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>HDR-Profil ist beschädigt: %1</source>
        <translation>Le profil HDR est endommagé : %1</translation>
    </message>
    <message>
        <source>Export -&gt; Katalog</source>
        <translation>Export -&gt; catalogue</translation>
    </message>
    <message>
        <source>Export -&gt; Bildeditor</source>
        <translation>Export -&gt; éditeur d'images</translation>
    </message>
    <message>
        <source>Export -&gt; Bildeditor (kompakt)</source>
        <translation>Export -&gt; éditeur d'images (compact)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : photo de nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (ultra HDR)</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Sommes de fusion</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>utiliser l'alignement local</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage de la carte de profondeur</translation>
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
        <translation>Érosion de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distance de luminance net</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distance de luminance normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distance de luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distance de luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mélange de couleurs net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mélange de couleurs doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mélange de couleurs très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropie de luminance net</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropie de luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropie de luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RVB net</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminance linéaire net</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminance linéaire doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminance linéaire très doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminance logarithmique net</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminance logarithmique doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminance logarithmique très doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminance quadratique net</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminance quadratique doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminance quadratique très doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation net</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation très doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distance absolue net</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distance absolue normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distance absolue doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distance absolue très doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Détail net</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Détail doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Détail très doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Détail RVB net</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Détail RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Détail RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Distance absolue RVB net</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Distance absolue RVB normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Distance absolue RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Distance absolue RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Entropie maximale net</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Entropie maximale normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Entropie maximale doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Entropie maximale très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Empilement de mise au point MSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Empilement de mise au point MSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Empilement de mise au point MSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Empilement de mise au point MCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Empilement de mise au point MCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Empilement de mise au point MCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Empilement de mise au point PMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Empilement de mise au point PMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Empilement de mise au point PMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Empilement de mise au point PMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Empilement de mise au point PMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Empilement de mise au point PMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Empilement de mise au point RVB net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Empilement de mise au point RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Empilement de mise au point RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Empilement de mise au point variance net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Empilement de mise au point variance doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Empilement de mise au point variance très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Empilement de mise au point linéaire net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Empilement de mise au point linéaire doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Empilement de mise au point linéaire très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Empilement de mise au point luminance net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Empilement de mise au point luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Empilement de mise au point luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Détail sans médiane net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Détail sans médiane normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Détail sans médiane doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Révélation des détails (luminance) net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Révélation des détails (luminance) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Révélation des détails (luminance) doux</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamique :</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : seulement en pleine taille</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est recommandé d'optimiser la dynamique HDR en mode aperçu. L'activer pendant l'optimisation ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Supprimer vraiment les poids actuels et activer la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Supprimer vraiment les poids actuels et désactiver la suppression des fantômes ?</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>activer tous les filtres de la liste</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>activer les filtres jusqu'au filtre sélectionné</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>activer seulement le filtre sélectionné</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>désactiver tous les filtres de la liste</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>déplacer en début de liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>déplacer en fin de liste</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>tout supprimer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>temps de calcul restant</translation>
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Barre d'espace pour arrêter</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Zarod Lumetra Projektdatei</source>
        <translation>Fichier de projet Zarod Lumetra</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Warmes Licht</source>
        <translation>Lumière chaude</translation>
    </message>
    <message>
        <source>Klare Weite</source>
        <translation>Vue dégagée</translation>
    </message>
    <message>
        <source>Weiche Haut</source>
        <translation>Peau douce</translation>
    </message>
    <message>
        <source>Analogfilm</source>
        <translation>Film argentique</translation>
    </message>
    <message>
        <source>Gerade Linien</source>
        <translation>Lignes droites</translation>
    </message>
    <message>
        <source>Kühle Stunde</source>
        <translation>Heure fraîche</translation>
    </message>
    <message>
        <source>Neonglühen</source>
        <translation>Lueur néon</translation>
    </message>
    <message>
        <source>Traumwelle</source>
        <translation>Vague de rêve</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Klarer Tag</source>
        <translation>Journée claire</translation>
    </message>
    <message>
        <source>Kühler Morgen</source>
        <translation>Matin frais</translation>
    </message>
    <message>
        <source>Satte Farben</source>
        <translation>Couleurs riches</translation>
    </message>
    <message>
        <source>Tiefblauer Himmel</source>
        <translation>Ciel bleu profond</translation>
    </message>
    <message>
        <source>Klarsicht</source>
        <translation>Vue nette</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Heure dorée</translation>
    </message>
    <message>
        <source>Klassisch Schwarzweiß</source>
        <translation>Noir et blanc classique</translation>
    </message>
    <message>
        <source>Hell und freundlich</source>
        <translation>Clair et lumineux</translation>
    </message>
    <message>
        <source>Fokus auf die Mitte</source>
        <translation>Netteté au centre</translation>
    </message>
    <message>
        <source>Bleichbad</source>
        <translation>Bain de blanchiment</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>Miniaturwelt</source>
        <translation>Monde miniature</translation>
    </message>
    <message>
        <source>Starke Strukturen</source>
        <translation>Structures marquées</translation>
    </message>
    <message>
        <source>Fassade in Schwarzweiß</source>
        <translation>Façade noir et blanc</translation>
    </message>
    <message>
        <source>Stürzende Linien</source>
        <translation>Lignes fuyantes</translation>
    </message>
    <message>
        <source>Sepia-Erinnerung</source>
        <translation>Souvenir sépia</translation>
    </message>
    <message>
        <source>Roter Akzent</source>
        <translation>Accent rouge</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Linsenreflex</source>
        <translation>Reflet d'objectif</translation>
    </message>
    <message>
        <source>Sonnenschein</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Weiches Leuchten</source>
        <translation>Lueur douce</translation>
    </message>
    <message>
        <source>Spiegelwelt</source>
        <translation>Monde miroir</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaléidoscope</translation>
    </message>
    <message>
        <source>Fremde Farben</source>
        <translation>Couleurs étranges</translation>
    </message>
    <message>
        <source>Grüne Aura</source>
        <translation>Aura verte</translation>
    </message>
    <message>
        <source>Leuchtspuren</source>
        <translation>Traînées lumineuses</translation>
    </message>
    <message>
        <source>Sanftes Feld</source>
        <translation>Champ doux</translation>
    </message>
    <message>
        <source>Fließende Aura</source>
        <translation>Aura fluide</translation>
    </message>
    <message>
        <source>Bleistiftskizze</source>
        <translation>Croquis au crayon</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Crayons de couleur</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Bande dessinée</translation>
    </message>
    <message>
        <source>Pinselmalerei</source>
        <translation>Peinture au pinceau</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hachures</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>natural</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>fotostyle</source>
        <translation>Style photo</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>lightfx</source>
        <translation>Effets de lumière</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>paysage</translation>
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
        <translation>froid</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>lueur</translation>
    </message>
    <message>
        <source>Traum</source>
        <translation>rêve</translation>
    </message>
    <message>
        <source>painting</source>
        <translation>Dessins</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>brume</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>monochrome</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>lumineux</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>netteté</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>croisé</translation>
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
        <translation>sépia</translation>
    </message>
    <message>
        <source>Farbakzent</source>
        <translation>accent de couleur</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>pop</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>Spiegel</source>
        <translation>miroir</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>aura</translation>
    </message>
    <message>
        <source>Bleistift</source>
        <translation>crayon</translation>
    </message>
    <message>
        <source>Buntstift</source>
        <translation>crayon de couleur</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Malerei</source>
        <translation>peinture</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Maske</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Werkzeug</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Malen</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Farbe +</source>
        <translation>Couleur +</translation>
    </message>
    <message>
        <source>Farbe -</source>
        <translation>Couleur -</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Details +</source>
        <translation>Détails +</translation>
    </message>
    <message>
        <source>Details -</source>
        <translation>Détails -</translation>
    </message>
    <message>
        <source>Kontrast +</source>
        <translation>Contraste +</translation>
    </message>
    <message>
        <source>Kontrast -</source>
        <translation>Contraste -</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>Beauty</source>
        <translation>Beauté</translation>
    </message>
    <message>
        <source>Bildmontage %1</source>
        <translation>Montage %1</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Peindre : ajoute au masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Peindre jusqu'à l'opacité du pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Gommer : retire du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Gommer jusqu'à l'opacité du pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Adoucir : estompe le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Sélection : masque des couleurs proches</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Remplir : peindre toute la zone</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Pinceau rond</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinceau qui s'arrête aux bords</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Zarod</source>
        <translation>Sélection par couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Sélection par luminosité</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Degré de ressemblance des couleurs choisies</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacité du pinceau</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Détection des bords</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Force avec laquelle le pinceau suit les bords</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Douceur du bord du pinceau</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Navigator</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Vue d'ensemble de l'image ; un clic déplace la partie visible.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Affiche l'image à sa taille réelle (1:1).</translation>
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
        <translation>Agrandissement de la vue de l'image.</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Peinture sélective</translation>
    </message>
    <message>
        <source>Die Daten des selektiven Zeichnens haben die unbekannte Version %1.%2 und wurden nicht geladen.</source>
        <translation>Les données de peinture sélective ont la version inconnue %1.%2 et n'ont pas été chargées.</translation>
    </message>
    <message>
        <source>Folgende Dateien des selektiven Zeichnens fehlen oder sind unvollständig: %1</source>
        <translation>Ces fichiers de peinture sélective manquent ou sont incomplets : %1</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Saisissez une note :</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Supprimer un point d'annulation</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Saisir une note</translation>
    </message>
    <message>
        <source>Notiz konnte nicht gespeichert werden:</source>
        <translation>La note n'a pas pu être enregistrée :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d'annulation ?</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>entrée d'annulation</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>entrées d'annulation</translation>
    </message>
    <message>
        <source>Undo-Punkt konnte nicht vollständig gelöscht werden:</source>
        <translation>Le point d'annulation n'a pas pu être entièrement supprimé :</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Modifier la note de ce point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Charger ce point d'annulation</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point d'annulation</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibles</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Afficher la courbe de luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Afficher le canal rouge</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Afficher le canal vert</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Afficher le canal bleu</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Cumuler les valeurs du sombre au clair</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Ouvrir la position GPS sur la carte</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Ouvre dans le navigateur la position de prise de vue de l'image maître sur une carte web</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série d'expositions de %n image</numerusform>
            <numerusform>Série d'expositions de %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Préréglages de pondération HDR</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Règle les poids globaux de toutes les images de la série selon une méthode</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Selon la luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Selon la concordance</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Selon la luminance et la concordance</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Active ou désactive l'image pour la fusion</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d'expositions</translation>
    </message>
    <message>
        <source>info Belichtungsreihe</source>
        <translation>&lt;h3&gt;Série d'expositions&lt;/h3&gt;&lt;p&gt;Ce panneau montre la première image de la série chargée.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Vignettes :&lt;/b&gt; cliquez sur l'image pour l'afficher dans l&apos;aperçu, sur sa carte de pondération pour voir où elle contribue à la fusion ; un second clic revient au résultat.&lt;/p&gt;&lt;p&gt;Le &lt;b&gt;poids global&lt;/b&gt; règle l'importance de l'image dans la fusion ; la &lt;b&gt;valeur d'exposition&lt;/b&gt; l'assombrit ou l'éclaircit.&lt;/p&gt;&lt;p&gt;La coche active ou désactive l'image ; la dernière image active reste toujours active.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Affiche l'image dans l&apos;aperçu ; cliquez à nouveau pour le résultat</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Affiche la carte de pondération de l'image ; cliquez à nouveau pour le résultat</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Crée une image synthétique à partir de celle-ci</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l'image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Importance de l'image dans la fusion</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d'exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Assombrit ou éclaircit l'image</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage des tons</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l&apos;historique</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Nouveau calcul</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>Visionneuse d&apos;historique</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>N&apos;affiche que les entrées dont les chemins d&apos;images contiennent ce texte</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Affiche les images chargées</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Affiche les projets enregistrés</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>N&apos;affiche que les entrées de cet âge</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Supprimer l&apos;historique</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Supprime toutes les entrées de l&apos;historique</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Parcourt les entrées automatiquement</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Fermer l&apos;historique</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Ferme la visionneuse d&apos;historique</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Supprimer l&apos;historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l&apos;historique ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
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
        <translation>Affichage de l&apos;image</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Réglage RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Peinture sélective</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Correction des taches du capteur</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Category [SRCompareWindow]</source>
        <translation>Vue de comparaison</translation>
    </message>
    <message>
        <source>[SRCompareWindow]toggleZoom</source>
        <translation>Loupe activée/désactivée</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvrir l&apos;aperçu dans le navigateur, par exemple pour l&apos;imprimer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer l&apos;aperçu</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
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
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Page d'accueil</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Charger une série d'expositions</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l'image résultante</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer l'image résultante</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copier l'image résultante dans le presse-papiers</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir l'image résultante ailleurs</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter la série d'expositions</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Créer une série d'expositions</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Définir un point d'annulation</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Restaurer un point d'annulation</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Afficher/masquer la chronologie</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Fenêtre de réglage RAW</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Afficher/masquer mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Site de Zarod Lumetra</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos de Zarod Lumetra</translation>
    </message>
    <message>
        <source>[Menu]showInfoAct</source>
        <translation>Afficher/masquer la fenêtre d'informations</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Afficher/masquer EXIF</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Afficher/masquer l'histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Afficher/masquer l'interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Couleur du cadre : ambiante/carte grise</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à l'écran</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle (100 %)</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Calcul en temps réel activé/désactivé</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Bloquer/libérer la position de la loupe de comparaison</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Au premier élément</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Au dernier élément</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Élément précédent</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Élément suivant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Déplacer la vue à gauche</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Déplacer la vue à droite</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Déplacer la vue vers le haut</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Déplacer la vue vers le bas</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Vue de départ</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Centrer la vue</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Choisir la variante</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Retirer la variante</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Taille réelle (1:1)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Peindre, arrêté aux contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Effacer, arrêté aux contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinceau : remplir</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinceau : rayons</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinceau plus petit</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinceau plus grand</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Moins d'opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Plus d'opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Détection des contours plus faible</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Détection des contours plus forte</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinceau plus dur</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinceau plus doux</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Masquer le masque (avec Maj : afficher)</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Déplacer la correction à gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Déplacer la correction à droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Déplacer la correction vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Déplacer la correction vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Sélectionner la correction précédente</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Sélectionner la correction suivante</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Corrections activées/désactivées</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouvelle correction</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Correction plus grande</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Correction plus petite</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Déplacer la forme à gauche</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Déplacer la forme à droite</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Déplacer la forme vers le haut</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Déplacer la forme vers le bas</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Sélectionner la forme précédente</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Sélectionner la forme suivante</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Supprimer la forme sélectionnée</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Formes affichées : aucune</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Formes affichées : sélectionnée</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Formes affichées : toutes</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Déplacer le cadrage à gauche</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Déplacer le cadrage à droite</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Déplacer le cadrage vers le haut</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Déplacer le cadrage vers le bas</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement &amp; enregistrement</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Images individuelles chargées</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images résultat enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grande image chargée (en mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images envoyées à des programmes externes</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Images importées depuis le plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points d'annulation enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points d'annulation chargés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images individuelles chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Modules complémentaires importés</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Modules complémentaires supprimés</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement &amp; préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (en secondes)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Mode d'animation en temps réel</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Préréglages importés</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Préréglages exportés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Combinateur de préréglages</translation>
    </message>
    <message>
        <source>Preset-Gallery erstellt</source>
        <translation>Galeries de préréglages créées</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur d'images ouvert</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Traitement par lots ouvert</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Visionneuse panoramique ouverte</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Fenêtre de comparaison ouverte</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Développement RAW ouvert</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correction des rayures et défauts du capteur ouverte</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Retouches locales ouvertes</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur d'historique ouvert</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage des pixels écrêtés consulté</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Paramètres ouverts</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark ouvert</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Site web consulté</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre À propos affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenêtres réinitialisées</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Images sources recadrées</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d'expositions retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d'expositions retournée verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d'expositions pivotée à gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d'expositions pivotée à droite</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer la fenêtre des statistiques</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Banc d'essai</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Taille du texte des résultats</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Terminer le banc d'essai et fermer sa fenêtre</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Banc d'essai</translation>
    </message>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Éclairage de structure</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction des détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Der Benchmark kann nicht starten: für seine Bilder fehlt der Arbeitsspeicher.</source>
        <translation>Le banc d'essai ne peut pas démarrer : la mémoire manque pour ses images.</translation>
    </message>
    <message>
        <source>Rechenkern %1 fehlgeschlagen (Fehler %2)</source>
        <translation>Échec du noyau de calcul %1 (erreur %2)</translation>
    </message>
    <message>
        <source>Kein Ergebnis: nicht jeder Rechenkern lief.</source>
        <translation>Aucun résultat : tous les noyaux de calcul n'ont pas fonctionné.</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Zarod Lumetra</source>
        <translation>À propos de Zarod Lumetra</translation>
    </message>
    <message>
        <source>About Copyright Text</source>
        <translation>&lt;/H4&gt;&lt;p&gt;© Zarod. Tous droits réservés.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Développement, traitement d&apos;image et conception : l&apos;équipe Zarod.&lt;/p&gt;&lt;p&gt;Merci à toutes celles et ceux qui ont signalé des erreurs et fourni des images de test.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt; – The Qt Company Ltd. et autres, sous la GNU LGPL version 3 (https://www.qt.io/licensing/).&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt; – sous la FreeImage Public License 1.0 (https://freeimage.sourceforge.io/license.html).&lt;/p&gt;&lt;p&gt;&lt;b&gt;LibRaw&lt;/b&gt; – copyright LibRaw LLC, sous la GNU LGPL 2.1 ou la CDDL 1.0 (https://www.libraw.org/).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Icônes Silk&lt;/b&gt; – de Mark James (http://www.famfamfam.com/lab/icons/silk/), sous la licence Creative Commons Attribution 2.5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adapter le style de l&apos;interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adapter le style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Choisir la couleur de base : cliquer ou glisser</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur choisie</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Design clair</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Design arrondi</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Variante claire du champ de couleurs</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Coins arrondis</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Appliquer la couleur</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Abandonner la modification</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Afficher cette fenêtre à chaque démarrage</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Zarod Adjust Window</source>
        <translation>Remplacement des couleurs</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Close</source>
        <translation>Ferme la fenêtre de remplacement des couleurs ; les calques sont conservés.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Teinte source</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Quell Farbton</source>
        <translation>Teinte au centre de la plage de couleurs sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Ziel Farbton</source>
        <translation>Teinte vers laquelle les couleurs sélectionnées sont tournées.</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Saturation source</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Quell Sättigung</source>
        <translation>Saturation au centre de la plage sélectionnée ; la largeur de la plage reste.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Ziel Sättigung</source>
        <translation>Saturation vers laquelle les couleurs sélectionnées sont déplacées.</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Luminosité source</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Quell Belichtung</source>
        <translation>Les couleurs plus sombres sont de moins en moins sélectionnées.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Ziel Belichtung</source>
        <translation>Luminosité des couleurs remplacées par rapport à la source.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Ajouter un calque</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Add Layer</source>
        <translation>Ajoute un calque de couleur (six au plus).</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce calque ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Zarod Adjust Window Open Layer</source>
        <translation>Ouvre ou ferme les réglages du calque.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Layer Active</source>
        <translation>Active ou désactive le calque.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Pick Source Zarod</source>
        <translation>Prélever dans l'image la couleur à remplacer.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Pick Destination Zarod</source>
        <translation>Prélever la nouvelle couleur sur un cercle chromatique.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Remove Layer</source>
        <translation>Supprime le calque.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Move Layer Up</source>
        <translation>Monte le calque d'une place.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Move Layer Down</source>
        <translation>Descend le calque d'une place.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Invert Source Zarod</source>
        <translation>Inverse la sélection : toutes les couleurs sauf celles sélectionnées sont remplacées.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Copy Layer Data</source>
        <translation>Copie les réglages du calque.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Paste Layer Data</source>
        <translation>Remplace les réglages du calque par ceux copiés.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Show Modified Mask</source>
        <translation>Affiche la zone modifiée par ce calque.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Save Modified Mask</source>
        <translation>Enregistre la zone modifiée par ce calque comme image en niveaux de gris.</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Parameters Area</source>
        <translation>Faites glisser les bords ou le centre de la sélection sur le cercle chromatique.</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Réglages de la source</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Show Source Base Parameters</source>
        <translation>Affiche ou masque les curseurs de la couleur source.</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Douceur de la source</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Source Softness</source>
        <translation>Douceur avec laquelle la sélection s'estompe au-delà de ses bords.</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Réglages de la cible</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copie la couleur source dans la cible.</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Contraste de saturation cible</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Destination Saturation Contrast</source>
        <translation>Étale ou resserre les saturations des couleurs remplacées.</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Contraste de luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Destination Value Contrast</source>
        <translation>Étale ou resserre la luminosité des couleurs remplacées.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Reset Zarod Settings</source>
        <translation>Réinitialise les réglages de couleur du calque.</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Coller le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer ce calque par les réglages copiés ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de couleur</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de couleur ?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copier la couleur source</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Voulez-vous vraiment copier la couleur source dans la cible ?</translation>
    </message>
    <message>
        <source>tooltip Source Zarod&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur source&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Destination Zarod&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur cible&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Zarod Adjust Window Display Controls Title</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Display Controls</source>
        <translation>Manière d'afficher l'image et ses masques.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Realtime Update</source>
        <translation>Recalcule l'image pendant le déplacement d'une sélection sur le cercle chromatique.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Modified Mask Zarod</source>
        <translation>Couleur du masque qui montre la zone modifiée.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Pickable Mask Zarod</source>
        <translation>Affiche en blanc au lieu de noir la zone qui ne peut pas être prélevée.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Zarod Adjust Window Histogramm Title</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Histogramm</source>
        <translation>Histogramme du résultat et couleur sous la souris.</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Mouse Pos Zarod RGB</source>
        <translation>Couleur sous la souris en rouge, vert et bleu.</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>TSL :</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Mouse Pos Zarod HSL</source>
        <translation>Couleur sous la souris en teinte, saturation et luminosité.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Zarod Adjust Window Radar Control Title</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window Radar Control</source>
        <translation>Vue d'ensemble de l'image ; cliquez ou faites glisser pour déplacer la zone affichée.</translation>
    </message>
    <message>
        <source>tooltip Zarod Adjust Window 1-Zu-1 Zoom</source>
        <translation>Affiche l'image à 100 %.</translation>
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
        <translation>Zoom de la grande image.</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung color</source>
        <translation>Options de chargement RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type d'image</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Choisissez le type de scène que montrent les images.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Prise de vue nocturne</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Voûtes anciennes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botanique</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l'échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Taille à laquelle les images chargées sont traitées.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Taille de travail en pourcentage du nombre de pixels.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>Bicubique</translation>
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
        <translation>Méthode de rééchantillonnage utilisée pour la mise à l'échelle.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertit les images chargées dans l'espace colorimétrique de travail choisi.</translation>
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
        <translation>Espace colorimétrique de travail des images chargées.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Corrige la balance des blancs des images chargées.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Sources lumineuses avec leur température de couleur.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Lumière de bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Tube fluorescent</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de la matinée/de l'après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel nord</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur en kelvins.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Comment les fichiers RAW sont décodés.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Normalisation automatique des couleurs</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Équilibre hautes lumières et ombres après l'ajustement de l'exposition.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Adapter à l'écran de l'appareil</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Amène l'image RAW à la luminosité de l&apos;aperçu enregistré par l'appareil dans le fichier.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimisation automatique</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Applique une correction pondérée par la luminance lors de l'adaptation à l'écran de l'appareil.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Tourne les images chargées selon leur orientation EXIF.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduit le bruit des images chargées.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Qualité de débruitage normale.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualité haute</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Haute qualité de débruitage.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Qualité de débruitage maximale.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Degré de douceur de l'image débruitée.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Débruiter davantage les images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Les images plus sombres sont débruitées plus fortement.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprime les pixels isolés trop lumineux du capteur.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l'exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise l'exposition de la série.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimiser l'exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Répartit régulièrement les expositions de la série.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Améliore les couleurs dans les zones sombres.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Récupère les détails dans les zones claires.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Utiliser les données brutes du capteur (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Travaille sur les données du capteur des fichiers RAW.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligne les images d'une série.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualité rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Qualité d'alignement normale.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Haute qualité d'alignement.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Très haute qualité d'alignement.</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualité ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Qualité d'alignement maximale ; très lente.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Taille de bloc 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Taille de bloc 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Taille de bloc 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Taille de bloc des bitmaps de seuil utilisées pour l'alignement.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Recadrer automatiquement les images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Coupe les bords laissés vides par l'alignement.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Pas d'interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation en S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation en S cubique</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation qui réduit les artefacts d'alignement.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige les décalages entre les images.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Corriger la rotation de l'appareil</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige les rotations entre les images.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Corriger le zoom de l'appareil</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrige les différences de taille entre les images.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige le mouvement local, le cisaillement et la rotation.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Corriger les micro-détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrige les plus petites différences locales.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l'alignement.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Distance de recherche de l'alignement.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Utiliser l'algorithme génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Aligne en plusieurs passes.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes des objets en mouvement.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Utiliser des seuils locaux</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecte le mouvement avec des bitmaps de seuil locales.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Type de mouvement dans la scène.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la correction des fantômes.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté du masque de correction des fantômes.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama 360°</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Les images forment un panorama à 360 degrés.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut des options de chargement RAW</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Affiche ces options avant chaque nouvelle série.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Continuer avec ces options</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention : long temps de calcul</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Le mode d'alignement ultra entraîne des temps de calcul très longs.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow color Topic</source>
        <translation>&lt;h3&gt;Options de chargement RAW&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow color</source>
        <translation>&lt;p&gt;Ces options s'appliquent au chargement des images, surtout des fichiers RAW : balance des blancs, espace colorimétrique et décodage des fichiers RAW.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;La mise à l'échelle fixe la taille à laquelle les images chargées sont traitées.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;La rotation automatique tourne les images selon leur orientation EXIF.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Die RAW-Optionen konnten nicht gespeichert werden: %1</source>
        <translation>Les options de chargement RAW n'ont pas pu être enregistrées : %1</translation>
    </message>
    <message>
        <source>Die RAW-Optionen konnten nicht gelesen werden, es gelten die Standardwerte: %1</source>
        <translation>Les options de chargement RAW n'ont pas pu être lues ; les valeurs par défaut s'appliquent : %1</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Appareils pris en charge</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>N'afficher que les appareils d'un fabricant.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>tous les fabricants</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Ouvre la liste dans le navigateur web.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Ferme la liste des appareils pris en charge.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Appareils dont les fichiers RAW peuvent être lus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht gespeichert werden: %1</source>
        <translation>La liste des appareils n'a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht im Browser geöffnet werden: %1</source>
        <translation>La liste des appareils n'a pas pu être ouverte dans le navigateur : %1</translation>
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
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Proportions de l'image</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>A:B libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Tirage photo</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film Pocket</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Film en cartouche (carré)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Demi-format 24 x 36 (carré)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Film subminiature</translation>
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
        <translation>Nombre d'or</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Carte postale, grande</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale (US)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Carte postale (US), grande</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Remet la sélection à la plus grande du format choisi.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Proportions du recadrage : libres, celles de l'image, A:B saisi ou un préréglage.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Partie largeur A du rapport A:B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Partie hauteur B du rapport A:B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Recadrage centré : la sélection s'agrandit et se réduit autour de son centre.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Aucun repère</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Repères au nombre d'or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Repères aux tiers</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale d'or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marque le centre de la sélection.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Retourne la spirale horizontalement.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Retourne la spirale verticalement.</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Oublie le recadrage, le format, les repères et la légende.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistre l'image avec ce recadrage et cette légende.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadre toutes les images de la série d'expositions.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Ferme la fenêtre sans enregistrer.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Ferme la fenêtre sans recadrer.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Une légende incrustée dans l'image enregistrée.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Légende sur un bandeau sombre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petite légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Légende normale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grande légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Légende en bas</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Légende en haut</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Surexposée</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposée</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Surétendre</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombre profonde</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Croissance régulière</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Décroissance régulière</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger hautes lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Prélever une couleur dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Choisir une position dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe copiée</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Die Kurve konnte nicht gespeichert werden</source>
        <translation>La courbe n'a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>Die Kurvendatei ist nicht lesbar</source>
        <translation>Le fichier de courbe est inutilisable</translation>
    </message>
    <message>
        <source>Formatfehler</source>
        <translation>erreur de format</translation>
    </message>
    <message>
        <source>kein Zahlenwert</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kurve speichern</source>
        <translation>Enregistrer la courbe</translation>
    </message>
    <message>
        <source>Kurve laden</source>
        <translation>Charger la courbe</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Faites glisser les deux poignées pour régler la bande de luminance marquée.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Séparation verticale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Séparation horizontale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Première séparation diagonale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Seconde séparation diagonale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échanger les deux images</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Afficher ou masquer la bande de luminance</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Changer le marquage de la bande de luminance</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de géométries</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les géométries ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Contour de la forme choisie : du losange au rectangle en passant par l'ellipse.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Netteté du bord de la forme choisie.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Poids de la forme choisie dans le masque.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Affichage fort</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Affichage faible</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprime toutes les formes de cet opérateur.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Ferme l'éditeur ; les formes restent.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajoute une forme où l'effet s'applique.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajoute une forme qui retire l'effet.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverse la forme choisie : ajout ou retrait.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Copie la forme choisie au milieu de l'image.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprime la forme choisie.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverse toutes les formes.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Affiche l'image sans le masque.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Affiche le masque de la forme en cours. Clic droit : intensité.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Affiche le masque de toutes les formes. Clic droit : intensité.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Choisit la forme suivante.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Choisit la forme précédente.</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Touche [Suppr] pour retirer une variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Retire de la grille les variantes marquées avec [Suppr]</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Affiche de nouveau toutes les variantes et réinitialise le zoom</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Ferme le navigateur sans choisir de variante</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un dégradé prédéfini</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Applique ce dégradé à la géométrie de l'opérateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Vif</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Choix de la texture</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur est survenue : lisez le journal ou continuez</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Corrections par clonage</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Général</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Correction choisie</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer la correction choisie ?</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Agrandissement de l'image ; un double clic sur l'image la montre en entier.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Affiche le détail local de l'image, où les taches ressortent.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la vue des détails.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Affiche l'image avec les corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Affiche d'où chaque correction copie.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Le prochain clic sur l'image place une correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille de la prochaine correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Recherche à nouveau les sources de toutes les corrections automatiques.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprime toutes les corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction choisie.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Laisse le programme choisir la source de la correction choisie.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprime la correction choisie.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Ferme la fenêtre ; les corrections restent.</translation>
    </message>
</context>
<context>
    <name>PPFilmTypePanel</name>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Affiche l'image avec chaque type de film pour choisir</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Revenir à aucun type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Le film dont l'image prend le rendu</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Activé : le rendu du film passe avant les filtres ; désactivé : après</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Le rendu du film passe après les filtres</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Force du rendu du film</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Quantité de grain de film ajoutée</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maître</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Réduction du bruit / netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>PPMultipleTonemappingPanel</name>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Combien de fois les filtres de mappage des tons s&apos;appliquent et avec quelle force ils protègent les contours</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Chaque filtre de mappage des tons s&apos;applique une fois</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Chaque filtre de mappage des tons s&apos;applique deux fois</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Chaque filtre de mappage des tons s&apos;applique trois fois</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Force avec laquelle les filtres de mappage des tons protègent les contours et les détails fins</translation>
    </message>
</context>
<context>
    <name>PPRadarPanel</name>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Montre l&apos;image avant et après le post-traitement côte à côte autour du pointeur sur l&apos;aperçu. %1 fige la position ; un clic sur l&apos;image bascule entre vue partagée et vue côte à côte</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Ouvre la fenêtre de comparaison avec l&apos;image entière avant et après le post-traitement</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vue comparative</translation>
    </message>
</context>
<context>
    <name>PPSCAPanel</name>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>Espace couleur intelligent (SCA)</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation>Moyenne de l'image</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Suréchantillonnage</translation>
    </message>
    <message>
        <source>Supersampling Konturenschutz</source>
        <translation>Suréchantillonnage avec protection des contours</translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Adapte à l'image la luminance sur laquelle travaillent les filtres tonals</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>Comment la luminance s'adapte : pas du tout, à la moyenne de l'image ou par pixel</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Afficher l'adaptation oui/non</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Premier préréglage</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second préréglage</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Le premier préréglage sur l'image actuelle</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Le second préréglage sur l'image actuelle</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Les deux préréglages l'un après l'autre</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Crée le préréglage combiné</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Ferme sans nouveau préréglage</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combiner des préréglages&lt;/b&gt;&lt;br/&gt;Les opérateurs du premier préréglage sont suivis de ceux du second.</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>Le préréglage n'a pas pu être enregistré : %1</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Couper l'image</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Désactiver l'image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Coller l'image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l'image</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l'image dans une nouvelle série</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe color</source>
        <translation>Série d'expositions trouvée : cochez-la pour la traiter, clic droit pour ses images.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe color Browser</source>
        <translation>Série d'expositions trouvée : double-cliquez ou utilisez le menu pour l'ouvrir comme projet.</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>Groupes de %1 images</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le tri des fichiers sur le disque a été activé.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Images seules</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Préréglage HDR</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Préréglage de post-traitement</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur de données d'image</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Ajustez les images ou lancez le calcul</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d'images terminée</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir un dossier source et un dossier de destination valides...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation>Le fichier n'a pas pu être copié</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Trier à nouveau les fichiers sur le disque</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images seules</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>Formats HDR</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext color</source>
        <translation>Traitement par lots : choisissez un dossier source et un préréglage ; chaque série cochée est traitée et enregistrée dans le format choisi.</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext color</source>
        <translation>Navigateur de données d'image : choisissez un dossier et ouvrez l'une de ses séries comme projet.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW d'appareil photo</translation>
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
        <translation>Masque de nom :</translation>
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
        <translation>Recherche d'images dans le dossier...</translation>
    </message>
    <message>
        <source>Ordner konnte nicht angelegt werden</source>
        <translation>Le dossier n'a pas pu être créé</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Supprimer les fichiers d'origine</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Zarod/Ferrane:</source>
        <translation>Préréglage de post-traitement :</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Création des aperçus des images trouvées...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format d'enregistrement</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Annuler le traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut du traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Lancer le traitement par lots</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtre de texte :</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier où les résultats sont enregistrés</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier dont les images sont traitées</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Rétablir le masque de nom par défaut</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Créer un sous-dossier par séquence</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format de destination :</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier de destination :</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisir le regroupement des images</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>toutes les images</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>optimisation automatique de l'image</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traiter les images comme des panoramas à 360 degrés dont les bords gauche et droit se rejoignent</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copier les fichiers dans un dossier par série et les renommer selon le masque de nom</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Choisir les types de fichiers recherchés</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Masque de nom : chaque # est remplacé par un numéro courant</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Supprimer chaque original une fois sa copie écrite</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Seuls les fichiers dont le nom contient ce texte sont utilisés</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Enregistrer le résultat de chaque série dans son propre sous-dossier</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiser automatiquement chaque image avant son traitement</translation>
    </message>
    <message>
        <source>Geschrieben: %1, übersprungen: %2, fehlgeschlagen: %3 - Zielordner: %4</source>
        <translation>Écrits : %1, ignorés : %2, échoués : %3 - dossier cible : %4</translation>
    </message>
    <message>
        <source>Abgebrochen - geschrieben: %1, nicht erreicht: %2, übersprungen: %3, fehlgeschlagen: %4 - Zielordner: %5</source>
        <translation>Arrêté - écrits : %1, non atteints : %2, ignorés : %3, échoués : %4 - dossier cible : %5</translation>
    </message>
    <message>
        <source>Übersprungen</source>
        <translation>Ignoré</translation>
    </message>
</context>
<context>
    <name>PPColorTonesPanel</name>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages colorés</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Vire l'image dans une couleur et sa couleur complémentaire</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Supprimer le virage coloré</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virage orange chaud</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage bleu froid</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage jaune-vert</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage vert</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage jaune</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage rouge</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Teinte de la couleur de virage ; la couleur complémentaire se trouve à un demi-tour</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation des couleurs de virage</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Force avec laquelle le virage couvre l'image</translation>
    </message>
</context>
<context>
    <name>PPGrainPanel</name>
    <message>
        <source>Filmkorn</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Ajoute un grain argentique ou fractal à l'image finie</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Rétablir les valeurs par défaut du grain naturel</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Grain naturel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Activer ou désactiver le grain naturel issu d'une texture de grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Un nouveau motif aléatoire du grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>La forme des grains</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>L'intensité du grain en valeur ISO</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>La taille des grains</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain sur toute l'image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain dans les hautes lumières</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain dans les ombres</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain dans les hautes lumières et les ombres</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Rétablir les valeurs par défaut du grain fractal</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Activer ou désactiver le grain fractal</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>L'intensité du grain fractal en valeur ISO</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>La finesse du grain fractal</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Ferme la peinture sélective et conserve les masques.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Zarod Wheel Grating</source>
        <translation>Bascule entre la roue chromatique continue et la roue par paliers.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Zarod Wheel</source>
        <translation>Ferme la roue chromatique sans prendre de couleur.</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Fenêtre de développement RAW</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Remettre tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Prélever la balance des blancs sur une zone neutre de l&apos;aperçu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Rétablir la couleur de la balance des blancs chargée en dernier</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Remettre les réglages de cette section à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Remettre cette section à ses valeurs par défaut</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Afficher une grille d'aide sur l&apos;aperçu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Taille des cases de la grille</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Intensité d'affichage de la grille</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Développer toutes les images de la série avec ces réglages</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Fermer la fenêtre sans développer</translation>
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
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Luminosité de l'affichage de l&apos;aperçu seulement</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Aperçu à partir de l'image réduite (activé) ou de l'image en pleine taille (désactivé)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Dessiner l&apos;aperçu avec une mise à l'échelle lissée</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom de l&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:</source>
        <translation>Le profil n'a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>Der Name eines Profils darf nicht leer sein.</source>
        <translation>Le nom d'un profil ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Impossible d'ajouter d'autres profils utilisateur.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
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
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le profil ?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Revenir aux valeurs enregistrées ?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil utilisateur</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ajouter un profil utilisateur avec les réglages par défaut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profils d'appareil et d'utilisateur ; clic droit sur une entrée de la liste ouverte pour la sélectionner, la renommer ou la supprimer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Remettre tous les réglages à leurs valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Revenir aux valeurs enregistrées dans le profil</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistrer les réglages dans le profil sélectionné</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Sélectionner le profil de l'appareil de la série</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Tracer une ligne le long d'un bord qui doit être horizontal ou vertical</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Afficher l'éventail des directions de ligne admises</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Afficher seulement : %1</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Afficher toutes les sections</translation>
    </message>
</context>
<context>
    <name>CRawModuleTopControls</name>
    <message>
        <source>HSL:</source>
        <translation>TSL :</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Zarod HSL</source>
        <translation>Couleur sous la souris en teinte, saturation et luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Zarod RGB</source>
        <translation>Couleur sous la souris en rouge, vert et bleu</translation>
    </message>
</context>
<context>
    <name>PPPOIPanel</name>
    <message>
        <source>Point of Interest</source>
        <translation>Point d'intérêt</translation>
    </message>
    <message>
        <source>tooltip Point of Interest</source>
        <translation>Un point de l'image sur lequel se centrent les filtres à géométrie</translation>
    </message>
    <message>
        <source>Tooltip POIResetButton</source>
        <translation>Ramener le point d'intérêt au centre et à la taille par défaut</translation>
    </message>
    <message>
        <source>Point of Interest aktivieren</source>
        <translation>Activer le point d'intérêt</translation>
    </message>
    <message>
        <source>tooltip Point of Interest aktivieren</source>
        <translation>Activer ou désactiver le point d'intérêt</translation>
    </message>
    <message>
        <source>Tooltip POIOnSaveRemove Button</source>
        <translation>Activé : les images enregistrées sont créées sans le point d'intérêt</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip POISize Slider</source>
        <translation>La taille de la zone autour du point</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip POI Position</source>
        <translation>L'emplacement du point dans l'image</translation>
    </message>
</context>
<context>
    <name>PPExpertInfoPanel</name>
    <message>
        <source>Informations-Assistent</source>
        <translation>Assistant d'information</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Montre quelles fonctions de finition agissent encore</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Retour à la finition</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Filtre de couleur actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Désactiver le filtre de couleur</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Retour à la finition avec le type de film</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Type de film actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Désactiver le type de film</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Retour à la finition avec l'assistant d'optimisation</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Assistant d'optimisation actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Retour à la finition</translation>
    </message>
    <message>
        <source>X Zarod aktiv</source>
        <translation>X Zarod actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Désactiver X Zarod</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Retour à la finition</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Virage actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Désactiver le virage</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Retour à la finition avec le grain</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Grain naturel actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Désactiver et réinitialiser le grain naturel</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Retour à la finition avec le grain</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Grain fractal actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Désactiver et réinitialiser le grain fractal</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>aucune fonction spéciale active</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Fondre l'original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Plus de couleur</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Moins de couleur</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Décaler la teinte</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Accentuer</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Flouter</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Moins de détails</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Moins de contraste</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauté</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Contrôle des masques</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Composition %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Carte de profondeur 3D</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masques des effets intégrés</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masques qui fondent une autre image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masques qui posent une texture sur l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Masques 3D</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Active ou désactive le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Le masque peint et modifié</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Supprime le masque et ses réglages</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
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
        <translation>Intensité du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Mode de fusion du calque avec l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Annule la dernière modification du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverse le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Vide le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Réduit un peu le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Réduit beaucoup le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Agrandit un peu le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Agrandit beaucoup le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Adoucit un peu le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Adoucit beaucoup le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copie le masque dans le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Remplace le masque par le masque copié</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Colle le masque copié en gardant le maximum</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Colle le masque copié en gardant le minimum</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Colle la différence des deux masques</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Enregistre le masque en niveaux de gris</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Charge une image comme masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Réinitialise les réglages de cette section</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Supprimer le masque et tous ses réglages ?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le masque subordonné ?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser vraiment les réglages de cette section ?</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Charger l'image de la composition</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Répéter l'image en mosaïque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Conserver les proportions de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Retourner l'image horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Retourner l'image verticalement</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Proportions de l'image fondue</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Taille de l'image fondue</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Déplacer horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Déplace l'image à gauche ou à droite</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Déplacer verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Déplace l'image vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Luminosité de l'image fondue</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Choisir la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Quality</source>
        <translation>Qualité de la texture</translation>
    </message>
    <message>
        <source>Texture quality 0</source>
        <translation>Qualité de texture basse</translation>
    </message>
    <message>
        <source>Texture quality 1</source>
        <translation>Qualité de texture moyenne</translation>
    </message>
    <message>
        <source>Texture quality 2</source>
        <translation>Qualité de texture haute</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Taille de la texture</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Étire la texture horizontalement</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Étire la texture verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Choisir la perspective horizontale dans l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Lignes d'aide de la perspective horizontale</translation>
    </message>
    <message>
        <source>PerspectiveH</source>
        <translation>Perspective horizontale</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Incline la texture à gauche ou à droite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Choisir la perspective verticale dans l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Lignes d'aide de la perspective verticale</translation>
    </message>
    <message>
        <source>PerspectiveV</source>
        <translation>Perspective verticale</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Incline la texture vers le haut ou le bas</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Déplace la texture à gauche ou à droite</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Déplace la texture vers le haut ou le bas</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Luminosité de la texture</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contraste de la texture</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma du canal rouge de la texture</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma du canal vert de la texture</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma du canal bleu de la texture</translation>
    </message>
    <message>
        <source>Zarod source</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Zarod source</source>
        <translation>Mélange les couleurs de la texture et de l'image</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Reflets de la texture</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Structure de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Quantité de structure de l'image visible</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Déforme la texture horizontalement</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Déforme la texture verticalement</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacité du masque</translation>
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
        <translation>Visibilité du masque sur l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Zarod</source>
        <translation>Couleur d'affichage du masque</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Afficher plus de boutons</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Masquer les boutons</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Charger une image comme texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Enregistrer la texture comme image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Supprimer cette texture personnelle</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Texturdatenbank</source>
        <translation>Base de textures</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aus dem Bild %1 konnte die Textur %2 nicht erzeugt werden.</source>
        <translation>La texture %2 n'a pas pu être créée à partir de l'image %1.</translation>
    </message>
    <message>
        <source>Die Textur %1 konnte nicht als Bild gespeichert werden.</source>
        <translation>La texture %1 n'a pas pu être enregistrée comme image.</translation>
    </message>
    <message>
        <source>Die Textur %1 konnte nicht gelöscht werden.</source>
        <translation>La texture %1 n'a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Remplacer vraiment la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Texturdatenbank.</source>
        <translation>Le fichier %1 n'est pas une base de textures.</translation>
    </message>
    <message>
        <source>Die Texturdatenbank %1 konnte nicht geladen werden.</source>
        <translation>La base de textures %1 n'a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Die Texturdatenbank %1 konnte nicht gespeichert werden.</source>
        <translation>La base de textures %1 n'a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser vraiment la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig zurückgesetzt werden.</source>
        <translation>La base de textures n'a pas pu être entièrement réinitialisée.</translation>
    </message>
    <message>
        <source>Texturdatenbank erzeugen</source>
        <translation>Créer la base de textures</translation>
    </message>
    <message>
        <source>Soll die Texturdatenbank wirklich erzeugt werden?</source>
        <translation>Créer vraiment la base de textures ?</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig erzeugt werden.</source>
        <translation>La base de textures n'a pas pu être entièrement créée.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Affiche les boutons de toute la base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Charge une base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Enregistre les textures personnelles en base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Supprime toutes les textures personnelles</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Crée les textures manquantes à partir des existantes</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Ferme le choix de textures</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Balance des blancs – Température : de froid à chaud</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Débruitage et netteté – Qualité : de faible à élevé</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Débruitage et netteté – Débruitage : de faible à élevé</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit de couleur</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Débruitage et netteté – Bruit de couleur : de faible à fort</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Débruitage et netteté – Nuages de couleur : de faible à fort</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Débruitage et netteté – Bandes : de faible à fort</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Débruitage et netteté – Lisser : de rugueux à lisse</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Débruitage et netteté – Pixels chauds : de net à doux</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Débruitage et netteté – Netteté : de faible à élevé</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Balance des couleurs – Cyan/Rouge : de Cyan à Rouge</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Balance des couleurs – Magenta/Vert : de Magenta à Vert</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Balance des couleurs – Jaune/Bleu : de Jaune à Bleu</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Balance des couleurs – Blanc : de sombre à clair</translation>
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
        <translation>Balance des couleurs – Cyan/Rouge : de - à +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Balance des couleurs – Magenta/Vert : de - à +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Balance des couleurs – Jaune/Bleu : de - à +</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Balance des couleurs – Noir : de sombre à clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Balance des couleurs – Cyan/Rouge : de - à +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Balance des couleurs – Magenta/Vert : de - à +</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Balance des couleurs – Jaune/Bleu : de - à +</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Exposition – IL : de -10 IL à 10 IL</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>IL fin</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Exposition – IL fin : de -1 IL à 1 IL</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Exposition – Brillance : de normal à brillant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Exposition – Luminosité : de sombre à clair</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Exposition – Luminosité dynamique : de sombre à clair</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Exposition – Contraste : de faible à élevé</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Exposition – Ombres : de plus sombre à plus clair</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Exposition – Normaliser les ombres : de désactivé à max</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Exposition – Normaliser les hautes lumières : de désactivé à max</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Exposition – Hautes lumières : de plus sombre à plus clair</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Exposition – Point noir : de noir à gris</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Exposition – Point blanc : de gris à blanc</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Détail – Clarté : de doux à net</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Détail – Ombres : de faible à fort</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Détail – Tons moyens : de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Détail – Hautes lumières : de faible à fort</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Détail – Microdétails : de faible à élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Détail – Ombres : de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Détail – Tons moyens : de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Détail – Hautes lumières : de faible à fort</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Frange verte</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Couleur – Frange verte : de - à +</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Frange bleue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Couleur – Frange bleue : de - à +</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Frange rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Couleur – Frange rouge : de - à +</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Couleur – Corr. aberration : de faible à élevé</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Couleur – Vibrance : de faible à élevé</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Couleur – Éclat : de faible à élevé</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Couleur – Ombres : de incolore à coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Couleur – Hautes lumières : de incolore à coloré</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Couleur – Gamma rouge : de désactivé à max</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Couleur – Gamma vert : de désactivé à max</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Couleur – Gamma bleu : de désactivé à max</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Angle de teinte</translation>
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
        <translation>Couleur – Angle de teinte : de -180 à 180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Palette – Rouge : de faible à fort</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Palette – Orange : de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Palette – Jaune : de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Palette – Vert : de faible à fort</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Palette – Bleu ciel : de faible à fort</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Palette – Bleu roi : de faible à fort</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Palette – Violet : de faible à fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Palette – Magenta : de faible à fort</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Distorsion – Vignettage : de sombre à clair</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d'objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Distorsion – Correction d'objectif : de Barillet à Coussinet</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Distorsion – Rotation : de gauche à droite</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Distorsion – Vertical : de avant à arrière</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Distorsion – Horizontal : de gauche à droite</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Distorsion – Zoom : de plus petit à plus grand</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Distorsion – Trapèze G-D : de gauche à droite</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Distorsion – Trapèze H-B : de haut à bas</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Distorsion – Étirer G-D : de gauche à droite</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Distorsion – Étirer H-B : de haut à bas</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Distorsion – Rapport : de étroit à large</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Distorsion – Décalage G-D : de gauche à droite</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Distorsion – Décalage H-B : de haut à bas</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Brume &amp; brouillard</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Effets – Brume &amp; brouillard : de faible à élevé</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Effets – Récupérer les hautes lumières : de faible à fort</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Effets – Flou gaussien : de désactivé à fort</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Effets – Aura : de aucune à fort</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Effets – Sépia : de faible à fort</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Effets – Grain argentique : de faible à fort</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Dégradé haut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Effets – Dégradé haut : de sombre à clair</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Dégradé bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Effets – Dégradé bas : de sombre à clair</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Dégradé gauche</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Effets – Dégradé gauche : de sombre à clair</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Dégradé droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Effets – Dégradé droite : de sombre à clair</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Couleur de balance des blancs : rouge, vert et bleu (0 à 255)</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Agrandir l'image corrigée pour qu'aucun coin vide n'apparaisse</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traiter l'image comme un panorama à 360 degrés dont les bords gauche et droit se rejoignent</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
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
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondu enchaîné entre images voisines</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Influence des poids de fusion sur les images</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lecture aller-retour</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lecture en avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lecture en arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablir les réglages par défaut</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur de séquence</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Revenir à la vue de départ</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser le sens vertical du glissement</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser le sens horizontal du glissement</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Laisser la vue se promener seule</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Fermer la visionneuse panoramique</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Séparé : image traitée à gauche, originale à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Séparé : originale à gauche, image traitée à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : image traitée à gauche, originale à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : originale à gauche, image traitée à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Afficher le navigateur</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Afficher la loupe</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centrée sur la souris</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté de la souris</translation>
    </message>
    <message>
        <source>Compare Window Discard</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Fermer la comparaison sans rien reprendre</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Fermer la comparaison</translation>
    </message>
    <message>
        <source>Compare Window Original Image</source>
        <translation>Image originale</translation>
    </message>
    <message>
        <source>Compare Window Processed Image</source>
        <translation>Image traitée</translation>
    </message>
</context>
<context>
    <name>PPStencilPanel</name>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Supprimer rayures et poussières du capteur en copiant des zones propres de l'image par-dessus</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de corrections</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvre la fenêtre de corrections, où vous copiez des zones propres de l'image sur les rayures et les poussières</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Corrections activées/désactivées</translation>
    </message>
</context>
<context>
    <name>PPStructurePanel</name>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Choisissez le type de scène ; chacune de ses zones reçoit son propre poids</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucun type de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Vieille ville</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Désert</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Montagnes enneigées</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Zones selon la netteté</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Zones selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Zones selon l'intensité des couleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Affiche les zones détectées dans leurs couleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Met toutes les zones à 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Met toutes les zones à 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Dans quelle mesure cette zone participe</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Avec quelle douceur les zones se fondent entre elles</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nuages/brouillard</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autres</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>bois/pierre</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>béton/nuages</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nuages/écume</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>fleurs</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>feuillage d'automne</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>ciel/nuages</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sable/pierre</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>neige/nuages</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>faible netteté</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur intense</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
</context>
<context>
    <name>PPWebAnimPanel</name>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Crée une page web qui montre en boucle une animation avant-après de l'image actuelle</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Le titre affiché au-dessus de l'animation sur la page web</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Le nom de l'auteur affiché au-dessus de l'animation sur la page web</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>La qualité JPEG des images de l'animation : une qualité plus élevée donne des fichiers plus grands</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l'animation web</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Choisit un dossier, y écrit la page web et ses images dans un nouveau dossier daté, puis ouvre la page dans le navigateur web</translation>
    </message>
</context>
<context>
    <name>PPGreyConversionPanel</name>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Réinitialiser le filtre coloré (aucun filtre)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Filtre blanc : les gris restent tels quels</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge : ciels sombres, peau et briques claires</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange : ciel plus sombre, peau plus douce</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune : un peu plus de contraste dans le ciel</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert : feuillage plus clair</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu : ciel plus clair, plus de brume</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>La couleur du filtre</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>La force du filtre</translation>
    </message>
</context>
<context>
    <name>postprocessing</name>
    <message>
        <source>Berechnung abgebrochen</source>
        <translation>Calcul interrompu</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>ajouter</translation>
    </message>
</context>
</TS>

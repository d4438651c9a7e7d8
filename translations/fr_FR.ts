<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>FrameLabel</name>
    <message>
        <location filename="../app/framelabel.cpp" line="110"/>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Appuyez sur Échap pour quitter le mode plein écran</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <location filename="../app/mainwindow.cpp" line="845"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <location filename="../editor/diagramscene.cpp" line="346"/>
        <source>Adjust magnification</source>
        <translation>Ajuster le grossissement</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="29"/>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="55"/>
        <source>The pixel unit has no length: choose mm, cm or inch.</source>
        <translation>L&apos;unité pixel n&apos;a pas de longueur : choisissez mm, cm ou pouce.</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="55"/>
        <source>The calibration line has no length.</source>
        <translation>La ligne d&apos;étalonnage n&apos;a pas de longueur.</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="56"/>
        <source>The actual dimension must be a number above 0.</source>
        <translation>La dimension réelle doit être un nombre supérieur à 0.</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="56"/>
        <source>The adjusted magnification is below 1.</source>
        <translation>Le grossissement ajusté est inférieur à 1.</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="96"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <location filename="../editor/magdialog.ui" line="31"/>
        <source>Adjust magnification</source>
        <translation>Ajuster le grossissement</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="40"/>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="49"/>
        <source>Actual dimension:</source>
        <translation>Dimension réelle :</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="76"/>
        <source>Adjusted magnification:</source>
        <translation>Grossissement ajusté :</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="105"/>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Utiliser le gross. ajusté comme gross. de mesure</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="145"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/mainwindow.ui" line="38"/>
        <source>Ardenvue Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="175"/>
        <location filename="../app/mainwindow.ui" line="392"/>
        <location filename="../app/mainwindow.cpp" line="554"/>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="200"/>
        <location filename="../app/mainwindow.ui" line="404"/>
        <location filename="../app/mainwindow.cpp" line="746"/>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="255"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="263"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="270"/>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="292"/>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="299"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="316"/>
        <source>Crossing</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="330"/>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="337"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="368"/>
        <source>Photos Directory</source>
        <translation>Dossier des photos</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="373"/>
        <source>Videos Directory</source>
        <translation>Dossier des vidéos</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="378"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="383"/>
        <location filename="../app/mainwindow.cpp" line="969"/>
        <source>About us...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="409"/>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="421"/>
        <source>Fullscreen mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="429"/>
        <source>320*240</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="440"/>
        <source>352*288</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="451"/>
        <source>640*480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="456"/>
        <source>1024*768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="461"/>
        <source>1280*1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="469"/>
        <source>1600*1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="474"/>
        <source>1600*1280</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="482"/>
        <source>2048*1536</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="490"/>
        <source>2592*1944</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="498"/>
        <location filename="../app/mainwindow.ui" line="605"/>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="509"/>
        <location filename="../app/mainwindow.ui" line="613"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="520"/>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="523"/>
        <source>en_US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="528"/>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="531"/>
        <source>nl_NL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="536"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="539"/>
        <source>fr_FR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="544"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="547"/>
        <source>ja_JP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="552"/>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="555"/>
        <source>ko_KR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="560"/>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="563"/>
        <source>ru_RU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="568"/>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="571"/>
        <source>de_DE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="582"/>
        <source>Polski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="585"/>
        <source>pl_PL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="594"/>
        <location filename="../app/mainwindow.cpp" line="836"/>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="621"/>
        <source>720*480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="624"/>
        <source>720*480 (D1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="638"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="641"/>
        <source>it_IT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="652"/>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="655"/>
        <source>pt_PT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="660"/>
        <location filename="../app/mainwindow.cpp" line="978"/>
        <location filename="../app/mainwindow.cpp" line="984"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="671"/>
        <location filename="../app/mainwindow.ui" line="674"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="677"/>
        <source>es_ES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="685"/>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="688"/>
        <source>zh_CN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="693"/>
        <source>1280*960</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="704"/>
        <location filename="../app/mainwindow.ui" line="717"/>
        <location filename="../app/mainwindow.ui" line="722"/>
        <source>2816*2112 (6M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="712"/>
        <source>3072*2304(7M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="730"/>
        <source>3072*2304 (7M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="741"/>
        <source>3264*2448 (8M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="752"/>
        <source>3488*2616 (9M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="763"/>
        <source>1280*720</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="768"/>
        <source>1280*720 (1M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="776"/>
        <source>800*600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="784"/>
        <source>1920*1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="789"/>
        <source>2320*1744</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="185"/>
        <source>Magnification: </source>
        <translation>Grossissement : </translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="193"/>
        <location filename="../app/mainwindow.cpp" line="853"/>
        <location filename="../app/mainwindow.cpp" line="864"/>
        <location filename="../app/mainwindow.cpp" line="875"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="387"/>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Aucun appareil détecté, veuillez brancher votre microscope directement sur un port USB de votre PC !</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="554"/>
        <source>The photo could not be saved:
%1</source>
        <translation>La photo n&apos;a pas pu être enregistrée :
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="560"/>
        <source>Photo saved without magnification: %1</source>
        <translation>Photo enregistrée sans grossissement : %1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="605"/>
        <source>Select Image Files</source>
        <translation>Sélectionner des fichiers image</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="606"/>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>Fichiers JPEG (*.jpg);;Fichier PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="733"/>
        <source>The recording was stopped because the disk holding this folder is almost full:
%1</source>
        <translation>L&apos;enregistrement a été arrêté car le disque qui contient ce dossier est presque plein :
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="736"/>
        <source>The recording was stopped because the disk holding this folder took no more of it:
%1
The video is incomplete:
%2</source>
        <translation>L&apos;enregistrement a été arrêté car le disque qui contient ce dossier n&apos;en acceptait plus rien :
%1
La vidéo est incomplète :
%2</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="742"/>
        <location filename="../app/mainwindow.cpp" line="755"/>
        <source>The video could not be recorded:
%1</source>
        <translation>La vidéo n&apos;a pas pu être enregistrée :
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="730"/>
        <location filename="../app/mainwindow.cpp" line="743"/>
        <source>The video could not be recorded:
%1
%2</source>
        <translation>La vidéo n&apos;a pas pu être enregistrée :
%1
%2</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="758"/>
        <source>The video could not be recorded:
%1
The disk holding this folder has %2 MiB free; a recording at %3 needs more than %4 MiB.</source>
        <translation>La vidéo n&apos;a pas pu être enregistrée :
%1
Le disque qui contient ce dossier a %2 Mio libres ; un enregistrement en %3 demande plus de %4 Mio.</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="836"/>
        <source>The camera gives no picture, so the timed series has stopped.</source>
        <translation>La caméra ne fournit aucune image : la série programmée s&apos;est arrêtée.</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="866"/>
        <location filename="../app/mainwindow.cpp" line="877"/>
        <location filename="../app/mainwindow.cpp" line="882"/>
        <location filename="../app/mainwindow.cpp" line="937"/>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="878"/>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Pour effectuer des mesures, veuillez d&apos;abord
réaliser un étalonnage, ou confirmer
que le grossissement d&apos;affichage actuel convient
aux photos à prendre !</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="883"/>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Aucun grossissement antérieur détecté,
veuillez d&apos;abord réaliser un étalonnage !</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="979"/>
        <source>There is no manual to open:
%1</source>
        <translation>Aucun manuel à ouvrir :
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="985"/>
        <source>The manual could not be opened:
%1</source>
        <translation>Le manuel n&apos;a pas pu être ouvert :
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <location filename="../app/mytimer.ui" line="23"/>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="40"/>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="56"/>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="67"/>
        <source>StartTime</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="90"/>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="104"/>
        <source>Interval(sec):</source>
        <translation>Intervalle (s) :</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="134"/>
        <source>Video time(sec):</source>
        <translation>Durée de la vidéo (s) :</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="167"/>
        <source>Total Number:</source>
        <translation>Nombre total :</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="197"/>
        <source>Captured Number:</source>
        <translation>Nombre de prises :</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="253"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="293"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../app/mytimer.cpp" line="48"/>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;heure de début doit être postérieure à l&apos;heure actuelle du système !</translation>
    </message>
    <message>
        <location filename="../app/mytimer.cpp" line="50"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="14"/>
        <source>Solid line</source>
        <translation>Trait plein</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="15"/>
        <source>Dash line</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="16"/>
        <source>Dot line</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="17"/>
        <source>Dash dot line</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="18"/>
        <source>Dash dot dot line</source>
        <translation>Tiret-point-point</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <location filename="../editor/penwidthaction.cpp" line="13"/>
        <source>Line Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <location filename="../app/photoview.cpp" line="219"/>
        <location filename="../app/photoview.cpp" line="375"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="220"/>
        <location filename="../app/photoview.cpp" line="376"/>
        <location filename="../app/photoview.cpp" line="553"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="221"/>
        <location filename="../app/photoview.cpp" line="377"/>
        <location filename="../app/photoview.cpp" line="598"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="222"/>
        <location filename="../app/photoview.cpp" line="378"/>
        <location filename="../app/photoview.cpp" line="643"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="223"/>
        <location filename="../app/photoview.cpp" line="379"/>
        <location filename="../app/photoview.cpp" line="617"/>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="224"/>
        <location filename="../app/photoview.cpp" line="380"/>
        <location filename="../app/photoview.cpp" line="587"/>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="364"/>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="369"/>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2.</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="390"/>
        <source>Remove Pictures</source>
        <translation>Retirer des images</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="391"/>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Voulez-vous vraiment retirer les photos sélectionnées ?</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="553"/>
        <source>%1 could not be saved as %2.</source>
        <translation>%1 n&apos;a pas pu être enregistré sous %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="587"/>
        <source>%n file(s) could not be saved in %1.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être enregistré dans %1.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être enregistrés dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="598"/>
        <source>%1 could not be read as a picture.</source>
        <translation>%1 n&apos;a pas pu être lu comme image.</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="618"/>
        <source>Do you really want to delete the %n listed file(s) from the disk?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer du disque le fichier listé (%n) ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer du disque les %n fichiers listés ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="643"/>
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être supprimé.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être supprimés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="242"/>
        <source>The JPEG encoder wrote no JFIF header.</source>
        <translation>L&apos;encodeur JPEG n&apos;a écrit aucun en-tête JFIF.</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="260"/>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="266"/>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="328"/>
        <source>A %1 picture cannot hold a magnification.</source>
        <translation>Une image %1 ne peut pas contenir de grossissement.</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="334"/>
        <source>A magnification must be a finite number of at least 1.</source>
        <translation>Un grossissement doit être un nombre fini supérieur ou égal à 1.</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="344"/>
        <source>The magnification %1 is too large: the largest magnification a %2 picture can hold is %3.</source>
        <translation>Le grossissement %1 est trop grand : le plus grand grossissement qu&apos;une image %2 peut contenir est %3.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../player/player.cpp" line="58"/>
        <source>FullScreen mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="82"/>
        <source>Service not available</source>
        <translation>Service non disponible</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="83"/>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>L&apos;objet QMediaPlayer n&apos;a pas de service valide.
Veuillez vérifier que les plugins du service multimédia sont installés.</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="186"/>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="189"/>
        <source>Media Stalled</source>
        <translation>Lecture bloquée</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="209"/>
        <source>Buffering %4%</source>
        <translation>Mise en mémoire tampon %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../editor/previewwindow.cpp" line="90"/>
        <location filename="../editor/previewwindow.cpp" line="941"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="140"/>
        <location filename="../editor/previewwindow.cpp" line="761"/>
        <source>Image Preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="141"/>
        <location filename="../editor/previewwindow.cpp" line="226"/>
        <source>Adjust Preview size</source>
        <translation>Ajuster la taille de l&apos;aperçu</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="146"/>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="148"/>
        <location filename="../editor/previewwindow.cpp" line="585"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="150"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="152"/>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="154"/>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="156"/>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="158"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="160"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="172"/>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="180"/>
        <location filename="../editor/previewwindow.cpp" line="181"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="187"/>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="209"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="231"/>
        <source>Magnification: </source>
        <translation>Grossissement : </translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="274"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="275"/>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="276"/>
        <source>Freehand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="277"/>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="290"/>
        <source>Any Angle Line</source>
        <translation>Ligne d&apos;angle quelconque</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="292"/>
        <source>Continuous Line</source>
        <translation>Ligne brisée</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="294"/>
        <source>Radius Circle</source>
        <translation>Cercle par le rayon</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="296"/>
        <source>Diameter Circle</source>
        <translation>Cercle par le diamètre</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="298"/>
        <source>Three Points Angle</source>
        <translation>Angle par trois points</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="310"/>
        <source>Line Properties</source>
        <translation>Propriétés de la ligne</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="323"/>
        <source>Line Color</source>
        <translation>Couleur de la ligne</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="331"/>
        <source>Text Properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="332"/>
        <source>Choose Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="335"/>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="343"/>
        <source>Set Units</source>
        <translation>Définir l&apos;unité</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="360"/>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="377"/>
        <source>Set Magnification</source>
        <translation>Définir le grossissement</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="377"/>
        <source>Set Picture Magnification</source>
        <translation>Définir le grossissement de l&apos;image</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="378"/>
        <source>Set Capture Magnification</source>
        <translation>Définir le grossissement de capture</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="379"/>
        <source>Reset Magnification</source>
        <translation>Réinitialiser le grossissement</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="379"/>
        <source>Reset Picture Magnification</source>
        <translation>Réinitialiser le grossissement de l&apos;image</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="380"/>
        <source>Reset Capture Magnification</source>
        <translation>Réinitialiser le grossissement de capture</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="599"/>
        <source>The picture could not be saved as
%1
%2
Choose a name ending in .jpg, .bmp, .png or .tif in a folder you can write to.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous
%1
%2
Choisissez un nom se terminant par .jpg, .bmp, .png ou .tif dans un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="603"/>
        <source>The picture could not be saved as
%1
%2
Choose a name ending in .jpg, .bmp, .png or .tif.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous
%1
%2
Choisissez un nom se terminant par .jpg, .bmp, .png ou .tif.</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="606"/>
        <source>The picture could not be saved as
%1
%2
Choose a folder you can write to.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous
%1
%2
Choisissez un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="607"/>
        <source>The picture could not be saved as
%1
%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous
%1
%2</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="762"/>
        <source>The picture
%1
cannot be read.</source>
        <translation>L&apos;image
%1
ne peut pas être lue.</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="857"/>
        <source>The picture keeps its magnification %1. %2</source>
        <translation>L&apos;image conserve son grossissement %1. %2</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="898"/>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Saisissez un grossissement exact, sinon les valeurs mesurées seront fausses !

 Définir le grossissement :(1.00~9999.99)</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="905"/>
        <location filename="../editor/previewwindow.cpp" line="910"/>
        <source>Set Picture Maginification</source>
        <translation>Définir le grossissement de l&apos;image</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="922"/>
        <location filename="../editor/previewwindow.cpp" line="928"/>
        <source>Set Capture Maginification</source>
        <translation>Définir le grossissement de capture</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="966"/>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="967"/>
        <source>The magnification could not be stored in the picture.
%1</source>
        <translation>Le grossissement n&apos;a pas pu être enregistré dans l&apos;image.
%1</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="1025"/>
        <source>Cannot read file %1: %2.</source>
        <translation>Impossible de lire le fichier %1 : %2.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/photoview.cpp" line="326"/>
        <location filename="../app/startup.cpp" line="65"/>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="698"/>
        <source>Ardenvue Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="699"/>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>L&apos;image a été modifiée.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../storage/safefile.cpp" line="93"/>
        <source>The file is not open.</source>
        <translation>Le fichier n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <location filename="../storage/safefile.cpp" line="68"/>
        <source>Only %1 of %2 bytes reached the file.</source>
        <translation>Seuls %1 octets sur %2 ont atteint le fichier.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Field Line Simulator</source>
        <translation>Simulateur de lignes de champ</translation>
    </message>
    <message>
        <source>Animate the electric field lines of a moving charge and the radiation of its acceleration</source>
        <translation>Animer les lignes de champ électrique d&apos;une charge en mouvement et le rayonnement de son accélération</translation>
    </message>
    <message>
        <source>electric field;field lines;radiation;charge;synchrotron;undulator;</source>
        <translation>champ électrique;lignes de champ;rayonnement;charge;synchrotron;onduleur;</translation>
    </message>
    <message>
        <source>Field lines of a moving charge and the radiation it sends out</source>
        <translation>Lignes de champ d&apos;une charge en mouvement et le rayonnement qu&apos;elle émet</translation>
    </message>
    <message>
        <source>Emitrax is a teaching simulator that animates, in two dimensions, the electric field lines of a moving point charge. Where the charge is accelerated the field lines bend, and the bend travels outward at the wave speed: the radiation field.</source>
        <translation>Emitrax est un simulateur pédagogique qui anime, en deux dimensions, les lignes de champ électrique d&apos;une charge ponctuelle en mouvement. Là où la charge est accélérée, les lignes de champ se plient, et le pli se propage vers l&apos;extérieur à la vitesse des ondes : le champ de rayonnement.</translation>
    </message>
    <message>
        <source>Drag the charge with the mouse, or let it follow a preset path:</source>
        <translation>Déplacez la charge avec la souris, ou laissez-la suivre une trajectoire prédéfinie :</translation>
    </message>
    <message>
        <source>a straight line, a dipole oscillation or a circle</source>
        <translation>une ligne droite, une oscillation dipolaire ou un cercle</translation>
    </message>
    <message>
        <source>a storage-ring racetrack or a bending magnet</source>
        <translation>l&apos;hippodrome d&apos;un anneau de stockage ou un aimant de courbure</translation>
    </message>
    <message>
        <source>an undulator, with a calculator that derives the wiggle from electron energy, period and K</source>
        <translation>un onduleur, avec un calculateur qui déduit l&apos;ondulation de l&apos;énergie des électrons, de la période et de K</translation>
    </message>
    <message>
        <source>A magnified view follows the particle, wavefronts and node points can be shown, and pictures and animations for slides are exported as PNG, SVG, PDF, GIF, MP4 or WebM, also from the command line without a window.</source>
        <translation>Une vue agrandie suit la particule, les fronts d&apos;onde et les nœuds peuvent être affichés, et les images et animations pour des diapositives s&apos;exportent en PNG, SVG, PDF, GIF, MP4 ou WebM, aussi depuis la ligne de commande sans fenêtre.</translation>
    </message>
    <message>
        <source>A charge on a circle after one turn</source>
        <translation>Une charge sur un cercle après un tour</translation>
    </message>
    <message>
        <source>A charge leaving an undulator, with wavefronts</source>
        <translation>Une charge sortant d&apos;un onduleur, avec les fronts d&apos;onde</translation>
    </message>
    <message>
        <source>Emitrax set-up</source>
        <translation>Configuration Emitrax</translation>
    </message>
</context>
<context>
    <name>TBendingDlg</name>
    <message>
        <source>Bending Magnet</source>
        <translation>Aimant de courbure</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Vitesse particule/ondes</translation>
    </message>
    <message>
        <source>Bending Angle (degree)</source>
        <translation>Angle de déviation (degrés)</translation>
    </message>
    <message>
        <source>Bending Radius (model units)</source>
        <translation>Rayon de courbure (unités du modèle)</translation>
    </message>
</context>
<context>
    <name>TCircleTrjDlg</name>
    <message>
        <source>Circle Trajectory Setup</source>
        <translation>Réglage de la trajectoire circulaire</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Vitesse particule/ondes</translation>
    </message>
    <message>
        <source>Circle Radius (model units)</source>
        <translation>Rayon du cercle (unités du modèle)</translation>
    </message>
    <message>
        <source>A circle of radius 0 has no path: enter a radius other than 0, such as 0.5. Nothing has been changed.</source>
        <translation>Un cercle de rayon 0 n&apos;a pas de trajectoire : entrez un rayon différent de 0, par exemple 0.5. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>TDipoleOscSetupDlg</name>
    <message>
        <source>Dipole Oscillation</source>
        <translation>Oscillation dipolaire</translation>
    </message>
    <message>
        <source>Maximum Velocity/wave velocity</source>
        <translation>Vitesse maximale/vitesse des ondes</translation>
    </message>
    <message>
        <source>Oscillation Amplitude A, half the swing (model units)</source>
        <translation>Amplitude A, la moitié de l&apos;excursion (unités du modèle)</translation>
    </message>
</context>
<context>
    <name>TExportController</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image, double size (*.png)</source>
        <translation>Image PNG, taille double (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Exporting %1 frames...</source>
        <translation>Exportation de %1 images...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Exporter l&apos;animation</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source> ticks</source>
        <translation> pas</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF animé</translation>
    </message>
    <message>
        <source>Numbered PNG frames in a folder</source>
        <translation>Images PNG numérotées dans un dossier</translation>
    </message>
    <message>
        <source>Frames (one per tick):</source>
        <translation>Images (une par pas) :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animé (*.gif)</translation>
    </message>
    <message>
        <source>Folder for the PNG frames</source>
        <translation>Dossier pour les images PNG</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>Vidéo MP4 (H.264)</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>Vidéo WebM (VP9)</translation>
    </message>
    <message>
        <source> frames/s</source>
        <translation> images/s</translation>
    </message>
    <message>
        <source>GIF frames last whole hundredths of a second, at most 50 frames/s</source>
        <translation>Les images GIF durent des centièmes de seconde entiers, au plus 50 images/s</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Cadence :</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>Vidéo WebM (*.webm)</translation>
    </message>
</context>
<context>
    <name>TExportOptionsDlg</name>
    <message>
        <source>Export Options</source>
        <translation>Options d&apos;exportation</translation>
    </message>
    <message>
        <source>As the window</source>
        <translation>Comme la fenêtre</translation>
    </message>
    <message>
        <source>1280 x 720 (HD)</source>
        <translation>1280 x 720 (HD)</translation>
    </message>
    <message>
        <source>1920 x 1080 (Full HD)</source>
        <translation>1920 x 1080 (Full HD)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>width x height, e.g. 1600x900</source>
        <translation>largeur x hauteur, p. ex. 1600x900</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Taille de l&apos;image :</translation>
    </message>
    <message>
        <source>Custom size (pixels):</source>
        <translation>Taille personnalisée (pixels) :</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Épaisseur des lignes :</translation>
    </message>
    <message>
        <source>The custom size must read width x height in pixels, e.g. 1600x900, each side from %1 to %2.</source>
        <translation>La taille personnalisée doit s&apos;écrire largeur x hauteur en pixels, p. ex. 1600x900, chaque côté de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>TExporter</name>
    <message>
        <source>%1: unknown picture type; use .png, .svg or .pdf</source>
        <translation>%1 : type d&apos;image inconnu ; utilisez .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>Cannot encode a PNG image</source>
        <translation>Impossible d&apos;encoder l&apos;image PNG</translation>
    </message>
    <message>
        <source>%1 would be a drawing of about %2; SVG and PDF are limited to %3, which they write within about %4 of memory. Use a PNG, or a smaller model (--points, --lines) or fewer layers</source>
        <translation>%1 serait un dessin d&apos;environ %2 ; SVG et PDF sont limités à %3, qu&apos;ils écrivent avec environ %4 de mémoire. Utilisez un PNG, un modèle plus petit (--points, --lines) ou moins de calques</translation>
    </message>
    <message>
        <source>Cannot draw into %1</source>
        <translation>Impossible de dessiner dans %1</translation>
    </message>
    <message>
        <source>An animation needs at least one frame</source>
        <translation>Une animation nécessite au moins une image</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot move a frame into %1: %2</source>
        <translation>Impossible de déplacer une image vers %1 : %2</translation>
    </message>
</context>
<context>
    <name>TFieldChart</name>
    <message>
        <source>Field of the moving charge</source>
        <translation>Champ de la charge en mouvement</translation>
    </message>
    <message>
        <source>The electric field lines of a point charge, drawn from its retarded field. Where the charge was accelerated, the field lines show a kink, a pulse of radiation that travels outwards at the wave speed. In mouse mode the arrow keys move the charge (Shift: finely); plus and minus zoom, Ctrl with the arrows pans, Home shows the full frame.</source>
        <translation>Les lignes de champ électrique d&apos;une charge ponctuelle, tracées à partir de son champ retardé. Là où la charge a été accélérée, les lignes de champ présentent un coude, une impulsion de rayonnement qui se propage vers l&apos;extérieur à la vitesse de l&apos;onde. En mode souris, les flèches déplacent la charge (Maj : finement) ; plus et moins zooment, Ctrl avec les flèches déplace la vue, Origine montre le cadre entier.</translation>
    </message>
</context>
<context>
    <name>TFieldMonitor</name>
    <message>
        <source>Field Monitor</source>
        <translation>Moniteur de champ</translation>
    </message>
    <message>
        <source>Place Probe</source>
        <translation>Placer une sonde</translation>
    </message>
    <message>
        <source>Place probe</source>
        <translation>Placer une sonde</translation>
    </message>
    <message>
        <source>Then click on the plot to place a probe there. Drag a probe to move it; right-click it to remove it.</source>
        <translation>Cliquez ensuite sur le tracé pour y placer une sonde. Faites glisser une sonde pour la déplacer ; un clic droit la retire.</translation>
    </message>
    <message>
        <source>No probe yet: press Place Probe, then click on the plot (up to four probes).</source>
        <translation>Aucune sonde : appuyez sur Placer une sonde, puis cliquez sur le tracé (jusqu’à quatre sondes).</translation>
    </message>
    <message>
        <source>What the probes receive</source>
        <translation>Ce que reçoivent les sondes</translation>
    </message>
    <message>
        <source>Upper plot: the radiation field&apos;s transverse component at each probe, signed; lower plot: the magnitude of the total field, on a logarithmic scale; both against the time in ticks, the newest at the right.</source>
        <translation>En haut : la composante transverse du champ de rayonnement à chaque sonde, avec son signe ; en bas : le module du champ total, en échelle logarithmique ; les deux en fonction du temps en pas, le plus récent à droite.</translation>
    </message>
    <message>
        <source>radiation, transverse</source>
        <translation>rayonnement, transverse</translation>
    </message>
    <message>
        <source>|E|, total</source>
        <translation>|E|, total</translation>
    </message>
    <message>
        <source>time, ticks</source>
        <translation>temps, pas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove probe %1</source>
        <translation>Retirer la sonde %1</translation>
    </message>
    <message>
        <source>Probe %1 at (%2, %3)</source>
        <translation>Sonde %1 en (%2, %3)</translation>
    </message>
    <message>
        <source>before the recorded history (its field was sent before the oldest wavefront the plot keeps)</source>
        <translation>avant l’historique enregistré (son champ a été émis avant le plus ancien front d’onde conservé)</translation>
    </message>
    <message>
        <source>at the charge</source>
        <translation>sur la charge</translation>
    </message>
    <message>
        <source>radiation, transverse %1 (%2); total |E| %3 (%4)</source>
        <translation>rayonnement, transverse %1 (%2) ; total |E| %3 (%4)</translation>
    </message>
    <message>
        <source>distance to the retarded position %1 (%2)</source>
        <translation>distance à la position retardée %1 (%2)</translation>
    </message>
    <message>
        <source>delay %1 ticks = %2 light crossings (%3)</source>
        <translation>retard %1 pas = %2 traversées de la lumière (%3)</translation>
    </message>
</context>
<context>
    <name>TGuideDlg</name>
    <message>
        <source>Emitrax Guide</source>
        <translation>Guide d&apos;Emitrax</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What the window shows&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Ce que montre la fenêtre&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The red disc is a point charge. Every tick it sends out one node in each of a number of directions; the nodes fly outward at the wave speed (the speed of light). Joining the nodes of one direction draws one &lt;b&gt;electric field line&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le disque rouge est une charge ponctuelle. À chaque pas, elle émet un nœud dans chacune de plusieurs directions ; les nœuds s&apos;éloignent à la vitesse des ondes (la vitesse de la lumière). En reliant les nœuds d&apos;une même direction, on trace une &lt;b&gt;ligne de champ électrique&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Wavefronts&lt;/b&gt; (View &amp;gt; Field Plot) are circles through the nodes of one tick: each was sent out from where the charge was then. The &lt;b&gt;power pattern&lt;/b&gt; (View &amp;gt; Show Power Pattern) shows in which directions the charge radiates now, and how strongly.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les &lt;b&gt;fronts d&apos;onde&lt;/b&gt; (Affichage &amp;gt; Tracé du champ) sont des cercles passant par les nœuds d&apos;un même pas : chacun a été émis depuis la position qu&apos;avait alors la charge. Le &lt;b&gt;diagramme de rayonnement&lt;/b&gt; (Affichage &amp;gt; Afficher le diagramme de rayonnement) montre dans quelles directions la charge rayonne maintenant, et avec quelle intensité.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving the charge&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Déplacer la charge&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press on the charge and drag it: it follows the mouse at up to 0.99 of the wave speed. Or choose a path in Setup &amp;gt; Trajectory: a line, a dipole oscillation, a circle, a storage-ring racetrack, an undulator or a bending magnet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cliquez sur la charge et faites-la glisser : elle suit la souris jusqu&apos;à 0.99 fois la vitesse des ondes. Ou choisissez une trajectoire dans Configuration &amp;gt; Trajectoire : une droite, une oscillation dipolaire, un cercle, l&apos;hippodrome d&apos;un anneau de stockage, un onduleur ou un aimant de courbure.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zoom and pan&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Zoom et déplacement&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag a rectangle down and to the right to zoom into it; drag up and to the left to return to the full frame. Drag with the right button to pan. The zoomed view (View &amp;gt; Show Zoomed View) follows the charge with its own magnification.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tracez un rectangle vers le bas et la droite pour l&apos;agrandir ; tracez vers le haut et la gauche pour revenir au cadre entier. Faites glisser avec le bouton droit pour déplacer la vue. La vue agrandie (Affichage &amp;gt; Afficher la vue agrandie) suit la charge avec son propre grossissement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The physical model&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Le modèle physique&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keys&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Touches&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>run / pause</source>
        <translation>lancer / pause</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>one tick while paused</source>
        <translation>un pas pendant la pause</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>Ctrl+E, Ctrl+Shift+E</source>
        <translation>Ctrl+E, Ctrl+Maj+E</translation>
    </message>
    <message>
        <source>export an image, an animation</source>
        <translation>exporter une image, une animation</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>print</source>
        <translation>imprimer</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this guide</source>
        <translation>ce guide</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>&lt;p&gt;A charge at rest has straight radial lines. A charge moving steadily has straight lines too, pointing away from where it is now, but they crowd towards the plane across its motion and thin out ahead of it and behind it. What is bunched forward is the emission of the nodes (the &lt;b&gt;aberration&lt;/b&gt; of a moving source). Where the charge was &lt;b&gt;accelerated&lt;/b&gt;, neighbouring nodes left in different directions: the line shows a &lt;b&gt;kink&lt;/b&gt; that travels outward at the wave speed. That kink is the radiation field.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une charge au repos a des lignes droites et radiales. Une charge en mouvement uniforme a aussi des lignes droites, issues de sa position actuelle, mais elles se resserrent vers le plan perpendiculaire à son mouvement et s&apos;espacent devant et derrière elle. Ce qui est resserré vers l&apos;avant, c&apos;est l&apos;émission des nœuds (l&apos;&lt;b&gt;aberration&lt;/b&gt; d&apos;une source en mouvement). Là où la charge a été &lt;b&gt;accélérée&lt;/b&gt;, des nœuds voisins sont partis dans des directions différentes : la ligne présente un &lt;b&gt;coude&lt;/b&gt; qui s&apos;éloigne à la vitesse des ondes. Ce coude est le champ de rayonnement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Light Aberration&lt;/b&gt;: a moving charge sends its nodes bunched forward, as relativity requires; their lines then crowd towards the plane across the motion, as the exact field does. Off, it emits in the directions of a charge at rest.&lt;br&gt;&lt;b&gt;Thomas Precession&lt;/b&gt;: on a curved path the frame in which the charge emits turns backwards by (&amp;gamma;&amp;minus;1) times the turn of its motion, and the rest directions of all lines turn with it. With it the lines of every path in the plane follow the exact field; off, only straight motion is exact.&lt;br&gt;&lt;b&gt;Track Emission Point&lt;/b&gt;: nodes leave from where the charge is. Off, they all leave from the origin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Aberration de la lumière&lt;/b&gt; : une charge en mouvement émet ses nœuds resserrés vers l&apos;avant, comme l&apos;exige la relativité ; ses lignes se resserrent alors vers le plan perpendiculaire au mouvement, comme celles du champ exact. Désactivée, elle émet dans les directions d&apos;une charge au repos.&lt;br&gt;&lt;b&gt;Précession de Thomas&lt;/b&gt; : sur une trajectoire courbe, le référentiel dans lequel la charge émet tourne en arrière de (&amp;gamma;&amp;minus;1) fois la rotation de son mouvement, et les directions au repos de toutes les lignes tournent avec lui. Ainsi les lignes de toute trajectoire dans le plan suivent le champ exact ; désactivée, seul le mouvement rectiligne est exact.&lt;br&gt;&lt;b&gt;Suivre le point d&apos;émission&lt;/b&gt; : les nœuds partent de la position de la charge. Désactivé, ils partent tous de l&apos;origine.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Why, at a speed near the wave speed, the lines near a circling charge seem to turn from frame to frame: their emission frame precesses by (&amp;gamma;&amp;minus;1) times the orbit&apos;s turn, which at &amp;beta; 0.99 is six times the turn of the charge itself. Between two frames the pattern of directions near the charge moves on by a large angle, and the eye joins it up as a turning. The lines farther out, emitted earlier, show the exact field.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pourquoi, à une vitesse proche de celle des ondes, les lignes proches d&apos;une charge en orbite semblent tourner d&apos;une image à l&apos;autre : leur référentiel d&apos;émission précesse de (&amp;gamma;&amp;minus;1) fois la rotation sur l&apos;orbite, soit à &amp;beta; 0.99 six fois la rotation de la charge elle-même. Entre deux images, le motif des directions près de la charge avance d&apos;un grand angle, et l&apos;œil y voit une rotation. Les lignes plus éloignées, émises plus tôt, montrent le champ exact.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;a name=&quot;undulator&quot;&gt;&lt;/a&gt;The undulator calculator&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;&lt;a name=&quot;undulator&quot;&gt;&lt;/a&gt;Le calculateur d&apos;onduleur&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Setup &amp;gt; Trajectory &amp;gt; Undulator describes the undulator as an accelerator physicist does. Give the electron&apos;s speed &amp;beta; (as a fraction of the speed of light) or its kinetic energy E; the Lorentz factor &amp;gamma; follows. Give the undulator period &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;, the number of periods N, and either the K parameter or the peak magnetic field B&lt;sub&gt;u&lt;/sub&gt;: K = 93.37 B&lt;sub&gt;u&lt;/sub&gt;[T] &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;[m]. Changing one of a bracketed pair changes the other; a new period keeps the field and changes K.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Réglages &amp;gt; Trajectoire &amp;gt; Onduleur décrit l&apos;onduleur comme le fait un physicien des accélérateurs. Donnez la vitesse &amp;beta; de l&apos;électron (en fraction de la vitesse de la lumière) ou son énergie cinétique E ; le facteur de Lorentz &amp;gamma; en découle. Donnez la période de l&apos;onduleur &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;, le nombre de périodes N, et soit le paramètre K, soit le champ magnétique crête B&lt;sub&gt;u&lt;/sub&gt; : K = 93.37 B&lt;sub&gt;u&lt;/sub&gt;[T] &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;[m]. Changer une valeur d&apos;une paire reliée par une accolade change l&apos;autre ; une nouvelle période garde le champ et change K.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The dialog shows the radiation wavelength seen on the axis, &amp;lambda;&lt;sub&gt;rad&lt;/sub&gt; = &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; (1 + K&amp;sup2;/2) / (2&amp;gamma;&amp;sup2;), the largest angle between orbit and axis, &amp;phi; = K / &amp;gamma; in radians, and the height a of the orbit&apos;s wiggle, crest to trough, in metres. OK builds the path from N, &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; and a, reading the plot&apos;s model units as metres.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La boîte de dialogue affiche la longueur d&apos;onde rayonnée vue sur l&apos;axe, &amp;lambda;&lt;sub&gt;rad&lt;/sub&gt; = &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; (1 + K&amp;sup2;/2) / (2&amp;gamma;&amp;sup2;), le plus grand angle entre l&apos;orbite et l&apos;axe, &amp;phi; = K / &amp;gamma; en radians, et la hauteur a de l&apos;ondulation de l&apos;orbite, de crête à creux, en mètres. OK construit la trajectoire à partir de N, &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; et a, en lisant les unités du modèle comme des mètres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Units&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Unités&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The model measures lengths in model units (the plot spans 2 of them across) and times in light crossings of one unit. Setup &amp;gt; Scale Unit sets the length L of one model unit, 1 m at start: the status bar then also gives the time in seconds, and the undulator calculator reads the model&apos;s lengths in metres through it. Light crosses one unit in L / c (3.34 ns for 1 m); an elementary charge at rest has a field of e / (4&amp;pi;&amp;epsilon;&lt;sub&gt;0&lt;/sub&gt; L&amp;sup2;) one unit away (1.44 nV/m for 1 m). The dialog shows both for the length typed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le modèle mesure les longueurs en unités du modèle (le tracé en fait 2 de large) et les temps en traversées d&apos;une unité par la lumière. Configuration &amp;gt; Unité d&apos;échelle fixe la longueur L d&apos;une unité du modèle, 1 m au départ : la barre d&apos;état donne alors aussi le temps en secondes, et le calculateur d&apos;onduleur lit les longueurs du modèle en mètres à travers elle. La lumière traverse une unité en L / c (3,34 ns pour 1 m) ; une charge élémentaire au repos a un champ de e / (4&amp;pi;&amp;epsilon;&lt;sub&gt;0&lt;/sub&gt; L&amp;sup2;) à une unité de distance (1,44 nV/m pour 1 m). Le dialogue montre les deux pour la longueur saisie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sound&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Son&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Setup &amp;gt; Sound Effect &amp;gt; Music PLAY makes the radiation audible: a tone whose loudness and pitch follow the power the charge radiates now (Larmor&apos;s formula). A charge at rest or in steady motion is silent; a harder acceleration, or the same one at a higher speed, sounds louder and higher. PAUSE holds the tone, STOP ends it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Configuration &amp;gt; Effet sonore &amp;gt; Musique LECTURE rend le rayonnement audible : un son dont le volume et la hauteur suivent la puissance que la charge rayonne en ce moment (formule de Larmor). Une charge au repos ou en mouvement uniforme est silencieuse ; une accélération plus forte, ou la même à plus grande vitesse, sonne plus fort et plus aigu. PAUSE suspend le son, ARRÊT le termine.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>to the next control; on the plot a ring marks the charge</source>
        <translation>vers la commande suivante ; sur le tracé, un anneau marque la charge</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>on the plot, in mouse mode: move the charge while held (with Shift: finely); let go and it coasts to a stop</source>
        <translation>sur le tracé, en mode souris : déplacent la charge tant qu&apos;elles sont enfoncées (avec Maj : finement) ; relâchées, la charge ralentit et s&apos;arrête</translation>
    </message>
    <message>
        <source>+, -</source>
        <translation>+, -</translation>
    </message>
    <message>
        <source>zoom in, zoom out</source>
        <translation>zoom avant, zoom arrière</translation>
    </message>
    <message>
        <source>Ctrl+arrow keys</source>
        <translation>Ctrl+flèches</translation>
    </message>
    <message>
        <source>pan the plot</source>
        <translation>déplacer le tracé</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>the full frame</source>
        <translation>le cadre entier</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>close a dialog or window</source>
        <translation>fermer un dialogue ou une fenêtre</translation>
    </message>
    <message>
        <source>Guide text</source>
        <translation>Texte du guide</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The strength of the field&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;L&apos;intensité du champ&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;View &amp;gt; Field Plot &amp;gt; Field Strength colours the plot under the lines. &lt;b&gt;Total Field |E|&lt;/b&gt;: the size of the whole field on a logarithmic scale, from dark violet (weak) to yellow (strong). &lt;b&gt;Radiation Field&lt;/b&gt;: the radiation part across the direction from where the charge was when it sent it: red where it points one way, blue the other, so that the crests and troughs of the wave stand out, falling off only as 1/R. The colour bar at the right gives the scale (a unit charge, lengths in model units). Where the field was sent before the oldest emission kept, the plot stays uncoloured.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Affichage &amp;gt; Tracé du champ &amp;gt; Intensité du champ colore le tracé sous les lignes. &lt;b&gt;Champ total |E|&lt;/b&gt; : la grandeur du champ entier sur une échelle logarithmique, du violet foncé (faible) au jaune (fort). &lt;b&gt;Champ de rayonnement&lt;/b&gt; : la part rayonnée transverse à la direction depuis l&apos;endroit où se trouvait la charge quand elle l&apos;a émise : rouge là où elle pointe dans un sens, bleue dans l&apos;autre, de sorte que les crêtes et les creux de l&apos;onde ressortent ; elle ne décroît qu&apos;en 1/R. La barre de couleurs à droite donne l&apos;échelle (une charge unité, longueurs en unités du modèle). Là où le champ a été émis avant la plus ancienne émission conservée, le tracé reste sans couleur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Measuring the field&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Mesurer le champ&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;View &amp;gt; Field Monitor shows what an observer at a point receives. Press &lt;b&gt;Place Probe&lt;/b&gt; in it, then click on the plot: a numbered ring marks the probe, up to four, each in its own colour. Drag a probe to move it; right-click it to remove it. The monitor&apos;s chart scrolls with the animation: above, the radiation field&apos;s transverse component at each probe, whose crests and troughs are the pulses passing by; below, the strength of the whole field on a logarithmic scale.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Affichage &amp;gt; Moniteur de champ montre ce que reçoit un observateur en un point. Appuyez sur &lt;b&gt;Placer une sonde&lt;/b&gt;, puis cliquez sur le tracé : un anneau numéroté marque la sonde, jusqu’à quatre, chacune de sa couleur. Faites glisser une sonde pour la déplacer ; un clic droit la retire. Le graphique du moniteur défile avec l’animation : en haut, la composante transverse du champ de rayonnement à chaque sonde, dont les crêtes et les creux sont les impulsions qui passent ; en bas, l’intensité du champ entier en échelle logarithmique.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each probe&apos;s row gives the distance R to where the charge was when it sent what arrives now (the retarded position), and the delay R / c, in ticks and in light crossings, then both fields, each also in SI units at the scale unit. The radiation part falls off as 1 / R, the rest of the field as 1 / R&amp;sup2;: far away the radiation is all that is left. A probe whose field was sent before the oldest wavefront the plot keeps says so.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La ligne de chaque sonde donne la distance R à l’endroit où se trouvait la charge quand elle a émis ce qui arrive maintenant (la position retardée), et le retard R / c, en pas et en traversées de la lumière, puis les deux champs, chacun aussi en unités SI à l’unité d’échelle. La partie rayonnée décroît en 1 / R, le reste du champ en 1 / R&amp;sup2; : au loin, il ne reste que le rayonnement. Une sonde dont le champ a été émis avant le plus ancien front d’onde conservé l’indique.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLineTrjDlg</name>
    <message>
        <source>Line Trajectory Setup</source>
        <translation>Réglage de la trajectoire rectiligne</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Vitesse particule/ondes</translation>
    </message>
    <message>
        <source>Start Position x (model units)</source>
        <translation>Position de départ x (unités du modèle)</translation>
    </message>
    <message>
        <source>Stop Position x (model units)</source>
        <translation>Position d&apos;arrivée x (unités du modèle)</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Printer Set Up..</source>
        <translation>Configuration de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export Image...</source>
        <translation>Exporter l&apos;image...</translation>
    </message>
    <message>
        <source>Export Animation...</source>
        <translation>Exporter l&apos;animation...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>Trajectory</source>
        <translation>Trajectoire</translation>
    </message>
    <message>
        <source>by Mouse</source>
        <translation>à la souris</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Dipole Oscillation</source>
        <translation>Oscillation dipolaire</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Undulator</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>Racetrack</source>
        <translation>Hippodrome</translation>
    </message>
    <message>
        <source>Bending Magnet</source>
        <translation>Aimant de courbure</translation>
    </message>
    <message>
        <source>Model Size</source>
        <translation>Taille du modèle</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Scale Unit</source>
        <translation>Unité d&apos;échelle</translation>
    </message>
    <message>
        <source>Plot Resolution</source>
        <translation>Résolution du tracé</translation>
    </message>
    <message>
        <source>Physical Model</source>
        <translation>Modèle physique</translation>
    </message>
    <message>
        <source>WaveSpeed</source>
        <translation>Vitesse des ondes</translation>
    </message>
    <message>
        <source>Sound Effect</source>
        <translation>Effet sonore</translation>
    </message>
    <message>
        <source>Music PLAY</source>
        <translation>Musique LECTURE</translation>
    </message>
    <message>
        <source>Music PAUSE</source>
        <translation>Musique PAUSE</translation>
    </message>
    <message>
        <source>Music STOP</source>
        <translation>Musique ARRÊT</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>Field Plot</source>
        <translation>Tracé du champ</translation>
    </message>
    <message>
        <source>Plot Wavefront</source>
        <translation>Tracer les fronts d&apos;onde</translation>
    </message>
    <message>
        <source>Plot Electric Field Lines</source>
        <translation>Tracer les lignes de champ électrique</translation>
    </message>
    <message>
        <source>Plot Node Points</source>
        <translation>Tracer les points nodaux</translation>
    </message>
    <message>
        <source>Show Zoomed View</source>
        <translation>Afficher la vue agrandie</translation>
    </message>
    <message>
        <source>Show Power Pattern</source>
        <translation>Afficher le diagramme de rayonnement</translation>
    </message>
    <message>
        <source>Field Monitor</source>
        <translation>Moniteur de champ</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>Pas à pa&amp;s</translation>
    </message>
    <message>
        <source>Run / Pause</source>
        <translation>Lancer / Pause</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>&amp;Version Info...</source>
        <translation>Informations de &amp;version...</translation>
    </message>
    <message>
        <source>&amp;About Emitrax</source>
        <translation>À &amp;propos d&apos;Emitrax</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Open Setup...</source>
        <translation>&amp;Ouvrir une configuration...</translation>
    </message>
    <message>
        <source>&amp;Save Setup...</source>
        <translation>&amp;Enregistrer la configuration...</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Open &amp;Lecture...</source>
        <translation>Ouvrir un &amp;cours...</translation>
    </message>
    <message>
        <source>&amp;Next Setup</source>
        <translation>Configuration &amp;suivante</translation>
    </message>
    <message>
        <source>P&amp;revious Setup</source>
        <translation>Configuration &amp;précédente</translation>
    </message>
    <message>
        <source>Plot Velocity and Acceleration</source>
        <translation>Tracer la vitesse et l&apos;accélération</translation>
    </message>
    <message>
        <source>Plot Scale Bar</source>
        <translation>Tracer la barre d&apos;échelle</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Music PLAY (no sound output found)</source>
        <translation>Musique LECTURE (aucune sortie audio trouvée)</translation>
    </message>
    <message>
        <source>Music PAUSE (no sound output found)</source>
        <translation>Musique PAUSE (aucune sortie audio trouvée)</translation>
    </message>
    <message>
        <source>Field Strength</source>
        <translation>Intensité du champ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Total Field |E| (Logarithmic)</source>
        <translation>Champ total |E| (logarithmique)</translation>
    </message>
    <message>
        <source>Radiation Field (Crests and Troughs)</source>
        <translation>Champ de rayonnement (crêtes et creux)</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Run Simulation (Space)</source>
        <translation>Lancer la simulation (Espace)</translation>
    </message>
    <message>
        <source>Pause Simulation (Space)</source>
        <translation>Mettre la simulation en pause (Espace)</translation>
    </message>
    <message>
        <source>Step one tick (Right arrow)</source>
        <translation>Avancer d&apos;un pas (Flèche droite)</translation>
    </message>
    <message>
        <source>About Emitrax</source>
        <translation>À propos d&apos;Emitrax</translation>
    </message>
    <message>
        <source>&lt;p&gt;A teaching simulator: the electric field lines of a moving point charge, drawn from its retarded field, and the radiation kinks that its acceleration sends out.&lt;/p&gt;&lt;p&gt;Distributed under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un simulateur pédagogique : les lignes de champ électrique d&apos;une charge ponctuelle en mouvement, tracées à partir de son champ retardé, et les coudes de rayonnement qu&apos;émet son accélération.&lt;/p&gt;&lt;p&gt;Distribué sous la licence publique générale GNU, version 3 ou ultérieure.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Emitrax setups (*%1);;All files (*)</source>
        <translation>Configurations Emitrax (*%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print in light colours on white? The dark scheme covers the page with black toner.</source>
        <translation>Imprimer en couleurs claires sur fond blanc ? Le jeu sombre couvre la page de toner noir.</translation>
    </message>
    <message>
        <source>Light (saves toner)</source>
        <translation>Clair (économise le toner)</translation>
    </message>
    <message>
        <source>Dark, as on screen</source>
        <translation>Sombre, comme à l&apos;écran</translation>
    </message>
    <message>
        <source>setup</source>
        <comment>proposed name of a saved set-up file</comment>
        <translation>configuration</translation>
    </message>
    <message>
        <source>Light, as on screen</source>
        <translation>Clair, comme à l&apos;écran</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Open Lecture</source>
        <translation>Ouvrir un cours</translation>
    </message>
    <message>
        <source>Set-ups of a lecture&apos;s folder, or a list of set-ups (*%1 *.txt);;All files (*)</source>
        <translation>Configurations du dossier d’un cours, ou liste de configurations (*%1 *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Run Simulation</source>
        <translation>Lancer la simulation</translation>
    </message>
    <message>
        <source>Pause Simulation</source>
        <translation>Mettre la simulation en pause</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>Avancer d&apos;un pas</translation>
    </message>
</context>
<context>
    <name>TModelSizeDlg</name>
    <message>
        <source>Model Size</source>
        <translation>Taille du modèle</translation>
    </message>
    <message>
        <source>Number of Field Points
per Field Line</source>
        <translation>Nombre de points
par ligne de champ</translation>
    </message>
    <message>
        <source>Number of Field Lines</source>
        <translation>Nombre de lignes de champ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Ticks between Node Points
(wavefronts)</source>
        <translation>Pas entre points nodaux
(fronts d&apos;onde)</translation>
    </message>
</context>
<context>
    <name>TMotionAnnouncer</name>
    <message>
        <source>to the right</source>
        <translation>vers la droite</translation>
    </message>
    <message>
        <source>up and to the right</source>
        <translation>vers le haut et la droite</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>up and to the left</source>
        <translation>vers le haut et la gauche</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>vers la gauche</translation>
    </message>
    <message>
        <source>down and to the left</source>
        <translation>vers le bas et la gauche</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>down and to the right</source>
        <translation>vers le bas et la droite</translation>
    </message>
    <message>
        <source>What the charge is doing</source>
        <translation>Ce que fait la charge</translation>
    </message>
    <message>
        <source>The charge is at rest; its field lines are straight.</source>
        <translation>La charge est au repos ; ses lignes de champ sont droites.</translation>
    </message>
    <message>
        <source>The charge moves steadily %1; its field moves with it and nothing is radiated.</source>
        <translation>La charge se déplace uniformément %1 ; son champ la suit et rien n&apos;est rayonné.</translation>
    </message>
    <message>
        <source>The charge is accelerating %1; a pulse of radiation travels outwards.</source>
        <translation>La charge accélère %1 ; une impulsion de rayonnement se propage vers l&apos;extérieur.</translation>
    </message>
    <message>
        <source>The charge is slowing down, moving %1; a pulse of radiation travels outwards.</source>
        <translation>La charge ralentit, en se déplaçant %1 ; une impulsion de rayonnement se propage vers l&apos;extérieur.</translation>
    </message>
    <message>
        <source>The charge is turning; it radiates all the while.</source>
        <translation>La charge tourne ; elle rayonne sans cesse.</translation>
    </message>
    <message>
        <source>What the charge is doing: %1</source>
        <translation>Ce que fait la charge : %1</translation>
    </message>
</context>
<context>
    <name>TPatternWindow</name>
    <message>
        <source>Radiation Power Pattern</source>
        <translation>Diagramme de puissance rayonnée</translation>
    </message>
    <message>
        <source>no acceleration: nothing radiated</source>
        <translation>pas d&apos;accélération : aucun rayonnement</translation>
    </message>
    <message>
        <source>peak at %1°</source>
        <translation>maximum à %1°</translation>
    </message>
    <message>
        <source>Radiated power by direction</source>
        <translation>Puissance rayonnée selon la direction</translation>
    </message>
    <message>
        <source>A polar plot of the power the charge radiates now in each direction; the caption gives the direction of the peak.</source>
        <translation>Un diagramme polaire de la puissance que la charge rayonne en ce moment dans chaque direction ; la légende indique la direction du maximum.</translation>
    </message>
</context>
<context>
    <name>TPhysicalModelDlg</name>
    <message>
        <source>Physical Model</source>
        <translation>Modèle physique</translation>
    </message>
    <message>
        <source>Light Aberration</source>
        <translation>Aberration de la lumière</translation>
    </message>
    <message>
        <source>Thomas Precession</source>
        <translation>Précession de Thomas</translation>
    </message>
    <message>
        <source>Track Emission Point</source>
        <translation>Suivre le point d&apos;émission</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>On curved paths the lines turn as the exact field does; off, only straight motion is exact.</source>
        <translation>Sur les trajectoires courbes, les lignes tournent comme le champ exact ; désactivée, seul le mouvement rectiligne est exact.</translation>
    </message>
    <message>
        <source>Each row of nodes leaves from the charge; off, every line starts at the origin.</source>
        <translation>Chaque rangée de nœuds part de la charge ; désactivé, chaque ligne part de l&apos;origine.</translation>
    </message>
    <message>
        <source>A moving charge sends its nodes bunched forward; its field lines crowd towards the plane across its motion.</source>
        <translation>Une charge en mouvement émet ses nœuds resserrés vers l&apos;avant ; ses lignes de champ se resserrent vers le plan perpendiculaire à son mouvement.</translation>
    </message>
    <message>
        <source>from uniform motion</source>
        <translation>depuis un mouvement uniforme</translation>
    </message>
    <message>
        <source>already on the path</source>
        <translation>déjà sur la trajectoire</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Départ :</translation>
    </message>
    <message>
        <source>On a circle, racetrack or dipole, and in an undulator&apos;s periods, the charge can start as if it had always been on its path: no pulse from the start.</source>
        <translation>Sur un cercle, un hippodrome, un dipôle ou dans les périodes d’un onduleur, la charge peut partir comme si elle avait toujours été sur sa trajectoire : pas d’impulsion de départ.</translation>
    </message>
</context>
<context>
    <name>TPlotResolutionDlg</name>
    <message>
        <source>Plot Resolution</source>
        <translation>Résolution du tracé</translation>
    </message>
    <message>
        <source>Plot Resolution (pixel)</source>
        <translation>Résolution du tracé (pixels)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Need Integer</source>
        <translation>Nombre entier requis</translation>
    </message>
</context>
<context>
    <name>TRaceTrackSetupDlg</name>
    <message>
        <source>Racetrack</source>
        <translation>Hippodrome</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Vitesse particule/ondes</translation>
    </message>
    <message>
        <source>Bending Radius (model units)</source>
        <translation>Rayon de courbure (unités du modèle)</translation>
    </message>
    <message>
        <source>Straight Section (model units)</source>
        <translation>Section droite (unités du modèle)</translation>
    </message>
</context>
<context>
    <name>TScaleUnitDlg</name>
    <message>
        <source>Scale Unit</source>
        <translation>Unité d&apos;échelle</translation>
    </message>
    <message>
        <source>Length of one model unit:</source>
        <translation>Longueur d&apos;une unité du modèle :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number; type a length such as 2.5 or 2,5.</source>
        <translation>« %1 » n&apos;est pas un nombre ; saisissez une longueur comme 2,5 ou 2.5.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: one model unit must be from 1 fm to 1e+12 m.</source>
        <translation>%1 %2 est hors limites : une unité du modèle doit mesurer de 1 fm à 1e+12 m.</translation>
    </message>
    <message>
        <source>Light crosses one unit in %1; an elementary charge one unit away has a field of %2.</source>
        <translation>La lumière traverse une unité en %1 ; une charge élémentaire à une unité de distance a un champ de %2.</translation>
    </message>
    <message>
        <source>Unit of the length</source>
        <translation>Unité de la longueur</translation>
    </message>
</context>
<context>
    <name>TStatusReadouts</name>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Dipole</source>
        <translation>Dipôle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Racetrack</source>
        <translation>Hippodrome</translation>
    </message>
    <message>
        <source>Undulator</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>Bending</source>
        <translation>Aimant de courbure</translation>
    </message>
    <message>
        <source>t %1 ticks = %2 light crossings</source>
        <translation>t %1 pas = %2 traversées de la lumière</translation>
    </message>
    <message>
        <source>%1, model %2 x %3</source>
        <translation>%1, modèle %2 x %3</translation>
    </message>
    <message>
        <source>zoom -</source>
        <translation>zoom -</translation>
    </message>
    <message>
        <source>zoom x %1</source>
        <translation>zoom x %1</translation>
    </message>
    <message>
        <source>t %1 at 1 unit = %2</source>
        <translation>t %1 pour 1 unité = %2</translation>
    </message>
    <message>
        <source>Speed of the charge: beta and gamma</source>
        <translation>Vitesse de la charge : bêta et gamma</translation>
    </message>
    <message>
        <source>Time since the reset</source>
        <translation>Temps depuis la réinitialisation</translation>
    </message>
    <message>
        <source>Trajectory and model size</source>
        <translation>Trajectoire et taille du modèle</translation>
    </message>
    <message>
        <source>Magnification of the plot</source>
        <translation>Grossissement du tracé</translation>
    </message>
</context>
<context>
    <name>TTrajectorySetupDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1: the speed must lie between 0 and %2 of the wave speed (got %3).</source>
        <translation>%1 : la vitesse doit être comprise entre 0 et %2 de la vitesse des ondes (saisi : %3).</translation>
    </message>
    <message>
        <source>The speed stays %1.</source>
        <translation>La vitesse reste %1.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number.
Type a decimal number such as 0.5 or 0,5. Nothing has been changed.</source>
        <translation>%1 : &apos;%2&apos; n&apos;est pas un nombre.
Entrez un nombre décimal comme 0.5 ou 0,5. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>TUndulatorSetupDlg</name>
    <message>
        <source>out of range</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>Undulator Parameter</source>
        <translation>Paramètres de l&apos;onduleur</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Électron</translation>
    </message>
    <message>
        <source>Electron Velocity/Light velocity</source>
        <translation>Vitesse électron/lumière</translation>
    </message>
    <message>
        <source>Undulator</source>
        <translation>Onduleur</translation>
    </message>
    <message>
        <source>K-Parameter</source>
        <translation>Paramètre K</translation>
    </message>
    <message>
        <source>Peak Magnetic Field Strength : Bu (kG)</source>
        <translation>Champ magnétique crête : Bu (kG)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid floating point value.</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre décimal valide.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is too large.</source>
        <translation>%1 : « %2 » est trop grand.</translation>
    </message>
    <message>
        <source>Electron velocity β</source>
        <translation>Vitesse de l&apos;électron β</translation>
    </message>
    <message>
        <source>Undulator period λu (cm)</source>
        <translation>Période de l&apos;onduleur λu (cm)</translation>
    </message>
    <message>
        <source>K parameter</source>
        <translation>Paramètre K</translation>
    </message>
    <message>
        <source>Number of periods N</source>
        <translation>Nombre de périodes N</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value.</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre entier valide.</translation>
    </message>
    <message>
        <source>Peak magnetic field Bu (kG)</source>
        <translation>Champ magnétique crête Bu (kG)</translation>
    </message>
    <message>
        <source>The speed stays %1.</source>
        <translation>La vitesse reste %1.</translation>
    </message>
    <message>
        <source>The energy must be at most %1 MeV; it stays %2.</source>
        <translation>L&apos;énergie doit être d&apos;au plus %1 MeV ; elle reste %2.</translation>
    </message>
    <message>
        <source>observer</source>
        <translation>observateur</translation>
    </message>
    <message>
        <source>Electron Kinetic Energy : E (MeV)</source>
        <translation>Énergie cinétique de l&apos;électron : E (MeV)</translation>
    </message>
    <message>
        <source>Lorentz Factor</source>
        <translation>Facteur de Lorentz</translation>
    </message>
    <message>
        <source>Undulator Period (cm)</source>
        <translation>Période de l&apos;onduleur (cm)</translation>
    </message>
    <message>
        <source>Radiation Wavelength (µm)</source>
        <translation>Longueur d&apos;onde rayonnée (µm)</translation>
    </message>
    <message>
        <source>Number of Periods : N</source>
        <translation>Nombre de périodes : N</translation>
    </message>
    <message>
        <source>Maximum Orbit Angle (rad)</source>
        <translation>Angle maximal de l&apos;orbite (rad)</translation>
    </message>
    <message>
        <source>Wiggle Height, crest to trough (m)</source>
        <translation>Hauteur crête-creux (m)</translation>
    </message>
    <message>
        <source>Electron kinetic energy E (MeV)</source>
        <translation>Énergie cinétique de l&apos;électron E (MeV)</translation>
    </message>
</context>
<context>
    <name>TVersionDlg</name>
    <message>
        <source>Version Info.</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Electric field lines of a moving charge</source>
        <translation>Lignes de champ électrique d&apos;une charge mobile</translation>
    </message>
    <message>
        <source>and the radiation of its acceleration</source>
        <translation>et le rayonnement de son accélération</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TWaveSpeedWindow</name>
    <message>
        <source>Wave Speed</source>
        <translation>Vitesse des ondes</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wave speed</source>
        <translation>Vitesse des ondes</translation>
    </message>
    <message>
        <source>The pace of the animation, from slow at the left to fast at the right</source>
        <translation>Le rythme de l&apos;animation, lent à gauche, rapide à droite</translation>
    </message>
</context>
<context>
    <name>TZoomView</name>
    <message>
        <source>Zooming View</source>
        <translation>Vue agrandie</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Magnified field around the charge</source>
        <translation>Champ agrandi autour de la charge</translation>
    </message>
    <message>
        <source>The field lines near the charge, magnified, following it as it moves.</source>
        <translation>Les lignes de champ près de la charge, agrandies, qui suivent la charge dans son mouvement.</translation>
    </message>
</context>
<context>
    <name>TZoomViewSetupDlg</name>
    <message>
        <source>Zoom View Setup Dialog</source>
        <translation>Réglage de la vue agrandie</translation>
    </message>
    <message>
        <source>Tracking Mode</source>
        <translation>Mode de suivi</translation>
    </message>
    <message>
        <source>on Particle Motion</source>
        <translation>sur la particule</translation>
    </message>
    <message>
        <source>on Initial Velocity</source>
        <translation>sur la vitesse initiale</translation>
    </message>
    <message>
        <source>Tracking OFF</source>
        <translation>Suivi DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Share link</source>
        <translation>Partager le lien</translation>
    </message>
    <message>
        <source>The link to this set-up is in the address bar.</source>
        <translation>Le lien vers cette configuration est dans la barre d&apos;adresse.</translation>
    </message>
    <message>
        <source>The link to this set-up is in the address bar and on the clipboard.</source>
        <translation>Le lien vers cette configuration est dans la barre d&apos;adresse et dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The link&apos;s set-up is damaged: it cannot be read.</source>
        <translation>La configuration du lien est endommagée : elle ne peut pas être lue.</translation>
    </message>
    <message>
        <source>%1: larger than %2 KiB, which no set-up file is</source>
        <translation>%1 : plus de %2 Kio, ce qu&apos;aucun fichier de configuration ne fait</translation>
    </message>
    <message>
        <source>Undulator Period (model units)</source>
        <translation>Période de l&apos;onduleur (unités du modèle)</translation>
    </message>
    <message>
        <source>Wiggle Height, crest to trough (model units)</source>
        <translation>Hauteur crête-creux (unités du modèle)</translation>
    </message>
</context>
</TS>

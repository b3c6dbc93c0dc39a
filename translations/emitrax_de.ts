<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Field Line Simulator</source>
        <translation>Feldlinien-Simulator</translation>
    </message>
    <message>
        <source>Animate the electric field lines of a moving charge and the radiation of its acceleration</source>
        <translation>Die elektrischen Feldlinien einer bewegten Ladung und die Strahlung ihrer Beschleunigung animieren</translation>
    </message>
    <message>
        <source>electric field;field lines;radiation;charge;synchrotron;undulator;</source>
        <translation>elektrisches Feld;Feldlinien;Strahlung;Ladung;Synchrotron;Undulator;</translation>
    </message>
    <message>
        <source>Field lines of a moving charge and the radiation it sends out</source>
        <translation>Feldlinien einer bewegten Ladung und die Strahlung, die sie aussendet</translation>
    </message>
    <message>
        <source>Emitrax is a teaching simulator that animates, in two dimensions, the electric field lines of a moving point charge. Where the charge is accelerated the field lines bend, and the bend travels outward at the wave speed: the radiation field.</source>
        <translation>Emitrax ist ein Lehrsimulator, der die elektrischen Feldlinien einer bewegten Punktladung in zwei Dimensionen animiert. Wo die Ladung beschleunigt wird, knicken die Feldlinien ab, und der Knick läuft mit der Wellengeschwindigkeit nach außen: das Strahlungsfeld.</translation>
    </message>
    <message>
        <source>Drag the charge with the mouse, or let it follow a preset path:</source>
        <translation>Ziehen Sie die Ladung mit der Maus, oder lassen Sie sie einer vorgegebenen Bahn folgen:</translation>
    </message>
    <message>
        <source>a straight line, a dipole oscillation or a circle</source>
        <translation>einer Geraden, einer Dipolschwingung oder einem Kreis</translation>
    </message>
    <message>
        <source>a storage-ring racetrack or a bending magnet</source>
        <translation>der Rennbahn eines Speicherrings oder einem Ablenkmagneten</translation>
    </message>
    <message>
        <source>an undulator, with a calculator that derives the wiggle from electron energy, period and K</source>
        <translation>einem Undulator, mit einem Rechner, der die Auslenkung aus Elektronenenergie, Periode und K bestimmt</translation>
    </message>
    <message>
        <source>A magnified view follows the particle, wavefronts and node points can be shown, and pictures and animations for slides are exported as PNG, SVG, PDF, GIF, MP4 or WebM, also from the command line without a window.</source>
        <translation>Eine vergrößerte Ansicht folgt dem Teilchen, Wellenfronten und Knotenpunkte lassen sich zeigen, und Bilder und Animationen für Folien werden als PNG, SVG, PDF, GIF, MP4 oder WebM exportiert, auch von der Kommandozeile ohne Fenster.</translation>
    </message>
    <message>
        <source>A charge on a circle after one turn</source>
        <translation>Eine Ladung auf einem Kreis nach einem Umlauf</translation>
    </message>
    <message>
        <source>A charge leaving an undulator, with wavefronts</source>
        <translation>Eine Ladung verlässt einen Undulator, mit Wellenfronten</translation>
    </message>
    <message>
        <source>Emitrax set-up</source>
        <translation>Emitrax-Einstellungen</translation>
    </message>
</context>
<context>
    <name>TBendingDlg</name>
    <message>
        <source>Bending Magnet</source>
        <translation>Ablenkmagnet</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Geschwindigkeit Teilchen/Welle</translation>
    </message>
    <message>
        <source>Bending Angle (degree)</source>
        <translation>Ablenkwinkel (Grad)</translation>
    </message>
    <message>
        <source>Bending Radius (model units)</source>
        <translation>Krümmungsradius (Modelleinheiten)</translation>
    </message>
</context>
<context>
    <name>TCircleTrjDlg</name>
    <message>
        <source>Circle Trajectory Setup</source>
        <translation>Kreisbahn einstellen</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Geschwindigkeit Teilchen/Welle</translation>
    </message>
    <message>
        <source>Circle Radius (model units)</source>
        <translation>Kreisradius (Modelleinheiten)</translation>
    </message>
    <message>
        <source>A circle of radius 0 has no path: enter a radius other than 0, such as 0.5. Nothing has been changed.</source>
        <translation>Ein Kreis mit Radius 0 hat keine Bahn: Geben Sie einen Radius ungleich 0 ein, etwa 0.5. Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>TDipoleOscSetupDlg</name>
    <message>
        <source>Dipole Oscillation</source>
        <translation>Dipolschwingung</translation>
    </message>
    <message>
        <source>Maximum Velocity/wave velocity</source>
        <translation>Höchstgeschwindigkeit/Wellengeschwindigkeit</translation>
    </message>
    <message>
        <source>Oscillation Amplitude A, half the swing (model units)</source>
        <translation>Amplitude A, halbe Schwingungsweite (Modelleinheiten)</translation>
    </message>
</context>
<context>
    <name>TExportController</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PNG image, double size (*.png)</source>
        <translation>PNG-Bild, doppelte Größe (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Exporting %1 frames...</source>
        <translation>%1 Bilder werden exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source> ticks</source>
        <translation> Zeitschritte</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>Animiertes GIF</translation>
    </message>
    <message>
        <source>Numbered PNG frames in a folder</source>
        <translation>Nummerierte PNG-Bilder in einem Ordner</translation>
    </message>
    <message>
        <source>Frames (one per tick):</source>
        <translation>Bilder (eines je Zeitschritt):</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animiertes GIF (*.gif)</translation>
    </message>
    <message>
        <source>Folder for the PNG frames</source>
        <translation>Ordner für die PNG-Bilder</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>MP4-Video (H.264)</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>WebM-Video (VP9)</translation>
    </message>
    <message>
        <source> frames/s</source>
        <translation> Bilder/s</translation>
    </message>
    <message>
        <source>GIF frames last whole hundredths of a second, at most 50 frames/s</source>
        <translation>GIF-Bilder dauern ganze Hundertstelsekunden, höchstens 50 Bilder/s</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>WebM-Video (*.webm)</translation>
    </message>
</context>
<context>
    <name>TExportOptionsDlg</name>
    <message>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>As the window</source>
        <translation>Wie das Fenster</translation>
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
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>width x height, e.g. 1600x900</source>
        <translation>Breite x Höhe, z. B. 1600x900</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Custom size (pixels):</source>
        <translation>Eigene Größe (Pixel):</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Linienbreite:</translation>
    </message>
    <message>
        <source>The custom size must read width x height in pixels, e.g. 1600x900, each side from %1 to %2.</source>
        <translation>Die eigene Größe muss Breite x Höhe in Pixeln lauten, z. B. 1600x900, jede Seite von %1 bis %2.</translation>
    </message>
</context>
<context>
    <name>TExporter</name>
    <message>
        <source>%1: unknown picture type; use .png, .svg or .pdf</source>
        <translation>%1: unbekannter Bildtyp; bitte .png, .svg oder .pdf verwenden</translation>
    </message>
    <message>
        <source>Cannot encode a PNG image</source>
        <translation>Das PNG-Bild kann nicht kodiert werden</translation>
    </message>
    <message>
        <source>%1 would be a drawing of about %2; SVG and PDF are limited to %3, which they write within about %4 of memory. Use a PNG, or a smaller model (--points, --lines) or fewer layers</source>
        <translation>%1 wäre eine Zeichnung von etwa %2; SVG und PDF sind auf %3 begrenzt, die sie mit etwa %4 Arbeitsspeicher schreiben. Verwenden Sie PNG, ein kleineres Modell (--points, --lines) oder weniger Ebenen</translation>
    </message>
    <message>
        <source>Cannot draw into %1</source>
        <translation>In %1 kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>An animation needs at least one frame</source>
        <translation>Eine Animation braucht mindestens ein Bild</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot move a frame into %1: %2</source>
        <translation>Ein Bild kann nicht nach %1 verschoben werden: %2</translation>
    </message>
</context>
<context>
    <name>TFieldChart</name>
    <message>
        <source>Field of the moving charge</source>
        <translation>Feld der bewegten Ladung</translation>
    </message>
    <message>
        <source>The electric field lines of a point charge, drawn from its retarded field. Where the charge was accelerated, the field lines show a kink, a pulse of radiation that travels outwards at the wave speed. In mouse mode the arrow keys move the charge (Shift: finely); plus and minus zoom, Ctrl with the arrows pans, Home shows the full frame.</source>
        <translation>Die elektrischen Feldlinien einer Punktladung, aus ihrem retardierten Feld gezeichnet. Wo die Ladung beschleunigt wurde, zeigen die Feldlinien einen Knick, einen Strahlungspuls, der mit der Wellengeschwindigkeit nach außen läuft. Im Mausmodus bewegen die Pfeiltasten die Ladung (Umschalt: fein); Plus und Minus zoomen, Strg mit den Pfeiltasten verschiebt, Pos1 zeigt den ganzen Ausschnitt.</translation>
    </message>
</context>
<context>
    <name>TFieldMonitor</name>
    <message>
        <source>Field Monitor</source>
        <translation>Feldmonitor</translation>
    </message>
    <message>
        <source>Place Probe</source>
        <translation>Sonde setzen</translation>
    </message>
    <message>
        <source>Place probe</source>
        <translation>Sonde setzen</translation>
    </message>
    <message>
        <source>Then click on the plot to place a probe there. Drag a probe to move it; right-click it to remove it.</source>
        <translation>Dann in die Darstellung klicken, um dort eine Sonde zu setzen. Eine Sonde lässt sich ziehen; ein Rechtsklick entfernt sie.</translation>
    </message>
    <message>
        <source>No probe yet: press Place Probe, then click on the plot (up to four probes).</source>
        <translation>Noch keine Sonde: Sonde setzen drücken, dann in die Darstellung klicken (bis zu vier Sonden).</translation>
    </message>
    <message>
        <source>What the probes receive</source>
        <translation>Was die Sonden empfangen</translation>
    </message>
    <message>
        <source>Upper plot: the radiation field&apos;s transverse component at each probe, signed; lower plot: the magnitude of the total field, on a logarithmic scale; both against the time in ticks, the newest at the right.</source>
        <translation>Oben: die Querkomponente des Strahlungsfelds an jeder Sonde, mit Vorzeichen; unten: der Betrag des Gesamtfelds, logarithmisch; beide über der Zeit in Zeitschritten, das Neueste rechts.</translation>
    </message>
    <message>
        <source>radiation, transverse</source>
        <translation>Strahlung, quer</translation>
    </message>
    <message>
        <source>|E|, total</source>
        <translation>|E|, gesamt</translation>
    </message>
    <message>
        <source>time, ticks</source>
        <translation>Zeit, Zeitschritte</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove probe %1</source>
        <translation>Sonde %1 entfernen</translation>
    </message>
    <message>
        <source>Probe %1 at (%2, %3)</source>
        <translation>Sonde %1 bei (%2, %3)</translation>
    </message>
    <message>
        <source>before the recorded history (its field was sent before the oldest wavefront the plot keeps)</source>
        <translation>vor der aufgezeichneten Geschichte (ihr Feld wurde vor der ältesten gespeicherten Wellenfront ausgesandt)</translation>
    </message>
    <message>
        <source>at the charge</source>
        <translation>an der Ladung</translation>
    </message>
    <message>
        <source>radiation, transverse %1 (%2); total |E| %3 (%4)</source>
        <translation>Strahlung, quer %1 (%2); gesamt |E| %3 (%4)</translation>
    </message>
    <message>
        <source>distance to the retarded position %1 (%2)</source>
        <translation>Abstand zur retardierten Position %1 (%2)</translation>
    </message>
    <message>
        <source>delay %1 ticks = %2 light crossings (%3)</source>
        <translation>Verzögerung %1 Zeitschritte = %2 Lichtlaufzeiten (%3)</translation>
    </message>
</context>
<context>
    <name>TGuideDlg</name>
    <message>
        <source>Emitrax Guide</source>
        <translation>Emitrax-Anleitung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What the window shows&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Was das Fenster zeigt&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The red disc is a point charge. Every tick it sends out one node in each of a number of directions; the nodes fly outward at the wave speed (the speed of light). Joining the nodes of one direction draws one &lt;b&gt;electric field line&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die rote Scheibe ist eine Punktladung. In jedem Zeitschritt sendet sie in eine Reihe von Richtungen je einen Knoten aus; die Knoten fliegen mit der Wellengeschwindigkeit (der Lichtgeschwindigkeit) nach außen. Die Knoten einer Richtung, miteinander verbunden, ergeben eine &lt;b&gt;elektrische Feldlinie&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Wavefronts&lt;/b&gt; (View &amp;gt; Field Plot) are circles through the nodes of one tick: each was sent out from where the charge was then. The &lt;b&gt;power pattern&lt;/b&gt; (View &amp;gt; Show Power Pattern) shows in which directions the charge radiates now, and how strongly.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Wellenfronten&lt;/b&gt; (Ansicht &amp;gt; Felddarstellung) sind Kreise durch die Knoten eines Zeitschritts: Jede wurde von dem Ort ausgesandt, an dem die Ladung damals war. Die &lt;b&gt;Abstrahlcharakteristik&lt;/b&gt; (Ansicht &amp;gt; Abstrahlcharakteristik zeigen) zeigt, in welche Richtungen die Ladung jetzt abstrahlt und wie stark.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving the charge&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Die Ladung bewegen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press on the charge and drag it: it follows the mouse at up to 0.99 of the wave speed. Or choose a path in Setup &amp;gt; Trajectory: a line, a dipole oscillation, a circle, a storage-ring racetrack, an undulator or a bending magnet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicken Sie auf die Ladung und ziehen Sie sie: Sie folgt der Maus mit bis zu 0.99 der Wellengeschwindigkeit. Oder wählen Sie eine Bahn unter Einstellungen &amp;gt; Bahn: eine Gerade, eine Dipolschwingung, einen Kreis, die Rennbahn eines Speicherrings, einen Undulator oder einen Ablenkmagneten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zoom and pan&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Zoomen und verschieben&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag a rectangle down and to the right to zoom into it; drag up and to the left to return to the full frame. Drag with the right button to pan. The zoomed view (View &amp;gt; Show Zoomed View) follows the charge with its own magnification.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ziehen Sie ein Rechteck nach rechts unten auf, um hineinzuzoomen; ziehen Sie nach links oben, um zum ganzen Bildausschnitt zurückzukehren. Mit der rechten Maustaste verschieben Sie das Bild. Die vergrößerte Ansicht (Ansicht &amp;gt; Vergrößerte Ansicht zeigen) folgt der Ladung mit ihrer eigenen Vergrößerung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The physical model&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Das physikalische Modell&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keys&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Tasten&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>run / pause</source>
        <translation>Start / Pause</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>one tick while paused</source>
        <translation>ein Zeitschritt während der Pause</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>Ctrl+E, Ctrl+Shift+E</source>
        <translation>Strg+E, Strg+Umschalt+E</translation>
    </message>
    <message>
        <source>export an image, an animation</source>
        <translation>ein Bild, eine Animation exportieren</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Strg+P</translation>
    </message>
    <message>
        <source>print</source>
        <translation>drucken</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this guide</source>
        <translation>diese Anleitung</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>&lt;p&gt;A charge at rest has straight radial lines. A charge moving steadily has straight lines too, pointing away from where it is now, but they crowd towards the plane across its motion and thin out ahead of it and behind it. What is bunched forward is the emission of the nodes (the &lt;b&gt;aberration&lt;/b&gt; of a moving source). Where the charge was &lt;b&gt;accelerated&lt;/b&gt;, neighbouring nodes left in different directions: the line shows a &lt;b&gt;kink&lt;/b&gt; that travels outward at the wave speed. That kink is the radiation field.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine ruhende Ladung hat gerade, radiale Feldlinien. Eine gleichförmig bewegte Ladung hat ebenfalls gerade Linien, die von ihrem jetzigen Ort ausgehen, sich aber zur Ebene quer zu ihrer Bewegung drängen und vor und hinter ihr ausdünnen. Nach vorn gedrängt ist die Aussendung der Knoten (die &lt;b&gt;Aberration&lt;/b&gt; einer bewegten Quelle). Wo die Ladung &lt;b&gt;beschleunigt&lt;/b&gt; wurde, sind benachbarte Knoten in verschiedene Richtungen gestartet: Die Linie zeigt einen &lt;b&gt;Knick&lt;/b&gt;, der mit der Wellengeschwindigkeit nach außen läuft. Dieser Knick ist das Strahlungsfeld.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Light Aberration&lt;/b&gt;: a moving charge sends its nodes bunched forward, as relativity requires; their lines then crowd towards the plane across the motion, as the exact field does. Off, it emits in the directions of a charge at rest.&lt;br&gt;&lt;b&gt;Thomas Precession&lt;/b&gt;: on a curved path the frame in which the charge emits turns backwards by (&amp;gamma;&amp;minus;1) times the turn of its motion, and the rest directions of all lines turn with it. With it the lines of every path in the plane follow the exact field; off, only straight motion is exact.&lt;br&gt;&lt;b&gt;Track Emission Point&lt;/b&gt;: nodes leave from where the charge is. Off, they all leave from the origin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Lichtaberration&lt;/b&gt;: Eine bewegte Ladung sendet ihre Knoten nach vorn gedrängt aus, wie es die Relativitätstheorie verlangt; ihre Linien drängen sich dann zur Ebene quer zur Bewegung, wie im exakten Feld. Ausgeschaltet sendet sie in die Richtungen einer ruhenden Ladung.&lt;br&gt;&lt;b&gt;Thomas-Präzession&lt;/b&gt;: Auf einer gekrümmten Bahn dreht sich das System, in dem die Ladung aussendet, um das (&amp;gamma;&amp;minus;1)-Fache der Drehung ihrer Bewegung rückwärts, und die Ruherichtungen aller Linien drehen sich mit. Damit folgen die Linien jeder Bahn in der Ebene dem exakten Feld; ausgeschaltet ist nur die geradlinige Bewegung exakt.&lt;br&gt;&lt;b&gt;Emissionspunkt mitführen&lt;/b&gt;: Die Knoten starten dort, wo die Ladung ist. Ausgeschaltet starten sie alle im Ursprung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Why, at a speed near the wave speed, the lines near a circling charge seem to turn from frame to frame: their emission frame precesses by (&amp;gamma;&amp;minus;1) times the orbit&apos;s turn, which at &amp;beta; 0.99 is six times the turn of the charge itself. Between two frames the pattern of directions near the charge moves on by a large angle, and the eye joins it up as a turning. The lines farther out, emitted earlier, show the exact field.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Warum sich die Linien nahe einer kreisenden Ladung bei einer Geschwindigkeit nahe der Wellengeschwindigkeit von Bild zu Bild zu drehen scheinen: Ihr Emissionssystem präzediert um das (&amp;gamma;&amp;minus;1)-Fache der Drehung auf der Bahn, bei &amp;beta; 0.99 das Sechsfache der Drehung der Ladung selbst. Zwischen zwei Bildern rückt das Muster der Richtungen nahe der Ladung um einen großen Winkel weiter, und das Auge verbindet das zu einer Drehung. Die weiter außen liegenden, früher ausgesandten Linien zeigen das exakte Feld.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;a name=&quot;undulator&quot;&gt;&lt;/a&gt;The undulator calculator&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;&lt;a name=&quot;undulator&quot;&gt;&lt;/a&gt;Der Undulator-Rechner&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Setup &amp;gt; Trajectory &amp;gt; Undulator describes the undulator as an accelerator physicist does. Give the electron&apos;s speed &amp;beta; (as a fraction of the speed of light) or its kinetic energy E; the Lorentz factor &amp;gamma; follows. Give the undulator period &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;, the number of periods N, and either the K parameter or the peak magnetic field B&lt;sub&gt;u&lt;/sub&gt;: K = 93.37 B&lt;sub&gt;u&lt;/sub&gt;[T] &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;[m]. Changing one of a bracketed pair changes the other; a new period keeps the field and changes K.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Einstellungen &amp;gt; Bahn &amp;gt; Undulator beschreibt den Undulator, wie es ein Beschleunigerphysiker tut. Geben Sie die Geschwindigkeit &amp;beta; des Elektrons (als Bruchteil der Lichtgeschwindigkeit) oder seine kinetische Energie E an; der Lorentzfaktor &amp;gamma; folgt daraus. Geben Sie die Undulatorperiode &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;, die Anzahl der Perioden N und entweder den K-Parameter oder das magnetische Spitzenfeld B&lt;sub&gt;u&lt;/sub&gt; an: K = 93.37 B&lt;sub&gt;u&lt;/sub&gt;[T] &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;[m]. Eine Änderung des einen Werts eines geklammerten Paars ändert den anderen; eine neue Periode behält das Feld und ändert K.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The dialog shows the radiation wavelength seen on the axis, &amp;lambda;&lt;sub&gt;rad&lt;/sub&gt; = &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; (1 + K&amp;sup2;/2) / (2&amp;gamma;&amp;sup2;), the largest angle between orbit and axis, &amp;phi; = K / &amp;gamma; in radians, and the height a of the orbit&apos;s wiggle, crest to trough, in metres. OK builds the path from N, &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; and a, reading the plot&apos;s model units as metres.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Dialog zeigt die auf der Achse gesehene Strahlungswellenlänge &amp;lambda;&lt;sub&gt;rad&lt;/sub&gt; = &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; (1 + K&amp;sup2;/2) / (2&amp;gamma;&amp;sup2;), den größten Winkel zwischen Bahn und Achse, &amp;phi; = K / &amp;gamma; in Radiant, und die Höhe a der Bahnschwingung von Berg zu Tal in Metern. OK baut die Bahn aus N, &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; und a und liest dabei die Modelleinheiten der Darstellung als Meter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Units&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Einheiten&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The model measures lengths in model units (the plot spans 2 of them across) and times in light crossings of one unit. Setup &amp;gt; Scale Unit sets the length L of one model unit, 1 m at start: the status bar then also gives the time in seconds, and the undulator calculator reads the model&apos;s lengths in metres through it. Light crosses one unit in L / c (3.34 ns for 1 m); an elementary charge at rest has a field of e / (4&amp;pi;&amp;epsilon;&lt;sub&gt;0&lt;/sub&gt; L&amp;sup2;) one unit away (1.44 nV/m for 1 m). The dialog shows both for the length typed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Modell misst Längen in Modelleinheiten (die Darstellung ist 2 davon breit) und Zeiten in Lichtlaufzeiten über eine Einheit. Setup &amp;gt; Maßstabseinheit legt die Länge L einer Modelleinheit fest, beim Start 1 m: Die Statusleiste zeigt die Zeit dann auch in Sekunden, und der Undulatorrechner liest die Längen des Modells über sie in Metern. Licht durchquert eine Einheit in L / c (3,34 ns für 1 m); eine ruhende Elementarladung hat eine Einheit entfernt das Feld e / (4&amp;pi;&amp;epsilon;&lt;sub&gt;0&lt;/sub&gt; L&amp;sup2;) (1,44 nV/m für 1 m). Der Dialog zeigt beides für die eingegebene Länge.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sound&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Ton&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Setup &amp;gt; Sound Effect &amp;gt; Music PLAY makes the radiation audible: a tone whose loudness and pitch follow the power the charge radiates now (Larmor&apos;s formula). A charge at rest or in steady motion is silent; a harder acceleration, or the same one at a higher speed, sounds louder and higher. PAUSE holds the tone, STOP ends it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Einstellungen &amp;gt; Soundeffekt &amp;gt; Musik ABSPIELEN macht die Strahlung hörbar: ein Ton, dessen Lautstärke und Höhe der Leistung folgen, die die Ladung gerade abstrahlt (Larmor-Formel). Eine ruhende oder gleichförmig bewegte Ladung ist stumm; eine stärkere Beschleunigung, oder dieselbe bei höherer Geschwindigkeit, klingt lauter und höher. PAUSE hält den Ton an, STOPP beendet ihn.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>to the next control; on the plot a ring marks the charge</source>
        <translation>zum nächsten Bedienelement; auf dem Bild markiert ein Ring die Ladung</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>on the plot, in mouse mode: move the charge while held (with Shift: finely); let go and it coasts to a stop</source>
        <translation>auf dem Bild, im Mausmodus: bewegen die Ladung, solange gedrückt (mit Umschalt: fein); losgelassen, läuft sie aus und bleibt stehen</translation>
    </message>
    <message>
        <source>+, -</source>
        <translation>+, -</translation>
    </message>
    <message>
        <source>zoom in, zoom out</source>
        <translation>vergrößern, verkleinern</translation>
    </message>
    <message>
        <source>Ctrl+arrow keys</source>
        <translation>Strg+Pfeiltasten</translation>
    </message>
    <message>
        <source>pan the plot</source>
        <translation>das Bild verschieben</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>the full frame</source>
        <translation>der ganze Ausschnitt</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>close a dialog or window</source>
        <translation>einen Dialog oder ein Fenster schließen</translation>
    </message>
    <message>
        <source>Guide text</source>
        <translation>Text der Anleitung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The strength of the field&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Die Stärke des Feldes&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;View &amp;gt; Field Plot &amp;gt; Field Strength colours the plot under the lines. &lt;b&gt;Total Field |E|&lt;/b&gt;: the size of the whole field on a logarithmic scale, from dark violet (weak) to yellow (strong). &lt;b&gt;Radiation Field&lt;/b&gt;: the radiation part across the direction from where the charge was when it sent it: red where it points one way, blue the other, so that the crests and troughs of the wave stand out, falling off only as 1/R. The colour bar at the right gives the scale (a unit charge, lengths in model units). Where the field was sent before the oldest emission kept, the plot stays uncoloured.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ansicht &amp;gt; Felddarstellung &amp;gt; Feldstärke färbt die Fläche unter den Linien. &lt;b&gt;Gesamtfeld |E|&lt;/b&gt;: die Stärke des ganzen Feldes auf einer logarithmischen Skala, von Dunkelviolett (schwach) bis Gelb (stark). &lt;b&gt;Strahlungsfeld&lt;/b&gt;: der Strahlungsanteil quer zur Richtung von dort, wo die Ladung war, als sie ihn aussandte: rot, wo er in die eine Richtung zeigt, blau, wo in die andere, so dass Wellenberge und Wellentäler hervortreten; er nimmt nur mit 1/R ab. Der Farbbalken rechts zeigt die Skala (eine Einheitsladung, Längen in Modelleinheiten). Wo das Feld vor der ältesten gespeicherten Emission ausgesandt wurde, bleibt die Fläche ungefärbt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Measuring the field&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Das Feld messen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;View &amp;gt; Field Monitor shows what an observer at a point receives. Press &lt;b&gt;Place Probe&lt;/b&gt; in it, then click on the plot: a numbered ring marks the probe, up to four, each in its own colour. Drag a probe to move it; right-click it to remove it. The monitor&apos;s chart scrolls with the animation: above, the radiation field&apos;s transverse component at each probe, whose crests and troughs are the pulses passing by; below, the strength of the whole field on a logarithmic scale.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ansicht &amp;gt; Feldmonitor zeigt, was ein Beobachter an einem Punkt empfängt. Drücken Sie darin &lt;b&gt;Sonde setzen&lt;/b&gt; und klicken Sie dann in die Darstellung: Ein nummerierter Ring markiert die Sonde, bis zu vier, jede in ihrer eigenen Farbe. Ziehen Sie eine Sonde, um sie zu verschieben; ein Rechtsklick entfernt sie. Das Diagramm des Monitors läuft mit der Animation mit: oben die Querkomponente des Strahlungsfelds an jeder Sonde, deren Berge und Täler die vorbeiziehenden Pulse sind; unten die Stärke des ganzen Felds auf logarithmischer Skala.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each probe&apos;s row gives the distance R to where the charge was when it sent what arrives now (the retarded position), and the delay R / c, in ticks and in light crossings, then both fields, each also in SI units at the scale unit. The radiation part falls off as 1 / R, the rest of the field as 1 / R&amp;sup2;: far away the radiation is all that is left. A probe whose field was sent before the oldest wavefront the plot keeps says so.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Zeile jeder Sonde nennt den Abstand R zu dem Ort, an dem die Ladung war, als sie aussandte, was jetzt ankommt (die retardierte Position), und die Verzögerung R / c, in Zeitschritten und in Lichtlaufzeiten, dann beide Felder, jeweils auch in SI-Einheiten bei der Maßstabseinheit. Der Strahlungsanteil fällt mit 1 / R ab, der Rest des Felds mit 1 / R&amp;sup2;: Weit weg bleibt nur die Strahlung. Eine Sonde, deren Feld vor der ältesten gespeicherten Wellenfront ausgesandt wurde, sagt das.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLineTrjDlg</name>
    <message>
        <source>Line Trajectory Setup</source>
        <translation>Geradlinige Bahn einstellen</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Geschwindigkeit Teilchen/Welle</translation>
    </message>
    <message>
        <source>Start Position x (model units)</source>
        <translation>Startposition x (Modelleinheiten)</translation>
    </message>
    <message>
        <source>Stop Position x (model units)</source>
        <translation>Endposition x (Modelleinheiten)</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Printer Set Up..</source>
        <translation>Drucker einrichten...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export Image...</source>
        <translation>Bild exportieren...</translation>
    </message>
    <message>
        <source>Export Animation...</source>
        <translation>Animation exportieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Trajectory</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>by Mouse</source>
        <translation>mit der Maus</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Dipole Oscillation</source>
        <translation>Dipolschwingung</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Undulator</source>
        <translation>Undulator</translation>
    </message>
    <message>
        <source>Racetrack</source>
        <translation>Rennbahn</translation>
    </message>
    <message>
        <source>Bending Magnet</source>
        <translation>Ablenkmagnet</translation>
    </message>
    <message>
        <source>Model Size</source>
        <translation>Modellgröße</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Scale Unit</source>
        <translation>Maßstabseinheit</translation>
    </message>
    <message>
        <source>Plot Resolution</source>
        <translation>Zeichenauflösung</translation>
    </message>
    <message>
        <source>Physical Model</source>
        <translation>Physikalisches Modell</translation>
    </message>
    <message>
        <source>WaveSpeed</source>
        <translation>Wellengeschwindigkeit</translation>
    </message>
    <message>
        <source>Sound Effect</source>
        <translation>Soundeffekt</translation>
    </message>
    <message>
        <source>Music PLAY</source>
        <translation>Musik ABSPIELEN</translation>
    </message>
    <message>
        <source>Music PAUSE</source>
        <translation>Musik PAUSE</translation>
    </message>
    <message>
        <source>Music STOP</source>
        <translation>Musik STOPP</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Field Plot</source>
        <translation>Felddarstellung</translation>
    </message>
    <message>
        <source>Plot Wavefront</source>
        <translation>Wellenfronten zeichnen</translation>
    </message>
    <message>
        <source>Plot Electric Field Lines</source>
        <translation>Elektrische Feldlinien zeichnen</translation>
    </message>
    <message>
        <source>Plot Node Points</source>
        <translation>Knotenpunkte zeichnen</translation>
    </message>
    <message>
        <source>Show Zoomed View</source>
        <translation>Vergrößerte Ansicht zeigen</translation>
    </message>
    <message>
        <source>Show Power Pattern</source>
        <translation>Abstrahlcharakteristik zeigen</translation>
    </message>
    <message>
        <source>Field Monitor</source>
        <translation>Feldmonitor</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Einzelschritt</translation>
    </message>
    <message>
        <source>Run / Pause</source>
        <translation>Start / Pause</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Version Info...</source>
        <translation>&amp;Versionsinfo...</translation>
    </message>
    <message>
        <source>&amp;About Emitrax</source>
        <translation>Ü&amp;ber Emitrax</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Open Setup...</source>
        <translation>Einstellungen &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Save Setup...</source>
        <translation>Einstellungen &amp;speichern...</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Open &amp;Lecture...</source>
        <translation>&amp;Vorlesung öffnen...</translation>
    </message>
    <message>
        <source>&amp;Next Setup</source>
        <translation>&amp;Nächste Einstellung</translation>
    </message>
    <message>
        <source>P&amp;revious Setup</source>
        <translation>V&amp;orige Einstellung</translation>
    </message>
    <message>
        <source>Plot Velocity and Acceleration</source>
        <translation>Geschwindigkeit und Beschleunigung zeichnen</translation>
    </message>
    <message>
        <source>Plot Scale Bar</source>
        <translation>Maßstabsbalken zeichnen</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Music PLAY (no sound output found)</source>
        <translation>Musik ABSPIELEN (keine Tonausgabe gefunden)</translation>
    </message>
    <message>
        <source>Music PAUSE (no sound output found)</source>
        <translation>Musik PAUSE (keine Tonausgabe gefunden)</translation>
    </message>
    <message>
        <source>Field Strength</source>
        <translation>Feldstärke</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Total Field |E| (Logarithmic)</source>
        <translation>Gesamtfeld |E| (logarithmisch)</translation>
    </message>
    <message>
        <source>Radiation Field (Crests and Troughs)</source>
        <translation>Strahlungsfeld (Berge und Täler)</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Run Simulation (Space)</source>
        <translation>Simulation starten (Leertaste)</translation>
    </message>
    <message>
        <source>Pause Simulation (Space)</source>
        <translation>Simulation anhalten (Leertaste)</translation>
    </message>
    <message>
        <source>Step one tick (Right arrow)</source>
        <translation>Einen Zeitschritt weiter (Pfeil nach rechts)</translation>
    </message>
    <message>
        <source>About Emitrax</source>
        <translation>Über Emitrax</translation>
    </message>
    <message>
        <source>&lt;p&gt;A teaching simulator: the electric field lines of a moving point charge, drawn from its retarded field, and the radiation kinks that its acceleration sends out.&lt;/p&gt;&lt;p&gt;Distributed under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein Lehrsimulator: die elektrischen Feldlinien einer bewegten Punktladung, gezeichnet aus ihrem retardierten Feld, und die Strahlungsknicke, die ihre Beschleunigung aussendet.&lt;/p&gt;&lt;p&gt;Verbreitet unter der GNU General Public License, Version 3 oder später.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Emitrax setups (*%1);;All files (*)</source>
        <translation>Emitrax-Einstellungen (*%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print in light colours on white? The dark scheme covers the page with black toner.</source>
        <translation>In hellen Farben auf Weiß drucken? Das dunkle Schema bedeckt die Seite mit schwarzem Toner.</translation>
    </message>
    <message>
        <source>Light (saves toner)</source>
        <translation>Hell (spart Toner)</translation>
    </message>
    <message>
        <source>Dark, as on screen</source>
        <translation>Dunkel, wie am Bildschirm</translation>
    </message>
    <message>
        <source>setup</source>
        <comment>proposed name of a saved set-up file</comment>
        <translation>einstellungen</translation>
    </message>
    <message>
        <source>Light, as on screen</source>
        <translation>Hell, wie am Bildschirm</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Open Lecture</source>
        <translation>Vorlesung öffnen</translation>
    </message>
    <message>
        <source>Set-ups of a lecture&apos;s folder, or a list of set-ups (*%1 *.txt);;All files (*)</source>
        <translation>Einstellungen im Ordner einer Vorlesung oder eine Liste von Einstellungen (*%1 *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Run Simulation</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <source>Pause Simulation</source>
        <translation>Simulation anhalten</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>Einen Takt weiter</translation>
    </message>
</context>
<context>
    <name>TModelSizeDlg</name>
    <message>
        <source>Model Size</source>
        <translation>Modellgröße</translation>
    </message>
    <message>
        <source>Number of Field Points
per Field Line</source>
        <translation>Anzahl der Feldpunkte
je Feldlinie</translation>
    </message>
    <message>
        <source>Number of Field Lines</source>
        <translation>Anzahl der Feldlinien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Ticks between Node Points
(wavefronts)</source>
        <translation>Zeitschritte zwischen Knotenpunkten
(Wellenfronten)</translation>
    </message>
</context>
<context>
    <name>TMotionAnnouncer</name>
    <message>
        <source>to the right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>up and to the right</source>
        <translation>nach rechts oben</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>up and to the left</source>
        <translation>nach links oben</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>down and to the left</source>
        <translation>nach links unten</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>down and to the right</source>
        <translation>nach rechts unten</translation>
    </message>
    <message>
        <source>What the charge is doing</source>
        <translation>Was die Ladung gerade tut</translation>
    </message>
    <message>
        <source>The charge is at rest; its field lines are straight.</source>
        <translation>Die Ladung ruht; ihre Feldlinien sind gerade.</translation>
    </message>
    <message>
        <source>The charge moves steadily %1; its field moves with it and nothing is radiated.</source>
        <translation>Die Ladung bewegt sich gleichförmig %1; ihr Feld bewegt sich mit, und nichts wird abgestrahlt.</translation>
    </message>
    <message>
        <source>The charge is accelerating %1; a pulse of radiation travels outwards.</source>
        <translation>Die Ladung wird %1 beschleunigt; ein Strahlungspuls läuft nach außen.</translation>
    </message>
    <message>
        <source>The charge is slowing down, moving %1; a pulse of radiation travels outwards.</source>
        <translation>Die Ladung bremst ab, in Bewegung %1; ein Strahlungspuls läuft nach außen.</translation>
    </message>
    <message>
        <source>The charge is turning; it radiates all the while.</source>
        <translation>Die Ladung läuft auf einer Kurve; sie strahlt dabei ständig ab.</translation>
    </message>
    <message>
        <source>What the charge is doing: %1</source>
        <translation>Was die Ladung gerade tut: %1</translation>
    </message>
</context>
<context>
    <name>TPatternWindow</name>
    <message>
        <source>Radiation Power Pattern</source>
        <translation>Abstrahlcharakteristik</translation>
    </message>
    <message>
        <source>no acceleration: nothing radiated</source>
        <translation>keine Beschleunigung: keine Abstrahlung</translation>
    </message>
    <message>
        <source>peak at %1°</source>
        <translation>Maximum bei %1°</translation>
    </message>
    <message>
        <source>Radiated power by direction</source>
        <translation>Abgestrahlte Leistung nach Richtung</translation>
    </message>
    <message>
        <source>A polar plot of the power the charge radiates now in each direction; the caption gives the direction of the peak.</source>
        <translation>Ein Polardiagramm der Leistung, die die Ladung gerade in jede Richtung abstrahlt; die Beschriftung nennt die Richtung des Maximums.</translation>
    </message>
</context>
<context>
    <name>TPhysicalModelDlg</name>
    <message>
        <source>Physical Model</source>
        <translation>Physikalisches Modell</translation>
    </message>
    <message>
        <source>Light Aberration</source>
        <translation>Lichtaberration</translation>
    </message>
    <message>
        <source>Thomas Precession</source>
        <translation>Thomas-Präzession</translation>
    </message>
    <message>
        <source>Track Emission Point</source>
        <translation>Emissionspunkt mitführen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>On curved paths the lines turn as the exact field does; off, only straight motion is exact.</source>
        <translation>Auf gekrümmten Bahnen drehen sich die Linien wie im exakten Feld; ausgeschaltet ist nur die geradlinige Bewegung exakt.</translation>
    </message>
    <message>
        <source>Each row of nodes leaves from the charge; off, every line starts at the origin.</source>
        <translation>Jede Knotenreihe startet an der Ladung; ausgeschaltet beginnt jede Linie im Ursprung.</translation>
    </message>
    <message>
        <source>A moving charge sends its nodes bunched forward; its field lines crowd towards the plane across its motion.</source>
        <translation>Eine bewegte Ladung sendet ihre Knoten nach vorn gedrängt aus; ihre Feldlinien drängen sich zur Ebene quer zu ihrer Bewegung.</translation>
    </message>
    <message>
        <source>from uniform motion</source>
        <translation>aus gleichförmiger Bewegung</translation>
    </message>
    <message>
        <source>already on the path</source>
        <translation>schon auf der Bahn</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>On a circle, racetrack or dipole, and in an undulator&apos;s periods, the charge can start as if it had always been on its path: no pulse from the start.</source>
        <translation>Auf Kreis, Rennbahn oder Dipol und in den Perioden eines Undulators kann die Ladung starten, als wäre sie immer schon auf ihrer Bahn gewesen: kein Puls vom Start.</translation>
    </message>
</context>
<context>
    <name>TPlotResolutionDlg</name>
    <message>
        <source>Plot Resolution</source>
        <translation>Zeichenauflösung</translation>
    </message>
    <message>
        <source>Plot Resolution (pixel)</source>
        <translation>Zeichenauflösung (Pixel)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Need Integer</source>
        <translation>Ganze Zahl erforderlich</translation>
    </message>
</context>
<context>
    <name>TRaceTrackSetupDlg</name>
    <message>
        <source>Racetrack</source>
        <translation>Rennbahn</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Geschwindigkeit Teilchen/Welle</translation>
    </message>
    <message>
        <source>Bending Radius (model units)</source>
        <translation>Krümmungsradius (Modelleinheiten)</translation>
    </message>
    <message>
        <source>Straight Section (model units)</source>
        <translation>Gerades Stück (Modelleinheiten)</translation>
    </message>
</context>
<context>
    <name>TScaleUnitDlg</name>
    <message>
        <source>Scale Unit</source>
        <translation>Maßstabseinheit</translation>
    </message>
    <message>
        <source>Length of one model unit:</source>
        <translation>Länge einer Modelleinheit:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number; type a length such as 2.5 or 2,5.</source>
        <translation>„%1“ ist keine Zahl; geben Sie eine Länge wie 2,5 oder 2.5 ein.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: one model unit must be from 1 fm to 1e+12 m.</source>
        <translation>%1 %2 liegt außerhalb des Bereichs: Eine Modelleinheit muss zwischen 1 fm und 1e+12 m liegen.</translation>
    </message>
    <message>
        <source>Light crosses one unit in %1; an elementary charge one unit away has a field of %2.</source>
        <translation>Licht durchquert eine Einheit in %1; eine Elementarladung hat eine Einheit entfernt das Feld %2.</translation>
    </message>
    <message>
        <source>Unit of the length</source>
        <translation>Einheit der Länge</translation>
    </message>
</context>
<context>
    <name>TStatusReadouts</name>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Dipole</source>
        <translation>Dipol</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Racetrack</source>
        <translation>Rennbahn</translation>
    </message>
    <message>
        <source>Undulator</source>
        <translation>Undulator</translation>
    </message>
    <message>
        <source>Bending</source>
        <translation>Ablenkmagnet</translation>
    </message>
    <message>
        <source>t %1 ticks = %2 light crossings</source>
        <translation>t %1 Zeitschritte = %2 Lichtlaufzeiten</translation>
    </message>
    <message>
        <source>%1, model %2 x %3</source>
        <translation>%1, Modell %2 x %3</translation>
    </message>
    <message>
        <source>zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>zoom x %1</source>
        <translation>Zoom x %1</translation>
    </message>
    <message>
        <source>t %1 at 1 unit = %2</source>
        <translation>t %1 bei 1 Einheit = %2</translation>
    </message>
    <message>
        <source>Speed of the charge: beta and gamma</source>
        <translation>Geschwindigkeit der Ladung: Beta und Gamma</translation>
    </message>
    <message>
        <source>Time since the reset</source>
        <translation>Zeit seit dem Zurücksetzen</translation>
    </message>
    <message>
        <source>Trajectory and model size</source>
        <translation>Bahn und Modellgröße</translation>
    </message>
    <message>
        <source>Magnification of the plot</source>
        <translation>Vergrößerung des Bildes</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1: the speed must lie between 0 and %2 of the wave speed (got %3).</source>
        <translation>%1: Die Geschwindigkeit muss zwischen 0 und %2 der Wellengeschwindigkeit liegen (eingegeben: %3).</translation>
    </message>
    <message>
        <source>The speed stays %1.</source>
        <translation>Die Geschwindigkeit bleibt %1.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number.
Type a decimal number such as 0.5 or 0,5. Nothing has been changed.</source>
        <translation>%1: &apos;%2&apos; ist keine Zahl.
Geben Sie eine Dezimalzahl wie 0.5 oder 0,5 ein. Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>TUndulatorSetupDlg</name>
    <message>
        <source>out of range</source>
        <translation>außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Undulator Parameter</source>
        <translation>Undulator-Parameter</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Elektron</translation>
    </message>
    <message>
        <source>Electron Velocity/Light velocity</source>
        <translation>Geschwindigkeit Elektron/Licht</translation>
    </message>
    <message>
        <source>Undulator</source>
        <translation>Undulator</translation>
    </message>
    <message>
        <source>K-Parameter</source>
        <translation>K-Parameter</translation>
    </message>
    <message>
        <source>Peak Magnetic Field Strength : Bu (kG)</source>
        <translation>Magnetische Spitzenfeldstärke : Bu (kG)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid floating point value.</source>
        <translation>%1: &apos;%2&apos; ist keine gültige Dezimalzahl.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is too large.</source>
        <translation>%1: &apos;%2&apos; ist zu groß.</translation>
    </message>
    <message>
        <source>Electron velocity β</source>
        <translation>Elektronengeschwindigkeit β</translation>
    </message>
    <message>
        <source>Undulator period λu (cm)</source>
        <translation>Undulatorperiode λu (cm)</translation>
    </message>
    <message>
        <source>K parameter</source>
        <translation>K-Parameter</translation>
    </message>
    <message>
        <source>Number of periods N</source>
        <translation>Anzahl der Perioden N</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value.</source>
        <translation>%1: &apos;%2&apos; ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>Peak magnetic field Bu (kG)</source>
        <translation>Magnetisches Spitzenfeld Bu (kG)</translation>
    </message>
    <message>
        <source>The speed stays %1.</source>
        <translation>Die Geschwindigkeit bleibt %1.</translation>
    </message>
    <message>
        <source>The energy must be at most %1 MeV; it stays %2.</source>
        <translation>Die Energie darf höchstens %1 MeV betragen; sie bleibt %2.</translation>
    </message>
    <message>
        <source>observer</source>
        <translation>Beobachter</translation>
    </message>
    <message>
        <source>Electron Kinetic Energy : E (MeV)</source>
        <translation>Kinetische Elektronenenergie : E (MeV)</translation>
    </message>
    <message>
        <source>Lorentz Factor</source>
        <translation>Lorentzfaktor</translation>
    </message>
    <message>
        <source>Undulator Period (cm)</source>
        <translation>Undulatorperiode (cm)</translation>
    </message>
    <message>
        <source>Radiation Wavelength (µm)</source>
        <translation>Strahlungswellenlänge (µm)</translation>
    </message>
    <message>
        <source>Number of Periods : N</source>
        <translation>Anzahl der Perioden : N</translation>
    </message>
    <message>
        <source>Maximum Orbit Angle (rad)</source>
        <translation>Maximaler Bahnwinkel (rad)</translation>
    </message>
    <message>
        <source>Wiggle Height, crest to trough (m)</source>
        <translation>Schwingungshöhe, Berg bis Tal (m)</translation>
    </message>
    <message>
        <source>Electron kinetic energy E (MeV)</source>
        <translation>Kinetische Elektronenenergie E (MeV)</translation>
    </message>
</context>
<context>
    <name>TVersionDlg</name>
    <message>
        <source>Version Info.</source>
        <translation>Versionsinfo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Electric field lines of a moving charge</source>
        <translation>Elektrische Feldlinien einer bewegten Ladung</translation>
    </message>
    <message>
        <source>and the radiation of its acceleration</source>
        <translation>und die Strahlung ihrer Beschleunigung</translation>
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
        <translation>Wellengeschwindigkeit</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wave speed</source>
        <translation>Wellengeschwindigkeit</translation>
    </message>
    <message>
        <source>The pace of the animation, from slow at the left to fast at the right</source>
        <translation>Das Tempo der Animation, links langsam, rechts schnell</translation>
    </message>
</context>
<context>
    <name>TZoomView</name>
    <message>
        <source>Zooming View</source>
        <translation>Vergrößerte Ansicht</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Magnified field around the charge</source>
        <translation>Vergrößertes Feld um die Ladung</translation>
    </message>
    <message>
        <source>The field lines near the charge, magnified, following it as it moves.</source>
        <translation>Die Feldlinien nahe der Ladung, vergrößert; die Ansicht folgt der Ladung.</translation>
    </message>
</context>
<context>
    <name>TZoomViewSetupDlg</name>
    <message>
        <source>Zoom View Setup Dialog</source>
        <translation>Vergrößerte Ansicht einstellen</translation>
    </message>
    <message>
        <source>Tracking Mode</source>
        <translation>Nachführung</translation>
    </message>
    <message>
        <source>on Particle Motion</source>
        <translation>Teilchenbewegung</translation>
    </message>
    <message>
        <source>on Initial Velocity</source>
        <translation>Anfangsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Tracking OFF</source>
        <translation>Nachführung AUS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Share link</source>
        <translation>Link teilen</translation>
    </message>
    <message>
        <source>The link to this set-up is in the address bar.</source>
        <translation>Der Link zu diesen Einstellungen steht in der Adresszeile.</translation>
    </message>
    <message>
        <source>The link to this set-up is in the address bar and on the clipboard.</source>
        <translation>Der Link zu diesen Einstellungen steht in der Adresszeile und in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The link&apos;s set-up is damaged: it cannot be read.</source>
        <translation>Die Einstellungen des Links sind beschädigt: sie lassen sich nicht lesen.</translation>
    </message>
    <message>
        <source>%1: larger than %2 KiB, which no set-up file is</source>
        <translation>%1: größer als %2 KiB, was keine Einstellungsdatei ist</translation>
    </message>
    <message>
        <source>Undulator Period (model units)</source>
        <translation>Undulatorperiode (Modelleinheiten)</translation>
    </message>
    <message>
        <source>Wiggle Height, crest to trough (model units)</source>
        <translation>Schwingungshöhe, Berg bis Tal (Modelleinheiten)</translation>
    </message>
</context>
</TS>

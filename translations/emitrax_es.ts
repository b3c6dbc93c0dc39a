<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Field Line Simulator</source>
        <translation>Simulador de líneas de campo</translation>
    </message>
    <message>
        <source>Animate the electric field lines of a moving charge and the radiation of its acceleration</source>
        <translation>Animar las líneas de campo eléctrico de una carga en movimiento y la radiación de su aceleración</translation>
    </message>
    <message>
        <source>electric field;field lines;radiation;charge;synchrotron;undulator;</source>
        <translation>campo eléctrico;líneas de campo;radiación;carga;sincrotrón;ondulador;</translation>
    </message>
    <message>
        <source>Field lines of a moving charge and the radiation it sends out</source>
        <translation>Líneas de campo de una carga en movimiento y la radiación que emite</translation>
    </message>
    <message>
        <source>Emitrax is a teaching simulator that animates, in two dimensions, the electric field lines of a moving point charge. Where the charge is accelerated the field lines bend, and the bend travels outward at the wave speed: the radiation field.</source>
        <translation>Emitrax es un simulador didáctico que anima, en dos dimensiones, las líneas de campo eléctrico de una carga puntual en movimiento. Donde la carga se acelera, las líneas de campo se doblan, y el doblez viaja hacia fuera a la velocidad de la onda: el campo de radiación.</translation>
    </message>
    <message>
        <source>Drag the charge with the mouse, or let it follow a preset path:</source>
        <translation>Arrastre la carga con el ratón, o deje que siga una trayectoria predefinida:</translation>
    </message>
    <message>
        <source>a straight line, a dipole oscillation or a circle</source>
        <translation>una línea recta, una oscilación dipolar o un círculo</translation>
    </message>
    <message>
        <source>a storage-ring racetrack or a bending magnet</source>
        <translation>la pista de carreras de un anillo de almacenamiento o un imán de curvatura</translation>
    </message>
    <message>
        <source>an undulator, with a calculator that derives the wiggle from electron energy, period and K</source>
        <translation>un ondulador, con una calculadora que deduce la ondulación de la energía del electrón, el período y K</translation>
    </message>
    <message>
        <source>A magnified view follows the particle, wavefronts and node points can be shown, and pictures and animations for slides are exported as PNG, SVG, PDF, GIF, MP4 or WebM, also from the command line without a window.</source>
        <translation>Una vista ampliada sigue a la partícula, se pueden mostrar los frentes de onda y los nodos, y las imágenes y animaciones para diapositivas se exportan como PNG, SVG, PDF, GIF, MP4 o WebM, también desde la línea de órdenes sin ventana.</translation>
    </message>
    <message>
        <source>A charge on a circle after one turn</source>
        <translation>Una carga en un círculo tras una vuelta</translation>
    </message>
    <message>
        <source>A charge leaving an undulator, with wavefronts</source>
        <translation>Una carga saliendo de un ondulador, con frentes de onda</translation>
    </message>
    <message>
        <source>Emitrax set-up</source>
        <translation>Configuración de Emitrax</translation>
    </message>
</context>
<context>
    <name>TBendingDlg</name>
    <message>
        <source>Bending Magnet</source>
        <translation>Imán de curvatura</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Velocidad partícula/ondas</translation>
    </message>
    <message>
        <source>Bending Angle (degree)</source>
        <translation>Ángulo de desviación (grados)</translation>
    </message>
    <message>
        <source>Bending Radius (model units)</source>
        <translation>Radio de curvatura (unidades del modelo)</translation>
    </message>
</context>
<context>
    <name>TCircleTrjDlg</name>
    <message>
        <source>Circle Trajectory Setup</source>
        <translation>Configurar trayectoria circular</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Velocidad partícula/ondas</translation>
    </message>
    <message>
        <source>Circle Radius (model units)</source>
        <translation>Radio del círculo (unidades del modelo)</translation>
    </message>
    <message>
        <source>A circle of radius 0 has no path: enter a radius other than 0, such as 0.5. Nothing has been changed.</source>
        <translation>Un círculo de radio 0 no tiene trayectoria: introduzca un radio distinto de 0, por ejemplo 0.5. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>TDipoleOscSetupDlg</name>
    <message>
        <source>Dipole Oscillation</source>
        <translation>Oscilación dipolar</translation>
    </message>
    <message>
        <source>Maximum Velocity/wave velocity</source>
        <translation>Velocidad máxima/velocidad de las ondas</translation>
    </message>
    <message>
        <source>Oscillation Amplitude A, half the swing (model units)</source>
        <translation>Amplitud A, la mitad de la excursión (unidades del modelo)</translation>
    </message>
</context>
<context>
    <name>TExportController</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image, double size (*.png)</source>
        <translation>Imagen PNG, tamaño doble (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Exporting %1 frames...</source>
        <translation>Exportando %1 fotogramas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source> ticks</source>
        <translation> pasos</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF animado</translation>
    </message>
    <message>
        <source>Numbered PNG frames in a folder</source>
        <translation>Fotogramas PNG numerados en una carpeta</translation>
    </message>
    <message>
        <source>Frames (one per tick):</source>
        <translation>Fotogramas (uno por paso):</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animado (*.gif)</translation>
    </message>
    <message>
        <source>Folder for the PNG frames</source>
        <translation>Carpeta para los fotogramas PNG</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>Vídeo MP4 (H.264)</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>Vídeo WebM (VP9)</translation>
    </message>
    <message>
        <source> frames/s</source>
        <translation> fotogramas/s</translation>
    </message>
    <message>
        <source>GIF frames last whole hundredths of a second, at most 50 frames/s</source>
        <translation>Los fotogramas GIF duran centésimas de segundo enteras, como máximo 50 fotogramas/s</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Frecuencia de fotogramas:</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>Vídeo WebM (*.webm)</translation>
    </message>
</context>
<context>
    <name>TExportOptionsDlg</name>
    <message>
        <source>Export Options</source>
        <translation>Opciones de exportación</translation>
    </message>
    <message>
        <source>As the window</source>
        <translation>Como la ventana</translation>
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
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>width x height, e.g. 1600x900</source>
        <translation>ancho x alto, p. ej. 1600x900</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Tamaño de la imagen:</translation>
    </message>
    <message>
        <source>Custom size (pixels):</source>
        <translation>Tamaño personalizado (píxeles):</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <source>The custom size must read width x height in pixels, e.g. 1600x900, each side from %1 to %2.</source>
        <translation>El tamaño personalizado debe escribirse ancho x alto en píxeles, p. ej. 1600x900, cada lado de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>TExporter</name>
    <message>
        <source>%1: unknown picture type; use .png, .svg or .pdf</source>
        <translation>%1: tipo de imagen desconocido; use .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>Cannot encode a PNG image</source>
        <translation>No se puede codificar la imagen PNG</translation>
    </message>
    <message>
        <source>%1 would be a drawing of about %2; SVG and PDF are limited to %3, which they write within about %4 of memory. Use a PNG, or a smaller model (--points, --lines) or fewer layers</source>
        <translation>%1 sería un dibujo de unos %2; SVG y PDF están limitados a %3, que escriben con unos %4 de memoria. Use un PNG, un modelo más pequeño (--points, --lines) o menos capas</translation>
    </message>
    <message>
        <source>Cannot draw into %1</source>
        <translation>No se puede dibujar en %1</translation>
    </message>
    <message>
        <source>An animation needs at least one frame</source>
        <translation>Una animación necesita al menos un fotograma</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Cannot move a frame into %1: %2</source>
        <translation>No se puede mover un fotograma a %1: %2</translation>
    </message>
</context>
<context>
    <name>TFieldChart</name>
    <message>
        <source>Field of the moving charge</source>
        <translation>Campo de la carga en movimiento</translation>
    </message>
    <message>
        <source>The electric field lines of a point charge, drawn from its retarded field. Where the charge was accelerated, the field lines show a kink, a pulse of radiation that travels outwards at the wave speed. In mouse mode the arrow keys move the charge (Shift: finely); plus and minus zoom, Ctrl with the arrows pans, Home shows the full frame.</source>
        <translation>Las líneas de campo eléctrico de una carga puntual, dibujadas a partir de su campo retardado. Donde la carga fue acelerada, las líneas de campo muestran un quiebre, un pulso de radiación que viaja hacia fuera a la velocidad de la onda. En modo ratón, las flechas mueven la carga (Mayús: con precisión); más y menos acercan y alejan, Ctrl con las flechas desplaza, Inicio muestra el marco completo.</translation>
    </message>
</context>
<context>
    <name>TFieldMonitor</name>
    <message>
        <source>Field Monitor</source>
        <translation>Monitor de campo</translation>
    </message>
    <message>
        <source>Place Probe</source>
        <translation>Colocar sonda</translation>
    </message>
    <message>
        <source>Place probe</source>
        <translation>Colocar sonda</translation>
    </message>
    <message>
        <source>Then click on the plot to place a probe there. Drag a probe to move it; right-click it to remove it.</source>
        <translation>Después haga clic en el gráfico para colocar allí una sonda. Arrastre una sonda para moverla; un clic derecho la quita.</translation>
    </message>
    <message>
        <source>No probe yet: press Place Probe, then click on the plot (up to four probes).</source>
        <translation>Aún no hay sondas: pulse Colocar sonda y haga clic en el gráfico (hasta cuatro sondas).</translation>
    </message>
    <message>
        <source>What the probes receive</source>
        <translation>Lo que reciben las sondas</translation>
    </message>
    <message>
        <source>Upper plot: the radiation field&apos;s transverse component at each probe, signed; lower plot: the magnitude of the total field, on a logarithmic scale; both against the time in ticks, the newest at the right.</source>
        <translation>Arriba: la componente transversal del campo de radiación en cada sonda, con signo; abajo: el módulo del campo total, en escala logarítmica; ambos frente al tiempo en pasos, lo más reciente a la derecha.</translation>
    </message>
    <message>
        <source>radiation, transverse</source>
        <translation>radiación, transversal</translation>
    </message>
    <message>
        <source>|E|, total</source>
        <translation>|E|, total</translation>
    </message>
    <message>
        <source>time, ticks</source>
        <translation>tiempo, pasos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove probe %1</source>
        <translation>Quitar la sonda %1</translation>
    </message>
    <message>
        <source>Probe %1 at (%2, %3)</source>
        <translation>Sonda %1 en (%2, %3)</translation>
    </message>
    <message>
        <source>before the recorded history (its field was sent before the oldest wavefront the plot keeps)</source>
        <translation>antes de la historia registrada (su campo se emitió antes del frente de onda más antiguo que se guarda)</translation>
    </message>
    <message>
        <source>at the charge</source>
        <translation>en la carga</translation>
    </message>
    <message>
        <source>radiation, transverse %1 (%2); total |E| %3 (%4)</source>
        <translation>radiación, transversal %1 (%2); total |E| %3 (%4)</translation>
    </message>
    <message>
        <source>distance to the retarded position %1 (%2)</source>
        <translation>distancia a la posición retardada %1 (%2)</translation>
    </message>
    <message>
        <source>delay %1 ticks = %2 light crossings (%3)</source>
        <translation>retardo %1 pasos = %2 tránsitos de la luz (%3)</translation>
    </message>
</context>
<context>
    <name>TGuideDlg</name>
    <message>
        <source>Emitrax Guide</source>
        <translation>Guía de Emitrax</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What the window shows&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Qué muestra la ventana&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The red disc is a point charge. Every tick it sends out one node in each of a number of directions; the nodes fly outward at the wave speed (the speed of light). Joining the nodes of one direction draws one &lt;b&gt;electric field line&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El disco rojo es una carga puntual. En cada paso emite un nodo en cada una de varias direcciones; los nodos se alejan a la velocidad de las ondas (la velocidad de la luz). Al unir los nodos de una misma dirección se dibuja una &lt;b&gt;línea de campo eléctrico&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Wavefronts&lt;/b&gt; (View &amp;gt; Field Plot) are circles through the nodes of one tick: each was sent out from where the charge was then. The &lt;b&gt;power pattern&lt;/b&gt; (View &amp;gt; Show Power Pattern) shows in which directions the charge radiates now, and how strongly.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los &lt;b&gt;frentes de onda&lt;/b&gt; (Ver &amp;gt; Gráfico del campo) son círculos que pasan por los nodos de un mismo paso: cada uno se emitió desde donde estaba entonces la carga. El &lt;b&gt;diagrama de radiación&lt;/b&gt; (Ver &amp;gt; Mostrar diagrama de radiación) muestra en qué direcciones radia ahora la carga, y con qué intensidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moving the charge&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Mover la carga&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press on the charge and drag it: it follows the mouse at up to 0.99 of the wave speed. Or choose a path in Setup &amp;gt; Trajectory: a line, a dipole oscillation, a circle, a storage-ring racetrack, an undulator or a bending magnet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pulse sobre la carga y arrástrela: sigue al ratón hasta 0.99 veces la velocidad de las ondas. O elija una trayectoria en Configuración &amp;gt; Trayectoria: una recta, una oscilación dipolar, un círculo, la pista de carreras de un anillo de almacenamiento, un ondulador o un imán de curvatura.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zoom and pan&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Zoom y desplazamiento&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Drag a rectangle down and to the right to zoom into it; drag up and to the left to return to the full frame. Drag with the right button to pan. The zoomed view (View &amp;gt; Show Zoomed View) follows the charge with its own magnification.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Arrastre un rectángulo hacia abajo y a la derecha para ampliarlo; arrastre hacia arriba y a la izquierda para volver al encuadre completo. Arrastre con el botón derecho para desplazar la vista. La vista ampliada (Ver &amp;gt; Mostrar vista ampliada) sigue a la carga con su propio aumento.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The physical model&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;El modelo físico&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keys&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Teclas&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>run / pause</source>
        <translation>ejecutar / pausa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>one tick while paused</source>
        <translation>un paso durante la pausa</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>Ctrl+E, Ctrl+Shift+E</source>
        <translation>Control+E, Control+Mayúsculas+E</translation>
    </message>
    <message>
        <source>export an image, an animation</source>
        <translation>exportar una imagen, una animación</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Control+P</translation>
    </message>
    <message>
        <source>print</source>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this guide</source>
        <translation>esta guía</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Control+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>&lt;p&gt;A charge at rest has straight radial lines. A charge moving steadily has straight lines too, pointing away from where it is now, but they crowd towards the plane across its motion and thin out ahead of it and behind it. What is bunched forward is the emission of the nodes (the &lt;b&gt;aberration&lt;/b&gt; of a moving source). Where the charge was &lt;b&gt;accelerated&lt;/b&gt;, neighbouring nodes left in different directions: the line shows a &lt;b&gt;kink&lt;/b&gt; that travels outward at the wave speed. That kink is the radiation field.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una carga en reposo tiene líneas rectas y radiales. Una carga en movimiento uniforme también tiene líneas rectas, que parten de donde está ahora, pero se agrupan hacia el plano perpendicular a su movimiento y se separan delante y detrás de ella. Lo que se agrupa hacia delante es la emisión de los nodos (la &lt;b&gt;aberración&lt;/b&gt; de una fuente en movimiento). Donde la carga fue &lt;b&gt;acelerada&lt;/b&gt;, nodos vecinos salieron en direcciones distintas: la línea muestra un &lt;b&gt;quiebre&lt;/b&gt; que se aleja a la velocidad de las ondas. Ese quiebre es el campo de radiación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Light Aberration&lt;/b&gt;: a moving charge sends its nodes bunched forward, as relativity requires; their lines then crowd towards the plane across the motion, as the exact field does. Off, it emits in the directions of a charge at rest.&lt;br&gt;&lt;b&gt;Thomas Precession&lt;/b&gt;: on a curved path the frame in which the charge emits turns backwards by (&amp;gamma;&amp;minus;1) times the turn of its motion, and the rest directions of all lines turn with it. With it the lines of every path in the plane follow the exact field; off, only straight motion is exact.&lt;br&gt;&lt;b&gt;Track Emission Point&lt;/b&gt;: nodes leave from where the charge is. Off, they all leave from the origin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Aberración de la luz&lt;/b&gt;: una carga en movimiento emite sus nodos agrupados hacia delante, como exige la relatividad; sus líneas se agrupan entonces hacia el plano perpendicular al movimiento, como las del campo exacto. Desactivada, emite en las direcciones de una carga en reposo.&lt;br&gt;&lt;b&gt;Precesión de Thomas&lt;/b&gt;: en una trayectoria curva, el sistema en el que la carga emite gira hacia atrás (&amp;gamma;&amp;minus;1) veces el giro de su movimiento, y las direcciones en reposo de todas las líneas giran con él. Así las líneas de toda trayectoria en el plano siguen el campo exacto; desactivada, solo el movimiento rectilíneo es exacto.&lt;br&gt;&lt;b&gt;Seguir el punto de emisión&lt;/b&gt;: los nodos salen de donde está la carga. Desactivado, todos salen del origen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Why, at a speed near the wave speed, the lines near a circling charge seem to turn from frame to frame: their emission frame precesses by (&amp;gamma;&amp;minus;1) times the orbit&apos;s turn, which at &amp;beta; 0.99 is six times the turn of the charge itself. Between two frames the pattern of directions near the charge moves on by a large angle, and the eye joins it up as a turning. The lines farther out, emitted earlier, show the exact field.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Por qué, a una velocidad cercana a la de las ondas, las líneas cerca de una carga en órbita parecen girar de un cuadro a otro: su sistema de emisión precesa (&amp;gamma;&amp;minus;1) veces el giro en la órbita, que a &amp;beta; 0.99 es seis veces el giro de la propia carga. Entre dos cuadros, el patrón de direcciones cerca de la carga avanza un ángulo grande, y el ojo lo une en un giro. Las líneas más alejadas, emitidas antes, muestran el campo exacto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;a name=&quot;undulator&quot;&gt;&lt;/a&gt;The undulator calculator&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;&lt;a name=&quot;undulator&quot;&gt;&lt;/a&gt;La calculadora del ondulador&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Setup &amp;gt; Trajectory &amp;gt; Undulator describes the undulator as an accelerator physicist does. Give the electron&apos;s speed &amp;beta; (as a fraction of the speed of light) or its kinetic energy E; the Lorentz factor &amp;gamma; follows. Give the undulator period &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;, the number of periods N, and either the K parameter or the peak magnetic field B&lt;sub&gt;u&lt;/sub&gt;: K = 93.37 B&lt;sub&gt;u&lt;/sub&gt;[T] &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;[m]. Changing one of a bracketed pair changes the other; a new period keeps the field and changes K.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Configuración &amp;gt; Trayectoria &amp;gt; Ondulador describe el ondulador como lo hace un físico de aceleradores. Indique la velocidad &amp;beta; del electrón (como fracción de la velocidad de la luz) o su energía cinética E; de ella sale el factor de Lorentz &amp;gamma;. Indique el período del ondulador &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;, el número de períodos N y el parámetro K o el campo magnético máximo B&lt;sub&gt;u&lt;/sub&gt;: K = 93.37 B&lt;sub&gt;u&lt;/sub&gt;[T] &amp;lambda;&lt;sub&gt;u&lt;/sub&gt;[m]. Cambiar un valor de un par unido por una llave cambia el otro; un período nuevo conserva el campo y cambia K.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The dialog shows the radiation wavelength seen on the axis, &amp;lambda;&lt;sub&gt;rad&lt;/sub&gt; = &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; (1 + K&amp;sup2;/2) / (2&amp;gamma;&amp;sup2;), the largest angle between orbit and axis, &amp;phi; = K / &amp;gamma; in radians, and the height a of the orbit&apos;s wiggle, crest to trough, in metres. OK builds the path from N, &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; and a, reading the plot&apos;s model units as metres.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El diálogo muestra la longitud de onda de la radiación vista en el eje, &amp;lambda;&lt;sub&gt;rad&lt;/sub&gt; = &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; (1 + K&amp;sup2;/2) / (2&amp;gamma;&amp;sup2;), el mayor ángulo entre la órbita y el eje, &amp;phi; = K / &amp;gamma; en radianes, y la altura a de la ondulación de la órbita, de cresta a valle, en metros. OK construye la trayectoria a partir de N, &amp;lambda;&lt;sub&gt;u&lt;/sub&gt; y a, leyendo las unidades del modelo como metros.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Units&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Unidades&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The model measures lengths in model units (the plot spans 2 of them across) and times in light crossings of one unit. Setup &amp;gt; Scale Unit sets the length L of one model unit, 1 m at start: the status bar then also gives the time in seconds, and the undulator calculator reads the model&apos;s lengths in metres through it. Light crosses one unit in L / c (3.34 ns for 1 m); an elementary charge at rest has a field of e / (4&amp;pi;&amp;epsilon;&lt;sub&gt;0&lt;/sub&gt; L&amp;sup2;) one unit away (1.44 nV/m for 1 m). The dialog shows both for the length typed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El modelo mide las longitudes en unidades del modelo (el gráfico abarca 2 de ellas a lo ancho) y los tiempos en travesías de una unidad por la luz. Configuración &amp;gt; Unidad de escala fija la longitud L de una unidad del modelo, 1 m al inicio: la barra de estado da entonces también el tiempo en segundos, y la calculadora del ondulador lee las longitudes del modelo en metros a través de ella. La luz cruza una unidad en L / c (3,34 ns para 1 m); una carga elemental en reposo tiene un campo de e / (4&amp;pi;&amp;epsilon;&lt;sub&gt;0&lt;/sub&gt; L&amp;sup2;) a una unidad de distancia (1,44 nV/m para 1 m). El diálogo muestra ambos para la longitud escrita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sound&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Sonido&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Setup &amp;gt; Sound Effect &amp;gt; Music PLAY makes the radiation audible: a tone whose loudness and pitch follow the power the charge radiates now (Larmor&apos;s formula). A charge at rest or in steady motion is silent; a harder acceleration, or the same one at a higher speed, sounds louder and higher. PAUSE holds the tone, STOP ends it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Configuración &amp;gt; Efecto de sonido &amp;gt; Música REPRODUCIR hace audible la radiación: un tono cuyo volumen y altura siguen la potencia que la carga radia en ese momento (fórmula de Larmor). Una carga en reposo o en movimiento uniforme no suena; una aceleración más fuerte, o la misma a mayor velocidad, suena más fuerte y más aguda. PAUSA detiene el tono, DETENER lo termina.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>to the next control; on the plot a ring marks the charge</source>
        <translation>al siguiente control; en el gráfico un anillo marca la carga</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>on the plot, in mouse mode: move the charge while held (with Shift: finely); let go and it coasts to a stop</source>
        <translation>en el gráfico, en modo ratón: mueven la carga mientras se mantienen pulsadas (con Mayús: con precisión); al soltarlas, la carga frena hasta detenerse</translation>
    </message>
    <message>
        <source>+, -</source>
        <translation>+, -</translation>
    </message>
    <message>
        <source>zoom in, zoom out</source>
        <translation>acercar, alejar</translation>
    </message>
    <message>
        <source>Ctrl+arrow keys</source>
        <translation>Ctrl+flechas</translation>
    </message>
    <message>
        <source>pan the plot</source>
        <translation>desplazar el gráfico</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>the full frame</source>
        <translation>el marco completo</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>close a dialog or window</source>
        <translation>cerrar un diálogo o una ventana</translation>
    </message>
    <message>
        <source>Guide text</source>
        <translation>Texto de la guía</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The strength of the field&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;La intensidad del campo&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;View &amp;gt; Field Plot &amp;gt; Field Strength colours the plot under the lines. &lt;b&gt;Total Field |E|&lt;/b&gt;: the size of the whole field on a logarithmic scale, from dark violet (weak) to yellow (strong). &lt;b&gt;Radiation Field&lt;/b&gt;: the radiation part across the direction from where the charge was when it sent it: red where it points one way, blue the other, so that the crests and troughs of the wave stand out, falling off only as 1/R. The colour bar at the right gives the scale (a unit charge, lengths in model units). Where the field was sent before the oldest emission kept, the plot stays uncoloured.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ver &amp;gt; Gráfico del campo &amp;gt; Intensidad del campo colorea el gráfico bajo las líneas. &lt;b&gt;Campo total |E|&lt;/b&gt;: el tamaño del campo entero en una escala logarítmica, del violeta oscuro (débil) al amarillo (fuerte). &lt;b&gt;Campo de radiación&lt;/b&gt;: la parte radiada transversal a la dirección desde donde estaba la carga cuando la emitió: roja donde apunta en un sentido, azul en el otro, de modo que las crestas y los valles de la onda se destacan; decrece solo como 1/R. La barra de colores a la derecha da la escala (una carga unidad, longitudes en unidades del modelo). Donde el campo se emitió antes de la emisión más antigua guardada, el gráfico queda sin color.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Measuring the field&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Medir el campo&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;View &amp;gt; Field Monitor shows what an observer at a point receives. Press &lt;b&gt;Place Probe&lt;/b&gt; in it, then click on the plot: a numbered ring marks the probe, up to four, each in its own colour. Drag a probe to move it; right-click it to remove it. The monitor&apos;s chart scrolls with the animation: above, the radiation field&apos;s transverse component at each probe, whose crests and troughs are the pulses passing by; below, the strength of the whole field on a logarithmic scale.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ver &amp;gt; Monitor de campo muestra lo que recibe un observador en un punto. Pulse &lt;b&gt;Colocar sonda&lt;/b&gt; y haga clic en el gráfico: un anillo numerado marca la sonda, hasta cuatro, cada una con su color. Arrastre una sonda para moverla; un clic derecho la quita. El gráfico del monitor avanza con la animación: arriba, la componente transversal del campo de radiación en cada sonda, cuyas crestas y valles son los pulsos que pasan; abajo, la intensidad del campo completo en escala logarítmica.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each probe&apos;s row gives the distance R to where the charge was when it sent what arrives now (the retarded position), and the delay R / c, in ticks and in light crossings, then both fields, each also in SI units at the scale unit. The radiation part falls off as 1 / R, the rest of the field as 1 / R&amp;sup2;: far away the radiation is all that is left. A probe whose field was sent before the oldest wavefront the plot keeps says so.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La fila de cada sonda da la distancia R al lugar donde estaba la carga cuando emitió lo que llega ahora (la posición retardada) y el retardo R / c, en pasos y en tránsitos de la luz, y luego ambos campos, cada uno también en unidades SI según la unidad de escala. La parte de radiación decae como 1 / R, el resto del campo como 1 / R&amp;sup2;: lejos solo queda la radiación. Una sonda cuyo campo se emitió antes del frente de onda más antiguo que se guarda lo indica.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLineTrjDlg</name>
    <message>
        <source>Line Trajectory Setup</source>
        <translation>Configurar trayectoria rectilínea</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Velocidad partícula/ondas</translation>
    </message>
    <message>
        <source>Start Position x (model units)</source>
        <translation>Posición inicial x (unidades del modelo)</translation>
    </message>
    <message>
        <source>Stop Position x (model units)</source>
        <translation>Posición final x (unidades del modelo)</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Printer Set Up..</source>
        <translation>Configurar impresora...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export Image...</source>
        <translation>Exportar imagen...</translation>
    </message>
    <message>
        <source>Export Animation...</source>
        <translation>Exportar animación...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Trajectory</source>
        <translation>Trayectoria</translation>
    </message>
    <message>
        <source>by Mouse</source>
        <translation>con el ratón</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Recta</translation>
    </message>
    <message>
        <source>Dipole Oscillation</source>
        <translation>Oscilación dipolar</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Undulator</source>
        <translation>Ondulador</translation>
    </message>
    <message>
        <source>Racetrack</source>
        <translation>Pista de carreras</translation>
    </message>
    <message>
        <source>Bending Magnet</source>
        <translation>Imán de curvatura</translation>
    </message>
    <message>
        <source>Model Size</source>
        <translation>Tamaño del modelo</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Scale Unit</source>
        <translation>Unidad de escala</translation>
    </message>
    <message>
        <source>Plot Resolution</source>
        <translation>Resolución del trazado</translation>
    </message>
    <message>
        <source>Physical Model</source>
        <translation>Modelo físico</translation>
    </message>
    <message>
        <source>WaveSpeed</source>
        <translation>Velocidad de las ondas</translation>
    </message>
    <message>
        <source>Sound Effect</source>
        <translation>Efecto de sonido</translation>
    </message>
    <message>
        <source>Music PLAY</source>
        <translation>Música REPRODUCIR</translation>
    </message>
    <message>
        <source>Music PAUSE</source>
        <translation>Música PAUSA</translation>
    </message>
    <message>
        <source>Music STOP</source>
        <translation>Música DETENER</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Field Plot</source>
        <translation>Gráfico del campo</translation>
    </message>
    <message>
        <source>Plot Wavefront</source>
        <translation>Dibujar frentes de onda</translation>
    </message>
    <message>
        <source>Plot Electric Field Lines</source>
        <translation>Dibujar líneas de campo eléctrico</translation>
    </message>
    <message>
        <source>Plot Node Points</source>
        <translation>Dibujar puntos nodales</translation>
    </message>
    <message>
        <source>Show Zoomed View</source>
        <translation>Mostrar vista ampliada</translation>
    </message>
    <message>
        <source>Show Power Pattern</source>
        <translation>Mostrar diagrama de radiación</translation>
    </message>
    <message>
        <source>Field Monitor</source>
        <translation>Monitor de campo</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;jecutar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>Pa&amp;so</translation>
    </message>
    <message>
        <source>Run / Pause</source>
        <translation>Ejecutar / Pausa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Guía</translation>
    </message>
    <message>
        <source>&amp;Version Info...</source>
        <translation>Información de &amp;versión...</translation>
    </message>
    <message>
        <source>&amp;About Emitrax</source>
        <translation>&amp;Acerca de Emitrax</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Open Setup...</source>
        <translation>&amp;Abrir configuración...</translation>
    </message>
    <message>
        <source>&amp;Save Setup...</source>
        <translation>&amp;Guardar configuración...</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Esquema de colores</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Open &amp;Lecture...</source>
        <translation>Abrir &amp;clase...</translation>
    </message>
    <message>
        <source>&amp;Next Setup</source>
        <translation>Configuración &amp;siguiente</translation>
    </message>
    <message>
        <source>P&amp;revious Setup</source>
        <translation>Configuración &amp;anterior</translation>
    </message>
    <message>
        <source>Plot Velocity and Acceleration</source>
        <translation>Dibujar velocidad y aceleración</translation>
    </message>
    <message>
        <source>Plot Scale Bar</source>
        <translation>Dibujar barra de escala</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Music PLAY (no sound output found)</source>
        <translation>Música REPRODUCIR (no se encontró salida de sonido)</translation>
    </message>
    <message>
        <source>Music PAUSE (no sound output found)</source>
        <translation>Música PAUSA (no se encontró salida de sonido)</translation>
    </message>
    <message>
        <source>Field Strength</source>
        <translation>Intensidad del campo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Total Field |E| (Logarithmic)</source>
        <translation>Campo total |E| (logarítmico)</translation>
    </message>
    <message>
        <source>Radiation Field (Crests and Troughs)</source>
        <translation>Campo de radiación (crestas y valles)</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Run Simulation (Space)</source>
        <translation>Ejecutar la simulación (Espacio)</translation>
    </message>
    <message>
        <source>Pause Simulation (Space)</source>
        <translation>Pausar la simulación (Espacio)</translation>
    </message>
    <message>
        <source>Step one tick (Right arrow)</source>
        <translation>Avanzar un paso (Flecha derecha)</translation>
    </message>
    <message>
        <source>About Emitrax</source>
        <translation>Acerca de Emitrax</translation>
    </message>
    <message>
        <source>&lt;p&gt;A teaching simulator: the electric field lines of a moving point charge, drawn from its retarded field, and the radiation kinks that its acceleration sends out.&lt;/p&gt;&lt;p&gt;Distributed under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un simulador didáctico: las líneas de campo eléctrico de una carga puntual en movimiento, dibujadas a partir de su campo retardado, y los quiebres de radiación que emite su aceleración.&lt;/p&gt;&lt;p&gt;Distribuido bajo la Licencia Pública General de GNU, versión 3 o posterior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Emitrax setups (*%1);;All files (*)</source>
        <translation>Configuraciones de Emitrax (*%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print in light colours on white? The dark scheme covers the page with black toner.</source>
        <translation>¿Imprimir en colores claros sobre blanco? El esquema oscuro cubre la página de tóner negro.</translation>
    </message>
    <message>
        <source>Light (saves toner)</source>
        <translation>Claro (ahorra tóner)</translation>
    </message>
    <message>
        <source>Dark, as on screen</source>
        <translation>Oscuro, como en pantalla</translation>
    </message>
    <message>
        <source>setup</source>
        <comment>proposed name of a saved set-up file</comment>
        <translation>configuracion</translation>
    </message>
    <message>
        <source>Light, as on screen</source>
        <translation>Claro, como en pantalla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Open Lecture</source>
        <translation>Abrir clase</translation>
    </message>
    <message>
        <source>Set-ups of a lecture&apos;s folder, or a list of set-ups (*%1 *.txt);;All files (*)</source>
        <translation>Configuraciones de la carpeta de una clase, o una lista de configuraciones (*%1 *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Run Simulation</source>
        <translation>Iniciar la simulación</translation>
    </message>
    <message>
        <source>Pause Simulation</source>
        <translation>Pausar la simulación</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>Avanzar un paso</translation>
    </message>
</context>
<context>
    <name>TModelSizeDlg</name>
    <message>
        <source>Model Size</source>
        <translation>Tamaño del modelo</translation>
    </message>
    <message>
        <source>Number of Field Points
per Field Line</source>
        <translation>Número de puntos
por línea de campo</translation>
    </message>
    <message>
        <source>Number of Field Lines</source>
        <translation>Número de líneas de campo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Ticks between Node Points
(wavefronts)</source>
        <translation>Pasos entre puntos nodales
(frentes de onda)</translation>
    </message>
</context>
<context>
    <name>TMotionAnnouncer</name>
    <message>
        <source>to the right</source>
        <translation>hacia la derecha</translation>
    </message>
    <message>
        <source>up and to the right</source>
        <translation>hacia arriba a la derecha</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>up and to the left</source>
        <translation>hacia arriba a la izquierda</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>hacia la izquierda</translation>
    </message>
    <message>
        <source>down and to the left</source>
        <translation>hacia abajo a la izquierda</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>down and to the right</source>
        <translation>hacia abajo a la derecha</translation>
    </message>
    <message>
        <source>What the charge is doing</source>
        <translation>Lo que hace la carga</translation>
    </message>
    <message>
        <source>The charge is at rest; its field lines are straight.</source>
        <translation>La carga está en reposo; sus líneas de campo son rectas.</translation>
    </message>
    <message>
        <source>The charge moves steadily %1; its field moves with it and nothing is radiated.</source>
        <translation>La carga se mueve uniformemente %1; su campo se mueve con ella y no se radia nada.</translation>
    </message>
    <message>
        <source>The charge is accelerating %1; a pulse of radiation travels outwards.</source>
        <translation>La carga acelera %1; un pulso de radiación viaja hacia fuera.</translation>
    </message>
    <message>
        <source>The charge is slowing down, moving %1; a pulse of radiation travels outwards.</source>
        <translation>La carga frena, moviéndose %1; un pulso de radiación viaja hacia fuera.</translation>
    </message>
    <message>
        <source>The charge is turning; it radiates all the while.</source>
        <translation>La carga está girando; radia todo el tiempo.</translation>
    </message>
    <message>
        <source>What the charge is doing: %1</source>
        <translation>Lo que hace la carga: %1</translation>
    </message>
</context>
<context>
    <name>TPatternWindow</name>
    <message>
        <source>Radiation Power Pattern</source>
        <translation>Diagrama de potencia radiada</translation>
    </message>
    <message>
        <source>no acceleration: nothing radiated</source>
        <translation>sin aceleración: no hay radiación</translation>
    </message>
    <message>
        <source>peak at %1°</source>
        <translation>máximo en %1°</translation>
    </message>
    <message>
        <source>Radiated power by direction</source>
        <translation>Potencia radiada según la dirección</translation>
    </message>
    <message>
        <source>A polar plot of the power the charge radiates now in each direction; the caption gives the direction of the peak.</source>
        <translation>Un diagrama polar de la potencia que la carga radia en este momento en cada dirección; el rótulo indica la dirección del máximo.</translation>
    </message>
</context>
<context>
    <name>TPhysicalModelDlg</name>
    <message>
        <source>Physical Model</source>
        <translation>Modelo físico</translation>
    </message>
    <message>
        <source>Light Aberration</source>
        <translation>Aberración de la luz</translation>
    </message>
    <message>
        <source>Thomas Precession</source>
        <translation>Precesión de Thomas</translation>
    </message>
    <message>
        <source>Track Emission Point</source>
        <translation>Seguir el punto de emisión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>On curved paths the lines turn as the exact field does; off, only straight motion is exact.</source>
        <translation>En trayectorias curvas las líneas giran como el campo exacto; desactivada, solo el movimiento rectilíneo es exacto.</translation>
    </message>
    <message>
        <source>Each row of nodes leaves from the charge; off, every line starts at the origin.</source>
        <translation>Cada fila de nodos sale de la carga; desactivado, todas las líneas empiezan en el origen.</translation>
    </message>
    <message>
        <source>A moving charge sends its nodes bunched forward; its field lines crowd towards the plane across its motion.</source>
        <translation>Una carga en movimiento emite sus nodos agrupados hacia delante; sus líneas de campo se agrupan hacia el plano perpendicular a su movimiento.</translation>
    </message>
    <message>
        <source>from uniform motion</source>
        <translation>desde movimiento uniforme</translation>
    </message>
    <message>
        <source>already on the path</source>
        <translation>ya en la trayectoria</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>On a circle, racetrack or dipole, and in an undulator&apos;s periods, the charge can start as if it had always been on its path: no pulse from the start.</source>
        <translation>En un círculo, una pista de carreras, un dipolo o los períodos de un ondulador la carga puede empezar como si siempre hubiera estado en su trayectoria: sin pulso de arranque.</translation>
    </message>
</context>
<context>
    <name>TPlotResolutionDlg</name>
    <message>
        <source>Plot Resolution</source>
        <translation>Resolución del trazado</translation>
    </message>
    <message>
        <source>Plot Resolution (pixel)</source>
        <translation>Resolución del trazado (píxeles)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Need Integer</source>
        <translation>Se necesita un número entero</translation>
    </message>
</context>
<context>
    <name>TRaceTrackSetupDlg</name>
    <message>
        <source>Racetrack</source>
        <translation>Pista de carreras</translation>
    </message>
    <message>
        <source>Particle Velocity/wave velocity</source>
        <translation>Velocidad partícula/ondas</translation>
    </message>
    <message>
        <source>Bending Radius (model units)</source>
        <translation>Radio de curvatura (unidades del modelo)</translation>
    </message>
    <message>
        <source>Straight Section (model units)</source>
        <translation>Sección recta (unidades del modelo)</translation>
    </message>
</context>
<context>
    <name>TScaleUnitDlg</name>
    <message>
        <source>Scale Unit</source>
        <translation>Unidad de escala</translation>
    </message>
    <message>
        <source>Length of one model unit:</source>
        <translation>Longitud de una unidad del modelo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number; type a length such as 2.5 or 2,5.</source>
        <translation>«%1» no es un número; escriba una longitud como 2,5 o 2.5.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: one model unit must be from 1 fm to 1e+12 m.</source>
        <translation>%1 %2 está fuera de rango: una unidad del modelo debe medir de 1 fm a 1e+12 m.</translation>
    </message>
    <message>
        <source>Light crosses one unit in %1; an elementary charge one unit away has a field of %2.</source>
        <translation>La luz cruza una unidad en %1; una carga elemental a una unidad de distancia tiene un campo de %2.</translation>
    </message>
    <message>
        <source>Unit of the length</source>
        <translation>Unidad de la longitud</translation>
    </message>
</context>
<context>
    <name>TStatusReadouts</name>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Recta</translation>
    </message>
    <message>
        <source>Dipole</source>
        <translation>Dipolo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Racetrack</source>
        <translation>Pista de carreras</translation>
    </message>
    <message>
        <source>Undulator</source>
        <translation>Ondulador</translation>
    </message>
    <message>
        <source>Bending</source>
        <translation>Imán de curvatura</translation>
    </message>
    <message>
        <source>t %1 ticks = %2 light crossings</source>
        <translation>t %1 pasos = %2 tránsitos de la luz</translation>
    </message>
    <message>
        <source>%1, model %2 x %3</source>
        <translation>%1, modelo %2 x %3</translation>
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
        <translation>t %1 con 1 unidad = %2</translation>
    </message>
    <message>
        <source>Speed of the charge: beta and gamma</source>
        <translation>Velocidad de la carga: beta y gamma</translation>
    </message>
    <message>
        <source>Time since the reset</source>
        <translation>Tiempo desde el reinicio</translation>
    </message>
    <message>
        <source>Trajectory and model size</source>
        <translation>Trayectoria y tamaño del modelo</translation>
    </message>
    <message>
        <source>Magnification of the plot</source>
        <translation>Aumento del gráfico</translation>
    </message>
</context>
<context>
    <name>TTrajectorySetupDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1: the speed must lie between 0 and %2 of the wave speed (got %3).</source>
        <translation>%1: la velocidad debe estar entre 0 y %2 de la velocidad de las ondas (se indicó %3).</translation>
    </message>
    <message>
        <source>The speed stays %1.</source>
        <translation>La velocidad sigue siendo %1.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number.
Type a decimal number such as 0.5 or 0,5. Nothing has been changed.</source>
        <translation>%1: &apos;%2&apos; no es un número.
Introduzca un número decimal como 0.5 o 0,5. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>TUndulatorSetupDlg</name>
    <message>
        <source>out of range</source>
        <translation>fuera de rango</translation>
    </message>
    <message>
        <source>Undulator Parameter</source>
        <translation>Parámetros del ondulador</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Electrón</translation>
    </message>
    <message>
        <source>Electron Velocity/Light velocity</source>
        <translation>Velocidad electrón/luz</translation>
    </message>
    <message>
        <source>Undulator</source>
        <translation>Ondulador</translation>
    </message>
    <message>
        <source>K-Parameter</source>
        <translation>Parámetro K</translation>
    </message>
    <message>
        <source>Peak Magnetic Field Strength : Bu (kG)</source>
        <translation>Campo magnético máximo : Bu (kG)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid floating point value.</source>
        <translation>%1: «%2» no es un número decimal válido.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is too large.</source>
        <translation>%1: «%2» es demasiado grande.</translation>
    </message>
    <message>
        <source>Electron velocity β</source>
        <translation>Velocidad del electrón β</translation>
    </message>
    <message>
        <source>Undulator period λu (cm)</source>
        <translation>Período del ondulador λu (cm)</translation>
    </message>
    <message>
        <source>K parameter</source>
        <translation>Parámetro K</translation>
    </message>
    <message>
        <source>Number of periods N</source>
        <translation>Número de períodos N</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value.</source>
        <translation>%1: «%2» no es un número entero válido.</translation>
    </message>
    <message>
        <source>Peak magnetic field Bu (kG)</source>
        <translation>Campo magnético máximo Bu (kG)</translation>
    </message>
    <message>
        <source>The speed stays %1.</source>
        <translation>La velocidad sigue siendo %1.</translation>
    </message>
    <message>
        <source>The energy must be at most %1 MeV; it stays %2.</source>
        <translation>La energía debe ser como máximo %1 MeV; sigue siendo %2.</translation>
    </message>
    <message>
        <source>observer</source>
        <translation>observador</translation>
    </message>
    <message>
        <source>Electron Kinetic Energy : E (MeV)</source>
        <translation>Energía cinética del electrón : E (MeV)</translation>
    </message>
    <message>
        <source>Lorentz Factor</source>
        <translation>Factor de Lorentz</translation>
    </message>
    <message>
        <source>Undulator Period (cm)</source>
        <translation>Período del ondulador (cm)</translation>
    </message>
    <message>
        <source>Radiation Wavelength (µm)</source>
        <translation>Long. de onda radiada (µm)</translation>
    </message>
    <message>
        <source>Number of Periods : N</source>
        <translation>Número de períodos : N</translation>
    </message>
    <message>
        <source>Maximum Orbit Angle (rad)</source>
        <translation>Ángulo máximo de la órbita (rad)</translation>
    </message>
    <message>
        <source>Wiggle Height, crest to trough (m)</source>
        <translation>Altura cresta-valle (m)</translation>
    </message>
    <message>
        <source>Electron kinetic energy E (MeV)</source>
        <translation>Energía cinética del electrón E (MeV)</translation>
    </message>
</context>
<context>
    <name>TVersionDlg</name>
    <message>
        <source>Version Info.</source>
        <translation>Información de versión</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Electric field lines of a moving charge</source>
        <translation>Líneas de campo eléctrico de una carga móvil</translation>
    </message>
    <message>
        <source>and the radiation of its acceleration</source>
        <translation>y la radiación de su aceleración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TWaveSpeedWindow</name>
    <message>
        <source>Wave Speed</source>
        <translation>Velocidad de las ondas</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Wave speed</source>
        <translation>Velocidad de las ondas</translation>
    </message>
    <message>
        <source>The pace of the animation, from slow at the left to fast at the right</source>
        <translation>El ritmo de la animación, lento a la izquierda, rápido a la derecha</translation>
    </message>
</context>
<context>
    <name>TZoomView</name>
    <message>
        <source>Zooming View</source>
        <translation>Vista ampliada</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Magnified field around the charge</source>
        <translation>Campo ampliado alrededor de la carga</translation>
    </message>
    <message>
        <source>The field lines near the charge, magnified, following it as it moves.</source>
        <translation>Las líneas de campo cerca de la carga, ampliadas, siguiendo a la carga en su movimiento.</translation>
    </message>
</context>
<context>
    <name>TZoomViewSetupDlg</name>
    <message>
        <source>Zoom View Setup Dialog</source>
        <translation>Configurar la vista ampliada</translation>
    </message>
    <message>
        <source>Tracking Mode</source>
        <translation>Modo de seguimiento</translation>
    </message>
    <message>
        <source>on Particle Motion</source>
        <translation>sobre la partícula</translation>
    </message>
    <message>
        <source>on Initial Velocity</source>
        <translation>sobre la velocidad inicial</translation>
    </message>
    <message>
        <source>Tracking OFF</source>
        <translation>Seguimiento DESACTIVADO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Share link</source>
        <translation>Compartir enlace</translation>
    </message>
    <message>
        <source>The link to this set-up is in the address bar.</source>
        <translation>El enlace a esta configuración está en la barra de direcciones.</translation>
    </message>
    <message>
        <source>The link to this set-up is in the address bar and on the clipboard.</source>
        <translation>El enlace a esta configuración está en la barra de direcciones y en el portapapeles.</translation>
    </message>
    <message>
        <source>The link&apos;s set-up is damaged: it cannot be read.</source>
        <translation>La configuración del enlace está dañada: no se puede leer.</translation>
    </message>
    <message>
        <source>%1: larger than %2 KiB, which no set-up file is</source>
        <translation>%1: más de %2 KiB, lo que ningún archivo de configuración ocupa</translation>
    </message>
    <message>
        <source>Undulator Period (model units)</source>
        <translation>Período del ondulador (unidades del modelo)</translation>
    </message>
    <message>
        <source>Wiggle Height, crest to trough (model units)</source>
        <translation>Altura cresta-valle (unidades del modelo)</translation>
    </message>
</context>
</TS>

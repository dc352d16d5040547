<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Accessibility</name>
    <message>
        <source>t = %1 s</source>
        <translation>t = %1 s</translation>
    </message>
    <message>
        <source>Bod: x = %1, y = %2, z = %3.</source>
        <translation>Point: x = %1, y = %2, z = %3.</translation>
    </message>
    <message>
        <source>Bod v tomto okamžiku nemá hodnoty.</source>
        <translation>The point has no values at this moment.</translation>
    </message>
    <message>
        <source>Nic dalšího není zapnuto.</source>
        <translation>Nothing else is on.</translation>
    </message>
    <message>
        <source>Zapnuto: %1.</source>
        <translation>On: %1.</translation>
    </message>
    <message>
        <source>Svislá osa: %1, vodorovná osa: %2. Kurzor v čase %3 ukazuje %2 = %4, %1 = %5.</source>
        <translation>Vertical axis: %1, horizontal axis: %2. The cursor at time %3 shows %2 = %4, %1 = %5.</translation>
    </message>
    <message>
        <source>Klávesy: Alt se šipkami otáčí, Shift se šipkami posouvá, plus a minus zvětšují a zmenšují, Enter rozšíří nebo zúží pohled.</source>
        <translation>Keys: Alt with the arrows rotates, Shift with the arrows pans, plus and minus zoom in and out, Enter widens or narrows the view.</translation>
    </message>
    <message>
        <source>Rovnice zadaná výrazem</source>
        <translation>Equation given as an expression</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>u volby --video chybí název souboru</source>
        <translation>the option --video lacks a file name</translation>
    </message>
    <message>
        <source>--what je view, graphs nebo window, ne „%1“</source>
        <translation>--what is view, graphs or window, not “%1”</translation>
    </message>
    <message>
        <source>--size je ŠÍŘKAxVÝŠKA v pixelech, 16 až 8192, ne „%1“</source>
        <translation>--size is WIDTHxHEIGHT in pixels, 16 to 8192, not “%1”</translation>
    </message>
    <message>
        <source>--speed je kladné číslo do 100 (1 je skutečná rychlost), ne „%1“</source>
        <translation>--speed is a positive number up to 100 (1 is real time), not “%1”</translation>
    </message>
    <message>
        <source>neznámá volba „%1“; návod vypíše pohybovnik --help</source>
        <translation>unknown option “%1”; pohybovnik --help prints the usage</translation>
    </message>
    <message>
        <source>u volby %1 chybí hodnota; návod vypíše pohybovnik --help</source>
        <translation>the option %1 lacks a value; pohybovnik --help prints the usage</translation>
    </message>
    <message>
        <source>volba --%1 je zadána víckrát</source>
        <translation>the option --%1 is given more than once</translation>
    </message>
    <message>
        <source>použití: pohybovnik --csv VÝSTUP.csv [ROVNICE.pohyb]</source>
        <translation>usage: pohybovnik --csv OUTPUT.csv [EQUATIONS.pohyb]</translation>
    </message>
    <message>
        <source>použití: pohybovnik --picture VÝSTUP [ROVNICE.pohyb]</source>
        <translation>usage: pohybovnik --picture OUTPUT [EQUATIONS.pohyb]</translation>
    </message>
    <message>
        <source>použití: pohybovnik --video VÝSTUP [ROVNICE.pohyb]</source>
        <translation>usage: pohybovnik --video OUTPUT [EQUATIONS.pohyb]</translation>
    </message>
    <message>
        <source>návod vypíše pohybovnik --help</source>
        <translation>pohybovnik --help prints the usage</translation>
    </message>
    <message>
        <source>zadejte nejvýš jeden soubor rovnic, ne %1; %2</source>
        <translation>give at most one equations file, not %1; %2</translation>
    </message>
    <message>
        <source>název souboru rovnic je prázdný</source>
        <translation>the name of the equations file is empty</translation>
    </message>
    <message>
        <source>volby --csv, --picture a --video nelze zadat spolu</source>
        <translation>the options --csv, --picture and --video cannot be given together</translation>
    </message>
    <message>
        <source>volba --speed patří k --video</source>
        <translation>the option --speed belongs to --video</translation>
    </message>
    <message>
        <source>volba --time patří k --picture</source>
        <translation>the option --time belongs to --picture</translation>
    </message>
    <message>
        <source>volby --what a --size patří k --picture a --video</source>
        <translation>the options --what and --size belong to --picture and --video</translation>
    </message>
    <message>
        <source>použití: pohybovnik --csv VÝSTUP.csv [ROVNICE.pohyb], VÝSTUP „-“ je standardní výstup</source>
        <translation>usage: pohybovnik --csv OUTPUT.csv [EQUATIONS.pohyb], OUTPUT “-” is the standard output</translation>
    </message>
    <message>
        <source>u volby --picture chybí název souboru</source>
        <translation>the option --picture lacks a file name</translation>
    </message>
    <message>
        <source>--what „%1“ neznám; zvolte view, graph1, graph2, graphs nebo window</source>
        <translation>--what “%1” is unknown; choose view, graph1, graph2, graphs or window</translation>
    </message>
    <message>
        <source>--size „%1“ není velikost ŠxV v pixelech od 1x1 do 8000x8000</source>
        <translation>--size “%1” is not a size WxH in pixels from 1x1 to 8000x8000</translation>
    </message>
    <message>
        <source>--time „%1“ není čas v sekundách</source>
        <translation>--time “%1” is not a time in seconds</translation>
    </message>
    <message>
        <source>Výstup „%1“ je týž soubor jako soubor rovnic „%2“; zápisem by se rovnice ztratily.</source>
        <translation>The output “%1” is the same file as the equations file “%2”; writing it would lose the equations.</translation>
    </message>
    <message>
        <source>volby pro okno nejsou; návod vypíše pohybovnik --help</source>
        <translation>the window has no options; pohybovnik --help prints the usage</translation>
    </message>
    <message>
        <source>nenalezen displej (není nastaveno DISPLAY ani WAYLAND_DISPLAY). Bez okna lze data zapsat příkazem pohybovnik --csv VÝSTUP.csv.</source>
        <translation>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set). Without the window the data can be written with pohybovnik --csv OUTPUT.csv.</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze uložit: přípona musí být .png, .svg nebo .pdf.</source>
        <translation>The picture “%1” cannot be saved: the suffix must be .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>Čas --time %1 s leží mimo pohyb, který trvá od %2 do %3 s.</source>
        <translation>The time --time %1 s lies outside the motion, which lasts from %2 to %3 s.</translation>
    </message>
    <message>
        <source>%1(t) = %2 nemá v úseku od %3 s do %4 s žádnou hodnotu.</source>
        <translation>%1(t) = %2 has no value in the span from %3 s to %4 s.</translation>
    </message>
    <message>
        <source>použití: pohybovnik [--] [ROVNICE.pohyb]
         pohybovnik --csv VÝSTUP.csv [--] [ROVNICE.pohyb]
         pohybovnik --picture VÝSTUP.png|VÝSTUP.svg|VÝSTUP.pdf [--what ČÁST]
                    [--size ŠxV] [--time T] [--] [ROVNICE.pohyb]
         pohybovnik --video VÝSTUP.mp4|VÝSTUP.gif [--what view|graphs|window]
                    [--size ŠxV] [--speed S] [--] [ROVNICE.pohyb]
         pohybovnik --help | -h | --version

Bez voleb otevře okno, se souborem ROVNICE.pohyb s jeho rovnicemi.
  --csv VÝSTUP.csv   zapíše 401 vzorků pohybu jako tabulku CSV, bez okna;
                     VÝSTUP - je standardní výstup
  --picture VÝSTUP   uloží obrázek bez okna, formát podle přípony:
                     .png, .svg nebo .pdf
  --what ČÁST        co obrázek ukazuje: view (prostorový pohled, výchozí),
                     graph1, graph2, graphs (oba grafy), window (celé okno)
  --size ŠxV         šířka a výška v pixelech: obrázku každá 1 až 8000,
                     videa 16 až 8192 (MP4 má sudé strany, lichá se zvětší
                     o pixel); bez ní velikost jako v okně
  --time T           čas v sekundách, k němuž se obrázek kreslí (výchozí
                     začátek pohybu)
  --video VÝSTUP     uloží celý pohyb jako video bez okna, formát podle
                     přípony: .mp4 (H.264) nebo .gif; --what je view,
                     graphs (pohled a oba grafy) nebo window
  --speed S          rychlost videa, 1 je skutečný čas (výchozí), nejvýš 100
  --help, -h         vypíše tento návod
  --version          vypíše název a verzi programu
  --                 za ním jsou jen názvy souborů
</source>
        <translation>usage: pohybovnik [--] [EQUATIONS.pohyb]
       pohybovnik --csv OUTPUT.csv [--] [EQUATIONS.pohyb]
       pohybovnik --picture OUTPUT.png|OUTPUT.svg|OUTPUT.pdf [--what PART]
                  [--size WxH] [--time T] [--] [EQUATIONS.pohyb]
       pohybovnik --video OUTPUT.mp4|OUTPUT.gif [--what view|graphs|window]
                  [--size WxH] [--speed S] [--] [EQUATIONS.pohyb]
       pohybovnik --help | -h | --version

Without options it opens the window, with the file EQUATIONS.pohyb its equations.
  --csv OUTPUT.csv   writes 401 samples of the motion as a CSV table, without
                     the window; OUTPUT - is the standard output
  --picture OUTPUT   saves a picture without the window, the format by the
                     suffix: .png, .svg or .pdf
  --what PART        what the picture shows: view (the 3D view, the default),
                     graph1, graph2, graphs (both plots), window (the whole window)
  --size WxH         width and height in pixels: of a picture each 1 to 8000,
                     of a video 16 to 8192 (an MP4 has even sides, an odd one
                     grows by a pixel); without it the size as in the window
  --time T           the time in seconds the picture is drawn at (default: the
                     start of the motion)
  --video OUTPUT     saves the whole motion as a video without the window, the
                     format by the suffix: .mp4 (H.264) or .gif; --what is view,
                     graphs (the view and both plots) or window
  --speed S          speed of the video, 1 is real time (default), at most 100
  --help, -h         prints this usage
  --version          prints the program&apos;s name and version
  --                 only file names follow it
</translation>
    </message>
    <message>
        <source>Standardní výstup nelze zapsat: %1.</source>
        <translation>The standard output cannot be written: %1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Otevřít rovnice…</source>
        <translation>&amp;Open Equations…</translation>
    </message>
    <message>
        <source>Uložit rovnice…</source>
        <translation>&amp;Save Equations…</translation>
    </message>
    <message>
        <source>Uložit rovnice jako…</source>
        <translation>Save Equations &amp;As…</translation>
    </message>
    <message>
        <source>Rovnice z minulého spuštění</source>
        <translation>Equations of the &amp;Last Run</translation>
    </message>
    <message>
        <source>Exportovat data (CSV)…</source>
        <translation>&amp;Export Data (CSV)…</translation>
    </message>
    <message>
        <source>Uložit obrázek pohledu…</source>
        <translation>Save Picture of the &amp;View…</translation>
    </message>
    <message>
        <source>Uložit obrázek okna…</source>
        <translation>Save Picture of the &amp;Window…</translation>
    </message>
    <message>
        <source>Kopírovat obrázek okna</source>
        <translation>&amp;Copy Picture of the Window</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Výchozí pohled</source>
        <translation>&amp;Default View</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Místní nabídka</source>
        <translation>Context Menu</translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation>Save &amp;Picture…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Pr&amp;int…</translation>
    </message>
    <message>
        <source>Exportovat animaci…</source>
        <translation>Export A&amp;nimation…</translation>
    </message>
    <message>
        <source>Vlastní rovnice…</source>
        <translation>&amp;Custom Equations…</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Pohybovnik %1&lt;/h3&gt;&lt;p&gt;Kinematika bodu v prostoru: poloha, rychlost a zrychlení, jeho tečná a normálová složka.&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later (GNU General Public License verze 3 nebo pozdější).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pohybovnik %1&lt;/h3&gt;&lt;p&gt;Kinematics of a point in space: position, velocity and acceleration, its tangential and normal component.&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later (GNU General Public License version 3 or later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Otevřít rovnice</source>
        <translation>Open Equations</translation>
    </message>
    <message>
        <source>Rovnice (*.pohyb)</source>
        <translation>Equations (*.pohyb)</translation>
    </message>
    <message>
        <source>Uložit rovnice</source>
        <translation>Save Equations</translation>
    </message>
    <message>
        <source>Exportovat data</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Exportovat animaci</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.gif)</source>
        <translation>Video (*.mp4 *.gif)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Příklady</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>Uložit obrázek grafu…</source>
        <translation>Save Picture of the &amp;Plot…</translation>
    </message>
    <message>
        <source>Kopírovat obrázek</source>
        <translation>Cop&amp;y Picture</translation>
    </message>
    <message>
        <source>(žádné)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Mezerník</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Rovnice z minulého spuštění nejsou k dispozici.</source>
        <translation>The equations of the last run are not available.</translation>
    </message>
    <message>
        <source>rovnice.pohyb</source>
        <translation>equations.pohyb</translation>
    </message>
    <message>
        <source>pohyb.csv</source>
        <translation>motion.csv</translation>
    </message>
    <message>
        <source>pohyb.gif</source>
        <translation>motion.gif</translation>
    </message>
    <message>
        <source>pohyb.mp4</source>
        <translation>motion.mp4</translation>
    </message>
    <message>
        <source>Zpět: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>Znovu: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>Celý pohyb v pohledu</source>
        <translation>&amp;Whole Motion in View</translation>
    </message>
    <message>
        <source>Pokračuj</source>
        <translation>&amp;Resume</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Rovnoměrný přímočarý pohyb</source>
        <translation>&amp;Uniform straight-line motion</translation>
    </message>
    <message>
        <source>Rovnoměrně zrychlený přímočarý pohyb</source>
        <translation>Uniformly &amp;accelerated straight-line motion</translation>
    </message>
    <message>
        <source>Rovnoměrně zpomalený přímočarý pohyb</source>
        <translation>Uniformly &amp;decelerated straight-line motion</translation>
    </message>
    <message>
        <source>Šikmý vrh</source>
        <translation>&amp;Oblique projectile</translation>
    </message>
    <message>
        <source>Rovnoměrný pohyb po kružnici</source>
        <translation>Uniform &amp;circular motion</translation>
    </message>
    <message>
        <source>Rovnoměrně zrychlený pohyb po kružnici</source>
        <translation>Uniformly accelerated circular &amp;motion</translation>
    </message>
    <message>
        <source>Pohyb po šroubovici</source>
        <translation>Motion along a heli&amp;x</translation>
    </message>
    <message>
        <source>Pohyb po kuželové šroubovici</source>
        <translation>Motion along a co&amp;nical helix</translation>
    </message>
    <message>
        <source>Tlumená spirála</source>
        <translation>Damped &amp;spiral</translation>
    </message>
    <message>
        <source>Harmonické kmitání</source>
        <translation>Simple harmonic osci&amp;llation</translation>
    </message>
    <message>
        <source>Tlumené kmitání</source>
        <translation>Damped oscilla&amp;tion</translation>
    </message>
    <message>
        <source>Lissajousův obrazec</source>
        <translation>Lissajous &amp;figure</translation>
    </message>
    <message>
        <source>Šikmý vrh z výšky</source>
        <translation>Oblique throw from a &amp;height</translation>
    </message>
    <message>
        <source>Pohyb po kružnici s posuvem</source>
        <translation>Circular motion with d&amp;rift</translation>
    </message>
    <message>
        <source>Cykloida</source>
        <translation>C&amp;ycloid</translation>
    </message>
    <message>
        <source>Epicykl</source>
        <translation>&amp;Epicycle</translation>
    </message>
</context>
<context>
    <name>Expression</name>
    <message>
        <source>Výraz je prázdný</source>
        <translation>The expression is empty</translation>
    </message>
    <message>
        <source>Výraz je delší než % znaků</source>
        <translation>The expression is longer than % characters</translation>
    </message>
    <message>
        <source>Závorky jsou vnořené hlouběji než do % úrovní</source>
        <translation>Parentheses are nested deeper than % levels</translation>
    </message>
    <message>
        <source>Neznámý znak „%“</source>
        <translation>Unknown character “%”</translation>
    </message>
    <message>
        <source>Neznámý název „%“, proměnná je t</source>
        <translation>Unknown name “%”, the variable is t</translation>
    </message>
    <message>
        <source>Neznámá funkce „%“</source>
        <translation>Unknown function “%”</translation>
    </message>
    <message>
        <source>Za funkcí „%“ chybí argument v závorkách</source>
        <translation>The function “%” lacks an argument in parentheses</translation>
    </message>
    <message>
        <source>Očekávám číslo nebo t</source>
        <translation>A number or t expected</translation>
    </message>
    <message>
        <source>Očekávám operátor</source>
        <translation>An operator expected</translation>
    </message>
    <message>
        <source>Chybí pravá závorka</source>
        <translation>A right parenthesis is missing</translation>
    </message>
    <message>
        <source>Přebývá pravá závorka</source>
        <translation>An extra right parenthesis</translation>
    </message>
    <message>
        <source>Chybné číslo „%“</source>
        <translation>Bad number “%”</translation>
    </message>
    <message>
        <source>Číslo „%“ je příliš velké</source>
        <translation>The number “%” is too large</translation>
    </message>
    <message>
        <source>Nejednoznačný zápis „%“: e je konstanta, mocninu deseti pište 10^</source>
        <translation>Ambiguous “%”: e is the constant, write a power of ten as 10^</translation>
    </message>
    <message>
        <source>Nejednoznačný zápis „%“, doplňte * nebo závorky</source>
        <translation>Ambiguous “%”, add * or parentheses</translation>
    </message>
    <message>
        <source> (znak %)</source>
        <translation> (character %)</translation>
    </message>
    <message>
        <source>Výraz „%“ nemá hodnotu</source>
        <translation>“%” has no value</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>soubor neexistuje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>přístup odepřen</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>operace není dovolena</source>
        <translation>the operation is not permitted</translation>
    </message>
    <message>
        <source>symbolické odkazy tvoří smyčku</source>
        <translation>symbolic links form a loop</translation>
    </message>
    <message>
        <source>jde o složku</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>část cesty není složka</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>název je příliš dlouhý</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>na disku není dost místa</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>je vyčerpána disková kvóta</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>soubor by byl větší, než systém dovoluje</source>
        <translation>the file would be larger than the system allows</translation>
    </message>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>chyba vstupu a výstupu na zařízení</source>
        <translation>input/output error on the device</translation>
    </message>
    <message>
        <source>druhá strana roury už nečte</source>
        <translation>the other end of the pipe no longer reads</translation>
    </message>
    <message>
        <source>zařízení nebo protějšek není k dispozici</source>
        <translation>the device or its counterpart is not available</translation>
    </message>
    <message>
        <source>zařízení neexistuje</source>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <source>výstup není otevřen</source>
        <translation>the output is not open</translation>
    </message>
    <message>
        <source>program má otevřeno příliš mnoho souborů</source>
        <translation>the program has too many files open</translation>
    </message>
    <message>
        <source>systém má otevřeno příliš mnoho souborů</source>
        <translation>the system has too many files open</translation>
    </message>
    <message>
        <source>nedostatek paměti</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>soubor nebo zařízení se právě používá</source>
        <translation>the file or device is in use</translation>
    </message>
    <message>
        <source>soubor se právě používá</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>soubor už existuje</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>soubor nelze přesunout na jiný disk</source>
        <translation>the file cannot be moved to another disk</translation>
    </message>
    <message>
        <source>tento soubor takovou operaci nedovoluje</source>
        <translation>this file does not allow that operation</translation>
    </message>
    <message>
        <source>zařízení teď data nepřijme</source>
        <translation>the device cannot take data now</translation>
    </message>
    <message>
        <source>soubor na síťovém disku už neplatí</source>
        <translation>the file on the network disk is no longer valid</translation>
    </message>
    <message>
        <source>soubor je příliš velký</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>jde o pojmenovanou rouru (FIFO)</source>
        <translation>it is a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>jde o zařízení</source>
        <translation>it is a device</translation>
    </message>
    <message>
        <source>jde o soket</source>
        <translation>it is a socket</translation>
    </message>
    <message>
        <source>nejde o obyčejný soubor</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>jde o soket, do něhož nelze zapisovat jako do souboru</source>
        <translation>it is a socket, which cannot be written as a file</translation>
    </message>
    <message>
        <source>z pojmenované roury (FIFO) nikdo nečte</source>
        <translation>nobody reads from the named pipe (FIFO)</translation>
    </message>
    <message>
        <source>soubor se během ukládání změnil</source>
        <translation>the file changed while it was being saved</translation>
    </message>
    <message>
        <source>chyba systému číslo %1</source>
        <translation>system error number %1</translation>
    </message>
    <message>
        <source>chybí název souboru</source>
        <translation>the file name is missing</translation>
    </message>
    <message>
        <source>na jeho místě je složka</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>složka „%1“ neexistuje</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>je větší než 64 kB</source>
        <translation>is larger than 64 kB</translation>
    </message>
    <message>
        <source>nejde o soubor nastavení</source>
        <translation>is not a settings file</translation>
    </message>
    <message>
        <source>Soubor nastavení „%1“ %2, proto se nečte; byl odložen jako „%3“.</source>
        <translation>The settings file “%1” %2, so it is not read; it was set aside as “%3”.</translation>
    </message>
    <message>
        <source>Soubor nastavení „%1“ %2, proto se nečte; nelze ho ani odložit: %3.</source>
        <translation>The settings file “%1” %2, so it is not read; it cannot be set aside either: %3.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze uložit: %2.</source>
        <translation>The file “%1” cannot be saved: %2.</translation>
    </message>
    <message>
        <source>polynom</source>
        <translation>polynomial</translation>
    </message>
    <message>
        <source>sinus</source>
        <translation>sine</translation>
    </message>
    <message>
        <source>kosinus</source>
        <translation>cosine</translation>
    </message>
    <message>
        <source>exponenciála</source>
        <translation>exponential</translation>
    </message>
    <message>
        <source>Soubor „%1“ není platný soubor rovnic: %2.</source>
        <translation>The file “%1” is not a valid equations file: %2.</translation>
    </message>
    <message>
        <source>koeficient c%1 souřadnice %2</source>
        <translation>coefficient c%1 of coordinate %2</translation>
    </message>
    <message>
        <source> není číslo</source>
        <translation> is not a number</translation>
    </message>
    <message>
        <source> je mimo rozsah −100 až 100</source>
        <translation> is outside the range −100 to 100</translation>
    </message>
    <message>
        <source>neukončený objekt</source>
        <translation>unterminated object</translation>
    </message>
    <message>
        <source>chybí dvojtečka za názvem pole</source>
        <translation>a colon is missing after a field name</translation>
    </message>
    <message>
        <source>neukončený seznam</source>
        <translation>unterminated list</translation>
    </message>
    <message>
        <source>chybí čárka mezi hodnotami</source>
        <translation>a comma is missing between values</translation>
    </message>
    <message>
        <source>neplatná hodnota</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>soubor končí uprostřed čísla</source>
        <translation>the file ends in the middle of a number</translation>
    </message>
    <message>
        <source>neplatné číslo nebo číslo mimo rozsah</source>
        <translation>invalid number or number out of range</translation>
    </message>
    <message>
        <source>neplatná sekvence se zpětným lomítkem</source>
        <translation>invalid backslash sequence</translation>
    </message>
    <message>
        <source>neplatný znak UTF-8</source>
        <translation>invalid UTF-8 character</translation>
    </message>
    <message>
        <source>neukončený text v uvozovkách</source>
        <translation>unterminated quoted text</translation>
    </message>
    <message>
        <source>za čárkou chybí hodnota</source>
        <translation>a value is missing after a comma</translation>
    </message>
    <message>
        <source>příliš hluboké vnoření</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>dokument je příliš velký</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>text za koncem dokumentu</source>
        <translation>text after the end of the document</translation>
    </message>
    <message>
        <source>neznámá chyba</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>nejde o platný JSON (%1 na řádku %2, ve sloupci %3)</source>
        <translation>not valid JSON (%1 on line %2, in column %3)</translation>
    </message>
    <message>
        <source>chybí pole „%1“%2</source>
        <translation>the field “%1” is missing%2</translation>
    </message>
    <message>
        <source>nadbytečné pole „%1“%2</source>
        <translation>superfluous field “%1”%2</translation>
    </message>
    <message>
        <source>pole „expression“ souřadnice %1 není text</source>
        <translation>the field “expression” of coordinate %1 is not text</translation>
    </message>
    <message>
        <source>rovnice souřadnice %1: %2</source>
        <translation>equation of coordinate %1: %2</translation>
    </message>
    <message>
        <source>pole „%1“ není objekt</source>
        <translation>the field “%1” is not an object</translation>
    </message>
    <message>
        <source> u souřadnice %1</source>
        <translation> of coordinate %1</translation>
    </message>
    <message>
        <source>pole „coefficients“ souřadnice %1 není seznam</source>
        <translation>the field “coefficients” of coordinate %1 is not a list</translation>
    </message>
    <message>
        <source>počet koeficientů souřadnice %1 je %2, má být %3</source>
        <translation>coordinate %1 has %2 coefficients instead of %3</translation>
    </message>
    <message>
        <source>koeficient c%1 souřadnice %2 není číslo</source>
        <translation>coefficient c%1 of coordinate %2 is not a number</translation>
    </message>
    <message>
        <source>pole „factors“ souřadnice %1 není seznam</source>
        <translation>the field “factors” of coordinate %1 is not a list</translation>
    </message>
    <message>
        <source>počet přepínačů činitelů souřadnice %1 je %2, má být %3</source>
        <translation>coordinate %1 has %2 factor switches instead of %3</translation>
    </message>
    <message>
        <source>přepínač činitele %1 souřadnice %2 není true ani false</source>
        <translation>the switch of the %1 factor of coordinate %2 is neither true nor false</translation>
    </message>
    <message>
        <source>časový úsek „span“ musí splňovat −1000 ≤ t₀ &lt; t₁ ≤ 1000</source>
        <translation>the time span “span” must satisfy −1000 ≤ t₀ &lt; t₁ ≤ 1000</translation>
    </message>
    <message>
        <source>pole „span“ není seznam dvou čísel</source>
        <translation>the field “span” is not a list of two numbers</translation>
    </message>
    <message>
        <source>obsah není objekt JSON</source>
        <translation>the content is not a JSON object</translation>
    </message>
    <message>
        <source>chybí pole „format“</source>
        <translation>the field “format” is missing</translation>
    </message>
    <message>
        <source>jde o jiný formát než „%1“</source>
        <translation>the format is not “%1”</translation>
    </message>
    <message>
        <source>chybí pole „version“</source>
        <translation>the field “version” is missing</translation>
    </message>
    <message>
        <source>pole „version“ není číslo</source>
        <translation>the field “version” is not a number</translation>
    </message>
    <message>
        <source>jiná verze formátu (%1)</source>
        <translation>another version of the format (%1)</translation>
    </message>
    <message>
        <source>soubor je větší než 64 kB</source>
        <translation>the file is larger than 64 kB</translation>
    </message>
    <message>
        <source>soubor je prázdný</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>pole „%1“ je uvedeno dvakrát</source>
        <translation>the field “%1” is given twice</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze %2: %3.</source>
        <translation>The file “%1” cannot be %2: %3.</translation>
    </message>
    <message>
        <source>přečíst</source>
        <translation>read</translation>
    </message>
    <message>
        <source>otevřít</source>
        <translation>opened</translation>
    </message>
    <message>
        <source>časový úsek „span“ je příliš krátký na 401 různých okamžiků</source>
        <translation>the time span “span” is too short for 401 distinct instants</translation>
    </message>
    <message>
        <source>Soubor nastavení „%1“ %2, proto se nečte.</source>
        <translation>The settings file “%1” %2, so it is not read.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Pohybovnik</source>
        <translation>Pohybovnik</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>a_t</source>
        <translation>a_t</translation>
    </message>
    <message>
        <source>tau</source>
        <translation>tau</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>ni</source>
        <translation>ni</translation>
    </message>
    <message>
        <source>a_n</source>
        <translation>a_n</translation>
    </message>
    <message>
        <source>Oskulační kružnice</source>
        <translation>Osculating circle</translation>
    </message>
    <message>
        <source>Trajektorie</source>
        <translation>Trajectory</translation>
    </message>
    <message>
        <source>Složky vektorů</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Popisky</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Pomocné čáry</source>
        <translation>Guide lines</translation>
    </message>
    <message>
        <source>Okamžité hodnoty</source>
        <translation>Instantaneous values</translation>
    </message>
    <message>
        <source>x =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>v_x =</source>
        <translation>v_x =</translation>
    </message>
    <message>
        <source>a_x =</source>
        <translation>a_x =</translation>
    </message>
    <message>
        <source>y =</source>
        <translation>y =</translation>
    </message>
    <message>
        <source>v_y =</source>
        <translation>v_y =</translation>
    </message>
    <message>
        <source>a_y =</source>
        <translation>a_y =</translation>
    </message>
    <message>
        <source>z =</source>
        <translation>z =</translation>
    </message>
    <message>
        <source>v_z =</source>
        <translation>v_z =</translation>
    </message>
    <message>
        <source>a_z =</source>
        <translation>a_z =</translation>
    </message>
    <message>
        <source>v =</source>
        <translation>v =</translation>
    </message>
    <message>
        <source>a =</source>
        <translation>a =</translation>
    </message>
    <message>
        <source>Rovnice souřadnic</source>
        <translation>Coordinate equations</translation>
    </message>
    <message>
        <source>x(t)</source>
        <translation>x(t)</translation>
    </message>
    <message>
        <source>y(t)</source>
        <translation>y(t)</translation>
    </message>
    <message>
        <source>z(t)</source>
        <translation>z(t)</translation>
    </message>
    <message>
        <source>x(t) =</source>
        <translation>x(t) =</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>t^3 + </source>
        <translation>t^3 + </translation>
    </message>
    <message>
        <source>t^2 +</source>
        <translation>t^2 +</translation>
    </message>
    <message>
        <source>t +</source>
        <translation>t +</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>sin (</source>
        <translation>sin (</translation>
    </message>
    <message>
        <source>cos (</source>
        <translation>cos (</translation>
    </message>
    <message>
        <source>exp (</source>
        <translation>exp (</translation>
    </message>
    <message>
        <source>t )</source>
        <translation>t )</translation>
    </message>
    <message>
        <source>Přepočítej</source>
        <translation>Recompute</translation>
    </message>
    <message>
        <source>Hodnoty v grafu</source>
        <translation>Plot read-out</translation>
    </message>
    <message>
        <source>Graf 1</source>
        <translation>Plot 1</translation>
    </message>
    <message>
        <source>Vyber graf</source>
        <translation>Pick plot</translation>
    </message>
    <message>
        <source>Graf 2</source>
        <translation>Plot 2</translation>
    </message>
    <message>
        <source>Vyber osu</source>
        <translation>Pick axis</translation>
    </message>
    <message>
        <source>Osa x</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>Osa y</source>
        <translation>y axis</translation>
    </message>
    <message>
        <source>Vyber zobraz. veličinu</source>
        <translation>Pick quantity</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>t: =</source>
        <translation>t: =</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Nastav pohled na rovinu</source>
        <translation>View onto a plane</translation>
    </message>
    <message>
        <source>xy</source>
        <translation>xy</translation>
    </message>
    <message>
        <source>xz</source>
        <translation>xz</translation>
    </message>
    <message>
        <source>yz</source>
        <translation>yz</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Pokračuj</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>FreeFormDialog</name>
    <message>
        <source>Čas nesmí záviset na t</source>
        <translation>The time must not depend on t</translation>
    </message>
    <message>
        <source>Čas musí ležet mezi −1000 s a 1000 s</source>
        <translation>The time must lie between −1000 s and 1000 s</translation>
    </message>
    <message>
        <source>Vlastní rovnice</source>
        <translation>Custom Equations</translation>
    </message>
    <message>
        <source>podle šablony</source>
        <translation>by the template</translation>
    </message>
    <message>
        <source>Souřadnice se počítá podle šablony v editoru okna; její koeficienty zůstávají zachovány i pod vlastní rovnicí.</source>
        <translation>The coordinate follows the template in the window&apos;s editor; its coefficients are kept under a custom equation as well.</translation>
    </message>
    <message>
        <source>Čas od t₀ =</source>
        <translation>Time from t₀ =</translation>
    </message>
    <message>
        <source>s do t₁ =</source>
        <translation>s to t₁ =</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Začátek t₀ musí být menší než konec t₁</source>
        <translation>The start t₀ must be less than the end t₁</translation>
    </message>
    <message>
        <source>t₀: %1; t₁: %2</source>
        <translation>t₀: %1; t₁: %2</translation>
    </message>
    <message>
        <source>Úsek je příliš krátký na 401 různých okamžiků</source>
        <translation>The span is too short for 401 distinct instants</translation>
    </message>
    <message>
        <source>%1(t) nemá v úseku od t₀ do t₁ žádnou hodnotu</source>
        <translation>%1(t) has no value in the span from t₀ to t₁</translation>
    </message>
    <message>
        <source>Souřadnice jako výrazy v t: čísla, + - * / ^ (také −, ×, · a ÷), závorky, pi, e a funkce sin, cos, tan, asin, acos, atan, sinh, cosh, tanh, exp, ln (přirozený logaritmus), log (desítkový logaritmus), sqrt, cbrt (třetí odmocnina), abs. Například t - sin(t) nebo 2*cos(2*t).</source>
        <translation>Coordinates as expressions in t: numbers, + - * / ^ (also −, ×, · and ÷), parentheses, pi, e and the functions sin, cos, tan, asin, acos, atan, sinh, cosh, tanh, exp, ln (natural logarithm), log (base-10 logarithm), sqrt, cbrt (cube root), abs. For example t - sin(t) or 2*cos(2*t).</translation>
    </message>
    <message>
        <source>Výraz pro %1(t)</source>
        <translation>Expression for %1(t)</translation>
    </message>
    <message>
        <source>%1(t) podle šablony</source>
        <translation>%1(t) by the template</translation>
    </message>
    <message>
        <source>Začátek t₀ v sekundách</source>
        <translation>Start t₀ in seconds</translation>
    </message>
    <message>
        <source>Konec t₁ v sekundách</source>
        <translation>End t₁ in seconds</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>x — poloha</source>
        <translation>x — position</translation>
    </message>
    <message>
        <source>Souřadnice x bodu</source>
        <translation>x coordinate of the point</translation>
    </message>
    <message>
        <source>Souřadnice x bodu v okamžiku časového kurzoru.</source>
        <translation>The point&apos;s x coordinate at the instant of the time cursor.</translation>
    </message>
    <message>
        <source>y — poloha</source>
        <translation>y — position</translation>
    </message>
    <message>
        <source>Souřadnice y bodu</source>
        <translation>y coordinate of the point</translation>
    </message>
    <message>
        <source>Souřadnice y bodu v okamžiku časového kurzoru.</source>
        <translation>The point&apos;s y coordinate at the instant of the time cursor.</translation>
    </message>
    <message>
        <source>z — poloha</source>
        <translation>z — position</translation>
    </message>
    <message>
        <source>Souřadnice z bodu</source>
        <translation>z coordinate of the point</translation>
    </message>
    <message>
        <source>Souřadnice z bodu v okamžiku časového kurzoru.</source>
        <translation>The point&apos;s z coordinate at the instant of the time cursor.</translation>
    </message>
    <message>
        <source>v_x — rychlost</source>
        <translation>v_x — velocity</translation>
    </message>
    <message>
        <source>Složka rychlosti ve směru x</source>
        <translation>Velocity component along x</translation>
    </message>
    <message>
        <source>Složka rychlosti ve směru x v tomto okamžiku.</source>
        <translation>The velocity component along x at this instant.</translation>
    </message>
    <message>
        <source>v_y — rychlost</source>
        <translation>v_y — velocity</translation>
    </message>
    <message>
        <source>Složka rychlosti ve směru y</source>
        <translation>Velocity component along y</translation>
    </message>
    <message>
        <source>Složka rychlosti ve směru y v tomto okamžiku.</source>
        <translation>The velocity component along y at this instant.</translation>
    </message>
    <message>
        <source>v_z — rychlost</source>
        <translation>v_z — velocity</translation>
    </message>
    <message>
        <source>Složka rychlosti ve směru z</source>
        <translation>Velocity component along z</translation>
    </message>
    <message>
        <source>Složka rychlosti ve směru z v tomto okamžiku.</source>
        <translation>The velocity component along z at this instant.</translation>
    </message>
    <message>
        <source>v — velikost rychlosti</source>
        <translation>v — speed</translation>
    </message>
    <message>
        <source>Velikost rychlosti</source>
        <translation>Speed (magnitude of the velocity)</translation>
    </message>
    <message>
        <source>Velikost rychlosti v tomto okamžiku.</source>
        <translation>The magnitude of the velocity at this instant.</translation>
    </message>
    <message>
        <source>a_x — zrychlení</source>
        <translation>a_x — acceleration</translation>
    </message>
    <message>
        <source>Složka zrychlení ve směru x</source>
        <translation>Acceleration component along x</translation>
    </message>
    <message>
        <source>Složka zrychlení ve směru x v tomto okamžiku.</source>
        <translation>The acceleration component along x at this instant.</translation>
    </message>
    <message>
        <source>a_y — zrychlení</source>
        <translation>a_y — acceleration</translation>
    </message>
    <message>
        <source>Složka zrychlení ve směru y</source>
        <translation>Acceleration component along y</translation>
    </message>
    <message>
        <source>Složka zrychlení ve směru y v tomto okamžiku.</source>
        <translation>The acceleration component along y at this instant.</translation>
    </message>
    <message>
        <source>a_z — zrychlení</source>
        <translation>a_z — acceleration</translation>
    </message>
    <message>
        <source>Složka zrychlení ve směru z</source>
        <translation>Acceleration component along z</translation>
    </message>
    <message>
        <source>Složka zrychlení ve směru z v tomto okamžiku.</source>
        <translation>The acceleration component along z at this instant.</translation>
    </message>
    <message>
        <source>a — velikost zrychlení</source>
        <translation>a — magnitude of the acceleration</translation>
    </message>
    <message>
        <source>Velikost zrychlení</source>
        <translation>Magnitude of the acceleration</translation>
    </message>
    <message>
        <source>Velikost zrychlení v tomto okamžiku.</source>
        <translation>The magnitude of the acceleration at this instant.</translation>
    </message>
    <message>
        <source>Horní</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>Dolní</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Polohový vektor bodu z počátku (r)</source>
        <translation>Position vector of the point from the origin (r)</translation>
    </message>
    <message>
        <source>r — polohový vektor</source>
        <translation>r — position vector</translation>
    </message>
    <message>
        <source>Kreslí tmavě modře vektor z počátku k bodu.</source>
        <translation>Draws the vector from the origin to the point in dark blue.</translation>
    </message>
    <message>
        <source>Vektor rychlosti v bodě (v)</source>
        <translation>Velocity vector at the point (v)</translation>
    </message>
    <message>
        <source>v — rychlost</source>
        <translation>v — velocity</translation>
    </message>
    <message>
        <source>Kreslí tmavě červeně vektor rychlosti v bodě.</source>
        <translation>Draws the velocity vector at the point in dark red.</translation>
    </message>
    <message>
        <source>Vektor zrychlení v bodě (a)</source>
        <translation>Acceleration vector at the point (a)</translation>
    </message>
    <message>
        <source>a — zrychlení</source>
        <translation>a — acceleration</translation>
    </message>
    <message>
        <source>Kreslí olivově vektor zrychlení v bodě.</source>
        <translation>Draws the acceleration vector at the point in olive.</translation>
    </message>
    <message>
        <source>Tečné zrychlení v bodě (a_t)</source>
        <translation>Tangential acceleration at the point (a_t)</translation>
    </message>
    <message>
        <source>a_t — tečné zrychlení</source>
        <translation>a_t — tangential acceleration</translation>
    </message>
    <message>
        <source>Kreslí tmavě purpurově tečnou složku zrychlení, bez složek do os.</source>
        <translation>Draws the tangential part of the acceleration in dark magenta, without components along the axes.</translation>
    </message>
    <message>
        <source>Jednotkový tečný vektor v bodě (tau)</source>
        <translation>Unit tangent vector at the point (tau)</translation>
    </message>
    <message>
        <source>tau — jednotkový tečný vektor</source>
        <translation>tau — unit tangent vector</translation>
    </message>
    <message>
        <source>Kreslí purpurově jednotkový vektor ve směru pohybu.</source>
        <translation>Draws the unit vector in the direction of motion in magenta.</translation>
    </message>
    <message>
        <source>Jednotkový normálový vektor v bodě (n)</source>
        <translation>Unit normal vector at the point (n)</translation>
    </message>
    <message>
        <source>n — jednotkový normálový vektor</source>
        <translation>n — unit normal vector</translation>
    </message>
    <message>
        <source>Kreslí jasně zeleně jednotkový vektor ke středu křivosti.</source>
        <translation>Draws the unit vector towards the centre of curvature in bright green.</translation>
    </message>
    <message>
        <source>Jednotkový binormálový vektor v bodě (ni)</source>
        <translation>Unit binormal vector at the point (ni)</translation>
    </message>
    <message>
        <source>ni — binormála</source>
        <translation>ni — binormal</translation>
    </message>
    <message>
        <source>Kreslí tmavě azurově jednotkový vektor kolmý k tau i n.</source>
        <translation>Draws the unit vector perpendicular to both tau and n in dark cyan.</translation>
    </message>
    <message>
        <source>Normálové zrychlení v bodě (a_n)</source>
        <translation>Normal acceleration at the point (a_n)</translation>
    </message>
    <message>
        <source>a_n — normálové zrychlení</source>
        <translation>a_n — normal acceleration</translation>
    </message>
    <message>
        <source>Kreslí tmavě zeleně normálovou složku zrychlení, bez složek do os.</source>
        <translation>Draws the normal part of the acceleration in dark green, without components along the axes.</translation>
    </message>
    <message>
        <source>Oskulační kružnice se středem křivosti S</source>
        <translation>Osculating circle with its centre of curvature S</translation>
    </message>
    <message>
        <source>Oskulační kružnice</source>
        <translation>Osculating circle</translation>
    </message>
    <message>
        <source>Kreslí šedě oblouky oskulační kružnice, její střed S a poloměr k bodu, je-li poloměr křivosti kladný a menší než 10000.</source>
        <translation>Draws arcs of the osculating circle, its centre S and the radius to the point in grey, when the radius of curvature is positive and less than 10000.</translation>
    </message>
    <message>
        <source>Dráha bodu za celý čas 0–20 s</source>
        <translation>Path of the point over the whole time 0–20 s</translation>
    </message>
    <message>
        <source>Trajektorie</source>
        <translation>Trajectory</translation>
    </message>
    <message>
        <source>Kreslí černě dráhu bodu ze všech okamžiků výpočtu.</source>
        <translation>Draws the path of the point through every computed instant in black.</translation>
    </message>
    <message>
        <source>Složky zobrazených vektorů ve směrech os x, y, z</source>
        <translation>Components of the vectors shown along the x, y and z axes</translation>
    </message>
    <message>
        <source>Složky vektorů</source>
        <translation>Vector components</translation>
    </message>
    <message>
        <source>U zobrazených vektorů r, v, a, tau, n a ni kreslí jejich tři složky.</source>
        <translation>Draws the three components of each vector shown among r, v, a, tau, n and ni.</translation>
    </message>
    <message>
        <source>Textové popisky vektorů, os, počátku O a středu S</source>
        <translation>Text labels of the vectors, the axes, the origin O and the centre S</translation>
    </message>
    <message>
        <source>Popisky</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Vypnuté popisky skryjí všechny texty prostorového pohledu.</source>
        <translation>With labels off, the 3D view shows no text at all.</translation>
    </message>
    <message>
        <source>Čárkované čáry: kvádr složek a rozklad a na a_t a a_n</source>
        <translation>Dashed lines: the box of the components and the split of a into a_t and a_n</translation>
    </message>
    <message>
        <source>Pomocné čáry</source>
        <translation>Guide lines</translation>
    </message>
    <message>
        <source>Při zobrazených složkách doplní kvádr každého vektoru; při zobrazených a, a_t a a_n doplní rovnoběžník rozkladu zrychlení.</source>
        <translation>With components shown, completes the box of each vector; with a, a_t and a_n shown, completes the parallelogram that splits the acceleration.</translation>
    </message>
    <message>
        <source>Číslo od −100 do 100 s desetinnou čárkou nebo tečkou, také ve tvaru 1E+02. Uloží se při opuštění pole, chybné zadání se zahodí. Pohyb se změní až tlačítkem Přepočítej.</source>
        <translation>A number from −100 to 100 with a decimal comma or point, also written as 1E+02. It is stored when you leave the box; a wrong entry is dropped. The motion changes only with the Recompute button.</translation>
    </message>
    <message>
        <source>Vypnutý činitel se v součinu počítá jako 1 a jeho koeficienty zůstanou uloženy; jsou-li vypnuty všechny čtyři, je souřadnice nulová. Pohyb se změní až tlačítkem Přepočítej.</source>
        <translation>A factor switched off counts as 1 in the product and keeps its coefficients; with all four off, the coordinate is zero. The motion changes only with the Recompute button.</translation>
    </message>
    <message>
        <source>Koeficient u t³ v polynomu</source>
        <translation>Coefficient of t³ in the polynomial</translation>
    </message>
    <message>
        <source>Polynom: koeficient u t³</source>
        <translation>Polynomial: coefficient of t³</translation>
    </message>
    <message>
        <source>Koeficient u t² v polynomu</source>
        <translation>Coefficient of t² in the polynomial</translation>
    </message>
    <message>
        <source>Polynom: koeficient u t²</source>
        <translation>Polynomial: coefficient of t²</translation>
    </message>
    <message>
        <source>Koeficient u t v polynomu</source>
        <translation>Coefficient of t in the polynomial</translation>
    </message>
    <message>
        <source>Polynom: koeficient u t</source>
        <translation>Polynomial: coefficient of t</translation>
    </message>
    <message>
        <source>Absolutní člen polynomu</source>
        <translation>Constant term of the polynomial</translation>
    </message>
    <message>
        <source>Polynom: absolutní člen</source>
        <translation>Polynomial: constant term</translation>
    </message>
    <message>
        <source>Koeficient u t² v argumentu sinu</source>
        <translation>Coefficient of t² in the argument of the sine</translation>
    </message>
    <message>
        <source>Sinus: koeficient u t²</source>
        <translation>Sine: coefficient of t²</translation>
    </message>
    <message>
        <source>Amplituda sinového činitele</source>
        <translation>Amplitude of the sine factor</translation>
    </message>
    <message>
        <source>Sinus: amplituda</source>
        <translation>Sine: amplitude</translation>
    </message>
    <message>
        <source>Koeficient u t v argumentu sinu</source>
        <translation>Coefficient of t in the argument of the sine</translation>
    </message>
    <message>
        <source>Sinus: koeficient u t</source>
        <translation>Sine: coefficient of t</translation>
    </message>
    <message>
        <source>Fáze: absolutní člen argumentu sinu</source>
        <translation>Phase: constant term of the argument of the sine</translation>
    </message>
    <message>
        <source>Sinus: fáze</source>
        <translation>Sine: phase</translation>
    </message>
    <message>
        <source>Koeficient u t² v argumentu kosinu</source>
        <translation>Coefficient of t² in the argument of the cosine</translation>
    </message>
    <message>
        <source>Kosinus: koeficient u t²</source>
        <translation>Cosine: coefficient of t²</translation>
    </message>
    <message>
        <source>Amplituda kosinového činitele</source>
        <translation>Amplitude of the cosine factor</translation>
    </message>
    <message>
        <source>Kosinus: amplituda</source>
        <translation>Cosine: amplitude</translation>
    </message>
    <message>
        <source>Koeficient u t v argumentu kosinu</source>
        <translation>Coefficient of t in the argument of the cosine</translation>
    </message>
    <message>
        <source>Kosinus: koeficient u t</source>
        <translation>Cosine: coefficient of t</translation>
    </message>
    <message>
        <source>Fáze: absolutní člen argumentu kosinu</source>
        <translation>Phase: constant term of the argument of the cosine</translation>
    </message>
    <message>
        <source>Kosinus: fáze</source>
        <translation>Cosine: phase</translation>
    </message>
    <message>
        <source>Amplituda exponenciálního činitele</source>
        <translation>Amplitude of the exponential factor</translation>
    </message>
    <message>
        <source>Exponenciála: amplituda</source>
        <translation>Exponential: amplitude</translation>
    </message>
    <message>
        <source>Koeficient u t v exponentu</source>
        <translation>Coefficient of t in the exponent</translation>
    </message>
    <message>
        <source>Exponenciála: koeficient u t</source>
        <translation>Exponential: coefficient of t</translation>
    </message>
    <message>
        <source>Zapnout/vypnout polynomický činitel souřadnice</source>
        <translation>Switch the coordinate&apos;s polynomial factor on or off</translation>
    </message>
    <message>
        <source>Polynomický činitel</source>
        <translation>Polynomial factor</translation>
    </message>
    <message>
        <source>Zapnout/vypnout sinový činitel souřadnice</source>
        <translation>Switch the coordinate&apos;s sine factor on or off</translation>
    </message>
    <message>
        <source>Sinový činitel</source>
        <translation>Sine factor</translation>
    </message>
    <message>
        <source>Zapnout/vypnout kosinový činitel souřadnice</source>
        <translation>Switch the coordinate&apos;s cosine factor on or off</translation>
    </message>
    <message>
        <source>Kosinový činitel</source>
        <translation>Cosine factor</translation>
    </message>
    <message>
        <source>Zapnout/vypnout exponenciální činitel souřadnice</source>
        <translation>Switch the coordinate&apos;s exponential factor on or off</translation>
    </message>
    <message>
        <source>Exponenciální činitel</source>
        <translation>Exponential factor</translation>
    </message>
    <message>
        <source>Část zápisu rovnice zvolené souřadnice.</source>
        <translation>Part of the equation of the chosen coordinate.</translation>
    </message>
    <message>
        <source>Co se kreslí v prostorovém pohledu</source>
        <translation>What the 3D view draws</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Vektory, trajektorie, složky, popisky, pomocné čáry a oskulační kružnice v prostorovém pohledu.</source>
        <translation>Vectors, trajectory, components, labels, guide lines and the osculating circle in the 3D view.</translation>
    </message>
    <message>
        <source>Poloha, rychlost a zrychlení bodu v okamžiku časového kurzoru</source>
        <translation>Position, velocity and acceleration of the point at the instant of the time cursor</translation>
    </message>
    <message>
        <source>Okamžité hodnoty</source>
        <translation>Instantaneous values</translation>
    </message>
    <message>
        <source>Souřadnice bodu, složky a velikost rychlosti a zrychlení.</source>
        <translation>The point&apos;s coordinates, and the components and magnitudes of its velocity and acceleration.</translation>
    </message>
    <message>
        <source>Rovnice zvolené souřadnice: součin polynomu, sinu, kosinu a exponenciály</source>
        <translation>Equation of the chosen coordinate: a product of a polynomial, a sine, a cosine and an exponential</translation>
    </message>
    <message>
        <source>Rovnice souřadnic</source>
        <translation>Coordinate equations</translation>
    </message>
    <message>
        <source>Koeficienty a zapnuté činitele jedné souřadnice; změny se projeví až tlačítkem Přepočítej.</source>
        <translation>The coefficients and the factors switched on for one coordinate; changes take effect only with the Recompute button.</translation>
    </message>
    <message>
        <source>Upravovat rovnici souřadnice x</source>
        <translation>Edit the equation of the x coordinate</translation>
    </message>
    <message>
        <source>Rovnice x(t)</source>
        <translation>Equation x(t)</translation>
    </message>
    <message>
        <source>Editor ukáže koeficienty a činitele souřadnice x.</source>
        <translation>The editor shows the coefficients and factors of the x coordinate.</translation>
    </message>
    <message>
        <source>Upravovat rovnici souřadnice y</source>
        <translation>Edit the equation of the y coordinate</translation>
    </message>
    <message>
        <source>Rovnice y(t)</source>
        <translation>Equation y(t)</translation>
    </message>
    <message>
        <source>Editor ukáže koeficienty a činitele souřadnice y.</source>
        <translation>The editor shows the coefficients and factors of the y coordinate.</translation>
    </message>
    <message>
        <source>Upravovat rovnici souřadnice z</source>
        <translation>Edit the equation of the z coordinate</translation>
    </message>
    <message>
        <source>Rovnice z(t)</source>
        <translation>Equation z(t)</translation>
    </message>
    <message>
        <source>Editor ukáže koeficienty a činitele souřadnice z.</source>
        <translation>The editor shows the coefficients and factors of the z coordinate.</translation>
    </message>
    <message>
        <source>Souřadnice, jejíž rovnici editor ukazuje</source>
        <translation>The coordinate whose equation the editor shows</translation>
    </message>
    <message>
        <source>Upravovaná rovnice</source>
        <translation>Equation being edited</translation>
    </message>
    <message>
        <source>Začátek polynomického činitele</source>
        <translation>Start of the polynomial factor</translation>
    </message>
    <message>
        <source>Levá závorka polynomu</source>
        <translation>Left parenthesis of the polynomial</translation>
    </message>
    <message>
        <source>Koeficient vlevo násobí t³</source>
        <translation>The coefficient on the left multiplies t³</translation>
    </message>
    <message>
        <source>t na třetí plus</source>
        <translation>t cubed plus</translation>
    </message>
    <message>
        <source>Koeficient vlevo násobí t²</source>
        <translation>The coefficient on the left multiplies t²</translation>
    </message>
    <message>
        <source>t na druhou plus</source>
        <translation>t squared plus</translation>
    </message>
    <message>
        <source>Koeficient vlevo násobí t</source>
        <translation>The coefficient on the left multiplies t</translation>
    </message>
    <message>
        <source>t plus</source>
        <translation>t plus</translation>
    </message>
    <message>
        <source>Konec polynomického činitele</source>
        <translation>End of the polynomial factor</translation>
    </message>
    <message>
        <source>Pravá závorka polynomu</source>
        <translation>Right parenthesis of the polynomial</translation>
    </message>
    <message>
        <source>Činitele rovnice se násobí</source>
        <translation>The factors of the equation are multiplied</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>times</translation>
    </message>
    <message>
        <source>Sinus argumentu v závorce (v radiánech)</source>
        <translation>Sine of the argument in parentheses (in radians)</translation>
    </message>
    <message>
        <source>sinus z</source>
        <translation>sine of</translation>
    </message>
    <message>
        <source>Konec argumentu sinu</source>
        <translation>End of the argument of the sine</translation>
    </message>
    <message>
        <source>Pravá závorka sinu</source>
        <translation>Right parenthesis of the sine</translation>
    </message>
    <message>
        <source>Kosinus argumentu v závorce (v radiánech)</source>
        <translation>Cosine of the argument in parentheses (in radians)</translation>
    </message>
    <message>
        <source>kosinus z</source>
        <translation>cosine of</translation>
    </message>
    <message>
        <source>Konec argumentu kosinu</source>
        <translation>End of the argument of the cosine</translation>
    </message>
    <message>
        <source>Pravá závorka kosinu</source>
        <translation>Right parenthesis of the cosine</translation>
    </message>
    <message>
        <source>Exponenciála: e na součin v závorce</source>
        <translation>Exponential: e to the power of the product in parentheses</translation>
    </message>
    <message>
        <source>e na</source>
        <translation>e to the power of</translation>
    </message>
    <message>
        <source>Koeficient vlevo násobí t; konec exponentu</source>
        <translation>The coefficient on the left multiplies t; end of the exponent</translation>
    </message>
    <message>
        <source>t, konec exponentu</source>
        <translation>t, end of the exponent</translation>
    </message>
    <message>
        <source>Přepočítej</source>
        <translation>Recompute</translation>
    </message>
    <message>
        <source>Zastaví přehrávání, spočítá pohyb znovu z rovnic v editoru a překreslí pohled, grafy i okamžité hodnoty.</source>
        <translation>Stops playback, computes the motion again from the equations in the editor and redraws the view, the plots and the instantaneous values.</translation>
    </message>
    <message>
        <source>Hodnota se mění při pohybu myši nad grafem 1 nebo 2.</source>
        <translation>The value changes as the mouse moves over plot 1 or 2.</translation>
    </message>
    <message>
        <source>Křivka zvolených veličin za celý čas; šedý kříž a kroužek ukazují okamžik časového kurzoru. Pohyb myši ukáže souřadnice v rámečku Hodnoty v grafu.</source>
        <translation>The curve of the chosen quantities over the whole time; the grey cross and ring mark the instant of the time cursor. Moving the mouse shows its coordinates in the Plot read-out frame.</translation>
    </message>
    <message>
        <source>Graf a osa se volí přepínači Vyber graf a Vyber osu, veličina pak v seznamu pod nimi.</source>
        <translation>Choose the plot and the axis with the Pick plot and Pick axis buttons, then the quantity in the list below them.</translation>
    </message>
    <message>
        <source>Souřadnice grafu pod ukazatelem myši</source>
        <translation>Plot coordinates under the mouse pointer</translation>
    </message>
    <message>
        <source>Hodnoty v grafu</source>
        <translation>Plot read-out</translation>
    </message>
    <message>
        <source>Hodnota na vodorovné ose grafu pod ukazatelem</source>
        <translation>Value on the plot&apos;s horizontal axis under the pointer</translation>
    </message>
    <message>
        <source>x — vodorovná osa grafu, popisek</source>
        <translation>x — horizontal axis of the plot, caption</translation>
    </message>
    <message>
        <source>Popisek hodnoty vpravo.</source>
        <translation>Caption of the value on its right.</translation>
    </message>
    <message>
        <source>x — vodorovná osa grafu</source>
        <translation>x — horizontal axis of the plot</translation>
    </message>
    <message>
        <source>Hodnota na svislé ose grafu pod ukazatelem</source>
        <translation>Value on the plot&apos;s vertical axis under the pointer</translation>
    </message>
    <message>
        <source>y — svislá osa grafu, popisek</source>
        <translation>y — vertical axis of the plot, caption</translation>
    </message>
    <message>
        <source>y — svislá osa grafu</source>
        <translation>y — vertical axis of the plot</translation>
    </message>
    <message>
        <source>Který graf se nastavuje</source>
        <translation>Which plot is being set</translation>
    </message>
    <message>
        <source>Vyber graf</source>
        <translation>Pick plot</translation>
    </message>
    <message>
        <source>Nastavovat horní graf (Graf 1)</source>
        <translation>Set the upper plot (Plot 1)</translation>
    </message>
    <message>
        <source>Graf 1</source>
        <translation>Plot 1</translation>
    </message>
    <message>
        <source>Nastavovat dolní graf (Graf 2)</source>
        <translation>Set the lower plot (Plot 2)</translation>
    </message>
    <message>
        <source>Graf 2</source>
        <translation>Plot 2</translation>
    </message>
    <message>
        <source>Která osa zvoleného grafu se nastavuje</source>
        <translation>Which axis of the chosen plot is being set</translation>
    </message>
    <message>
        <source>Vyber osu</source>
        <translation>Pick axis</translation>
    </message>
    <message>
        <source>Nastavovat vodorovnou osu zvoleného grafu</source>
        <translation>Set the horizontal axis of the chosen plot</translation>
    </message>
    <message>
        <source>Osa x</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>Nastavovat svislou osu zvoleného grafu</source>
        <translation>Set the vertical axis of the chosen plot</translation>
    </message>
    <message>
        <source>Osa y</source>
        <translation>y axis</translation>
    </message>
    <message>
        <source>Veličina na zvolené ose zvoleného grafu</source>
        <translation>The quantity on the chosen axis of the chosen plot</translation>
    </message>
    <message>
        <source>Vyber zobrazovanou veličinu</source>
        <translation>Pick quantity</translation>
    </message>
    <message>
        <source>Zobrazená veličina</source>
        <translation>Quantity shown</translation>
    </message>
    <message>
        <source>Prostorový pohled: levé tlačítko otáčí, pravé zvětšuje, prostřední posouvá, dvojklik rozšíří/zúží</source>
        <translation>3D view: left button turns, right zooms, middle shifts, double-click widens/narrows</translation>
    </message>
    <message>
        <source>Prostorový pohled</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Osy, trajektorie, bod a zapnuté vektory. Tažení levým tlačítkem otáčí, pravým nahoru zvětšuje a dolů zmenšuje, prostředním posouvá; dvojklik rozšíří nebo zúží pohled.</source>
        <translation>Axes, trajectory, the point and the vectors switched on. Dragging with the left button turns the view, with the right button up zooms in and down zooms out, with the middle button shifts it; a double-click widens or narrows the view.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Časový kurzor</source>
        <translation>Time cursor</translation>
    </message>
    <message>
        <source>Stop zastaví přehrávání, Pokračuj je obnoví od zastaveného okamžiku</source>
        <translation>Stop halts playback, Resume goes on from the instant where it stopped</translation>
    </message>
    <message>
        <source>Přehrávání</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Čas okamžiku časového kurzoru v sekundách</source>
        <translation>Time of the time cursor&apos;s instant in seconds</translation>
    </message>
    <message>
        <source>t — čas, popisek</source>
        <translation>t — time, caption</translation>
    </message>
    <message>
        <source>Popisek času vpravo.</source>
        <translation>Caption of the time on its right.</translation>
    </message>
    <message>
        <source>t — čas</source>
        <translation>t — time</translation>
    </message>
    <message>
        <source>Čas okamžiku, který ukazuje pohled, grafy a okamžité hodnoty.</source>
        <translation>Time of the instant that the view, the plots and the instantaneous values show.</translation>
    </message>
    <message>
        <source>Natočí prostorový pohled na souřadnicovou rovinu</source>
        <translation>Turns the 3D view to face a coordinate plane</translation>
    </message>
    <message>
        <source>Nastav pohled na rovinu</source>
        <translation>View onto a plane</translation>
    </message>
    <message>
        <source>Zvětšení se nemění; xy vrátí i posunutý počátek doprostřed.</source>
        <translation>The zoom stays; xy also brings a shifted origin back to the middle.</translation>
    </message>
    <message>
        <source>Pohled na rovinu xy: osa x vodorovně, y svisle; zruší i posunutí</source>
        <translation>View onto the xy plane: x axis horizontal, y vertical; also undoes a shift</translation>
    </message>
    <message>
        <source>Pohled na rovinu xy</source>
        <translation>View onto the xy plane</translation>
    </message>
    <message>
        <source>Osa x míří doprava, osa y nahoru, počátek je uprostřed.</source>
        <translation>The x axis points right, the y axis up, the origin is in the middle.</translation>
    </message>
    <message>
        <source>Pohled na rovinu xz: osa x vodorovně, z svisle</source>
        <translation>View onto the xz plane: x axis horizontal, z vertical</translation>
    </message>
    <message>
        <source>Pohled na rovinu xz</source>
        <translation>View onto the xz plane</translation>
    </message>
    <message>
        <source>Osa x míří doprava, osa z nahoru; posunutí obrazu zůstane.</source>
        <translation>The x axis points right, the z axis up; a shift of the picture stays.</translation>
    </message>
    <message>
        <source>Pohled na rovinu yz: osa y vodorovně, z svisle</source>
        <translation>View onto the yz plane: y axis horizontal, z vertical</translation>
    </message>
    <message>
        <source>Pohled na rovinu yz</source>
        <translation>View onto the yz plane</translation>
    </message>
    <message>
        <source>Osa y míří doprava, osa z nahoru; posunutí obrazu zůstane.</source>
        <translation>The y axis points right, the z axis up; a shift of the picture stays.</translation>
    </message>
    <message>
        <source>Ukončí program (nic se neukládá)</source>
        <translation>Quits the program (nothing is saved)</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ukončí program ihned, i během přehrávání.</source>
        <translation>Quits the program at once, also during playback.</translation>
    </message>
    <message>
        <source>&lt;b&gt;r&lt;/b&gt; polohový vektor — tmavě modrá</source>
        <translation>&lt;b&gt;r&lt;/b&gt; position vector — dark blue</translation>
    </message>
    <message>
        <source>&lt;b&gt;v&lt;/b&gt; rychlost — tmavě červená</source>
        <translation>&lt;b&gt;v&lt;/b&gt; velocity — dark red</translation>
    </message>
    <message>
        <source>&lt;b&gt;a&lt;/b&gt; zrychlení — olivová</source>
        <translation>&lt;b&gt;a&lt;/b&gt; acceleration — olive</translation>
    </message>
    <message>
        <source>&lt;b&gt;tau&lt;/b&gt; jednotkový tečný vektor — purpurová</source>
        <translation>&lt;b&gt;tau&lt;/b&gt; unit tangent vector — magenta</translation>
    </message>
    <message>
        <source>&lt;b&gt;n&lt;/b&gt; jednotkový normálový vektor — jasně zelená</source>
        <translation>&lt;b&gt;n&lt;/b&gt; unit normal vector — bright green</translation>
    </message>
    <message>
        <source>&lt;b&gt;ni&lt;/b&gt; binormála — tmavě azurová</source>
        <translation>&lt;b&gt;ni&lt;/b&gt; binormal — dark cyan</translation>
    </message>
    <message>
        <source>&lt;b&gt;a_t&lt;/b&gt; tečné zrychlení — tmavě purpurová</source>
        <translation>&lt;b&gt;a_t&lt;/b&gt; tangential acceleration — dark magenta</translation>
    </message>
    <message>
        <source>&lt;b&gt;a_n&lt;/b&gt; normálové zrychlení — tmavě zelená (stejně jako osy)</source>
        <translation>&lt;b&gt;a_n&lt;/b&gt; normal acceleration — dark green (as the axes)</translation>
    </message>
    <message>
        <source>oskulační kružnice — šedá, se středem křivosti &lt;b&gt;S&lt;/b&gt;</source>
        <translation>osculating circle — grey, with the centre of curvature &lt;b&gt;S&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1, popisek</source>
        <translation>%1, caption</translation>
    </message>
    <message>
        <source>Graf %1 — minimum %2 osy</source>
        <translation>Plot %1 — minimum of the %2 axis</translation>
    </message>
    <message>
        <source>Nejmenší hodnota veličiny na %2 ose grafu %1.</source>
        <translation>The smallest value of the quantity on the %2 axis of plot %1.</translation>
    </message>
    <message>
        <source>Graf %1 — maximum %2 osy</source>
        <translation>Plot %1 — maximum of the %2 axis</translation>
    </message>
    <message>
        <source>Největší hodnota veličiny na %2 ose grafu %1.</source>
        <translation>The largest value of the quantity on the %2 axis of plot %1.</translation>
    </message>
    <message>
        <source>Veličina na %2 ose grafu %1</source>
        <translation>Quantity on the %2 axis of plot %1</translation>
    </message>
    <message>
        <source>Graf %1 — veličina %2 osy</source>
        <translation>Plot %1 — quantity of the %2 axis</translation>
    </message>
    <message>
        <source>%1 graf, Graf %2</source>
        <translation>%1 plot, Plot %2</translation>
    </message>
    <message>
        <source>Graf %1, popisek</source>
        <translation>Plot %1, caption</translation>
    </message>
    <message>
        <source>Označuje graf vpravo.</source>
        <translation>Names the plot on its right.</translation>
    </message>
    <message>
        <source>Graf %1: kříž ukazuje okamžik kurzoru, pohyb myši ukáže hodnoty</source>
        <translation>Plot %1: the cross marks the cursor&apos;s instant, moving the mouse shows values</translation>
    </message>
    <message>
        <source>Graf %1</source>
        <translation>Plot %1</translation>
    </message>
    <message>
        <source>vodorovné</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>svislé</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Text nápovědy</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Veličina pro zvolenou osu zvoleného grafu: t, x, y, z, v, a a složky, tečné a_t, normálové a_n a poloměr křivosti rho</source>
        <translation>The quantity on the chosen axis of the chosen plot: t, x, y, z, v, a and components, tangential a_t, normal a_n and the radius of curvature rho</translation>
    </message>
    <message>
        <source>Výběr ze seznamu překreslí oba grafy; text napsaný do pole nic nemění. Kde dráha nemá křivost, nemá rho hodnotu a křivka tam má mezeru.</source>
        <translation>A pick from the list redraws both plots; text typed into the box changes nothing. Where the path has no curvature, rho has no value and the curve has a gap there.</translation>
    </message>
    <message>
        <source>Rychlost přehrávání %1</source>
        <translation>Playback speed %1</translation>
    </message>
    <message>
        <source>Přepočítá pohyb podle upravených rovnic a vrátí čas na začátek</source>
        <translation>Computes the motion again from the edited equations and sets the time back to the start</translation>
    </message>
    <message>
        <source>Přehrávání posouvá časový kurzor po %1 s až do %2 s; pohled, grafy a okamžité hodnoty jdou s ním.</source>
        <translation>Playback moves the time cursor in steps of %1 s up to %2 s; the view, the plots and the instantaneous values follow it.</translation>
    </message>
    <message>
        <source>Přehraje pohyb od času %1 s</source>
        <translation>Plays the motion from time %1 s</translation>
    </message>
    <message>
        <source>Časový kurzor: šipka posune o %1 s, klik do dráhy o %2 s</source>
        <translation>Time cursor: an arrow moves it by %1 s, a click in the track by %2 s</translation>
    </message>
    <message>
        <source>Volí okamžik od %1 do %2 s, který ukazuje prostorový pohled, grafy a okamžité hodnoty.</source>
        <translation>Chooses the instant from %1 to %2 s that the 3D view, the plots and the instantaneous values show.</translation>
    </message>
    <message>
        <source>Čas okamžiku časového kurzoru v sekundách (%1–%2 s)</source>
        <translation>Time of the time cursor&apos;s instant in seconds (%1–%2 s)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Myš v prostorovém pohledu&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Tažení &lt;b&gt;levým&lt;/b&gt; tlačítkem otáčí pohledem.&lt;/li&gt;&lt;li&gt;Tažení &lt;b&gt;pravým&lt;/b&gt; tlačítkem nahoru zvětšuje, dolů zmenšuje; &lt;b&gt;kolečko&lt;/b&gt; myši stejně, zářez jako tažení o 10 bodů.&lt;/li&gt;&lt;li&gt;Tažení &lt;b&gt;prostředním&lt;/b&gt; tlačítkem posouvá obraz.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dvojklik&lt;/b&gt; rozšíří pohled přes okno, další dvojklik jej zase zúží.&lt;/li&gt;&lt;li&gt;Tlačítka &lt;b&gt;xy&lt;/b&gt;, &lt;b&gt;xz&lt;/b&gt;, &lt;b&gt;yz&lt;/b&gt; natočí pohled na rovinu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+R&lt;/b&gt; vrátí výchozí pohled: natočení, zvětšení, posunutí i úzký pohled jako po spuštění.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Barvy vektorů&lt;/h3&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;h3&gt;Čas&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Start&lt;/b&gt; přehraje pohyb od %3 s do %4 s, nejprve ve skutečném čase: sekunda pohybu trvá sekundu. Zvolenou rychlost si program pamatuje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stop&lt;/b&gt; přehrávání zastaví, &lt;b&gt;Pokračuj&lt;/b&gt; je obnoví od zastaveného okamžiku.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Přepočítej&lt;/b&gt; spočítá pohyb znovu z upravených rovnic a vrátí čas na začátek.&lt;/li&gt;&lt;li&gt;Posuvník je časový kurzor: šipka posune o %5 s, klik do dráhy o %6 s.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Klávesy a nabídka&lt;/h3&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Otevřít rovnice…&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Uložit rovnice…&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Exportovat data (CSV)…&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Tisk…&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nápověda&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Mezerník&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Start, Stop a Pokračuj&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;← →&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Časový kurzor o %5 s zpět a vpřed&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Home, End&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Časový kurzor na %3 s a na %4 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+R&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Výchozí pohled&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Celý pohyb v pohledu&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Zpět: rovnice před poslední změnou&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Y, Ctrl+Shift+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Znovu&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Shift+F10, klávesa nabídky&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nabídka místa, kde je kurzor&lt;/td&gt;&lt;/tr&gt;%2&lt;/table&gt;&lt;p&gt;Mezerník, šipky, Home a End platí všude mimo textová pole, kde píší; na tlačítku a zaškrtávacím či přepínacím poli mezerník stiskne či přepne právě je a šipky volí mezi přepínacími poli. V prostorovém pohledu Alt se šipkami otáčí, Shift se šipkami posouvá, plus a minus zvětšují a zmenšují. Pravé tlačítko myši na pozadí okna, na rámečku, popisku nebo grafu otevře nabídku; všechny příkazy jsou i v nabídkách nad oknem.&lt;/p&gt;&lt;h3&gt;Čísla v rovnicích&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Číslice, nejvýše jedno znaménko minus na začátku, desetinná čárka nebo tečka.&lt;/li&gt;&lt;li&gt;Exponent ve tvaru &lt;b&gt;1E+02&lt;/b&gt; nebo &lt;b&gt;2,5e-01&lt;/b&gt;: E nebo e, znaménko a dvě číslice.&lt;/li&gt;&lt;li&gt;Rozsah −100 až 100 včetně.&lt;/li&gt;&lt;li&gt;Chybné zadání se zahodí a pole znovu ukáže uloženou hodnotu.&lt;/li&gt;&lt;li&gt;Pohyb se změní až po stisknutí &lt;b&gt;Přepočítej&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;The mouse in the 3D view&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Dragging with the &lt;b&gt;left&lt;/b&gt; button rotates the view.&lt;/li&gt;&lt;li&gt;Dragging with the &lt;b&gt;right&lt;/b&gt; button upwards zooms in, downwards zooms out; the mouse &lt;b&gt;wheel&lt;/b&gt; likewise, one notch as a drag of 10 points.&lt;/li&gt;&lt;li&gt;Dragging with the &lt;b&gt;middle&lt;/b&gt; button pans the picture.&lt;/li&gt;&lt;li&gt;A &lt;b&gt;double-click&lt;/b&gt; widens the view across the window, another double-click narrows it again.&lt;/li&gt;&lt;li&gt;The buttons &lt;b&gt;xy&lt;/b&gt;, &lt;b&gt;xz&lt;/b&gt;, &lt;b&gt;yz&lt;/b&gt; turn the view onto a plane.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl+R&lt;/b&gt; restores the default view: rotation, zoom, panning and the narrow view as at start-up.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Colours of the vectors&lt;/h3&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;h3&gt;Time&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Start&lt;/b&gt; plays the motion from %3 s to %4 s, at first in real time: a second of motion lasts a second. The program remembers the speed chosen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stop&lt;/b&gt; stops playback, &lt;b&gt;Resume&lt;/b&gt; resumes it from the moment it stopped at.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Recompute&lt;/b&gt; computes the motion again from the edited equations and sets the time back to the start.&lt;/li&gt;&lt;li&gt;The scroll bar is the time cursor: an arrow moves it by %5 s, a click into the track by %6 s.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys and menu&lt;/h3&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Open Equations…&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Save Equations…&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Export Data (CSV)…&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Print…&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Help&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Space&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Start, Stop and Resume&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;← →&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Time cursor %5 s back and forward&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Home, End&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Time cursor to %3 s and to %4 s&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+R&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Default view&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Whole motion in view&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Undo: the equations before the last change&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Y, Ctrl+Shift+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Redo&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Shift+F10, Menu key&lt;/b&gt;&lt;/td&gt;&lt;td&gt;The menu of the place where the cursor is&lt;/td&gt;&lt;/tr&gt;%2&lt;/table&gt;&lt;p&gt;Space, the arrows, Home and End work everywhere except in text boxes, where they type; on a button, check box or option button Space presses or toggles just that control, and the arrows move between option buttons. In the 3D view Alt with the arrows rotates, Shift with the arrows pans, plus and minus zoom in and out. The right mouse button on the window&apos;s background, on a frame, a label or a plot opens a menu; every command is also in the menus above the window.&lt;/p&gt;&lt;h3&gt;Numbers in the equations&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Digits, at most one minus sign at the start, a decimal comma or point.&lt;/li&gt;&lt;li&gt;An exponent in the form &lt;b&gt;1E+02&lt;/b&gt; or &lt;b&gt;2,5e-01&lt;/b&gt;: E or e, a sign and two digits.&lt;/li&gt;&lt;li&gt;The range −100 to 100 inclusive.&lt;/li&gt;&lt;li&gt;A wrong entry is discarded and the box shows the stored value again.&lt;/li&gt;&lt;li&gt;The motion changes only after pressing &lt;b&gt;Recompute&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Podle systému</source>
        <translation>As the system</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Nedávné soubory</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Přehrávání</source>
        <translation>&amp;Playback</translation>
    </message>
    <message>
        <source>Pří&amp;klady</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Úpr&amp;avy</source>
        <translation>&amp;Edit</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Přidat popisek: rovnice a čas t</source>
        <translation>Add a caption: equations and time t</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Prostorový pohled</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Graf 1</source>
        <translation>Plot 1</translation>
    </message>
    <message>
        <source>Graf 2</source>
        <translation>Plot 2</translation>
    </message>
    <message>
        <source>Oba grafy</source>
        <translation>Both plots</translation>
    </message>
    <message>
        <source>Celé okno</source>
        <translation>Whole window</translation>
    </message>
    <message>
        <source>PNG (obrázek v pixelech)</source>
        <translation>PNG (pixel image)</translation>
    </message>
    <message>
        <source>SVG (vektorový obrázek)</source>
        <translation>SVG (vector image)</translation>
    </message>
    <message>
        <source>PDF (vektorový dokument)</source>
        <translation>PDF (vector document)</translation>
    </message>
    <message>
        <source>Jako na obrazovce</source>
        <translation>As on the screen</translation>
    </message>
    <message>
        <source>Dvojnásobná (2×)</source>
        <translation>Double (2×)</translation>
    </message>
    <message>
        <source>Čtyřnásobná (4×)</source>
        <translation>Quadruple (4×)</translation>
    </message>
    <message>
        <source>Šířka v pixelech</source>
        <translation>Width in pixels</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Co:</source>
        <translation>&amp;What:</translation>
    </message>
    <message>
        <source>&amp;Formát:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Velikost PNG:</source>
        <translation>PNG &amp;size:</translation>
    </message>
    <message>
        <source>Ší&amp;řka:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>Výsledek:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>%1 × %2 pixelů</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>vektory, %1 × %2 bodů obrazovky</source>
        <translation>vectors, %1 × %2 screen points</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Pohybovnik – prostorový pohled</source>
        <translation>Pohybovnik – 3D view</translation>
    </message>
    <message>
        <source>Pohybovnik – graf 1</source>
        <translation>Pohybovnik – plot 1</translation>
    </message>
    <message>
        <source>Pohybovnik – graf 2</source>
        <translation>Pohybovnik – plot 2</translation>
    </message>
    <message>
        <source>Pohybovnik – grafy</source>
        <translation>Pohybovnik – plots</translation>
    </message>
    <message>
        <source>Pohybovnik – okno</source>
        <translation>Pohybovnik – window</translation>
    </message>
    <message>
        <source>t = %1 s</source>
        <translation>t = %1 s</translation>
    </message>
    <message>
        <source>obrázek této velikosti nelze vytvořit</source>
        <translation>a picture of this size cannot be made</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze uložit: %2.</source>
        <translation>The picture “%1” cannot be saved: %2.</translation>
    </message>
    <message>
        <source>pohled</source>
        <translation>view</translation>
    </message>
    <message>
        <source>graf</source>
        <translation>plot</translation>
    </message>
    <message>
        <source>grafy</source>
        <translation>plots</translation>
    </message>
    <message>
        <source>okno</source>
        <translation>window</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>¼×</source>
        <translation>¼×</translation>
    </message>
    <message>
        <source>½×</source>
        <translation>½×</translation>
    </message>
    <message>
        <source>1× (skutečný čas)</source>
        <translation>1× (real time)</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Co nejrychleji</source>
        <translation>As fast as possible</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Pohybovnik – pohyb bodu v prostoru</source>
        <translation>Pohybovnik – motion of a point in space</translation>
    </message>
    <message>
        <source>Okamžité hodnoty v čase t = %1 s</source>
        <translation>Instantaneous values at time t = %1 s</translation>
    </message>
    <message>
        <source>Pohybovnik</source>
        <translation>Pohybovnik</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Vytiskne stránku; tiskárnu nebo soubor PDF zvolíte v dalším okně.</source>
        <translation>Prints the page; the printer or a PDF file is chosen in the next window.</translation>
    </message>
</context>
<context>
    <name>RefusalNote</name>
    <message>
        <source>„%1“ není číslo</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>Číslo musí být mezi −100 a 100</source>
        <translation>The number must lie between −100 and 100</translation>
    </message>
</context>
<context>
    <name>ScaleHost</name>
    <message>
        <source>Celá obrazovka</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Původní velikost</source>
        <translation>&amp;Actual Size</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>a_t = %1 m/s²    a_n = %2 m/s²    rho = %3 m    Přehrávání: %4</source>
        <translation>a_t = %1 m/s²    a_n = %2 m/s²    rho = %3 m    Playback: %4</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>%1(t) polynom zapnut</source>
        <translation>%1(t) polynomial on</translation>
    </message>
    <message>
        <source>%1(t) sinus zapnut</source>
        <translation>%1(t) sine on</translation>
    </message>
    <message>
        <source>%1(t) kosinus zapnut</source>
        <translation>%1(t) cosine on</translation>
    </message>
    <message>
        <source>%1(t) exponenciála zapnuta</source>
        <translation>%1(t) exponential on</translation>
    </message>
    <message>
        <source>%1(t) polynom vypnut</source>
        <translation>%1(t) polynomial off</translation>
    </message>
    <message>
        <source>%1(t) sinus vypnut</source>
        <translation>%1(t) sine off</translation>
    </message>
    <message>
        <source>%1(t) kosinus vypnut</source>
        <translation>%1(t) cosine off</translation>
    </message>
    <message>
        <source>%1(t) exponenciála vypnuta</source>
        <translation>%1(t) exponential off</translation>
    </message>
    <message>
        <source>%1(t) – %2 = %3</source>
        <translation>%1(t) – %2 = %3</translation>
    </message>
    <message>
        <source>%1(t) podle šablony</source>
        <translation>%1(t) by the template</translation>
    </message>
    <message>
        <source>%1(t) zadána výrazem</source>
        <translation>%1(t) given as an expression</translation>
    </message>
    <message>
        <source>čas od %1 s do %2 s</source>
        <translation>time from %1 s to %2 s</translation>
    </message>
    <message>
        <source>nové rovnice</source>
        <translation>new equations</translation>
    </message>
</context>
<context>
    <name>VideoCommand</name>
    <message>
        <source>výstup „%1“ musí mít příponu .mp4 nebo .gif</source>
        <translation>the output “%1” must have the suffix .mp4 or .gif</translation>
    </message>
    <message>
        <source>Výstup „%1“ je týž soubor jako soubor rovnic „%2“; zápisem by se rovnice ztratily.</source>
        <translation>The output “%1” is the same file as the equations file “%2”; writing it would lose the equations.</translation>
    </message>
    <message>
        <source>Video „%1“ nelze uložit: název souboru není text v UTF-8; zvolte jiný název.</source>
        <translation>The video “%1” cannot be saved: the file name is not UTF-8 text; choose another name.</translation>
    </message>
    <message>
        <source>MP4 má sudé rozměry, video „%1“ má proto %2 × %3 pixelů místo %4 × %5.</source>
        <translation>An MP4 has even sides, so the video “%1” is %2 × %3 pixels instead of %4 × %5.</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>rychlost %1 dává méně než jeden snímek za sekundu</source>
        <translation>the speed %1 gives less than one frame per second</translation>
    </message>
    <message>
        <source>Video nelze uložit: %1.</source>
        <translation>The video cannot be saved: %1.</translation>
    </message>
    <message>
        <source>na disku není dost místa</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>soubor by byl větší, než systém dovoluje</source>
        <translation>the file would be larger than the system allows</translation>
    </message>
    <message>
        <source>chybí oprávnění k zápisu</source>
        <translation>permission to write is missing</translation>
    </message>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>zápis na disk se nezdařil (%1)</source>
        <translation>writing to the disk failed (%1)</translation>
    </message>
    <message>
        <source>na jeho místě je složka</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>složka „%1“ neexistuje</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>„%1“ není složka</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>do složky „%1“ nelze zapisovat</source>
        <translation>the folder “%1” cannot be written to</translation>
    </message>
    <message>
        <source>složka „%1“ je jen pro čtení</source>
        <translation>the folder “%1” is read-only</translation>
    </message>
    <message>
        <source>kodér</source>
        <translation>the encoder</translation>
    </message>
    <message>
        <source>%1 selhal (%2)</source>
        <translation>%1 failed (%2)</translation>
    </message>
    <message>
        <source>kodér H.264 (libx264) není k dispozici</source>
        <translation>the H.264 encoder (libx264) is not available</translation>
    </message>
    <message>
        <source>kodér GIF není k dispozici</source>
        <translation>the GIF encoder is not available</translation>
    </message>
    <message>
        <source>nedostatek paměti</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>převod barev nelze připravit</source>
        <translation>the colour conversion cannot be set up</translation>
    </message>
    <message>
        <source>zápis hlavičky</source>
        <translation>writing the header</translation>
    </message>
    <message>
        <source>zápis snímku</source>
        <translation>writing a frame</translation>
    </message>
    <message>
        <source>zápis konce</source>
        <translation>writing the end</translation>
    </message>
    <message>
        <source>zápis</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>ukládání bylo zrušeno</source>
        <translation>saving was cancelled</translation>
    </message>
    <message>
        <source>Video „%1“ nelze uložit: %2.</source>
        <translation>The video “%1” cannot be saved: %2.</translation>
    </message>
    <message>
        <source>rozměr snímku %1 × %2 není mezi 1 a %3 pixely</source>
        <translation>the frame size %1 × %2 is not between 1 and %3 pixels</translation>
    </message>
    <message>
        <source>počet snímků za sekundu %1 není mezi 1 a %2</source>
        <translation>the frame rate %1 is not between 1 and %2</translation>
    </message>
    <message>
        <source>snímek %1 má rozměr %2 × %3 místo %4 × %5</source>
        <translation>frame %1 measures %2 × %3 instead of %4 × %5</translation>
    </message>
    <message>
        <source>video nemá žádný snímek</source>
        <translation>the video has no frame</translation>
    </message>
    <message>
        <source>hotový soubor nelze dát na jeho místo: %1</source>
        <translation>the finished file cannot be put in its place: %1</translation>
    </message>
    <message>
        <source>Ukládá se video…</source>
        <translation>Saving the video…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportovat animaci</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>Ukládá se video: snímek %1 z %2</source>
        <translation>Saving the video: frame %1 of %2</translation>
    </message>
    <message>
        <source>knihovnu pro video nelze načíst (%1)</source>
        <translation>the video library cannot be loaded (%1)</translation>
    </message>
    <message>
        <source>k ukládání videa je potřeba balíček pohybovnik-video, který není nainstalován</source>
        <translation>saving videos needs the package pohybovnik-video, which is not installed</translation>
    </message>
</context>
<context>
    <name>VideoExportDialog</name>
    <message>
        <source>Exportovat animaci</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>pohled</source>
        <translation>view</translation>
    </message>
    <message>
        <source>pohled a oba grafy</source>
        <translation>view and both plots</translation>
    </message>
    <message>
        <source>celé okno</source>
        <translation>whole window</translation>
    </message>
    <message>
        <source>jen část pohybu</source>
        <translation>only part of the motion</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>MP4 (H.264)</source>
        <translation>MP4 (H.264)</translation>
    </message>
    <message>
        <source>animovaný GIF</source>
        <translation>animated GIF</translation>
    </message>
    <message>
        <source>1 ×: video trvá stejně dlouho jako pohyb</source>
        <translation>1 ×: the video lasts as long as the motion</translation>
    </message>
    <message>
        <source>Rychlost:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>1× (jako na obrazovce)</source>
        <translation>1× (as on the screen)</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Velikost:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Exportovat…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Co video ukazuje</source>
        <translation>What the video shows</translation>
    </message>
    <message>
        <source>Začátek části pohybu</source>
        <translation>Start of the part of the motion</translation>
    </message>
    <message>
        <source>Konec části pohybu</source>
        <translation>End of the part of the motion</translation>
    </message>
    <message>
        <source>Formát</source>
        <translation>Format</translation>
    </message>
</context>
</TS>

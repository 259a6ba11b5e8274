<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OpenPictureDialog</name>
    <message>
        <source>Select a picture for puzzle</source>
        <translation>Ein Bild für das Puzzle wählen</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.jpg&quot;</extracomment>
        <translation>JPEG-Bilddatei (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.bmp&quot;</extracomment>
        <translation>Bitmaps (%1)</translation>
    </message>
    <message>
        <source>GIF Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.GIF&quot;</extracomment>
        <translation>GIF-Bilder (%1)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>PNG Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.png&quot;</extracomment>
        <translation>PNG-Bilder (%1)</translation>
    </message>
    <message>
        <source>WebP Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.webp&quot;</extracomment>
        <translation>WebP-Bilder (%1)</translation>
    </message>
    <message>
        <source>HEIC Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.heic *.heif&quot;</extracomment>
        <translation>HEIC-Bilder (%1)</translation>
    </message>
    <message>
        <source>AVIF Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.avif&quot;</extracomment>
        <translation>AVIF-Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>SavePictureDialog</name>
    <message>
        <source>JPEG File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.JPG&quot;</extracomment>
        <translation>JPEG-Datei (%1)</translation>
    </message>
    <message>
        <source>GIF File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.GIF&quot;</extracomment>
        <translation>GIF-Datei (%1)</translation>
    </message>
    <message>
        <source>Bitmap File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.BMP&quot;</extracomment>
        <translation>Bitmap-Datei (%1)</translation>
    </message>
    <message>
        <source>PNG File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.PNG&quot;</extracomment>
        <translation>PNG-Datei (%1)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Was saved successfully</source>
        <extracomment>%1: the file&apos;s name; the sentence stands on the next line.</extracomment>
        <translation>%1<byte value="xd"/>
wurde gespeichert</translation>
    </message>
</context>
<context>
    <name>TfrmBuffer</name>
    <message>
        <source>Buffer picture</source>
        <translation>Bild im Zwischenspeicher</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Buffer Bitmap</source>
        <translation>Zwischenspeicher</translation>
    </message>
    <message>
        <source>Image copied to buffer</source>
        <translation>Bild in den Zwischenspeicher kopiert</translation>
    </message>
    <message>
        <source>Image copied to Clipboard</source>
        <translation>Bild in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>TfrmImageCombine</name>
    <message>
        <source>R</source>
        <comment>rows</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Anzahl der Zeilen</translation>
    </message>
    <message>
        <source>C</source>
        <comment>columns</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Anzahl der Spalten</translation>
    </message>
    <message>
        <source> Menu </source>
        <translation> Menü </translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Größen</translation>
    </message>
    <message>
        <source>Picture slots</source>
        <translation>Bildfelder</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Right click for menu</source>
        <translation>Rechtsklick öffnet das Menü</translation>
    </message>
    <message>
        <source>Combining pictures</source>
        <translation>Bilder zusammensetzen</translation>
    </message>
    <message>
        <source>Ok Done</source>
        <translation>OK, fertig</translation>
    </message>
    <message>
        <source>Insert Picture File</source>
        <translation>Bilddatei einfügen</translation>
    </message>
    <message>
        <source>Clear Grid</source>
        <translation>Raster leeren</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>Farbe der Gitterlinien</translation>
    </message>
    <message>
        <source>Crop Tool</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save Entire Image</source>
        <translation>Ganzes Bild speichern</translation>
    </message>
    <message>
        <source>Clear Block</source>
        <translation>Block leeren</translation>
    </message>
    <message>
        <source>Insert from Clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Fill Block W Color</source>
        <translation>Block mit Farbe füllen</translation>
    </message>
    <message>
        <source>No image in clipboard</source>
        <translation>Kein Bild in der Zwischenablage</translation>
    </message>
</context>
<context>
    <name>TfrmMsgEditor</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Write a secret message to your friend</source>
        <translation>Eine geheime Nachricht an einen Freund schreiben</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Center Allign</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Left Allign</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Right Allign</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Set Back Color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>Set Editor Color</source>
        <translation>Farbe des Editors wählen</translation>
    </message>
    <message>
        <source>Insert file Picture</source>
        <translation>Bild aus Datei einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Show msg</source>
        <translation>Nachricht zeigen</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Bild in Datei speichern</translation>
    </message>
    <message>
        <source>Save Image to Clipboard</source>
        <translation>Bild in die Zwischenablage</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1 × %2</translation>
    </message>
</context>
<context>
    <name>TfrmOriginalimgpreview</name>
    <message>
        <source>Jigsaw original image preview</source>
        <translation>Jigsaw – Originalbild</translation>
    </message>
    <message>
        <source>Original picture</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Original picture %1</source>
        <extracomment>The caption while the pointer is over the picture: the colour under it in hexadecimal.</extracomment>
        <translation>Originalbild %1</translation>
    </message>
</context>
<context>
    <name>TfrmPictureOverlay</name>
    <message>
        <source>Menu </source>
        <translation>Menü </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Mischung</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Counter clockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Blend
   %</source>
        <translation>Mischung
   %</translation>
    </message>
    <message>
        <source>Overlay picture</source>
        <translation>Überlagerungsbild</translation>
    </message>
    <message>
        <source>Picture overlay and rotation</source>
        <translation>Bilder überlagern und drehen</translation>
    </message>
    <message>
        <source>Open main picture</source>
        <translation>Hauptbild öffnen</translation>
    </message>
    <message>
        <source>Get pic from clip</source>
        <translation>Bild aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Open overlay pic</source>
        <translation>Überlagerungsbild öffnen</translation>
    </message>
    <message>
        <source>From File</source>
        <translation>Aus Datei</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Ok Done</source>
        <translation>OK, fertig</translation>
    </message>
    <message>
        <source>UNDO last</source>
        <translation>Letzten Schritt rückgängig</translation>
    </message>
    <message>
        <source>Save Overlay</source>
        <translation>Überlagerung speichern</translation>
    </message>
    <message>
        <source>Copy to Clipbrd</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>Screen shot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Allow transparency</source>
        <translation>Transparenz erlauben</translation>
    </message>
    <message>
        <source>Set transparent color</source>
        <translation>Transparente Farbe wählen</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Can not be &gt;%1</source>
        <translation>Darf nicht größer als %1 sein</translation>
    </message>
    <message>
        <source>Can not be &lt;%1</source>
        <translation>Darf nicht kleiner als %1 sein</translation>
    </message>
    <message>
        <source>No image in the clipboard</source>
        <translation>Kein Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>(Orig %1x%2) View(%3x%4 )</source>
        <translation>(Orig %1x%2) Ansicht(%3x%4)</translation>
    </message>
</context>
<context>
    <name>Tfrmcanvascenter</name>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>center image in canvas</source>
        <translation>Bild auf der Leinwand zentrieren</translation>
    </message>
</context>
<context>
    <name>TfrmmovRandomBlock</name>
    <message>
        <source>Neural</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>zeichnen</translation>
    </message>
    <message>
        <source>move</source>
        <translation>verschieben</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Save to Clipboard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>Copy to main image</source>
        <translation>Ins Hauptbild übernehmen</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Get image from clipbrd</source>
        <translation>Bild aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Arbeitsbild</translation>
    </message>
    <message>
        <source>Move arbitrary random block</source>
        <translation>Beliebigen Block verschieben</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>No image in clipboard</source>
        <translation>Kein Bild in der Zwischenablage</translation>
    </message>
</context>
<context>
    <name>TfrmpicturePreview</name>
    <message>
        <source>Picture editor</source>
        <translation>Bildeditor</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Enable Crop</source>
        <translation>Zuschneiden einschalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A menu entry&apos;s tool tip: its caption and its keys.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Custom Zoom</source>
        <translation>Eigener Zoom</translation>
    </message>
    <message>
        <source>Custom pixel size</source>
        <translation>Eigene Größe in Pixeln</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>WriteMSG</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>TransBackground</source>
        <translation>Durchsichtiger Hintergrund</translation>
    </message>
    <message>
        <source>BlendText</source>
        <translation>Textmischung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Entire pic to file</source>
        <translation>Ganzes Bild in Datei</translation>
    </message>
    <message>
        <source>Crop area to file</source>
        <translation>Ausschnitt in Datei</translation>
    </message>
    <message>
        <source>All to Clipboard</source>
        <translation>Alles in die Zwischenablage</translation>
    </message>
    <message>
        <source>Crop area to clipboard</source>
        <translation>Ausschnitt in die Zwischenablage</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>ScrCapture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Clipboard is empty</source>
        <translation>Die Zwischenablage ist leer</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1  X=%2   Y=%3</source>
        <translation>%1  X=%2   Y=%3</translation>
    </message>
    <message>
        <source>%1 W=%2 H=%3 X=%4  Y=%5</source>
        <translation>%1 B=%2 H=%3 X=%4  Y=%5</translation>
    </message>
    <message>
        <source>Do you want to use this portion of picture for puzzle ?</source>
        <translation>Möchten Sie diesen Ausschnitt des Bildes für das Puzzle verwenden?</translation>
    </message>
    <message>
        <source>No area is selected: drag a rectangle with &quot;Enable Crop&quot; first</source>
        <translation>Kein Bereich ausgewählt: Ziehen Sie zuerst mit „Zuschneiden einschalten“ ein Rechteck auf</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>W</source>
        <comment>width</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>H</source>
        <comment>height</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel [X]</source>
        <translation>Abbrechen [X]</translation>
    </message>
    <message>
        <source>  Custom zoom
     size</source>
        <translation>  Eigene
     Zoomgröße</translation>
    </message>
    <message>
        <source>Custom image zoom</source>
        <translation>Eigener Bildzoom</translation>
    </message>
    <message>
        <source>Input zoom percentage</source>
        <translation>Zoom in Prozent eingeben</translation>
    </message>
    <message>
        <source>Type the width and the height in pixels</source>
        <translation>Geben Sie die Breite und die Höhe in Pixeln ein</translation>
    </message>
    <message>
        <source>Blend
   %</source>
        <translation>Mischung
   %</translation>
    </message>
    <message>
        <source>Blend %</source>
        <translation>Mischung in %</translation>
    </message>
    <message>
        <source>Hello world</source>
        <translation>Hallo Welt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TfrmprintPreview</name>
    <message>
        <source>Jigsaw image print preview &amp; Setup</source>
        <translation>Jigsaw: Druckvorschau &amp; Einrichtung</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Larger on paper</source>
        <translation>Größer auf Papier</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Wird gedruckt…</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>%1  was saved successfully</source>
        <translation>%1  wurde gespeichert</translation>
    </message>
</context>
<context>
    <name>Tfrmremoveblock</name>
    <message>
        <source>Remove a rectangular block of picture</source>
        <translation>Einen rechteckigen Bereich aus dem Bild entfernen</translation>
    </message>
    <message>
        <source>Picture to cut</source>
        <translation>Zu schneidendes Bild</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Put pic to clipbrd</source>
        <translation>Bild in die Zwischenablage</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Left Col</source>
        <translation>Linke Spalte</translation>
    </message>
    <message>
        <source>Middle Col</source>
        <translation>Mittlere Spalte</translation>
    </message>
    <message>
        <source>Right Col</source>
        <translation>Rechte Spalte</translation>
    </message>
    <message>
        <source>Top Row</source>
        <translation>Obere Zeile</translation>
    </message>
    <message>
        <source>Mid Row</source>
        <translation>Mittlere Zeile</translation>
    </message>
    <message>
        <source>Bottom Row</source>
        <translation>Untere Zeile</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>X=%1 Y=%2        </source>
        <translation>X=%1 Y=%2        </translation>
    </message>
</context>
<context>
    <name>Tfrmscatter</name>
    <message>
        <source>R</source>
        <comment>rows</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>Divide based on number of rows</source>
        <translation>Nach der Zahl der Zeilen aufteilen</translation>
    </message>
    <message>
        <source>C=</source>
        <comment>columns</comment>
        <translation>S=</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>To Clipboard </source>
        <translation>In die Zwischenablage </translation>
    </message>
    <message>
        <source>To main image </source>
        <translation>Ins Hauptbild </translation>
    </message>
    <message>
        <source>Col</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Scattered picture</source>
        <translation>Verteiltes Bild</translation>
    </message>
    <message>
        <source>Picture scattering </source>
        <translation>Bild verteilen </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A tiny catalogue that lets the window tests see translated texts appear and disappear. -->
<TS version="2.1" language="it_IT">
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Esporta in Pdf</translation>
    </message>
</context>
</TS>

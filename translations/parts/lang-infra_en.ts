<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Język menu i okien dla dorosłych</source>
        <translation>Language of the menus and the adults’ windows</translation>
    </message>
    <message>
        <source>Jak w systemie</source>
        <translation>System default</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation of the language menu alone: the switch is tested apart from the texts the
     program's own translation holds at the time. -->
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Jak w systemie</source>
        <translation>System default</translation>
    </message>
</context>
</TS>

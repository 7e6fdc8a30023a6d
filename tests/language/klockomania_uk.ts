<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation of the language menu alone: the switch is tested apart from the texts the
     program's own translation holds at the time. -->
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Język</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Jak w systemie</source>
        <translation>Як у системі</translation>
    </message>
</context>
</TS>

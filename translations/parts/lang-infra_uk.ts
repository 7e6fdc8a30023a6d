<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Język</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Język menu i okien dla dorosłych</source>
        <translation>Мова меню й вікон для дорослих</translation>
    </message>
    <message>
        <source>Jak w systemie</source>
        <translation>Як у системі</translation>
    </message>
</context>
</TS>

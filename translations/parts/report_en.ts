<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>ChildPhoto</name>
    <message>
        <source>Plik %1 nie istnieje albo nie jest zwykłym plikiem.</source>
        <translation>The file %1 does not exist or is not a regular file.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1 jako zdjęcia: to nie jest obrazek, jest uszkodzony albo za duży (największe zdjęcie, jakie gra odczyta, ma 100 megapikseli). Wybierz inne zdjęcie albo jeden z rysunków.</source>
        <translation>The file %1 cannot be read as a photo: it is not a picture, it is damaged or too large (the largest photo the game reads has 100 megapixels). Choose another photo or one of the drawings.</translation>
    </message>
</context>
<context>
    <name>ChildRules</name>
    <message>
        <source>Wpisz imię dziecka.</source>
        <translation>Type the child&apos;s name.</translation>
    </message>
    <message>
        <source>Imię może mieć najwyżej %1 znaków, a to ma %2. Skróć je.</source>
        <translation>A name may have at most %1 characters; this one has %2. Shorten it.</translation>
    </message>
    <message>
        <source>W imieniu jest znak, którego nie można użyć (na przykład koniec wiersza albo tabulator). Wpisz samo imię.</source>
        <translation>The name holds a character that cannot be used (a line break or a tab, say). Type the name alone.</translation>
    </message>
</context>
<context>
    <name>CsvTable</name>
    <message>
        <source>Nie udało się zapisać pliku „%1”.</source>
        <translation>The file “%1” could not be saved.</translation>
    </message>
</context>
<context>
    <name>LevelOverrides</name>
    <message>
        <source>Nie można odczytać pliku.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Plik jest za duży: odczytano tylko jego początek.</source>
        <translation>The file is too large: only its beginning was read.</translation>
    </message>
    <message>
        <source>wiersz jest za długi.</source>
        <translation>the line is too long.</translation>
    </message>
    <message>
        <source>wiersz nie jest tekstem w UTF-8.</source>
        <translation>the line is not UTF-8 text.</translation>
    </message>
    <message>
        <source>oczekiwano słowa i poziomu (na przykład „kot 3”), a jest „%1”.</source>
        <translation>expected a word and a level (for example “kot 3”), found “%1”.</translation>
    </message>
    <message>
        <source>poziom „%1” nie jest liczbą od 1 do %2.</source>
        <translation>the level “%1” is not a number from 1 to %2.</translation>
    </message>
    <message>
        <source>„%1” nie może być nazwą obrazka.</source>
        <translation>“%1” cannot be the name of a picture.</translation>
    </message>
    <message>
        <source>słowo „%1” ma już poziom %2 we wcześniejszym wierszu.</source>
        <translation>the word “%1” already has level %2 on an earlier line.</translation>
    </message>
    <message>
        <source>W pliku %1 pominięto wiersze, których gra nie rozumie:</source>
        <translation>Lines of the file %1 the game does not understand were skipped:</translation>
    </message>
    <message>
        <source>…i %1 innych.</source>
        <translation>…and %1 more.</translation>
    </message>
    <message>
        <source>wiersz %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Od razu dobrze, bez pomocy</source>
        <translation>Right at once, without help</translation>
    </message>
    <message>
        <source>Po błędzie lub z pomocą</source>
        <translation>After a mistake or with help</translation>
    </message>
    <message>
        <source>Obrazki ułożone w ostatnich %1 dniach gry</source>
        <translation>Pictures solved in the last %1 days of play</translation>
    </message>
    <message>
        <source>Obrazki ułożone w kolejnych dniach</source>
        <translation>Pictures solved day by day</translation>
    </message>
    <message>
        <source>obrazki</source>
        <translation>pictures</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>więcej niż %1 próby</source>
        <translation>more than %1 tries</translation>
    </message>
    <message>
        <source>Dzień</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Słowo</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Ułożenia</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>Od razu dobrze</source>
        <translation>Right at once</translation>
    </message>
    <message>
        <source>Próby</source>
        <translation>Tries</translation>
    </message>
    <message>
        <source>Najwyższa podpowiedź</source>
        <translation>Highest hint</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Dni gry</source>
        <translation>Days played</translation>
    </message>
    <message>
        <source>Słowa</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Obrazki</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Po błędzie lub z pomocą</source>
        <translation>After a mistake or with help</translation>
    </message>
    <message>
        <source>Nauczone</source>
        <translation>Learned</translation>
    </message>
    <message>
        <source>Trudne</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Czas (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>dziś (%1)</source>
        <translation>today (%1)</translation>
    </message>
    <message>
        <source>ostatnie %1 dni (%2–%3)</source>
        <translation>the last %1 days (%2–%3)</translation>
    </message>
    <message>
        <source>cała historia</source>
        <translation>the whole history</translation>
    </message>
    <message>
        <source>Postępy – %1 – %2</source>
        <translation>Progress – %1 – %2</translation>
    </message>
    <message>
        <source>Postępy: %1</source>
        <translation>Progress: %1</translation>
    </message>
    <message>
        <source>Okres: %1. Wydrukowano %2.</source>
        <translation>Period: %1. Printed %2.</translation>
    </message>
    <message>
        <source>Dni gry: %1. Obrazki: %2, od razu dobrze: %3, po błędzie lub z pomocą: %4. Czas: %5.</source>
        <translation>Days played: %1. Pictures: %2, right at once: %3, after a mistake or with help: %4. Time: %5.</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Nauczone słowa</source>
        <translation>Words learned</translation>
    </message>
    <message>
        <source>Trudne słowa</source>
        <translation>Hard words</translation>
    </message>
    <message>
        <source>W tym okresie dziecko nie grało.</source>
        <translation>The child did not play in this period.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać raportu do pliku „%1”.</source>
        <translation>The report could not be saved to the file “%1”.</translation>
    </message>
</context>
<context>
    <name>ProgressTable</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 godz. %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>Nie można zapisywać w katalogu, w którym gra przechowuje profile dzieci i ich postępy („%1”): katalog jest tylko do odczytu, brak do niego uprawnień albo brak miejsca na dysku.</source>
        <translation>The game cannot write to the folder where it keeps the children&apos;s profiles and progress (“%1”): the folder is read-only, you lack permission for it, or the disk is full.</translation>
    </message>
    <message>
        <source>Plik z profilami dzieci i ich postępami („%1”) jest uszkodzony albo nie jest plikiem tej gry. Gra niczego w nim nie zmieniła.</source>
        <translation>The file with the children&apos;s profiles and progress (“%1”) is damaged or is not this game&apos;s file. The game changed nothing in it.</translation>
    </message>
    <message>
        <source>Plik z profilami dzieci i ich postępami („%1”) zapisała nowsza wersja gry. Ta wersja nie umie go odczytać i niczego w nim nie zmieniła; zainstaluj nowszą wersję gry.</source>
        <translation>The file with the children&apos;s profiles and progress (“%1”) was written by a newer version of the game. This version cannot read it and changed nothing in it; install the newer version of the game.</translation>
    </message>
    <message>
        <source>Gra jest już uruchomiona i to ona zapisuje postępy dzieci („%1”). Zamknij drugie okno gry, aby grać jako wybrane dziecko.</source>
        <translation>The game is already running, and that copy records the children&apos;s progress (“%1”). Close the other game window to play as the chosen child.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku z profilami dzieci i ich postępami („%1”).</source>
        <translation>The file with the children&apos;s profiles and progress (“%1”) cannot be opened.</translation>
    </message>
    <message>
        <source>Teraz gra toczy się jako gość: nic nie zostanie zapisane.</source>
        <translation>The game now goes on as a guest: nothing will be saved.</translation>
    </message>
    <message>
        <source>Nie można zapisać postępów dziecka: brak miejsca na dysku.</source>
        <translation>The child&apos;s progress cannot be saved: the disk is full.</translation>
    </message>
    <message>
        <source>Nie można zapisać postępów dziecka: plik albo katalog jest tylko do odczytu.</source>
        <translation>The child&apos;s progress cannot be saved: the file or folder is read-only.</translation>
    </message>
    <message>
        <source>Nie można zapisać postępów dziecka: błąd zapisu pliku „%1”.</source>
        <translation>The child&apos;s progress cannot be saved: writing the file “%1” failed.</translation>
    </message>
    <message>
        <source>Wybierz obrazek dziecka: zdjęcie z pliku albo jeden z rysunków.</source>
        <translation>Choose the child&apos;s picture: a photo from a file or one of the drawings.</translation>
    </message>
</context>
<context>
    <name>ReportRows</name>
    <message>
        <source>Nie można odczytać postępów dzieci z pliku „%1”.</source>
        <translation>The children&apos;s progress cannot be read from the file “%1”.</translation>
    </message>
</context>
<context>
    <name>TeachingPage</name>
    <message>
        <source>Pokaż, która litera jest zła</source>
        <translation>Show which letter is wrong</translation>
    </message>
    <message>
        <source>Gdy cały wyraz leży na taśmie i jest zły, klocki na złym miejscu zmieniają kolor i drgną.</source>
        <translation>When the whole word lies on the strip and is wrong, the tiles in the wrong place change colour and shake.</translation>
    </message>
    <message>
        <source>Podpowiedzi przychodzą same</source>
        <translation>Hints come by themselves</translation>
    </message>
    <message>
        <source>Po dwóch złych wyrazach albo gdy dziecko długo nie kładzie dobrego klocka: najpierw słowo, potem pierwsza głoska, zarys następnej litery, a na końcu gra kładzie jeden klocek. Przy następnych spotkaniach ze słowem pomocy jest mniej.</source>
        <translation>After two wrong words, or when the child takes long to lay a right tile: first the word, then the first sound, the outline of the next letter, and last the game lays one tile. The next times the word comes, there is less help.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Czas oczekiwania na podpowiedź w sekundach</source>
        <translation>Wait before a hint, in seconds</translation>
    </message>
    <message>
        <source>Podpowiedź po:</source>
        <translation>Hint after:</translation>
    </message>
    <message>
        <source>Słowa wracają, aż zostaną opanowane</source>
        <translation>Words come back until they are mastered</translation>
    </message>
    <message>
        <source>Słowo pomylone wraca po kilku obrazkach i w następne dni; opanowane wraca coraz rzadziej.</source>
        <translation>A word with a mistake comes back a few pictures later and on the next days; a mastered one comes back less and less often.</translation>
    </message>
    <message>
        <source>Pochwała: słowo przeczytane przed nagrodą</source>
        <translation>Praise: the word read out before the reward</translation>
    </message>
    <message>
        <source>Po ułożeniu słowa gra czyta je całe, potem daje nagrodę (krótszą, gdy była podpowiedź).</source>
        <translation>Once the word is laid, the game reads it whole, then gives the reward (a shorter one after a hint).</translation>
    </message>
</context>
<context>
    <name>report::ProgressWindow</name>
    <message>
        <source>Postępy</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Postępy dzieci</source>
        <translation>Children&apos;s progress</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Okres</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Ostatnie 7 dni</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Ostatnie 30 dni</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>All</translation>
    </message>
    <message>
        <source>&amp;Dziecko:</source>
        <translation>C&amp;hild:</translation>
    </message>
    <message>
        <source>&amp;Okres:</source>
        <translation>P&amp;eriod:</translation>
    </message>
    <message>
        <source>Zapisz &amp;CSV</source>
        <translation>Save &amp;CSV</translation>
    </message>
    <message>
        <source>Zapisz tabelę jako plik CSV</source>
        <translation>Save the table as a CSV file</translation>
    </message>
    <message>
        <source>Zapisuje widoczną tabelę w katalogu z dokumentami, do otwarcia w arkuszu kalkulacyjnym.</source>
        <translation>Saves the table shown in the documents folder, to open in a spreadsheet.</translation>
    </message>
    <message>
        <source>Zapisz &amp;PDF</source>
        <translation>Save &amp;PDF</translation>
    </message>
    <message>
        <source>Zapisz raport dziecka jako PDF do wydruku</source>
        <translation>Save the child&apos;s report as a PDF to print</translation>
    </message>
    <message>
        <source>Zapisuje stronę A4 z wykresem i tabelą w katalogu z dokumentami.</source>
        <translation>Saves an A4 page with the chart and the table in the documents folder.</translation>
    </message>
    <message>
        <source>Słowa w kolejnych dniach</source>
        <translation>Words day by day</translation>
    </message>
    <message>
        <source>Wiersz na każde słowo w każdym dniu; słowa, które wymagały więcej niż %1 prób, są pogrubione i opisane w kolumnie Uwagi.</source>
        <translation>A row for each word on each day; words that needed more than %1 tries are in bold and described in the Notes column.</translation>
    </message>
    <message>
        <source>Klasa: wiersz na dziecko</source>
        <translation>Class: a row per child</translation>
    </message>
    <message>
        <source>Wykres dni gry</source>
        <translation>Chart of the days played</translation>
    </message>
    <message>
        <source>Słowa nauczone i trudne</source>
        <translation>Words learned and hard words</translation>
    </message>
    <message>
        <source>Widok raportu</source>
        <translation>Report view</translation>
    </message>
    <message>
        <source>Klasa</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknij raport</source>
        <translation>Close the report</translation>
    </message>
    <message>
        <source>Wczytywanie postępów…</source>
        <translation>Loading the progress…</translation>
    </message>
    <message>
        <source>W tym okresie dziecko nie grało.</source>
        <translation>The child did not play in this period.</translation>
    </message>
    <message>
        <source>Zapisano: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Dni gry: %1; obrazki od razu dobrze: %2; po błędzie lub z pomocą: %3.</source>
        <translation>Days played: %1; pictures right at once: %2; after a mistake or with help: %3.</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Nauczone słowa (%1): %2</source>
        <translation>Words learned (%1): %2</translation>
    </message>
    <message>
        <source>Trudne słowa (%1): %2</source>
        <translation>Hard words (%1): %2</translation>
    </message>
    <message>
        <source>klasa</source>
        <translation>class</translation>
    </message>
</context>
<context>
    <name>teach::GameTeaching</name>
    <message>
        <source>sylaba %1</source>
        <translation>syllable %1</translation>
    </message>
    <message>
        <source>litera %1</source>
        <translation>letter %1</translation>
    </message>
    <message>
        <source>%1 na złym miejscu</source>
        <translation>%1 in the wrong place</translation>
    </message>
    <message>
        <source>Podpowiedź: na początku %1</source>
        <translation>Hint: at the beginning, %1</translation>
    </message>
    <message>
        <source>Podpowiedź: następny klocek to %1, miejsce %2</source>
        <translation>Hint: the next tile is %1, place %2</translation>
    </message>
    <message>
        <source>Podpowiedź: %1 położona na taśmie, miejsce %2</source>
        <translation>Hint: %1 laid on the strip, place %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>AdultQuestion</name>
    <message>
        <source>Wpisz liczbę: %1</source>
        <translation>Type the number: %1</translation>
    </message>
</context>
<context>
    <name>CardPrint</name>
    <message>
        <source>Karty do wycięcia</source>
        <translation>Cut-out cards</translation>
    </message>
    <message>
        <source>Drukuj karty</source>
        <translation>Print cards</translation>
    </message>
</context>
<context>
    <name>CardSheet</name>
    <message>
        <source>Nie udało się zapisać kart do pliku „%1”.</source>
        <translation>Could not save the cards to the file “%1”.</translation>
    </message>
    <message>
        <source>Karty do wycięcia</source>
        <translation>Cut-out cards</translation>
    </message>
</context>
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
    <name>CommandLine</name>
    <message>
        <source>Użycie: %1 [opcje] [plik zestawu]
Klockomania – gra do nauki czytania: układanie wyrazów z rozsypanych liter.

Opcje:
  -h, --help     Wyświetla tę pomoc i kończy.
  -v, --version  Wyświetla wersję programu i kończy.
  --kiosk        Tryb kiosku: gra na całym ekranie, bez ramki okna;
                 ustawienia i zamknięcie gry tylko dla dorosłych.

Plik zestawu słów z obrazkami (*.klockozestaw) podany po opcjach zostaje przyjęty do katalogu obrazków.
</source>
        <translation>Usage: %1 [options] [set file]
Klockomania – a reading game: building words from scattered letters.

Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the program version and exits.
  --kiosk        Kiosk mode: the game fills the screen, with no window frame;
                 settings and closing the game for adults only.

A word set file with pictures (*.klockozestaw) given after the options is taken into the picture folder.
</translation>
    </message>
    <message>
        <source>%1: nieznana opcja „%2%3”. Opcje opisuje „%1 --help”.
</source>
        <translation>%1: unknown option &quot;%2%3&quot;. See &quot;%1 --help&quot; for the options.
</translation>
    </message>
    <message>
        <source>%1: opcja wymaga wartości. Opcje opisuje „%1 --help”.
</source>
        <translation>%1: the option needs a value. See &quot;%1 --help&quot; for the options.
</translation>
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
    <name>Drawings</name>
    <message>
        <source>lis</source>
        <translation>fox</translation>
    </message>
    <message>
        <source>panda</source>
        <translation>panda</translation>
    </message>
    <message>
        <source>jednorożec</source>
        <translation>unicorn</translation>
    </message>
    <message>
        <source>tygrys</source>
        <translation>tiger</translation>
    </message>
    <message>
        <source>królik</source>
        <translation>rabbit</translation>
    </message>
    <message>
        <source>sowa</source>
        <translation>owl</translation>
    </message>
    <message>
        <source>pingwin</source>
        <translation>penguin</translation>
    </message>
    <message>
        <source>dinozaur</source>
        <translation>dinosaur</translation>
    </message>
    <message>
        <source>wieloryb</source>
        <translation>whale</translation>
    </message>
    <message>
        <source>biedronka</source>
        <translation>ladybird</translation>
    </message>
    <message>
        <source>rakieta</source>
        <translation>rocket</translation>
    </message>
    <message>
        <source>słonecznik</source>
        <translation>sunflower</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>koala</translation>
    </message>
    <message>
        <source>papuga</source>
        <translation>parrot</translation>
    </message>
    <message>
        <source>kaktus</source>
        <translation>cactus</translation>
    </message>
    <message>
        <source>żaglówka</source>
        <translation>sailing boat</translation>
    </message>
</context>
<context>
    <name>FolderChanges</name>
    <message>
        <source>„%1”</source>
        <extracomment>A name quoted inside a message, with the language&apos;s own quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>nie udała się</source>
        <extracomment>Follows a feminine action noun: &quot;Zmiana nazwy „kot” na „pies” nie udała się&quot;.</extracomment>
        <translation>failed</translation>
    </message>
    <message>
        <source>nie udało się</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>Katalog z obrazkami %1 już nie istnieje (może został usunięty albo odłączony). %2 %3; nic nie zostało zmienione.</source>
        <translation>The picture folder %1 no longer exists (it may have been deleted or disconnected). %2 %3; nothing was changed.</translation>
    </message>
    <message>
        <source>Katalog %1 jest tylko do odczytu. %2 %3; nic nie zostało zmienione. Aby zmieniać obrazki, utwórz własny katalog przyciskiem „Utwórz mój katalog obrazków”.</source>
        <translation>The folder %1 is read-only. %2 %3; nothing was changed. To change pictures, make your own folder with the “Make my picture folder” button.</translation>
    </message>
    <message>
        <source>%1 %2: katalog %3 może być tylko do odczytu albo dysk jest pełny. Nic nie zostało zmienione.</source>
        <translation>%1 %2: the folder %3 may be read-only or the disk may be full. Nothing was changed.</translation>
    </message>
    <message>
        <source>Pliku %1 nie da się przenieść do kosza (na tym koncie nie ma kosza albo nie można go utworzyć). Usunąć go na zawsze? Tego nie można cofnąć.</source>
        <translation>The file %1 cannot be moved to the Trash (this account has no Trash, or it cannot be made). Delete it for good? This cannot be undone.</translation>
    </message>
    <message>
        <source>Zapisanie pliku %1</source>
        <translation>Saving the file %1</translation>
    </message>
    <message>
        <source> nie udało się: nie ma czego zapisać.</source>
        <translation> failed: there is nothing to save.</translation>
    </message>
    <message>
        <source>Zmiana nazwy %1 na %2</source>
        <translation>Renaming %1 to %2</translation>
    </message>
    <message>
        <source>Obrazka %1 już nie ma w katalogu. Nic nie zostało zmienione.</source>
        <translation>The picture %1 is no longer in the folder. Nothing was changed.</translation>
    </message>
    <message>
        <source>W katalogu jest już plik o nazwie %1. Nic nie zostało zmienione.</source>
        <translation>The folder already has a file named %1. Nothing was changed.</translation>
    </message>
    <message>
        <source>Przeniesienie %1 do kosza</source>
        <translation>Moving %1 to the Trash</translation>
    </message>
    <message>
        <source>Obrazek %1 został usunięty, ale jego nagranie zostało w katalogu.</source>
        <translation>The picture %1 was removed, but its recording is still in the folder.</translation>
    </message>
</context>
<context>
    <name>GameAccess</name>
    <message>
        <source>Plansza gry</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Obrazek</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Następny obrazek</source>
        <translation>Next picture</translation>
    </message>
    <message>
        <source>Czynny, gdy wyraz jest ułożony</source>
        <translation>Active once the word is made</translation>
    </message>
    <message>
        <source>Powiedz słowo</source>
        <translation>Say the word</translation>
    </message>
    <message>
        <source>Pokaż słowo</source>
        <translation>Show the word</translation>
    </message>
    <message>
        <source>Pomiń obrazek</source>
        <translation>Skip the picture</translation>
    </message>
    <message>
        <source>Wymieszaj litery</source>
        <translation>Shuffle the letters</translation>
    </message>
    <message>
        <source>Przesuń litery w lewo</source>
        <translation>Move the letters left</translation>
    </message>
    <message>
        <source>Rozsuń litery</source>
        <translation>Spread the letters</translation>
    </message>
    <message>
        <source>Rozmiar okna</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>Podpowiedź pod obrazkiem</source>
        <translation>Hint under the picture</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>litera %1, poza taśmą</source>
        <translation>letter %1, off the band</translation>
    </message>
    <message>
        <source>litera %1, na taśmie, miejsce %2, wyraz ułożony źle</source>
        <translation>letter %1, on the band, place %2, the word is wrong</translation>
    </message>
    <message>
        <source>litera %1, na taśmie, miejsce %2</source>
        <translation>letter %1, on the band, place %2</translation>
    </message>
    <message>
        <source>Dobrze! Ułożony wyraz: %1</source>
        <translation>Well done! The word: %1</translation>
    </message>
    <message>
        <source>nie ma litery %1</source>
        <translation>no letter %1</translation>
    </message>
</context>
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
    <name>LevelsPage</name>
    <message>
        <source>Czytanie po poziomach (wybrane dziecko)</source>
        <translation>Reading by levels (the chosen child)</translation>
    </message>
    <message>
        <source>Czytanie po poziomach</source>
        <translation>Reading by levels</translation>
    </message>
    <message>
        <source>Gra pokazuje obrazki z poziomu dziecka i wcześniejszych. Gdy dziecko nauczy się większości słów swojego poziomu, przechodzi na następny. Poziom słowa można zmienić w pliku poziomy.txt w katalogu z obrazkami (wiersz „słowo poziom”).</source>
        <translation>The game shows pictures of the child&apos;s level and the earlier ones. Once the child has learned most words of their level, they move on to the next. A word&apos;s level can be changed in the file poziomy.txt in the picture folder (a line &quot;word level&quot;).</translation>
    </message>
    <message>
        <source>1 – otwarte sylaby (ry-ba, ko-za)</source>
        <translation>1 – open syllables (ry-ba, ko-za)</translation>
    </message>
    <message>
        <source>2 – dłuższe słowa z otwartych sylab (pa-pu-ga)</source>
        <translation>2 – longer words of open syllables (pa-pu-ga)</translation>
    </message>
    <message>
        <source>3 – sylaby zamknięte (kot, ba-lon)</source>
        <translation>3 – closed syllables (kot, ba-lon)</translation>
    </message>
    <message>
        <source>4 – zbitki spółgłosek (kro-wa, gwiaz-da)</source>
        <translation>4 – consonant clusters (kro-wa, gwiaz-da)</translation>
    </message>
    <message>
        <source>5 – dwuznaki i litery ze znakami (kacz-ka, koń)</source>
        <translation>5 – digraphs and letters with marks (kacz-ka, koń)</translation>
    </message>
    <message>
        <source>6 – pułapki ortograficzne: ó, rz, h (żółw, drze-wo)</source>
        <translation>6 – spelling traps: ó, rz, h (żółw, drze-wo)</translation>
    </message>
    <message>
        <source>Poziom %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>MoreSettingsWindow</name>
    <message>
        <source>Więcej ustawień</source>
        <translation>More settings</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>[nowy wiersz]</source>
        <translation>[new line]</translation>
    </message>
    <message>
        <source>[tabulator]</source>
        <translation>[tab]</translation>
    </message>
    <message>
        <source>[twarda spacja]</source>
        <translation>[non-breaking space]</translation>
    </message>
    <message>
        <source>[znak niewidoczny]</source>
        <translation>[invisible character]</translation>
    </message>
    <message>
        <source>W katalogu z obrazkami znaleziono plik o niedozwolonej nazwie :</source>
        <translation>A file with a name that is not allowed was found in the picture folder:</translation>
    </message>
    <message>
        <source>Spacje, cyfry i kreski są niedozwolone. Popraw tę nazwę i spróbuj jeszcze raz. Nastąpi zamknięcie programu.</source>
        <translation>Spaces, digits and dashes are not allowed. Correct this name and try again. The program will now close.</translation>
    </message>
    <message>
        <source>W katalogu z obrazkami znaleziono zbyt długie słowo (dozwolone jest max. 20 znaków) :</source>
        <translation>A word that is too long was found in the picture folder (at most 20 characters are allowed):</translation>
    </message>
    <message>
        <source>%1   - %2 znaków!</source>
        <translation>%1   - %2 characters!</translation>
    </message>
    <message>
        <source>Popraw tę nazwę i spróbuj jeszcze raz. Nastąpi zamknięcie programu.</source>
        <translation>Correct this name and try again. The program will now close.</translation>
    </message>
    <message>
        <source>W katalogu z obrazkami znaleziono plik, którego nazwa nie jest zapisana w UTF-8 :</source>
        <translation>A file whose name is not written in UTF-8 was found in the picture folder:</translation>
    </message>
    <message>
        <source>Gra nie umie odczytać liter tej nazwy (plik pochodzi zapewne ze starszego komputera). Zmień nazwę tego pliku i spróbuj jeszcze raz. Nastąpi zamknięcie programu.</source>
        <translation>The game cannot read the letters of this name (the file probably comes from an older computer). Rename this file and try again. The program will now close.</translation>
    </message>
</context>
<context>
    <name>NumberWords</name>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>jeden</source>
        <translation>one</translation>
    </message>
    <message>
        <source>dwa</source>
        <translation>two</translation>
    </message>
    <message>
        <source>trzy</source>
        <translation>three</translation>
    </message>
    <message>
        <source>cztery</source>
        <translation>four</translation>
    </message>
    <message>
        <source>pięć</source>
        <translation>five</translation>
    </message>
    <message>
        <source>sześć</source>
        <translation>six</translation>
    </message>
    <message>
        <source>siedem</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>osiem</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>dziewięć</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>dziesięć</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>jedenaście</source>
        <translation>eleven</translation>
    </message>
    <message>
        <source>dwanaście</source>
        <translation>twelve</translation>
    </message>
    <message>
        <source>trzynaście</source>
        <translation>thirteen</translation>
    </message>
    <message>
        <source>czternaście</source>
        <translation>fourteen</translation>
    </message>
    <message>
        <source>piętnaście</source>
        <translation>fifteen</translation>
    </message>
    <message>
        <source>szesnaście</source>
        <translation>sixteen</translation>
    </message>
    <message>
        <source>siedemnaście</source>
        <translation>seventeen</translation>
    </message>
    <message>
        <source>osiemnaście</source>
        <translation>eighteen</translation>
    </message>
    <message>
        <source>dziewiętnaście</source>
        <translation>nineteen</translation>
    </message>
    <message>
        <source>dwadzieścia</source>
        <translation>twenty</translation>
    </message>
    <message>
        <source>trzydzieści</source>
        <translation>thirty</translation>
    </message>
    <message>
        <source>czterdzieści</source>
        <translation>forty</translation>
    </message>
    <message>
        <source>pięćdziesiąt</source>
        <translation>fifty</translation>
    </message>
    <message>
        <source>sześćdziesiąt</source>
        <translation>sixty</translation>
    </message>
    <message>
        <source>siedemdziesiąt</source>
        <translation>seventy</translation>
    </message>
    <message>
        <source>osiemdziesiąt</source>
        <translation>eighty</translation>
    </message>
    <message>
        <source>dziewięćdziesiąt</source>
        <translation>ninety</translation>
    </message>
    <message>
        <source>sto</source>
        <translation>one hundred</translation>
    </message>
    <message>
        <source>dwieście</source>
        <translation>two hundred</translation>
    </message>
    <message>
        <source>trzysta</source>
        <translation>three hundred</translation>
    </message>
    <message>
        <source>czterysta</source>
        <translation>four hundred</translation>
    </message>
    <message>
        <source>pięćset</source>
        <translation>five hundred</translation>
    </message>
    <message>
        <source>sześćset</source>
        <translation>six hundred</translation>
    </message>
    <message>
        <source>siedemset</source>
        <translation>seven hundred</translation>
    </message>
    <message>
        <source>osiemset</source>
        <translation>eight hundred</translation>
    </message>
    <message>
        <source>dziewięćset</source>
        <translation>nine hundred</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Tens and units, as &quot;forty-two&quot; is written (&quot;%1-%2&quot; in English).</extracomment>
        <translation>%1-%2</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source>Nie można odczytać pliku %1.</source>
        <translation>Cannot read the file %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć katalogu %1.</source>
        <translation>Cannot make the folder %1.</translation>
    </message>
</context>
<context>
    <name>PackageImport</name>
    <message>
        <source>Zostaw obecne</source>
        <translation>Keep existing</translation>
    </message>
    <message>
        <source>Zastąp nowymi</source>
        <translation>Replace with new</translation>
    </message>
    <message>
        <source>Zachowaj oba</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>Zestaw słów</source>
        <translation>Word set</translation>
    </message>
    <message>
        <source>Zestawu nie dodano.</source>
        <translation>The set was not added.</translation>
    </message>
    <message>
        <source>Zestaw przyjęto do katalogu „%1” (plik „%2”, nowych lub zastąpionych plików: %3).</source>
        <translation>The set was taken into the folder “%1” (file “%2”, new or replaced files: %3).</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Nie mogę odczytać tego obrazka. Wybierz inny plik (JPEG, PNG, WebP, GIF lub BMP).</source>
        <translation>I cannot read this picture. Choose another file (JPEG, PNG, WebP, GIF or BMP).</translation>
    </message>
    <message>
        <source>To nie jest plik z obrazkiem.</source>
        <translation>This is not a picture file.</translation>
    </message>
    <message>
        <source>Ten plik jest zbyt duży, żeby mógł być obrazkiem.</source>
        <translation>This file is too large to be a picture.</translation>
    </message>
    <message>
        <source>Nie mogę otworzyć tego pliku (brak uprawnień?).</source>
        <translation>I cannot open this file (no permission?).</translation>
    </message>
    <message>
        <source>Ten obrazek JPEG jest uszkodzony albo zbyt duży.</source>
        <translation>This JPEG picture is damaged or too large.</translation>
    </message>
    <message>
        <source>Obrazki (%1);;Wszystkie pliki (*)</source>
        <translation>Pictures (%1);;All files (*)</translation>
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
    <name>SetArchive</name>
    <message>
        <source>Nie można odczytać zestawu „%1”.</source>
        <translation>Cannot read the set “%1”.</translation>
    </message>
    <message>
        <source>Wyraz „%1” nie ma obrazka w katalogu: pominięto go.</source>
        <translation>The word “%1” has no picture in the folder: it was left out.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pakietu „%1”.</source>
        <translation>Could not save the package “%1”.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku „%1”.</source>
        <translation>Cannot read the file “%1”.</translation>
    </message>
    <message>
        <source>„%1” nie jest plikiem z zestawem.</source>
        <translation>“%1” is not a set file.</translation>
    </message>
    <message>
        <source>Plik „%1” jest za duży na zestaw.</source>
        <translation>The file “%1” is too large for a set.</translation>
    </message>
    <message>
        <source>Do katalogu „%1” nie można zapisywać: zestawu nie przyjęto.</source>
        <translation>The folder “%1” cannot be written to: the set was not taken in.</translation>
    </message>
    <message>
        <source>Zestawu z pliku „%1” nie przyjęto: %2</source>
        <translation>The set from the file “%1” was not taken in: %2</translation>
    </message>
    <message>
        <source>to nie jest plik z zestawem słów.</source>
        <translation>this is not a word set file.</translation>
    </message>
    <message>
        <source>plik jest uszkodzony.</source>
        <translation>the file is damaged.</translation>
    </message>
    <message>
        <source>zawiera za wiele plików.</source>
        <translation>it holds too many files.</translation>
    </message>
    <message>
        <source>plik „%1” miałby trafić poza wybrany katalog. Nic nie zapisano.</source>
        <translation>the file “%1” would land outside the chosen folder. Nothing was saved.</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem (dowiązanie lub katalog). Nic nie zapisano.</source>
        <translation>“%1” is not an ordinary file (a link or a folder). Nothing was saved.</translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: spacje, cyfry, kreski i podkreślenia są w nazwie obrazka niedozwolone.</source>
        <translation>The file “%1” was left out: spaces, digits, dashes and underscores are not allowed in a picture’s name.</translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: wyraz ma więcej niż %2 liter.</source>
        <translation>The file “%1” was left out: the word has more than %2 letters.</translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: zestaw nie potrzebuje takich plików.</source>
        <translation>The file “%1” was left out: a set needs no such files.</translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: jest w pakiecie dwa razy.</source>
        <translation>The file “%1” was left out: it is in the package twice.</translation>
    </message>
    <message>
        <source>nie udało się rozpakować pliku „%1”.</source>
        <translation>the file “%1” could not be unpacked.</translation>
    </message>
    <message>
        <source>po rozpakowaniu byłby za duży (plik „%1” przekracza %2 MB). Nic nie zapisano.</source>
        <translation>unpacked it would be too large (the file “%1” exceeds %2 MB). Nothing was saved.</translation>
    </message>
    <message>
        <source>nie ma w nim listy słów zestawu.</source>
        <translation>it has no list of the set’s words.</translation>
    </message>
    <message>
        <source>zawiera więcej niż jedną listę słów.</source>
        <translation>it holds more than one word list.</translation>
    </message>
    <message>
        <source>lista słów jest za duża.</source>
        <translation>the word list is too large.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1”.</source>
        <translation>Could not save the file “%1”.</translation>
    </message>
    <message>
        <source>W katalogu jest już inny obrazek lub nagranie wyrazu „%1”. Zostawić obecne, zastąpić je nowymi czy zachować oba?</source>
        <translation>The folder already has another picture or recording of the word “%1”. Keep the present ones, replace them with the new ones, or keep both?</translation>
    </message>
    <message>
        <source>Obrazek „%1” pominięto: jego wyrazu nie ma na liście zestawu.</source>
        <translation>The picture “%1” was left out: its word is not on the set’s list.</translation>
    </message>
    <message>
        <source>Wyraz „%1” nie ma obrazka w pakiecie.</source>
        <translation>The word “%1” has no picture in the package.</translation>
    </message>
    <message>
        <source>Obrazek „%1” zostawiono bez zmian.</source>
        <translation>The picture “%1” was left unchanged.</translation>
    </message>
    <message>
        <source>Obrazka „%1” nie można dodać obok obecnego.</source>
        <translation>The picture “%1” cannot be added beside the present one.</translation>
    </message>
    <message>
        <source>Nagranie „%1” zostawiono bez zmian.</source>
        <translation>The recording “%1” was left unchanged.</translation>
    </message>
    <message>
        <source>W katalogu jest już inny zestaw w pliku „%1”. Zostawić obecny, zastąpić go nowym czy zachować oba?</source>
        <translation>The folder already has another set in the file “%1”. Keep the present one, replace it with the new one, or keep both?</translation>
    </message>
    <message>
        <source>Zestaw „%1” zostawiono bez zmian.</source>
        <translation>The set “%1” was left unchanged.</translation>
    </message>
    <message>
        <source>Podziałów na sylaby nie dopisano: „%1” jest dowiązaniem.</source>
        <translation>The syllable splits were not added: “%1” is a link.</translation>
    </message>
    <message>
        <source>Podziałów na sylaby nie dopisano: pliku „%1” nie można odczytać.</source>
        <translation>The syllable splits were not added: the file “%1” cannot be read.</translation>
    </message>
</context>
<context>
    <name>SetBuilderWindow</name>
    <message>
        <source>Zapisz zestaw</source>
        <translation>Save the set</translation>
    </message>
    <message>
        <source>Zapisz zaznaczone wyrazy jako zestaw w katalogu obrazków</source>
        <translation>Save the ticked words as a set in the picture folder</translation>
    </message>
    <message>
        <source>Zapisz do jednego pliku…</source>
        <translation>Save to one file…</translation>
    </message>
    <message>
        <source>Zapisz zestaw z obrazkami i nagraniami w jednym pliku, by go komuś przekazać</source>
        <translation>Save the set with its pictures and recordings in one file to pass it on</translation>
    </message>
    <message>
        <source>Drukuj karty…</source>
        <translation>Print cards…</translation>
    </message>
    <message>
        <source>Wydrukuj karty z obrazkami i wyrazami zestawu</source>
        <translation>Print cards with the set’s pictures and words</translation>
    </message>
    <message>
        <source>Karty do pliku PDF…</source>
        <translation>Cards to a PDF file…</translation>
    </message>
    <message>
        <source>Zapisz karty z obrazkami i wyrazami zestawu w pliku PDF</source>
        <translation>Save cards with the set’s pictures and words in a PDF file</translation>
    </message>
    <message>
        <source>Wyrazy podzielone na sylaby</source>
        <translation>Words split into syllables</translation>
    </message>
    <message>
        <source>6 kart na stronie</source>
        <translation>6 cards a page</translation>
    </message>
    <message>
        <source>8 kart na stronie</source>
        <translation>8 cards a page</translation>
    </message>
    <message>
        <source>Zestawy słów</source>
        <translation>Word sets</translation>
    </message>
    <message>
        <source>Pokaż tylko wyrazy, które…</source>
        <translation>Show only the words that…</translation>
    </message>
    <message>
        <source>Zestaw do zmiany albo nowy zestaw</source>
        <translation>A set to change, or a new set</translation>
    </message>
    <message>
        <source>Wyrazy katalogu; zaznaczone należą do zestawu</source>
        <translation>The folder’s words; the ticked ones belong to the set</translation>
    </message>
    <message>
        <source>Nazwa zestawu</source>
        <translation>Set name</translation>
    </message>
    <message>
        <source>Na kartach wyrazy podzielone na sylaby</source>
        <translation>Words split into syllables on the cards</translation>
    </message>
    <message>
        <source>Sześć kart na stronie</source>
        <translation>Six cards a page</translation>
    </message>
    <message>
        <source>Osiem kart na stronie</source>
        <translation>Eight cards a page</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknij zestawy i wróć do warsztatu</source>
        <translation>Close the sets and go back to the workshop</translation>
    </message>
    <message>
        <source>%1 · poziom %2</source>
        <translation>%1 · level %2</translation>
    </message>
    <message>
        <source>&amp;Zestaw:</source>
        <translation>&amp;Set:</translation>
    </message>
    <message>
        <source>&amp;Pokaż:</source>
        <translation>S&amp;how:</translation>
    </message>
    <message>
        <source>&amp;Nazwa zestawu:</source>
        <translation>Set &amp;name:</translation>
    </message>
    <message>
        <source>Karty do wycięcia (A4)</source>
        <translation>Cut-out cards (A4)</translation>
    </message>
    <message>
        <source>Widocznych wyrazów: %1 z %2.</source>
        <translation>Words shown: %1 of %2.</translation>
    </message>
    <message>
        <source>(nowy zestaw)</source>
        <translation>(new set)</translation>
    </message>
    <message>
        <source>Nadaj zestawowi nazwę.</source>
        <translation>Give the set a name.</translation>
    </message>
    <message>
        <source>Zaznacz wyrazy, które mają należeć do zestawu.</source>
        <translation>Tick the words that are to belong to the set.</translation>
    </message>
    <message>
        <source>Zestaw „%1” już jest w katalogu. Zastąpić go?</source>
        <translation>The set “%1” is already in the folder. Replace it?</translation>
    </message>
    <message>
        <source>Zapisano zestaw „%1”: %2 wyrazów.</source>
        <translation>Saved the set “%1”: %2 words.</translation>
    </message>
    <message>
        <source>Zapisz zestaw do pliku</source>
        <translation>Save the set to a file</translation>
    </message>
    <message>
        <source>Zestaw słów z obrazkami (*%1)</source>
        <translation>Word set with pictures (*%1)</translation>
    </message>
    <message>
        <source>Zestaw zapisano w pliku „%1”.</source>
        <translation>The set was saved in the file “%1”.</translation>
    </message>
    <message>
        <source>Zaznacz wyrazy, które mają być na kartach.</source>
        <translation>Tick the words that are to be on the cards.</translation>
    </message>
    <message>
        <source>Karty wysłano do drukarki.</source>
        <translation>The cards were sent to the printer.</translation>
    </message>
    <message>
        <source>karty</source>
        <translation>cards</translation>
    </message>
    <message>
        <source>Zapisz karty w pliku PDF</source>
        <translation>Save the cards in a PDF file</translation>
    </message>
    <message>
        <source>Plik PDF (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>Karty zapisano w pliku „%1”.</source>
        <translation>The cards were saved in the file “%1”.</translation>
    </message>
</context>
<context>
    <name>SetChoice</name>
    <message>
        <source>Zestaw „%1” pominięto: żaden jego wyraz nie ma obrazka w katalogu. Gra losuje spośród wszystkich obrazków.</source>
        <translation>The set “%1” was passed over: none of its words has a picture in the folder. The game picks from all the pictures.</translation>
    </message>
</context>
<context>
    <name>SetChoicePage</name>
    <message>
        <source>Cały katalog obrazków</source>
        <translation>The whole picture folder</translation>
    </message>
    <message>
        <source>Tylko wyrazy zestawu:</source>
        <translation>Only the words of the set:</translation>
    </message>
    <message>
        <source>Losuj obrazki z całego katalogu</source>
        <translation>Pick pictures from the whole folder</translation>
    </message>
    <message>
        <source>Losuj tylko wyrazy wybranego zestawu</source>
        <translation>Pick only the words of the chosen set</translation>
    </message>
    <message>
        <source>Zestawy słów w katalogu obrazków</source>
        <translation>Word sets in the picture folder</translation>
    </message>
    <message>
        <source>Plik wybranego zestawu</source>
        <translation>The chosen set’s file</translation>
    </message>
    <message>
        <source>Plik zestawu:</source>
        <translation>Set file:</translation>
    </message>
    <message>
        <source>Wybierz zestaw z listy.</source>
        <translation>Choose a set from the list.</translation>
    </message>
    <message numerus="yes">
        <source>Zestaw „%1”: %n wyrazów.</source>
        <translation>
            <numerusform>Set “%1”: %n word.</numerusform>
            <numerusform>Set “%1”: %n words.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemPlatform</name>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Wybierz katalog z obrazkami</source>
        <translation>Choose the picture folder</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TFOperacje</name>
    <message>
        <source>Powiedz słowo</source>
        <translation>Say the word</translation>
    </message>
    <message>
        <source>Wyświetl słowo</source>
        <translation>Show the word</translation>
    </message>
    <message>
        <source>p o m i ń</source>
        <translation>s k i p</translation>
    </message>
    <message>
        <source>Mieszaj raz jeszcze</source>
        <translation>Shuffle again</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>o programie</source>
        <translation>about</translation>
    </message>
    <message>
        <source>Warsztat</source>
        <translation>Workshop</translation>
    </message>
    <message>
        <source>Własne obrazki i nagrania słów</source>
        <translation>Your own pictures and word recordings</translation>
    </message>
    <message>
        <source>Liczba obrazkow : %1</source>
        <translation>Number of pictures: %1</translation>
    </message>
    <message>
        <source>Wszystkie obrazki zostaly wyswietlone. Nastąpi zamknięcie programu.<byte value="xd"/>
Jeżeli chcesz, żeby program działał w pętli nieskończonej, wyłącz<byte value="xd"/>
opcję  &apos;Nie powtarzaj obrazków&apos;  w Ustawieniach.</source>
        <translation>All the pictures have been shown. The program will now close.</translation>
    </message>
    <message>
        <source>Katalog z obrazkami zniknął albo nie ma w nim już obrazków JPG:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Wybierz inny katalog w Ustawieniach.</source>
        <translation>The picture folder is gone or holds no JPG pictures any more:</translation>
    </message>
</context>
<context>
    <name>TFOprogramie</name>
    <message>
        <source>  O programie...</source>
        <translation>  About...</translation>
    </message>
    <message>
        <source>(tytuł)

Pomoc w nauce czytania: dziecko układa z rozsypanych liter wyraz do obrazka.

Program powstał dla dziecka, które uczyło się czytać przy komputerze.

Autorzy mają nadzieję, że pomoże on także innym dzieciom, ale nie dają
żadnej gwarancji i nie odpowiadają za skutki jego używania.

Korzystanie z programu oznacza przyjęcie tego warunku.

Obrazki dołączone do programu powstały z grafik Noto Emoji (Google, licencja
Apache 2.0), nagrania słów z syntezatora mowy espeak-ng, a dźwięki wygenerował
skrypt programu; wolno ich używać i rozpowszechniać razem z programem.

Dodając własne obrazki i nagrania, uszanuj prawa ich autorów.

Autorzy nie odpowiadają za naruszenie przez użytkownika praw innych osób.

Autorzy: zespół programu Klockomania, 2026.</source>
        <translation>(title)

Help in learning to read: the child builds the word for a picture from scattered letters.

The program was made for a child who was learning to read at the computer.

The authors hope it will help other children too, but they give no
warranty and are not responsible for the results of its use.

Using the program means accepting this condition.

The pictures that come with the program were made from Noto Emoji graphics (Google,
Apache 2.0 licence), the word recordings with the espeak-ng speech synthesizer, and the
sounds were generated by the program&apos;s script; they may be used and shared with the program.

When you add your own pictures and recordings, respect their authors&apos; rights.

The authors are not responsible for a user&apos;s breach of other people&apos;s rights.

Authors: the Klockomania team, 2026.</translation>
    </message>
    <message>
        <source>Pomoc i licencje</source>
        <translation>Help and licences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć przeglądarki internetowej.

Strona pomocy jest pod adresem:
%1</source>
        <translation>The web browser could not be opened.

The help page is at:
%1</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć przeglądarki internetowej.

Stronę pomocy można otworzyć w dowolnej przeglądarce; to plik:
%1</source>
        <translation>The web browser could not be opened.

The help page opens in any browser; it is the file:
%1</translation>
    </message>
    <message>
        <source>Otwiera stronę pomocy w przeglądarce</source>
        <translation>Opens the help page in the browser</translation>
    </message>
    <message>
        <source>Logo programu</source>
        <translation>Program logo</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Zamyka okno</source>
        <translation>Closes the window</translation>
    </message>
    <message>
        <source>Klockomania %1 — układanie wyrazów z rozsypanych liter</source>
        <translation>Klockomania %1 — building words from scattered letters</translation>
    </message>
</context>
<context>
    <name>TFParametry</name>
    <message>
        <source>Parametry</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Sposób prezentacji</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Nie wypowiadaj słowa przy wejściu do zapytania</source>
        <translation>Do not say the word when a puzzle starts</translation>
    </message>
    <message>
        <source>Nie pokazuj obrazków</source>
        <translation>Do not show pictures</translation>
    </message>
    <message>
        <source>Podpowiedzi</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Zezwalaj na uzyskiwanie podpowiedzi głosowej</source>
        <translation>Allow the spoken hint</translation>
    </message>
    <message>
        <source>Zezwalaj na uzyskiwanie podpowiedzi pisemnej</source>
        <translation>Allow the written hint</translation>
    </message>
    <message>
        <source>Podpowiedź pod obrazkiem na stałe</source>
        <translation>Hint always under the picture</translation>
    </message>
    <message>
        <source>Zezwalaj na pominięcie obrazka bez układania wyrazu,</source>
        <translation>Allow skipping a picture without laying its word,</translation>
    </message>
    <message>
        <source>jeżeli liczba liter w wyrazie jest większa lub równa </source>
        <translation>if the word has at least this many letters: </translation>
    </message>
    <message>
        <source>Nie powtarzaj obrazków</source>
        <translation>Do not repeat pictures</translation>
    </message>
    <message>
        <source>Dociąganie</source>
        <translation>Snapping</translation>
    </message>
    <message>
        <source>Dociągaj litery do linii poziomej</source>
        <translation>Snap letters to the line</translation>
    </message>
    <message>
        <source>Sygnał dźwiękowy po dociągnięciu</source>
        <translation>Sound signal after snapping</translation>
    </message>
    <message>
        <source>Wielkość liter</source>
        <translation>Letter size</translation>
    </message>
    <message>
        <source>małe</source>
        <translation>small</translation>
    </message>
    <message>
        <source>średnie</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>duże</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Nagroda</source>
        <translation>Reward</translation>
    </message>
    <message>
        <source>okrzyk &apos;tryumfu&apos;</source>
        <translation>&apos;triumph&apos; cheer</translation>
    </message>
    <message>
        <source>oklaski</source>
        <translation>applause</translation>
    </message>
    <message>
        <source>bez nagrody</source>
        <translation>no reward</translation>
    </message>
    <message>
        <source>Kolor przeciąganej litery</source>
        <translation>Colour of the dragged letter</translation>
    </message>
    <message>
        <source>Czarny</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Niebieski     </source>
        <translation>Blue     </translation>
    </message>
    <message>
        <source>Kasztanowy</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Zielony        </source>
        <translation>Green        </translation>
    </message>
    <message>
        <source>Czerwony    </source>
        <translation>Red    </translation>
    </message>
    <message>
        <source>Lista dostępnych obrazków typu jpg (</source>
        <translation>Available jpg pictures (</translation>
    </message>
    <message>
        <source>) :</source>
        <translation>) :</translation>
    </message>
    <message>
        <source>Wczytaj dźwięk i obrazki z dysku :</source>
        <translation>Load sound and pictures from disk:</translation>
    </message>
    <message>
        <source>Wybierz katalog</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wartości domyśne</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Więcej ustawień…</source>
        <translation>More settings…</translation>
    </message>
    <message>
        <source>Więcej ustawień</source>
        <translation>More settings</translation>
    </message>
    <message>
        <source>Pomoc w czytaniu</source>
        <translation>Reading help</translation>
    </message>
    <message>
        <source>Klocek mówi swoją głoskę</source>
        <translation>A tile says its sound</translation>
    </message>
    <message>
        <source>Klocek mówi swoją głoskę po podniesieniu</source>
        <translation>A tile says its sound when picked up</translation>
    </message>
    <message>
        <source>Kliknięcie kładzie klocek</source>
        <translation>A click lays a tile</translation>
    </message>
    <message>
        <source>Kliknięcie kładzie klocek na linii lub odsyła go na miejsce</source>
        <translation>A click lays a tile on the line or sends it back</translation>
    </message>
    <message>
        <source>Litery na klockach</source>
        <translation>Letters on the tiles</translation>
    </message>
    <message>
        <source>jak w nazwie obrazka</source>
        <translation>as in the picture name</translation>
    </message>
    <message>
        <source>Litery jak w nazwie obrazka</source>
        <translation>Letters as in the picture&apos;s name</translation>
    </message>
    <message>
        <source>tylko małe</source>
        <translation>small only</translation>
    </message>
    <message>
        <source>Tylko małe litery</source>
        <translation>Small letters only</translation>
    </message>
    <message>
        <source>tylko WIELKIE</source>
        <translation>CAPITALS only</translation>
    </message>
    <message>
        <source>Tylko wielkie litery</source>
        <translation>Capital letters only</translation>
    </message>
    <message>
        <source>Na jednym klocku</source>
        <translation>On one tile</translation>
    </message>
    <message>
        <source>Co jest na jednym klocku</source>
        <translation>What one tile holds</translation>
    </message>
    <message>
        <source>jedna litera</source>
        <translation>one letter</translation>
    </message>
    <message>
        <source>Jedna litera na klocku</source>
        <translation>One letter on a tile</translation>
    </message>
    <message>
        <source>dwuznak razem (sz, cz, rz…)</source>
        <translation>digraph together (sz, cz, rz…)</translation>
    </message>
    <message>
        <source>Dwuznaki na jednym klocku</source>
        <translation>Digraphs on one tile</translation>
    </message>
    <message>
        <source>sylaba</source>
        <translation>syllable</translation>
    </message>
    <message>
        <source>Sylaba na klocku</source>
        <translation>A syllable on a tile</translation>
    </message>
    <message>
        <source>Poziomy</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Zestawy</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Nauka</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <source>Zwiększ poziom pomijania</source>
        <translation>Raise the skip level</translation>
    </message>
    <message>
        <source>Zmniejsz poziom pomijania</source>
        <translation>Lower the skip level</translation>
    </message>
    <message>
        <source>Poziom pomijania</source>
        <translation>Skip level</translation>
    </message>
    <message>
        <source>Katalog z obrazkami</source>
        <translation>Picture folder</translation>
    </message>
    <message>
        <source>Obrazki w katalogu</source>
        <translation>Pictures in the folder</translation>
    </message>
    <message>
        <source>Wartości domyślne</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Parametry gry</source>
        <translation>Game settings</translation>
    </message>
    <message>
        <source>Nie mogę znaleźć odpowiednigo pliku na tym komputerze!</source>
        <translation>Cannot find a suitable file on this computer!</translation>
    </message>
    <message>
        <source>Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !</source>
        <translation>There are no JPG pictures in the chosen folder. Choose another folder!</translation>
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
    <name>TouchPage</name>
    <message>
        <source>Dotyk</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>Tryb tablicy: litery chwytane także obok (1 cm), duże przyciski (co najmniej 2 cm)</source>
        <translation>Board mode: letters are caught beside them too (1 cm), large buttons (at least 2 cm)</translation>
    </message>
    <message>
        <source>Tryb tablicy</source>
        <translation>Board mode</translation>
    </message>
    <message>
        <source>Przełączniki</source>
        <translation>Switches</translation>
    </message>
    <message>
        <source>Gra przełącznikiem: litery i przyciski podświetlane po kolei</source>
        <translation>Switch play: letters and buttons are highlighted in turn</translation>
    </message>
    <message>
        <source>Gra przełącznikiem</source>
        <translation>Switch play</translation>
    </message>
    <message>
        <source>Jeden przełącznik: podświetlenie przechodzi samo</source>
        <translation>One switch: the highlight moves on by itself</translation>
    </message>
    <message>
        <source>Dwa przełączniki: jeden przesuwa, drugi wybiera</source>
        <translation>Two switches: one moves, the other selects</translation>
    </message>
    <message>
        <source>Klawisz wyboru: naciśnij go tutaj</source>
        <translation>Select key: press it here</translation>
    </message>
    <message>
        <source>Klawisz przesuwania: naciśnij go tutaj</source>
        <translation>Move key: press it here</translation>
    </message>
    <message>
        <source>Klawisz wyboru (naciśnij go tutaj):</source>
        <translation>Select key (press it here):</translation>
    </message>
    <message>
        <source>Klawisz przesuwania (drugi przełącznik):</source>
        <translation>Move key (the second switch):</translation>
    </message>
    <message>
        <source>Czas podświetlenia:</source>
        <translation>Highlight time:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Czas podświetlenia %1 s</source>
        <translation>Highlight time %1 s</translation>
    </message>
    <message>
        <source>Przełącznik trzeba przytrzymać:</source>
        <translation>The switch must be held:</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Bez przytrzymania</source>
        <translation>No hold</translation>
    </message>
    <message>
        <source>Przytrzymanie %1</source>
        <translation>Hold %1</translation>
    </message>
    <message>
        <source>Dotyk i przełączniki</source>
        <translation>Touch and switches</translation>
    </message>
</context>
<context>
    <name>WordCheck</name>
    <message>
        <source>Słowo jest dobre.</source>
        <translation>The word is fine.</translation>
    </message>
    <message>
        <source>Wpisz słowo, które pasuje do obrazka.</source>
        <translation>Type a word that fits the picture.</translation>
    </message>
    <message>
        <source>Słowo nie może zawierać spacji, cyfr ani kresek „-” i „_”.</source>
        <translation>The word cannot contain spaces, digits or the dashes “-” and “_”.</translation>
    </message>
    <message>
        <source>Słowo jest za długie: ma %1 liter, a może mieć najwyżej %2.</source>
        <translation>The word is too long: it has %1 letters, and may have at most %2.</translation>
    </message>
    <message>
        <source>Słowo zawiera niewidoczny znak: %1. Usuń go albo wpisz słowo jeszcze raz z klawiatury.</source>
        <translation>The word contains an invisible character: %1. Delete it or type the word again on the keyboard.</translation>
    </message>
    <message>
        <source>Słowo nie może zawierać znaku „/” ani zaczynać się od kropki.</source>
        <translation>The word cannot contain “/” or begin with a full stop.</translation>
    </message>
    <message>
        <source>Słowo zawiera znaki, których gra nie przyjmie (na przykład niewidoczne). Wpisz je jeszcze raz z klawiatury.</source>
        <translation>The word contains characters the game will not accept (invisible ones, for example). Type it again on the keyboard.</translation>
    </message>
    <message>
        <source>Takie słowo już jest w katalogu.</source>
        <translation>This word is already in the folder.</translation>
    </message>
</context>
<context>
    <name>WordFilter</name>
    <message>
        <source>Wszystkie wyrazy</source>
        <translation>All words</translation>
    </message>
    <message>
        <source>Tylko otwarte sylaby</source>
        <translation>Open syllables only</translation>
    </message>
    <message>
        <source>Jedna sylaba</source>
        <translation>One syllable</translation>
    </message>
    <message>
        <source>Dwie sylaby</source>
        <translation>Two syllables</translation>
    </message>
    <message>
        <source>Trzy sylaby i więcej</source>
        <translation>Three syllables or more</translation>
    </message>
    <message>
        <source>Zbitki spółgłosek</source>
        <translation>Consonant clusters</translation>
    </message>
    <message>
        <source>Dwuznaki</source>
        <translation>Digraphs</translation>
    </message>
    <message>
        <source>%1 na początku</source>
        <translation>%1 at the start</translation>
    </message>
    <message>
        <source>%1 w środku</source>
        <translation>%1 in the middle</translation>
    </message>
    <message>
        <source>%1 na końcu</source>
        <translation>%1 at the end</translation>
    </message>
    <message>
        <source>Litery ze znakami</source>
        <translation>Letters with accents</translation>
    </message>
    <message>
        <source>Z literą %1</source>
        <translation>With the letter %1</translation>
    </message>
    <message>
        <source>Poziom %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>WordSetFile</name>
    <message>
        <source>Plik zestawu nie jest zapisany w UTF-8.</source>
        <translation>The set file is not saved in UTF-8.</translation>
    </message>
    <message>
        <source>To nie jest plik zestawu słów (brak nagłówka „%1”).</source>
        <translation>This is not a word set file (the heading “%1” is missing).</translation>
    </message>
    <message>
        <source>Zestaw bez nazwy</source>
        <translation>Unnamed set</translation>
    </message>
    <message>
        <source>Nie można odczytać zestawu „%1”: to nie jest zwykły plik.</source>
        <translation>Cannot read the set “%1”: it is not an ordinary file.</translation>
    </message>
    <message>
        <source>Plik „%1” jest za duży na zestaw słów.</source>
        <translation>The file “%1” is too large for a word set.</translation>
    </message>
    <message>
        <source>Nie można odczytać zestawu „%1”.</source>
        <translation>Cannot read the set “%1”.</translation>
    </message>
    <message>
        <source>Zestaw „%1” pominięto: %2</source>
        <translation>The set “%1” was passed over: %2</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zestawu „%1”.</source>
        <translation>Could not save the set “%1”.</translation>
    </message>
</context>
<context>
    <name>WorkshopWindow</name>
    <message>
        <source>Warsztat: własne obrazki i nagrania</source>
        <translation>Workshop: your own pictures and recordings</translation>
    </message>
    <message>
        <source>Warsztat obrazków i nagrań</source>
        <translation>Workshop of pictures and recordings</translation>
    </message>
    <message>
        <source>Katalog z obrazkami</source>
        <translation>Picture folder</translation>
    </message>
    <message>
        <source>Utwórz mój katalog obrazków</source>
        <translation>Make my picture folder</translation>
    </message>
    <message>
        <source>Tego katalogu nie można zmieniać. Przycisk tworzy katalog w twoim katalogu obrazków, kopiuje do niego obrazki z nagraniami i przełącza na niego grę.</source>
        <translation>This folder cannot be changed. The button makes a folder in your Pictures folder, copies the pictures with their recordings into it and switches the game to it.</translation>
    </message>
    <message>
        <source>Obrazki w katalogu</source>
        <translation>Pictures in the folder</translation>
    </message>
    <message>
        <source>Każdy obrazek ze swoim słowem; oznaczone są obrazki bez nagrania i nazwy, których gra nie przyjmie.</source>
        <translation>Each picture with its word; pictures without a recording and names the game will not accept are marked.</translation>
    </message>
    <message>
        <source>Pod obrazkiem: „bez nagrania” – słowo czeka na nagranie; „zła nazwa” – gra nie przyjmie tej nazwy, zmień ją.</source>
        <translation>Under a picture: “not recorded” – the word waits for its recording; “bad name” – the game will not accept the name, change it.</translation>
    </message>
    <message>
        <source>Objaśnienie oznaczeń pod obrazkami</source>
        <translation>What the marks under the pictures mean</translation>
    </message>
    <message>
        <source>Zestawy słów…</source>
        <translation>Word sets…</translation>
    </message>
    <message>
        <source>Zestawy słów: wybierz wyrazy, nazwij zestaw, wydrukuj karty</source>
        <translation>Word sets: choose words, name the set, print cards</translation>
    </message>
    <message>
        <source>Przyjmij zestaw z pliku…</source>
        <translation>Take in a set from a file…</translation>
    </message>
    <message>
        <source>Przyjmij do katalogu zestaw słów z obrazkami zapisany w jednym pliku</source>
        <translation>Take into the folder a word set with pictures saved in one file</translation>
    </message>
    <message>
        <source>Dodaj obrazek z pliku…</source>
        <translation>Add a picture from a file…</translation>
    </message>
    <message>
        <source>Dodaj obrazek z pliku</source>
        <translation>Add a picture from a file</translation>
    </message>
    <message>
        <source>Wklej obrazek (Ctrl+V)</source>
        <translation>Paste a picture (Ctrl+V)</translation>
    </message>
    <message>
        <source>Wklej obrazek ze schowka</source>
        <translation>Paste a picture from the clipboard</translation>
    </message>
    <message>
        <source>Wybierz obrazek z listy albo dodaj nowy: z pliku, ze schowka lub przeciągając plik na to okno.</source>
        <translation>Choose a picture from the list or add a new one: from a file, from the clipboard or by dragging a file onto this window.</translation>
    </message>
    <message>
        <source>Podgląd obrazka</source>
        <translation>Picture preview</translation>
    </message>
    <message>
        <source>Słowo do obrazka:</source>
        <translation>Word for the picture:</translation>
    </message>
    <message>
        <source>Słowo do obrazka</source>
        <translation>Word for the picture</translation>
    </message>
    <message>
        <source>Nazwa obrazka i nagrania; sprawdzana w czasie pisania.</source>
        <translation>The name of the picture and recording; checked as you type.</translation>
    </message>
    <message>
        <source>np. żaba</source>
        <translation>e.g. żaba</translation>
    </message>
    <message>
        <source>Ocena słowa</source>
        <translation>Word check</translation>
    </message>
    <message>
        <source>Zapisz obrazek</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>Zapisz nowy obrazek pod wpisanym słowem</source>
        <translation>Save the new picture under the typed word</translation>
    </message>
    <message>
        <source>Zmień nazwę</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Zmień słowo wybranego obrazka i jego nagrania</source>
        <translation>Change the word of the chosen picture and its recording</translation>
    </message>
    <message>
        <source>Nagranie słowa</source>
        <translation>Recording the word</translation>
    </message>
    <message>
        <source>● Nagraj</source>
        <translation>● Record</translation>
    </message>
    <message>
        <source>Nagraj słowo z mikrofonu</source>
        <translation>Record the word from the microphone</translation>
    </message>
    <message>
        <source>▶ Odsłuchaj</source>
        <translation>▶ Play</translation>
    </message>
    <message>
        <source>Odsłuchaj nagranie</source>
        <translation>Play the recording</translation>
    </message>
    <message>
        <source>Głośność:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Głośność z mikrofonu</source>
        <translation>Volume from the microphone</translation>
    </message>
    <message>
        <source>Stan nagrania</source>
        <translation>Recording state</translation>
    </message>
    <message>
        <source>Usuń obrazek (do kosza)</source>
        <translation>Remove the picture (to the Trash)</translation>
    </message>
    <message>
        <source>Przenieś wybrany obrazek i jego nagranie do kosza</source>
        <translation>Move the chosen picture and its recording to the Trash</translation>
    </message>
    <message>
        <source>Zamknij warsztat</source>
        <translation>Close the workshop</translation>
    </message>
    <message>
        <source>Zamknij warsztat i wróć do gry</source>
        <translation>Close the workshop and go back to the game</translation>
    </message>
    <message>
        <source>Katalog z obrazkami: %1 (obrazków: %2). Tego katalogu nie można zmieniać (to obrazki zainstalowane z grą): aby dodawać własne obrazki i nagrania, utwórz swój katalog.</source>
        <translation>Picture folder: %1 (pictures: %2). This folder cannot be changed (these pictures were installed with the game): to add your own pictures and recordings, make your own folder.</translation>
    </message>
    <message>
        <source>gra go pomija: .jpeg</source>
        <translation>the game skips it: .jpeg</translation>
    </message>
    <message>
        <source>Nagranie tego słowa byłoby dźwiękiem gry %1, więc nie można go nagrać ani usunąć. Aby nagrać słowo, zmień je (np. „brawa”).</source>
        <translation>This word’s recording would be the game’s sound %1, so it cannot be recorded or removed. To record the word, change it (e.g. “brawa”).</translation>
    </message>
    <message>
        <source>Gra pomija pliki .jpeg. Naciśnij „Zmień nazwę”, a obrazek dostanie rozszerzenie .jpg.</source>
        <translation>The game skips .jpeg files. Press “Rename” and the picture gets the extension .jpg.</translation>
    </message>
    <message>
        <source>To ostatni obrazek w katalogu: gra nie miałaby czego pokazać.</source>
        <translation>This is the last picture in the folder: the game would have nothing to show.</translation>
    </message>
    <message>
        <source>Obrazek %1 jest ostatnim obrazkiem w katalogu; gra nie miałaby czego pokazać. Najpierw dodaj inny obrazek, potem usuń ten.</source>
        <translation>The picture %1 is the last picture in the folder; the game would have nothing to show. Add another picture first, then remove this one.</translation>
    </message>
    <message>
        <source>Przenieść obrazek %1 do kosza? Gra przestanie go pokazywać; z kosza można go przywrócić. Dźwięk gry %2 zostaje na miejscu.</source>
        <translation>Move the picture %1 to the Trash? The game will stop showing it; it can be restored from the Trash. The game’s sound %2 stays where it is.</translation>
    </message>
    <message>
        <source>Nie można ustalić katalogu na obrazki na tym koncie.</source>
        <translation>Cannot tell where this account keeps its pictures.</translation>
    </message>
    <message>
        <source>Gra używa od teraz twojego katalogu obrazków %1, utworzonego wcześniej; tutaj możesz dodawać, nagrywać, zmieniać i usuwać obrazki.</source>
        <translation>From now on the game uses your picture folder %1, made earlier; here you can add, record, change and remove pictures.</translation>
    </message>
    <message>
        <source>Utworzono twój katalog obrazków %1 i skopiowano do niego obrazki gry z nagraniami (obrazków: %2). Gra używa go od teraz; tutaj możesz dodawać, nagrywać, zmieniać i usuwać obrazki.</source>
        <translation>Your picture folder %1 was made and the game’s pictures with their recordings were copied into it (pictures: %2). The game uses it from now on; here you can add, record, change and remove pictures.</translation>
    </message>
    <message>
        <source> Ustawienia nie są zapamiętywane: przy następnym uruchomieniu wybierz ten katalog w ustawieniach („Wczytaj dźwięk i obrazki z dysku”) albo naciśnij tu ten sam przycisk.</source>
        <translation> The settings are not remembered: at the next start choose this folder in the settings (“Load sound and pictures from disk”) or press the same button here.</translation>
    </message>
    <message>
        <source>Do tego katalogu nie można zapisywać. Naciśnij „%1”, a potem przyjmij zestaw.</source>
        <translation>This folder cannot be written to. Press “%1”, then take in the set.</translation>
    </message>
    <message>
        <source>Przyjmij zestaw z pliku</source>
        <translation>Take in a set from a file</translation>
    </message>
    <message>
        <source>Zestaw słów z obrazkami (*%1)</source>
        <translation>Word set with pictures (*%1)</translation>
    </message>
    <message>
        <source>Nagranie słowa %1 zastąpiłoby dźwięk gry %2. Zmień słowo obrazka, aby je nagrać.</source>
        <translation>Recording the word %1 would replace the game’s sound %2. Change the picture’s word to record it.</translation>
    </message>
    <message>
        <source>Ocena słowa: </source>
        <translation>Word check: </translation>
    </message>
    <message>
        <source>Stan nagrania: </source>
        <translation>Recording state: </translation>
    </message>
    <message>
        <source>Katalog z obrazkami: </source>
        <translation>Picture folder: </translation>
    </message>
    <message>
        <source>(brak podglądu)</source>
        <translation>(no preview)</translation>
    </message>
    <message>
        <source>Katalog z obrazkami %1 nie istnieje albo nie można go odczytać.</source>
        <translation>The picture folder %1 does not exist or cannot be read.</translation>
    </message>
    <message>
        <source>Katalog z obrazkami: %1 (obrazków: %2)</source>
        <translation>Picture folder: %1 (pictures: %2)</translation>
    </message>
    <message>
        <source>bez nagrania</source>
        <translation>not recorded</translation>
    </message>
    <message>
        <source>zła nazwa</source>
        <translation>bad name</translation>
    </message>
    <message>
        <source>nie można odczytać</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>To słowo jest nagrane. Możesz je odsłuchać albo nagrać od nowa.</source>
        <translation>This word is recorded. You can play it or record it again.</translation>
    </message>
    <message>
        <source>To słowo nie jest jeszcze nagrane. Naciśnij „Nagraj” i powiedz je wyraźnie.</source>
        <translation>This word is not recorded yet. Press “Record” and say it clearly.</translation>
    </message>
    <message>
        <source>Aby zmienić nazwę, wpisz nowe słowo i naciśnij „Zmień nazwę”.</source>
        <translation>To change the name, type a new word and press “Rename”.</translation>
    </message>
    <message>
        <source>Gra nie przyjmie tej nazwy. </source>
        <translation>The game will not accept this name. </translation>
    </message>
    <message>
        <source>■ Zatrzymaj</source>
        <translation>■ Stop</translation>
    </message>
    <message>
        <source>Zatrzymaj nagrywanie</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>To nie jest obrazek, który można odczytać.</source>
        <translation>This is not a picture that can be read.</translation>
    </message>
    <message>
        <source>Najpierw zapisz obrazek, potem nagraj jego słowo.</source>
        <translation>Save the picture first, then record its word.</translation>
    </message>
    <message>
        <source>Wybierz obrazek</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>W schowku nie ma obrazka. Skopiuj obrazek (na przykład w przeglądarce: „Kopiuj obraz”) i spróbuj jeszcze raz.</source>
        <translation>There is no picture on the clipboard. Copy a picture (in a web browser, for example: “Copy Image”) and try again.</translation>
    </message>
    <message>
        <source>W katalogu jest już plik %1. Nic nie zostało zmienione; wpisz inne słowo.</source>
        <translation>The folder already has the file %1. Nothing was changed; type another word.</translation>
    </message>
    <message>
        <source>Obrazek zapisany. Teraz naciśnij „Nagraj” i powiedz słowo %1.</source>
        <translation>Picture saved. Now press “Record” and say the word %1.</translation>
    </message>
    <message>
        <source>Przenieść obrazek %1 i jego nagranie do kosza? Gra przestanie go pokazywać; z kosza można go przywrócić.</source>
        <translation>Move the picture %1 and its recording to the Trash? The game will stop showing it; it can be restored from the Trash.</translation>
    </message>
    <message>
        <source>Warsztat</source>
        <translation>Workshop</translation>
    </message>
    <message>
        <source>Słowo %1 ma już nagranie. Nagrać je od nowa? Poprzednie nagranie zostanie zastąpione nowym.</source>
        <translation>The word %1 already has a recording. Record it again? The earlier recording will be replaced by the new one.</translation>
    </message>
    <message>
        <source>Nagrywanie… Powiedz %1, potem naciśnij „Zatrzymaj”.</source>
        <translation>Recording… Say %1, then press “Stop”.</translation>
    </message>
    <message>
        <source>Nic nie było słychać, więc nic nie zapisano. Sprawdź mikrofon i nagraj jeszcze raz.</source>
        <translation>Nothing could be heard, so nothing was saved. Check the microphone and record again.</translation>
    </message>
    <message>
        <source>Nagranie zapisane (%1 s). Możesz je odsłuchać albo nagrać od nowa.</source>
        <translation>Recording saved (%1 s). You can play it or record it again.</translation>
    </message>
    <message>
        <source>Nie można odtworzyć nagrania: brak głośników albo serwera dźwięku.</source>
        <translation>Cannot play the recording: no speakers or no sound server.</translation>
    </message>
</context>
<context>
    <name>children::ChildSession</name>
    <message>
        <source>Dzieci</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Profile dzieci: kto gra</source>
        <translation>Children&apos;s profiles: who plays</translation>
    </message>
    <message>
        <source>Postępy</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Postępy dzieci: wykres, tabela, wydruk</source>
        <translation>Children&apos;s progress: chart, table, printout</translation>
    </message>
    <message>
        <source>Teraz gra toczy się jako gość: nic więcej nie zostanie zapisane.</source>
        <translation>The game now goes on as a guest: nothing more will be saved.</translation>
    </message>
    <message>
        <source>Katalog z obrazkami %1, wybrany w ustawieniach dziecka %2, już nie istnieje. Dziecko gra obrazkami z katalogu domyślnego; inny katalog można wybrać w Ustawieniach.</source>
        <translation>The picture folder %1, chosen in the settings of %2, no longer exists. The child plays with the pictures of the default folder; another folder can be chosen in Settings.</translation>
    </message>
    <message>
        <source>Gra %1</source>
        <translation>%1 is playing</translation>
    </message>
    <message>
        <source>Gość</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Gra gość</source>
        <translation>A guest is playing</translation>
    </message>
    <message>
        <source>Kliknij, aby wrócić do wyboru „Kto gra?”; bieżący obrazek zostanie zakończony.</source>
        <translation>Click to go back to &quot;Who is playing?&quot;; the current picture will be ended.</translation>
    </message>
</context>
<context>
    <name>children::TFDzieci</name>
    <message>
        <source>Dzieci: kto gra w Klockomanię</source>
        <translation>Children: who plays Klockomania</translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Dzieci z profilem</source>
        <translation>Children with a profile</translation>
    </message>
    <message>
        <source>Każde dziecko ze swoim obrazkiem; wybierz, aby zmienić imię, obrazek albo usunąć.</source>
        <translation>Each child with their picture; select one to change the name or picture, or to remove.</translation>
    </message>
    <message>
        <source>Gdy jest tu choć jedno dziecko, gra zaczyna się od ekranu „Kto gra?”. Postępy dziecka zostają tylko na tym komputerze.</source>
        <translation>Once there is at least one child here, the game starts on the screen &quot;Who is playing?&quot;. A child&apos;s progress stays on this computer only.</translation>
    </message>
    <message>
        <source>Objaśnienie</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>&amp;Brama dla dorosłych: ustawienia, warsztat, to okno i zamknięcie gry dopiero po przytrzymaniu przycisku albo odpowiedzi na pytanie</source>
        <translation>Adults&apos; &amp;gate: settings, workshop, this window and closing the game only after holding a button or answering a question</translation>
    </message>
    <message>
        <source>Brama dla dorosłych</source>
        <translation>Adults&apos; gate</translation>
    </message>
    <message>
        <source>W trybie kiosku brama jest zawsze włączona.</source>
        <translation>In kiosk mode the gate is always on.</translation>
    </message>
    <message>
        <source>Dziecko nie otworzy ustawień ani nie zamknie gry przez przypadek.</source>
        <translation>A child will not open the settings or close the game by accident.</translation>
    </message>
    <message>
        <source>&amp;Imię dziecka:</source>
        <translation>Child&apos;s &amp;name:</translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation>Child&apos;s name</translation>
    </message>
    <message>
        <source>Od 1 do 30 znaków; sprawdzane w czasie pisania.</source>
        <translation>1 to 30 characters; checked as you type.</translation>
    </message>
    <message>
        <source>np. Ola</source>
        <translation>e.g. Ola</translation>
    </message>
    <message>
        <source>Ocena imienia</source>
        <translation>Name check</translation>
    </message>
    <message>
        <source>Obrazek dziecka</source>
        <translation>Child&apos;s picture</translation>
    </message>
    <message>
        <source>Zdjęcie z &amp;pliku…</source>
        <translation>Photo from &amp;file…</translation>
    </message>
    <message>
        <source>Wybierz zdjęcie dziecka z pliku</source>
        <translation>Choose the child&apos;s photo from a file</translation>
    </message>
    <message>
        <source>albo &amp;rysunek:</source>
        <translation>or a &amp;drawing:</translation>
    </message>
    <message>
        <source>Rysunki do wyboru</source>
        <translation>Drawings to choose from</translation>
    </message>
    <message>
        <source>rysunek: %1</source>
        <translation>drawing: %1</translation>
    </message>
    <message>
        <source>&amp;Dodaj dziecko</source>
        <translation>&amp;Add child</translation>
    </message>
    <message>
        <source>Dodaj dziecko z wpisanym imieniem i wybranym obrazkiem</source>
        <translation>Add a child with the typed name and the chosen picture</translation>
    </message>
    <message>
        <source>Zmień i&amp;mię</source>
        <translation>Change na&amp;me</translation>
    </message>
    <message>
        <source>Zmień imię wybranego dziecka na wpisane</source>
        <translation>Change the selected child&apos;s name to the typed one</translation>
    </message>
    <message>
        <source>Zmień &amp;obrazek</source>
        <translation>Change &amp;picture</translation>
    </message>
    <message>
        <source>Daj wybranemu dziecku wybrany obrazek</source>
        <translation>Give the selected child the chosen picture</translation>
    </message>
    <message>
        <source>&amp;Usuń dziecko…</source>
        <translation>&amp;Remove child…</translation>
    </message>
    <message>
        <source>Usuń wybrane dziecko i wszystkie jego postępy</source>
        <translation>Remove the selected child and all their progress</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Zamknij okno dzieci i wróć do gry</source>
        <translation>Close the children&apos;s window and go back to the game</translation>
    </message>
    <message>
        <source>(bez obrazka)</source>
        <translation>(no picture)</translation>
    </message>
    <message>
        <source>Imię w porządku.</source>
        <translation>The name is fine.</translation>
    </message>
    <message>
        <source>Wybierz zdjęcie dziecka</source>
        <translation>Choose the child&apos;s photo</translation>
    </message>
    <message>
        <source>Obrazki (*.jpg *.jpeg *.png *.webp *.bmp *.gif);;Wszystkie pliki (*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.webp *.bmp *.gif);;All files (*)</translation>
    </message>
    <message>
        <source>Wybierz obrazek dziecka: zdjęcie z pliku albo jeden z rysunków.</source>
        <translation>Choose the child&apos;s picture: a photo from a file or one of the drawings.</translation>
    </message>
    <message>
        <source>Usunąć dziecko %1? Jego imię, obrazek, ustawienia i wszystkie zapisane postępy zostaną usunięte na zawsze; tego nie można cofnąć.</source>
        <translation>Remove the child %1? Their name, picture, settings and all saved progress will be deleted for good; this cannot be undone.</translation>
    </message>
</context>
<context>
    <name>children::WhoPlays</name>
    <message>
        <source>Kto gra?</source>
        <translation>Who is playing?</translation>
    </message>
    <message>
        <source>Kto gra? Wybór dziecka</source>
        <translation>Who is playing? Choose a child</translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Gość</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Gra gość</source>
        <translation>A guest is playing</translation>
    </message>
    <message>
        <source>Gra bez profilu: nic nie jest zapisywane.</source>
        <translation>Playing without a profile: nothing is saved.</translation>
    </message>
    <message>
        <source>Gra %1</source>
        <translation>%1 is playing</translation>
    </message>
</context>
<context>
    <name>gate::GateWindow</name>
    <message>
        <source>Tylko dla dorosłych</source>
        <translation>Adults only</translation>
    </message>
    <message>
        <source>Przytrzymaj przycisk przez 3 sekundy albo wpisz cyframi liczbę z pytania.</source>
        <translation>Hold the button for 3 seconds or type the number from the question in digits.</translation>
    </message>
    <message>
        <source>Ta część gry jest dla dorosłych.</source>
        <translation>This part of the game is for adults.</translation>
    </message>
    <message>
        <source>Przytrzymaj 3 sekundy</source>
        <translation>Hold for 3 seconds</translation>
    </message>
    <message>
        <source>Przytrzymaj przez 3 sekundy</source>
        <translation>Hold for 3 seconds</translation>
    </message>
    <message>
        <source>Przytrzymaj przycisk myszy albo spację, aż pierścień się zapełni.</source>
        <translation>Hold the mouse button or Space until the ring is full.</translation>
    </message>
    <message>
        <source>Odpowiedź cyframi</source>
        <translation>Answer in digits</translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Sprawdź odpowiedź</source>
        <translation>Check the answer</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>albo</source>
        <translation>or</translation>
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
        <source>Wczytywanie postępów…</source>
        <translation>Loading the progress…</translation>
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
        <source>W tym okresie dziecko nie grało.</source>
        <translation>The child did not play in this period.</translation>
    </message>
    <message>
        <source>klasa</source>
        <translation>class</translation>
    </message>
    <message>
        <source>Zapisano: %1</source>
        <translation>Saved: %1</translation>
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
<context>
    <name>workshop::WordRecorder</name>
    <message>
        <source>Nie znaleziono mikrofonu, więc nie można nagrać słowa. Podłącz mikrofon i spróbuj jeszcze raz. Obrazki można dodawać, zmieniać i usuwać także bez mikrofonu.</source>
        <translation>No microphone was found, so the word cannot be recorded. Connect a microphone and try again. Pictures can be added, changed and removed without a microphone too.</translation>
    </message>
    <message>
        <source>Mikrofon „%1” nie nagrywa dźwięku mono 44,1 kHz. Wybierz inny mikrofon w ustawieniach dźwięku systemu.</source>
        <translation>The microphone “%1” does not record mono sound at 44.1 kHz. Choose another microphone in the system’s sound settings.</translation>
    </message>
    <message>
        <source>Nagranie trwało już %1 sekund i zostało zatrzymane.</source>
        <translation>The recording had run for %1 seconds and was stopped.</translation>
    </message>
    <message>
        <source>Mikrofon przestał działać w czasie nagrywania.</source>
        <translation>The microphone stopped working during the recording.</translation>
    </message>
</context>
</TS>

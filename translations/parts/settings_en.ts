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
        <source>Dziecko nie otworzy ustawień ani nie zamknie gry przez przypadek.</source>
        <translation>A child will not open the settings or close the game by accident.</translation>
    </message>
    <message>
        <source>W trybie kiosku brama jest zawsze włączona.</source>
        <translation>In kiosk mode the gate is always on.</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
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
        <translation>All the pictures have been shown. The program will now close.<byte value="xd"/>
If you want the program to go on without end, turn off<byte value="xd"/>
the option not to repeat pictures in the Settings.</translation>
    </message>
    <message>
        <source>Katalog z obrazkami zniknął albo nie ma w nim już obrazków JPG:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Wybierz inny katalog w Ustawieniach.</source>
        <translation>The picture folder is gone or holds no JPG pictures any more:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder in the Settings.</translation>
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
</context>
<context>
    <name>TouchPage</name>
    <message>
        <source>Dotyk i przełączniki</source>
        <translation>Touch and switches</translation>
    </message>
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
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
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
        <source>Zestawy słów</source>
        <translation>Word sets</translation>
    </message>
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
        <source>Na kartach wyrazy podzielone na sylaby</source>
        <translation>Words split into syllables on the cards</translation>
    </message>
    <message>
        <source>6 kart na stronie</source>
        <translation>6 cards a page</translation>
    </message>
    <message>
        <source>Sześć kart na stronie</source>
        <translation>Six cards a page</translation>
    </message>
    <message>
        <source>8 kart na stronie</source>
        <translation>8 cards a page</translation>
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
        <source>%1 · poziom %2</source>
        <translation>%1 · level %2</translation>
    </message>
    <message>
        <source>(nowy zestaw)</source>
        <translation>(new set)</translation>
    </message>
    <message>
        <source>Widocznych wyrazów: %1 z %2.</source>
        <translation>Words shown: %1 of %2.</translation>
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
        <source>Plik zestawu:</source>
        <translation>Set file:</translation>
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
    <name>WordRecorder</name>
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
        <source>Katalog z obrazkami: %1 (obrazków: %2). Tego katalogu nie można zmieniać (to obrazki zainstalowane z grą): aby dodawać własne obrazki i nagrania, utwórz swój katalog.</source>
        <translation>Picture folder: %1 (pictures: %2). This folder cannot be changed (these pictures were installed with the game): to add your own pictures and recordings, make your own folder.</translation>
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
        <source>gra go pomija: .jpeg</source>
        <translation>the game skips it: .jpeg</translation>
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
        <source>Nagranie tego słowa byłoby dźwiękiem gry %1, więc nie można go nagrać ani usunąć. Aby nagrać słowo, zmień je (np. „brawa”).</source>
        <translation>This word’s recording would be the game’s sound %1, so it cannot be recorded or removed. To record the word, change it (e.g. “brawa”).</translation>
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
        <source>Gra pomija pliki .jpeg. Naciśnij „Zmień nazwę”, a obrazek dostanie rozszerzenie .jpg.</source>
        <translation>The game skips .jpeg files. Press “Rename” and the picture gets the extension .jpg.</translation>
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
        <source>To ostatni obrazek w katalogu: gra nie miałaby czego pokazać.</source>
        <translation>This is the last picture in the folder: the game would have nothing to show.</translation>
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
        <source>Obrazek %1 jest ostatnim obrazkiem w katalogu; gra nie miałaby czego pokazać. Najpierw dodaj inny obrazek, potem usuń ten.</source>
        <translation>The picture %1 is the last picture in the folder; the game would have nothing to show. Add another picture first, then remove this one.</translation>
    </message>
    <message>
        <source>Przenieść obrazek %1 do kosza? Gra przestanie go pokazywać; z kosza można go przywrócić. Dźwięk gry %2 zostaje na miejscu.</source>
        <translation>Move the picture %1 to the Trash? The game will stop showing it; it can be restored from the Trash. The game’s sound %2 stays where it is.</translation>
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
    <message>
        <source>Ocena słowa: </source>
        <translation>Word check: </translation>
    </message>
    <message>
        <source>Stan nagrania: </source>
        <translation>Recording state: </translation>
    </message>
</context>
</TS>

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
<context>
    <name>LevelsPage</name>
    <message>
        <source>Czytanie po poziomach (wybrane dziecko)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czytanie po poziomach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra pokazuje obrazki z poziomu dziecka i wcześniejszych. Gdy dziecko nauczy się większości słów swojego poziomu, przechodzi na następny. Poziom słowa można zmienić w pliku poziomy.txt w katalogu z obrazkami (wiersz „słowo poziom”).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 – otwarte sylaby (ry-ba, ko-za)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 – dłuższe słowa z otwartych sylab (pa-pu-ga)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 – sylaby zamknięte (kot, ba-lon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 – zbitki spółgłosek (kro-wa, gwiaz-da)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 – dwuznaki i litery ze znakami (kacz-ka, koń)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 – pułapki ortograficzne: ó, rz, h (żółw, drze-wo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poziom %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoreSettingsWindow</name>
    <message>
        <source>Więcej ustawień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Dotyk i przełączniki</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetBuilderWindow</name>
    <message>
        <source>Zapisz zestaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz zaznaczone wyrazy jako zestaw w katalogu obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz do jednego pliku…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz zestaw z obrazkami i nagraniami w jednym pliku, by go komuś przekazać</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj karty…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydrukuj karty z obrazkami i wyrazami zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karty do pliku PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz karty z obrazkami i wyrazami zestawu w pliku PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyrazy podzielone na sylaby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 kart na stronie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 kart na stronie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawy słów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaż tylko wyrazy, które…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw do zmiany albo nowy zestaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyrazy katalogu; zaznaczone należą do zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na kartach wyrazy podzielone na sylaby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sześć kart na stronie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osiem kart na stronie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij zestawy i wróć do warsztatu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · poziom %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zestaw:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pokaż:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nazwa zestawu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karty do wycięcia (A4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widocznych wyrazów: %1 z %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nowy zestaw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadaj zestawowi nazwę.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz wyrazy, które mają należeć do zestawu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw „%1” już jest w katalogu. Zastąpić go?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano zestaw „%1”: %2 wyrazów.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz zestaw do pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw słów z obrazkami (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw zapisano w pliku „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz wyrazy, które mają być na kartach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karty wysłano do drukarki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>karty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz karty w pliku PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karty zapisano w pliku „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetChoicePage</name>
    <message>
        <source>Cały katalog obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko wyrazy zestawu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losuj obrazki z całego katalogu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losuj tylko wyrazy wybranego zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawy słów w katalogu obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik wybranego zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik zestawu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz zestaw z listy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Zestaw „%1”: %n wyrazów.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFOperacje</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiedz słowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyświetl słowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p o m i ń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mieszaj raz jeszcze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRozsun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o programie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warsztat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Własne obrazki i nagrania słów</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFOprogramie</name>
    <message>
        <source>  O programie...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomoc i licencje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się otworzyć przeglądarki internetowej.

Strona pomocy jest pod adresem:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się otworzyć przeglądarki internetowej.

Stronę pomocy można otworzyć w dowolnej przeglądarce; to plik:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFParametry</name>
    <message>
        <source>Parametry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposób prezentacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie wypowiadaj słowa przy wejściu do zapytania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie pokazuj obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpowiedzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zezwalaj na uzyskiwanie podpowiedzi głosowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zezwalaj na uzyskiwanie podpowiedzi pisemnej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpowiedź pod obrazkiem na stałe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zezwalaj na pominięcie obrazka bez układania wyrazu,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jeżeli liczba liter w wyrazie jest większa lub równa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie powtarzaj obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dociąganie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dociągaj litery do linii poziomej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sygnał dźwiękowy po dociągnięciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wielkość liter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>małe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>średnie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duże</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times New Roman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagroda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>okrzyk &apos;tryumfu&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oklaski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez nagrody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor przeciąganej litery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czarny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niebieski     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kasztanowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielony        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czerwony    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista dostępnych obrazków typu jpg (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytaj dźwięk i obrazki z dysku :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz katalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartości domyśne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Więcej ustawień…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Więcej ustawień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomoc w czytaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klocek mówi swoją głoskę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klocek mówi swoją głoskę po podniesieniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknięcie kładzie klocek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknięcie kładzie klocek na linii lub odsyła go na miejsce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litery na klockach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jak w nazwie obrazka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litery jak w nazwie obrazka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tylko małe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko małe litery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tylko WIELKIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tylko wielkie litery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na jednym klocku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co jest na jednym klocku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jedna litera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedna litera na klocku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dwuznak razem (sz, cz, rz…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwuznaki na jednym klocku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sylaba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sylaba na klocku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poziomy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nauka</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeachingPage</name>
    <message>
        <source>Pokaż, która litera jest zła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gdy cały wyraz leży na taśmie i jest zły, klocki na złym miejscu zmieniają kolor i drgną.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpowiedzi przychodzą same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po dwóch złych wyrazach albo gdy dziecko długo nie kładzie dobrego klocka: najpierw słowo, potem pierwsza głoska, zarys następnej litery, a na końcu gra kładzie jeden klocek. Przy następnych spotkaniach ze słowem pomocy jest mniej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas oczekiwania na podpowiedź w sekundach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpowiedź po:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowa wracają, aż zostaną opanowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo pomylone wraca po kilku obrazkach i w następne dni; opanowane wraca coraz rzadziej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pochwała: słowo przeczytane przed nagrodą</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po ułożeniu słowa gra czyta je całe, potem daje nagrodę (krótszą, gdy była podpowiedź).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TouchPage</name>
    <message>
        <source>Dotyk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb tablicy: litery chwytane także obok (1 cm), duże przyciski (co najmniej 2 cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryb tablicy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przełączniki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra przełącznikiem: litery i przyciski podświetlane po kolei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra przełącznikiem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeden przełącznik: podświetlenie przechodzi samo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwa przełączniki: jeden przesuwa, drugi wybiera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klawisz wyboru: naciśnij go tutaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klawisz przesuwania: naciśnij go tutaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klawisz wyboru (naciśnij go tutaj):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klawisz przesuwania (drugi przełącznik):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas podświetlenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas podświetlenia %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przełącznik trzeba przytrzymać:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez przytrzymania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przytrzymanie %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkshopWindow</name>
    <message>
        <source>Warsztat: własne obrazki i nagrania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warsztat obrazków i nagrań</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalog z obrazkami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utwórz mój katalog obrazków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tego katalogu nie można zmieniać. Przycisk tworzy katalog w twoim katalogu obrazków, kopiuje do niego obrazki z nagraniami i przełącza na niego grę.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazki w katalogu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Każdy obrazek ze swoim słowem; oznaczone są obrazki bez nagrania i nazwy, których gra nie przyjmie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pod obrazkiem: „bez nagrania” – słowo czeka na nagranie; „zła nazwa” – gra nie przyjmie tej nazwy, zmień ją.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objaśnienie oznaczeń pod obrazkami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawy słów…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawy słów: wybierz wyrazy, nazwij zestaw, wydrukuj karty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przyjmij zestaw z pliku…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przyjmij do katalogu zestaw słów z obrazkami zapisany w jednym pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj obrazek z pliku…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj obrazek z pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wklej obrazek (Ctrl+V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wklej obrazek ze schowka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz obrazek z listy albo dodaj nowy: z pliku, ze schowka lub przeciągając plik na to okno.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podgląd obrazka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo do obrazka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo do obrazka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa obrazka i nagrania; sprawdzana w czasie pisania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>np. żaba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocena słowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz obrazek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz nowy obrazek pod wpisanym słowem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień nazwę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień słowo wybranego obrazka i jego nagrania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie słowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● Nagraj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagraj słowo z mikrofonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶ Odsłuchaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odsłuchaj nagranie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głośność:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głośność z mikrofonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan nagrania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń obrazek (do kosza)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przenieś wybrany obrazek i jego nagranie do kosza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij warsztat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij warsztat i wróć do gry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalog z obrazkami: %1 (obrazków: %2). Tego katalogu nie można zmieniać (to obrazki zainstalowane z grą): aby dodawać własne obrazki i nagrania, utwórz swój katalog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gra go pomija: .jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie tego słowa byłoby dźwiękiem gry %1, więc nie można go nagrać ani usunąć. Aby nagrać słowo, zmień je (np. „brawa”).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra pomija pliki .jpeg. Naciśnij „Zmień nazwę”, a obrazek dostanie rozszerzenie .jpg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To ostatni obrazek w katalogu: gra nie miałaby czego pokazać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazek %1 jest ostatnim obrazkiem w katalogu; gra nie miałaby czego pokazać. Najpierw dodaj inny obrazek, potem usuń ten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przenieść obrazek %1 do kosza? Gra przestanie go pokazywać; z kosza można go przywrócić. Dźwięk gry %2 zostaje na miejscu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można ustalić katalogu na obrazki na tym koncie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra używa od teraz twojego katalogu obrazków %1, utworzonego wcześniej; tutaj możesz dodawać, nagrywać, zmieniać i usuwać obrazki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utworzono twój katalog obrazków %1 i skopiowano do niego obrazki gry z nagraniami (obrazków: %2). Gra używa go od teraz; tutaj możesz dodawać, nagrywać, zmieniać i usuwać obrazki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ustawienia nie są zapamiętywane: przy następnym uruchomieniu wybierz ten katalog w ustawieniach („Wczytaj dźwięk i obrazki z dysku”) albo naciśnij tu ten sam przycisk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do tego katalogu nie można zapisywać. Naciśnij „%1”, a potem przyjmij zestaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przyjmij zestaw z pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw słów z obrazkami (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie słowa %1 zastąpiłoby dźwięk gry %2. Zmień słowo obrazka, aby je nagrać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocena słowa: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan nagrania: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>children::ChildSession</name>
    <message>
        <source>Dzieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile dzieci: kto gra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postępy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postępy dzieci: wykres, tabela, wydruk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teraz gra toczy się jako gość: nic więcej nie zostanie zapisane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalog z obrazkami %1, wybrany w ustawieniach dziecka %2, już nie istnieje. Dziecko gra obrazkami z katalogu domyślnego; inny katalog można wybrać w Ustawieniach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra gość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknij, aby wrócić do wyboru „Kto gra?”; bieżący obrazek zostanie zakończony.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>children::TFDzieci</name>
    <message>
        <source>Dzieci: kto gra w Klockomanię</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dzieci z profilem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Każde dziecko ze swoim obrazkiem; wybierz, aby zmienić imię, obrazek albo usunąć.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gdy jest tu choć jedno dziecko, gra zaczyna się od ekranu „Kto gra?”. Postępy dziecka zostają tylko na tym komputerze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objaśnienie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Brama dla dorosłych: ustawienia, warsztat, to okno i zamknięcie gry dopiero po przytrzymaniu przycisku albo odpowiedzi na pytanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brama dla dorosłych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W trybie kiosku brama jest zawsze włączona.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziecko nie otworzy ustawień ani nie zamknie gry przez przypadek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imię dziecka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od 1 do 30 znaków; sprawdzane w czasie pisania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>np. Ola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocena imienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazek dziecka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdjęcie z &amp;pliku…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz zdjęcie dziecka z pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>albo &amp;rysunek:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunki do wyboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rysunek: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dodaj dziecko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj dziecko z wpisanym imieniem i wybranym obrazkiem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień i&amp;mię</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień imię wybranego dziecka na wpisane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień &amp;obrazek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daj wybranemu dziecku wybrany obrazek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Usuń dziecko…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń wybrane dziecko i wszystkie jego postępy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij okno dzieci i wróć do gry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(bez obrazka)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię w porządku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz zdjęcie dziecka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazki (*.jpg *.jpeg *.png *.webp *.bmp *.gif);;Wszystkie pliki (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz obrazek dziecka: zdjęcie z pliku albo jeden z rysunków.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunąć dziecko %1? Jego imię, obrazek, ustawienia i wszystkie zapisane postępy zostaną usunięte na zawsze; tego nie można cofnąć.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>children::WhoPlays</name>
    <message>
        <source>Kto gra?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kto gra? Wybór dziecka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra gość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra bez profilu: nic nie jest zapisywane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gate</name>
    <message>
        <source>Wpisz liczbę: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gate::GateWindow</name>
    <message>
        <source>Tylko dla dorosłych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przytrzymaj przycisk przez 3 sekundy albo wpisz cyframi liczbę z pytania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta część gry jest dla dorosłych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przytrzymaj 3 sekundy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przytrzymaj przez 3 sekundy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przytrzymaj przycisk myszy albo spację, aż pierścień się zapełni.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpowiedź cyframi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdź odpowiedź</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>albo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>Plik %1 nie istnieje albo nie jest zwykłym plikiem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1 jako zdjęcia: to nie jest obrazek, jest uszkodzony albo za duży (największe zdjęcie, jakie gra odczyta, ma 100 megapikseli). Wybierz inne zdjęcie albo jeden z rysunków.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz imię dziecka.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imię może mieć najwyżej %1 znaków, a to ma %2. Skróć je.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W imieniu jest znak, którego nie można użyć (na przykład koniec wiersza albo tabulator). Wpisz samo imię.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać postępów dzieci z pliku „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>record::RecordStore</name>
    <message>
        <source>Nie można zapisywać w katalogu, w którym gra przechowuje profile dzieci i ich postępy (%1): katalog jest tylko do odczytu, brak do niego uprawnień albo brak miejsca na dysku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik z profilami dzieci i ich postępami (%1) jest uszkodzony albo nie jest plikiem tej gry. Gra niczego w nim nie zmieniła.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik z profilami dzieci i ich postępami (%1) zapisała nowsza wersja gry. Ta wersja nie umie go odczytać i niczego w nim nie zmieniła; zainstaluj nowszą wersję gry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra jest już uruchomiona i to ona zapisuje postępy dzieci (%1). Zamknij drugie okno gry, aby grać jako wybrane dziecko.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku z profilami dzieci i ich postępami (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teraz gra toczy się jako gość: nic nie zostanie zapisane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać postępów dziecka: brak miejsca na dysku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać postępów dziecka: plik albo katalog jest tylko do odczytu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać postępów dziecka: błąd zapisu pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz obrazek dziecka: zdjęcie z pliku albo jeden z rysunków.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Nie udało się zapisać pliku „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od razu dobrze, bez pomocy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po błędzie lub z pomocą</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazki ułożone w ostatnich %1 dniach gry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazki ułożone w kolejnych dniach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrazki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>więcej niż %1 próby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dzień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ułożenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od razu dobrze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najwyższa podpowiedź</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni gry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nauczone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trudne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dziś (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ostatnie %1 dni (%2–%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cała historia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postępy – %1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postępy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okres: %1. Wydrukowano %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni gry: %1. Obrazki: %2, od razu dobrze: %3, po błędzie lub z pomocą: %4. Czas: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nauczone słowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trudne słowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W tym okresie dziecko nie grało.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zapisać raportu do pliku „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 godz. %2 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report::ProgressWindow</name>
    <message>
        <source>Postępy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postępy dzieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostatnie 7 dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostatnie 30 dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dziecko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Okres:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz &amp;CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz tabelę jako plik CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisuje widoczną tabelę w katalogu z dokumentami, do otwarcia w arkuszu kalkulacyjnym.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz &amp;PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz raport dziecka jako PDF do wydruku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisuje stronę A4 z wykresem i tabelą w katalogu z dokumentami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowa w kolejnych dniach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiersz na każde słowo w każdym dniu; słowa, które wymagały więcej niż %1 prób, są pogrubione i opisane w kolumnie Uwagi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasa: wiersz na dziecko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres dni gry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słowa nauczone i trudne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widok raportu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytywanie postępów…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij raport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni gry: %1; obrazki od razu dobrze: %2; po błędzie lub z pomocą: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nauczone słowa (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trudne słowa (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W tym okresie dziecko nie grało.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klasa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sets</name>
    <message>
        <source>Karty do wycięcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj karty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zapisać kart do pliku „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostaw obecne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastąp nowymi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zachowaj oba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw słów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawu nie dodano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw przyjęto do katalogu „%1” (plik „%2”, nowych lub zastąpionych plików: %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać zestawu „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyraz „%1” nie ma obrazka w katalogu: pominięto go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zapisać pakietu „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie jest plikiem z zestawem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik „%1” jest za duży na zestaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do katalogu „%1” nie można zapisywać: zestawu nie przyjęto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawu z pliku „%1” nie przyjęto: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest plik z zestawem słów.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest uszkodzony.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zawiera za wiele plików.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik „%1” miałby trafić poza wybrany katalog. Nic nie zapisano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem (dowiązanie lub katalog). Nic nie zapisano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: spacje, cyfry, kreski i podkreślenia są w nazwie obrazka niedozwolone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: wyraz ma więcej niż %2 liter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: zestaw nie potrzebuje takich plików.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: jest w pakiecie dwa razy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie udało się rozpakować pliku „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>po rozpakowaniu byłby za duży (plik „%1” przekracza %2 MB). Nic nie zapisano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie ma w nim listy słów zestawu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zawiera więcej niż jedną listę słów.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lista słów jest za duża.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W katalogu jest już inny obrazek lub nagranie wyrazu „%1”. Zostawić obecne, zastąpić je nowymi czy zachować oba?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazek „%1” pominięto: jego wyrazu nie ma na liście zestawu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyraz „%1” nie ma obrazka w pakiecie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazek „%1” zostawiono bez zmian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrazka „%1” nie można dodać obok obecnego.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie „%1” zostawiono bez zmian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W katalogu jest już inny zestaw w pliku „%1”. Zostawić obecny, zastąpić go nowym czy zachować oba?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw „%1” zostawiono bez zmian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podziałów na sylaby nie dopisano: „%1” jest dowiązaniem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podziałów na sylaby nie dopisano: pliku „%1” nie można odczytać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw „%1” pominięto: żaden jego wyraz nie ma obrazka w katalogu. Gra losuje spośród wszystkich obrazków.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik zestawu nie jest zapisany w UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To nie jest plik zestawu słów (brak nagłówka „%1”).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw bez nazwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać zestawu „%1”: to nie jest zwykły plik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik „%1” jest za duży na zestaw słów.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw „%1” pominięto: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zapisać zestawu „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>teach::GameTeaching</name>
    <message>
        <source>sylaba %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>litera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 na złym miejscu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpowiedź: na początku %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpowiedź: następny klocek to %1, miejsce %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podpowiedź: %1 położona na taśmie, miejsce %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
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
        <translation>Використання: %1 [параметри] [файл набору]
Klockomania – гра для навчання читання: складання слів з розсипаних літер.

Параметри:
  -h, --help     Показує цю довідку і завершує роботу.
  -v, --version  Показує версію програми і завершує роботу.
  --kiosk        Режим кіоску: гра на весь екран, без рамки вікна;
                 налаштування і закриття гри лише для дорослих.

Файл набору слів з малюнками (*.klockozestaw), вказаний після параметрів, додається до теки з малюнками.
</translation>
    </message>
    <message>
        <source>%1: nieznana opcja „%2%3”. Opcje opisuje „%1 --help”.
</source>
        <translation>%1: невідомий параметр «%2%3». Параметри описує «%1 --help».
</translation>
    </message>
    <message>
        <source>%1: opcja wymaga wartości. Opcje opisuje „%1 --help”.
</source>
        <translation>%1: параметр потребує значення. Параметри описує «%1 --help».
</translation>
    </message>
</context>
<context>
    <name>GameAccess</name>
    <message>
        <source>Plansza gry</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Obrazek</source>
        <translation>Малюнок</translation>
    </message>
    <message>
        <source>Następny obrazek</source>
        <translation>Наступний малюнок</translation>
    </message>
    <message>
        <source>Czynny, gdy wyraz jest ułożony</source>
        <translation>Активна, коли слово складено</translation>
    </message>
    <message>
        <source>Powiedz słowo</source>
        <translation>Вимов слово</translation>
    </message>
    <message>
        <source>Pokaż słowo</source>
        <translation>Покажи слово</translation>
    </message>
    <message>
        <source>Pomiń obrazek</source>
        <translation>Пропусти малюнок</translation>
    </message>
    <message>
        <source>Wymieszaj litery</source>
        <translation>Перемішай літери</translation>
    </message>
    <message>
        <source>Przesuń litery w lewo</source>
        <translation>Посунь літери ліворуч</translation>
    </message>
    <message>
        <source>Rozsuń litery</source>
        <translation>Розсунь літери</translation>
    </message>
    <message>
        <source>Rozmiar okna</source>
        <translation>Розмір вікна</translation>
    </message>
    <message>
        <source>Podpowiedź pod obrazkiem</source>
        <translation>Підказка під малюнком</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>litera %1, poza taśmą</source>
        <translation>літера %1, поза стрічкою</translation>
    </message>
    <message>
        <source>litera %1, na taśmie, miejsce %2, wyraz ułożony źle</source>
        <translation>літера %1, на стрічці, місце %2, слово складено неправильно</translation>
    </message>
    <message>
        <source>litera %1, na taśmie, miejsce %2</source>
        <translation>літера %1, на стрічці, місце %2</translation>
    </message>
    <message>
        <source>Dobrze! Ułożony wyraz: %1</source>
        <translation>Добре! Складене слово: %1</translation>
    </message>
    <message>
        <source>nie ma litery %1</source>
        <translation>немає літери %1</translation>
    </message>
</context>
<context>
    <name>SystemPlatform</name>
    <message>
        <source>Błąd</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Wybierz katalog z obrazkami</source>
        <translation>Виберіть теку з малюнками</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>TFOperacje</name>
    <message>
        <source>Powiedz słowo</source>
        <translation>Вимов слово</translation>
    </message>
    <message>
        <source>Wyświetl słowo</source>
        <translation>Покажи слово</translation>
    </message>
    <message>
        <source>p o m i ń</source>
        <translation>п р о п у с т и</translation>
    </message>
    <message>
        <source>Mieszaj raz jeszcze</source>
        <translation>Перемішай ще раз</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>o programie</source>
        <translation>про програму</translation>
    </message>
    <message>
        <source>Warsztat</source>
        <translation>Майстерня</translation>
    </message>
    <message>
        <source>Własne obrazki i nagrania słów</source>
        <translation>Власні малюнки та записи слів</translation>
    </message>
    <message>
        <source>Liczba obrazkow : %1</source>
        <translation>Кількість малюнків: %1</translation>
    </message>
    <message>
        <source>Wszystkie obrazki zostaly wyswietlone. Nastąpi zamknięcie programu.<byte value="xd"/>
Jeżeli chcesz, żeby program działał w pętli nieskończonej, wyłącz<byte value="xd"/>
opcję  &apos;Nie powtarzaj obrazków&apos;  w Ustawieniach.</source>
        <translation>Усі малюнки вже показано. Програма закриється.<byte value="xd"/>
Якщо ви хочете, щоб програма працювала без кінця, вимкніть<byte value="xd"/>
у налаштуваннях параметр, що забороняє повторювати малюнки.</translation>
    </message>
    <message>
        <source>Katalog z obrazkami zniknął albo nie ma w nim już obrazków JPG:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Wybierz inny katalog w Ustawieniach.</source>
        <translation>Тека з малюнками зникла або в ній більше немає малюнків JPG:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Виберіть іншу теку в налаштуваннях.</translation>
    </message>
</context>
<context>
    <name>TFOprogramie</name>
    <message>
        <source>  O programie...</source>
        <translation>  Про програму...</translation>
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
        <translation>(назва)

Допомога в навчанні читання: дитина складає з розсипаних літер слово до малюнка.

Програму створено для дитини, яка вчилася читати за комп’ютером.

Автори сподіваються, що вона допоможе й іншим дітям, але не дають
жодних гарантій і не відповідають за наслідки її використання.

Користування програмою означає згоду з цією умовою.

Малюнки, додані до програми, створено з графіки Noto Emoji (Google, ліцензія
Apache 2.0), записи слів – синтезатором мовлення espeak-ng, а звуки згенерував
скрипт програми; їх можна використовувати й поширювати разом із програмою.

Додаючи власні малюнки й записи, поважайте права їхніх авторів.

Автори не відповідають за порушення користувачем прав інших осіб.

Автори: команда програми Klockomania, 2026.</translation>
    </message>
    <message>
        <source>Pomoc i licencje</source>
        <translation>Довідка та ліцензії</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Otwiera stronę pomocy w przeglądarce</source>
        <translation>Відкриває сторінку довідки в браузері</translation>
    </message>
    <message>
        <source>Logo programu</source>
        <translation>Логотип програми</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Zamyka okno</source>
        <translation>Закриває вікно</translation>
    </message>
    <message>
        <source>Klockomania %1 — układanie wyrazów z rozsypanych liter</source>
        <translation>Klockomania %1 — складання слів з розсипаних літер</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć przeglądarki internetowej.

Strona pomocy jest pod adresem:
%1</source>
        <translation>Не вдалося відкрити веббраузер.

Сторінка довідки розміщена за адресою:
%1</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć przeglądarki internetowej.

Stronę pomocy można otworzyć w dowolnej przeglądarce; to plik:
%1</source>
        <translation>Не вдалося відкрити веббраузер.

Сторінку довідки можна відкрити в будь-якому браузері; це файл:
%1</translation>
    </message>
</context>
<context>
    <name>TouchPage</name>
    <message>
        <source>Dotyk i przełączniki</source>
        <translation>Дотик і перемикачі</translation>
    </message>
    <message>
        <source>Dotyk</source>
        <translation>Дотик</translation>
    </message>
    <message>
        <source>Tryb tablicy: litery chwytane także obok (1 cm), duże przyciski (co najmniej 2 cm)</source>
        <translation>Режим дошки: літеру можна взяти й поруч (1 см), великі кнопки (щонайменше 2 см)</translation>
    </message>
    <message>
        <source>Tryb tablicy</source>
        <translation>Режим дошки</translation>
    </message>
    <message>
        <source>Przełączniki</source>
        <translation>Перемикачі</translation>
    </message>
    <message>
        <source>Gra przełącznikiem: litery i przyciski podświetlane po kolei</source>
        <translation>Гра перемикачем: літери й кнопки підсвічуються по черзі</translation>
    </message>
    <message>
        <source>Gra przełącznikiem</source>
        <translation>Гра перемикачем</translation>
    </message>
    <message>
        <source>Jeden przełącznik: podświetlenie przechodzi samo</source>
        <translation>Один перемикач: підсвічування переходить саме</translation>
    </message>
    <message>
        <source>Dwa przełączniki: jeden przesuwa, drugi wybiera</source>
        <translation>Два перемикачі: один пересуває, другий вибирає</translation>
    </message>
    <message>
        <source>Klawisz wyboru: naciśnij go tutaj</source>
        <translation>Клавіша вибору: натисніть її тут</translation>
    </message>
    <message>
        <source>Klawisz przesuwania: naciśnij go tutaj</source>
        <translation>Клавіша пересування: натисніть її тут</translation>
    </message>
    <message>
        <source>Klawisz wyboru (naciśnij go tutaj):</source>
        <translation>Клавіша вибору (натисніть її тут):</translation>
    </message>
    <message>
        <source>Klawisz przesuwania (drugi przełącznik):</source>
        <translation>Клавіша пересування (другий перемикач):</translation>
    </message>
    <message>
        <source>Czas podświetlenia:</source>
        <translation>Час підсвічування:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Czas podświetlenia %1 s</source>
        <translation>Час підсвічування %1 с</translation>
    </message>
    <message>
        <source>Przełącznik trzeba przytrzymać:</source>
        <translation>Перемикач треба втримати:</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>Bez przytrzymania</source>
        <translation>Без утримання</translation>
    </message>
    <message>
        <source>Przytrzymanie %1</source>
        <translation>Утримання %1</translation>
    </message>
</context>
</TS>

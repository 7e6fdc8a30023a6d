<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>AdultQuestion</name>
    <message>
        <source>Wpisz liczbę: %1</source>
        <translation>Введіть число: %1</translation>
    </message>
</context>
<context>
    <name>CardPrint</name>
    <message>
        <source>Karty do wycięcia</source>
        <translation>Картки для вирізання</translation>
    </message>
    <message>
        <source>Drukuj karty</source>
        <translation>Друк карток</translation>
    </message>
</context>
<context>
    <name>CardSheet</name>
    <message>
        <source>Nie udało się zapisać kart do pliku „%1”.</source>
        <translation>Не вдалося зберегти картки у файл «%1».</translation>
    </message>
    <message>
        <source>Karty do wycięcia</source>
        <translation>Картки для вирізання</translation>
    </message>
</context>
<context>
    <name>ChildPhoto</name>
    <message>
        <source>Plik %1 nie istnieje albo nie jest zwykłym plikiem.</source>
        <translation>Файл %1 не існує або не є звичайним файлом.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1 jako zdjęcia: to nie jest obrazek, jest uszkodzony albo za duży (największe zdjęcie, jakie gra odczyta, ma 100 megapikseli). Wybierz inne zdjęcie albo jeden z rysunków.</source>
        <translation>Не вдається прочитати файл %1 як фото: це не зображення, файл пошкоджений або завеликий (найбільше фото, яке гра прочитає, має 100 мегапікселів). Виберіть інше фото або один із малюнків.</translation>
    </message>
</context>
<context>
    <name>ChildRules</name>
    <message>
        <source>Wpisz imię dziecka.</source>
        <translation>Введіть ім’я дитини.</translation>
    </message>
    <message>
        <source>Imię może mieć najwyżej %1 znaków, a to ma %2. Skróć je.</source>
        <translation>Ім’я може мати щонайбільше %1 знаків, а це має %2. Скоротіть його.</translation>
    </message>
    <message>
        <source>W imieniu jest znak, którego nie można użyć (na przykład koniec wiersza albo tabulator). Wpisz samo imię.</source>
        <translation>В імені є знак, якого не можна використати (наприклад, кінець рядка або табуляція). Введіть лише ім’я.</translation>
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
    <name>CsvTable</name>
    <message>
        <source>Nie udało się zapisać pliku „%1”.</source>
        <translation>Не вдалося зберегти файл «%1».</translation>
    </message>
</context>
<context>
    <name>Drawings</name>
    <message>
        <source>lis</source>
        <translation>лис</translation>
    </message>
    <message>
        <source>panda</source>
        <translation>панда</translation>
    </message>
    <message>
        <source>jednorożec</source>
        <translation>єдиноріг</translation>
    </message>
    <message>
        <source>tygrys</source>
        <translation>тигр</translation>
    </message>
    <message>
        <source>królik</source>
        <translation>кролик</translation>
    </message>
    <message>
        <source>sowa</source>
        <translation>сова</translation>
    </message>
    <message>
        <source>pingwin</source>
        <translation>пінгвін</translation>
    </message>
    <message>
        <source>dinozaur</source>
        <translation>динозавр</translation>
    </message>
    <message>
        <source>wieloryb</source>
        <translation>кит</translation>
    </message>
    <message>
        <source>biedronka</source>
        <translation>сонечко</translation>
    </message>
    <message>
        <source>rakieta</source>
        <translation>ракета</translation>
    </message>
    <message>
        <source>słonecznik</source>
        <translation>соняшник</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>коала</translation>
    </message>
    <message>
        <source>papuga</source>
        <translation>папуга</translation>
    </message>
    <message>
        <source>kaktus</source>
        <translation>кактус</translation>
    </message>
    <message>
        <source>żaglówka</source>
        <translation>вітрильник</translation>
    </message>
</context>
<context>
    <name>FolderChanges</name>
    <message>
        <source>„%1”</source>
        <extracomment>A name quoted inside a message, with the language&apos;s own quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>nie udała się</source>
        <extracomment>Follows a feminine action noun: &quot;Zmiana nazwy „kot” na „pies” nie udała się&quot;.</extracomment>
        <translation>не вдалася</translation>
    </message>
    <message>
        <source>nie udało się</source>
        <translation>не вдалося</translation>
    </message>
    <message>
        <source>Katalog z obrazkami %1 już nie istnieje (może został usunięty albo odłączony). %2 %3; nic nie zostało zmienione.</source>
        <translation>Теки з картинками %1 вже немає (можливо, її видалено або від’єднано). %2 %3; нічого не змінено.</translation>
    </message>
    <message>
        <source>Katalog %1 jest tylko do odczytu. %2 %3; nic nie zostało zmienione. Aby zmieniać obrazki, utwórz własny katalog przyciskiem „Utwórz mój katalog obrazków”.</source>
        <translation>Тека %1 доступна лише для читання. %2 %3; нічого не змінено. Щоб змінювати картинки, створіть власну теку кнопкою «Створити мою теку картинок».</translation>
    </message>
    <message>
        <source>%1 %2: katalog %3 może być tylko do odczytu albo dysk jest pełny. Nic nie zostało zmienione.</source>
        <translation>%1 %2: тека %3, можливо, доступна лише для читання або диск заповнений. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Pliku %1 nie da się przenieść do kosza (na tym koncie nie ma kosza albo nie można go utworzyć). Usunąć go na zawsze? Tego nie można cofnąć.</source>
        <translation>Файл %1 не вдається перемістити до смітника (на цьому обліковому записі немає смітника або його не можна створити). Видалити його назавжди? Це не можна скасувати.</translation>
    </message>
    <message>
        <source>Zapisanie pliku %1</source>
        <translation>Збереження файлу %1</translation>
    </message>
    <message>
        <source> nie udało się: nie ma czego zapisać.</source>
        <translation> не вдалося: немає чого зберігати.</translation>
    </message>
    <message>
        <source>Zmiana nazwy %1 na %2</source>
        <translation>Зміна назви %1 на %2</translation>
    </message>
    <message>
        <source>Obrazka %1 już nie ma w katalogu. Nic nie zostało zmienione.</source>
        <translation>Картинки %1 вже немає в теці. Нічого не змінено.</translation>
    </message>
    <message>
        <source>W katalogu jest już plik o nazwie %1. Nic nie zostało zmienione.</source>
        <translation>У теці вже є файл з назвою %1. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Przeniesienie %1 do kosza</source>
        <translation>Переміщення %1 до смітника</translation>
    </message>
    <message>
        <source>Obrazek %1 został usunięty, ale jego nagranie zostało w katalogu.</source>
        <translation>Картинку %1 видалено, але її запис залишився в теці.</translation>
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
<context>
    <name>LevelOverrides</name>
    <message>
        <source>Nie można odczytać pliku.</source>
        <translation>Не вдається прочитати файл.</translation>
    </message>
    <message>
        <source>Plik jest za duży: odczytano tylko jego początek.</source>
        <translation>Файл завеликий: прочитано лише його початок.</translation>
    </message>
    <message>
        <source>wiersz jest za długi.</source>
        <translation>рядок задовгий.</translation>
    </message>
    <message>
        <source>wiersz nie jest tekstem w UTF-8.</source>
        <translation>рядок не є текстом у UTF-8.</translation>
    </message>
    <message>
        <source>oczekiwano słowa i poziomu (na przykład „kot 3”), a jest „%1”.</source>
        <translation>очікувалося слово й рівень (наприклад, «kot 3»), а є «%1».</translation>
    </message>
    <message>
        <source>poziom „%1” nie jest liczbą od 1 do %2.</source>
        <translation>рівень «%1» не є числом від 1 до %2.</translation>
    </message>
    <message>
        <source>„%1” nie może być nazwą obrazka.</source>
        <translation>«%1» не може бути назвою картинки.</translation>
    </message>
    <message>
        <source>słowo „%1” ma już poziom %2 we wcześniejszym wierszu.</source>
        <translation>слово «%1» вже має рівень %2 в одному з попередніх рядків.</translation>
    </message>
    <message>
        <source>W pliku %1 pominięto wiersze, których gra nie rozumie:</source>
        <translation>У файлі %1 пропущено рядки, яких гра не розуміє:</translation>
    </message>
    <message>
        <source>…i %1 innych.</source>
        <translation>…і ще %1.</translation>
    </message>
    <message>
        <source>wiersz %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
</context>
<context>
    <name>LevelsPage</name>
    <message>
        <source>Czytanie po poziomach (wybrane dziecko)</source>
        <translation>Читання за рівнями (вибрана дитина)</translation>
    </message>
    <message>
        <source>Czytanie po poziomach</source>
        <translation>Читання за рівнями</translation>
    </message>
    <message>
        <source>Gra pokazuje obrazki z poziomu dziecka i wcześniejszych. Gdy dziecko nauczy się większości słów swojego poziomu, przechodzi na następny. Poziom słowa można zmienić w pliku poziomy.txt w katalogu z obrazkami (wiersz „słowo poziom”).</source>
        <translation>Гра показує картинки з рівня дитини та попередніх. Коли дитина вивчить більшість слів свого рівня, вона переходить на наступний. Рівень слова можна змінити у файлі poziomy.txt у теці з картинками (рядок «слово рівень»).</translation>
    </message>
    <message>
        <source>1 – otwarte sylaby (ry-ba, ko-za)</source>
        <translation>1 – відкриті склади (ry-ba, ko-za)</translation>
    </message>
    <message>
        <source>2 – dłuższe słowa z otwartych sylab (pa-pu-ga)</source>
        <translation>2 – довші слова з відкритих складів (pa-pu-ga)</translation>
    </message>
    <message>
        <source>3 – sylaby zamknięte (kot, ba-lon)</source>
        <translation>3 – закриті склади (kot, ba-lon)</translation>
    </message>
    <message>
        <source>4 – zbitki spółgłosek (kro-wa, gwiaz-da)</source>
        <translation>4 – збіги приголосних (kro-wa, gwiaz-da)</translation>
    </message>
    <message>
        <source>5 – dwuznaki i litery ze znakami (kacz-ka, koń)</source>
        <translation>5 – диграфи й літери з діакритиками (kacz-ka, koń)</translation>
    </message>
    <message>
        <source>6 – pułapki ortograficzne: ó, rz, h (żółw, drze-wo)</source>
        <translation>6 – орфографічні пастки: ó, rz, h (żółw, drze-wo)</translation>
    </message>
    <message>
        <source>Poziom %1</source>
        <translation>Рівень %1</translation>
    </message>
</context>
<context>
    <name>MoreSettingsWindow</name>
    <message>
        <source>Więcej ustawień</source>
        <translation>Більше налаштувань</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>[nowy wiersz]</source>
        <translation>[новий рядок]</translation>
    </message>
    <message>
        <source>[tabulator]</source>
        <translation>[табуляція]</translation>
    </message>
    <message>
        <source>[twarda spacja]</source>
        <translation>[нерозривний пробіл]</translation>
    </message>
    <message>
        <source>[znak niewidoczny]</source>
        <translation>[невидимий символ]</translation>
    </message>
    <message>
        <source>W katalogu z obrazkami znaleziono plik o niedozwolonej nazwie :</source>
        <translation>У теці з картинками знайдено файл із недопустимою назвою:</translation>
    </message>
    <message>
        <source>Spacje, cyfry i kreski są niedozwolone. Popraw tę nazwę i spróbuj jeszcze raz. Nastąpi zamknięcie programu.</source>
        <translation>Пробіли, цифри та риски не допускаються. Виправте цю назву й спробуйте ще раз. Програму буде закрито.</translation>
    </message>
    <message>
        <source>W katalogu z obrazkami znaleziono zbyt długie słowo (dozwolone jest max. 20 znaków) :</source>
        <translation>У теці з картинками знайдено задовге слово (допускається щонайбільше 20 символів):</translation>
    </message>
    <message>
        <source>%1   - %2 znaków!</source>
        <translation>%1   - символів: %2!</translation>
    </message>
    <message>
        <source>Popraw tę nazwę i spróbuj jeszcze raz. Nastąpi zamknięcie programu.</source>
        <translation>Виправте цю назву й спробуйте ще раз. Програму буде закрито.</translation>
    </message>
    <message>
        <source>W katalogu z obrazkami znaleziono plik, którego nazwa nie jest zapisana w UTF-8 :</source>
        <translation>У теці з картинками знайдено файл, назву якого записано не в UTF-8:</translation>
    </message>
    <message>
        <source>Gra nie umie odczytać liter tej nazwy (plik pochodzi zapewne ze starszego komputera). Zmień nazwę tego pliku i spróbuj jeszcze raz. Nastąpi zamknięcie programu.</source>
        <translation>Гра не може прочитати літери цієї назви (файл, мабуть, зі старішого комп’ютера). Перейменуйте цей файл і спробуйте ще раз. Програму буде закрито.</translation>
    </message>
</context>
<context>
    <name>NumberWords</name>
    <message>
        <source>zero</source>
        <translation>нуль</translation>
    </message>
    <message>
        <source>jeden</source>
        <translation>один</translation>
    </message>
    <message>
        <source>dwa</source>
        <translation>два</translation>
    </message>
    <message>
        <source>trzy</source>
        <translation>три</translation>
    </message>
    <message>
        <source>cztery</source>
        <translation>чотири</translation>
    </message>
    <message>
        <source>pięć</source>
        <translation>п’ять</translation>
    </message>
    <message>
        <source>sześć</source>
        <translation>шість</translation>
    </message>
    <message>
        <source>siedem</source>
        <translation>сім</translation>
    </message>
    <message>
        <source>osiem</source>
        <translation>вісім</translation>
    </message>
    <message>
        <source>dziewięć</source>
        <translation>дев’ять</translation>
    </message>
    <message>
        <source>dziesięć</source>
        <translation>десять</translation>
    </message>
    <message>
        <source>jedenaście</source>
        <translation>одинадцять</translation>
    </message>
    <message>
        <source>dwanaście</source>
        <translation>дванадцять</translation>
    </message>
    <message>
        <source>trzynaście</source>
        <translation>тринадцять</translation>
    </message>
    <message>
        <source>czternaście</source>
        <translation>чотирнадцять</translation>
    </message>
    <message>
        <source>piętnaście</source>
        <translation>п’ятнадцять</translation>
    </message>
    <message>
        <source>szesnaście</source>
        <translation>шістнадцять</translation>
    </message>
    <message>
        <source>siedemnaście</source>
        <translation>сімнадцять</translation>
    </message>
    <message>
        <source>osiemnaście</source>
        <translation>вісімнадцять</translation>
    </message>
    <message>
        <source>dziewiętnaście</source>
        <translation>дев’ятнадцять</translation>
    </message>
    <message>
        <source>dwadzieścia</source>
        <translation>двадцять</translation>
    </message>
    <message>
        <source>trzydzieści</source>
        <translation>тридцять</translation>
    </message>
    <message>
        <source>czterdzieści</source>
        <translation>сорок</translation>
    </message>
    <message>
        <source>pięćdziesiąt</source>
        <translation>п’ятдесят</translation>
    </message>
    <message>
        <source>sześćdziesiąt</source>
        <translation>шістдесят</translation>
    </message>
    <message>
        <source>siedemdziesiąt</source>
        <translation>сімдесят</translation>
    </message>
    <message>
        <source>osiemdziesiąt</source>
        <translation>вісімдесят</translation>
    </message>
    <message>
        <source>dziewięćdziesiąt</source>
        <translation>дев’яносто</translation>
    </message>
    <message>
        <source>sto</source>
        <translation>сто</translation>
    </message>
    <message>
        <source>dwieście</source>
        <translation>двісті</translation>
    </message>
    <message>
        <source>trzysta</source>
        <translation>триста</translation>
    </message>
    <message>
        <source>czterysta</source>
        <translation>чотириста</translation>
    </message>
    <message>
        <source>pięćset</source>
        <translation>п’ятсот</translation>
    </message>
    <message>
        <source>sześćset</source>
        <translation>шістсот</translation>
    </message>
    <message>
        <source>siedemset</source>
        <translation>сімсот</translation>
    </message>
    <message>
        <source>osiemset</source>
        <translation>вісімсот</translation>
    </message>
    <message>
        <source>dziewięćset</source>
        <translation>дев’ятсот</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Tens and units, as &quot;forty-two&quot; is written (&quot;%1-%2&quot; in English).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source>Nie można odczytać pliku %1.</source>
        <translation>Не вдається прочитати файл %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć katalogu %1.</source>
        <translation>Не вдається створити теку %1.</translation>
    </message>
</context>
<context>
    <name>PackageImport</name>
    <message>
        <source>Zostaw obecne</source>
        <translation>Залишити наявні</translation>
    </message>
    <message>
        <source>Zastąp nowymi</source>
        <translation>Замінити новими</translation>
    </message>
    <message>
        <source>Zachowaj oba</source>
        <translation>Зберегти обидва</translation>
    </message>
    <message>
        <source>Zestaw słów</source>
        <translation>Набір слів</translation>
    </message>
    <message>
        <source>Zestawu nie dodano.</source>
        <translation>Набір не додано.</translation>
    </message>
    <message>
        <source>Zestaw przyjęto do katalogu „%1” (plik „%2”, nowych lub zastąpionych plików: %3).</source>
        <translation>Набір прийнято до теки «%1» (файл «%2», нових або замінених файлів: %3).</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Nie mogę odczytać tego obrazka. Wybierz inny plik (JPEG, PNG, WebP, GIF lub BMP).</source>
        <translation>Не вдається прочитати цю картинку. Виберіть інший файл (JPEG, PNG, WebP, GIF або BMP).</translation>
    </message>
    <message>
        <source>To nie jest plik z obrazkiem.</source>
        <translation>Це не файл із картинкою.</translation>
    </message>
    <message>
        <source>Ten plik jest zbyt duży, żeby mógł być obrazkiem.</source>
        <translation>Цей файл завеликий, щоб бути картинкою.</translation>
    </message>
    <message>
        <source>Nie mogę otworzyć tego pliku (brak uprawnień?).</source>
        <translation>Не вдається відкрити цей файл (немає дозволу?).</translation>
    </message>
    <message>
        <source>Ten obrazek JPEG jest uszkodzony albo zbyt duży.</source>
        <translation>Ця картинка JPEG пошкоджена або завелика.</translation>
    </message>
    <message>
        <source>Obrazki (%1);;Wszystkie pliki (*)</source>
        <translation>Картинки (%1);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Od razu dobrze, bez pomocy</source>
        <translation>Одразу правильно, без допомоги</translation>
    </message>
    <message>
        <source>Po błędzie lub z pomocą</source>
        <translation>Після помилки або з допомогою</translation>
    </message>
    <message>
        <source>Obrazki ułożone w ostatnich %1 dniach gry</source>
        <translation>Картинки, складені за останні дні гри (%1)</translation>
    </message>
    <message>
        <source>Obrazki ułożone w kolejnych dniach</source>
        <translation>Картинки, складені за днями</translation>
    </message>
    <message>
        <source>obrazki</source>
        <translation>картинки</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>więcej niż %1 próby</source>
        <translation>понад %1 спроби</translation>
    </message>
    <message>
        <source>Dzień</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Słowo</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Ułożenia</source>
        <translation>Складання</translation>
    </message>
    <message>
        <source>Od razu dobrze</source>
        <translation>Одразу правильно</translation>
    </message>
    <message>
        <source>Próby</source>
        <translation>Спроби</translation>
    </message>
    <message>
        <source>Najwyższa podpowiedź</source>
        <translation>Найвища підказка</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Примітки</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>Dni gry</source>
        <translation>Дні гри</translation>
    </message>
    <message>
        <source>Słowa</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Obrazki</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Po błędzie lub z pomocą</source>
        <translation>Після помилки або з допомогою</translation>
    </message>
    <message>
        <source>Nauczone</source>
        <translation>Вивчені</translation>
    </message>
    <message>
        <source>Trudne</source>
        <translation>Важкі</translation>
    </message>
    <message>
        <source>Czas (s)</source>
        <translation>Час (с)</translation>
    </message>
    <message>
        <source>dziś (%1)</source>
        <translation>сьогодні (%1)</translation>
    </message>
    <message>
        <source>ostatnie %1 dni (%2–%3)</source>
        <translation>останні %1 днів (%2–%3)</translation>
    </message>
    <message>
        <source>cała historia</source>
        <translation>уся історія</translation>
    </message>
    <message>
        <source>Postępy – %1 – %2</source>
        <translation>Успіхи – %1 – %2</translation>
    </message>
    <message>
        <source>Postępy: %1</source>
        <translation>Успіхи: %1</translation>
    </message>
    <message>
        <source>Okres: %1. Wydrukowano %2.</source>
        <translation>Період: %1. Надруковано %2.</translation>
    </message>
    <message>
        <source>Dni gry: %1. Obrazki: %2, od razu dobrze: %3, po błędzie lub z pomocą: %4. Czas: %5.</source>
        <translation>Дні гри: %1. Картинки: %2, одразу правильно: %3, після помилки або з допомогою: %4. Час: %5.</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>Nauczone słowa</source>
        <translation>Вивчені слова</translation>
    </message>
    <message>
        <source>Trudne słowa</source>
        <translation>Важкі слова</translation>
    </message>
    <message>
        <source>W tym okresie dziecko nie grało.</source>
        <translation>У цей період дитина не грала.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać raportu do pliku „%1”.</source>
        <translation>Не вдалося зберегти звіт у файл «%1».</translation>
    </message>
</context>
<context>
    <name>ProgressTable</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>%1 godz. %2 min</source>
        <translation>%1 год %2 хв</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>Nie można zapisywać w katalogu, w którym gra przechowuje profile dzieci i ich postępy („%1”): katalog jest tylko do odczytu, brak do niego uprawnień albo brak miejsca na dysku.</source>
        <translation>Не вдається записувати в теку, де гра зберігає профілі дітей та їхні успіхи («%1»): тека лише для читання, немає дозволу на доступ до неї або на диску немає місця.</translation>
    </message>
    <message>
        <source>Plik z profilami dzieci i ich postępami („%1”) jest uszkodzony albo nie jest plikiem tej gry. Gra niczego w nim nie zmieniła.</source>
        <translation>Файл із профілями дітей та їхніми успіхами («%1») пошкоджений або не належить цій грі. Гра нічого в ньому не змінила.</translation>
    </message>
    <message>
        <source>Plik z profilami dzieci i ich postępami („%1”) zapisała nowsza wersja gry. Ta wersja nie umie go odczytać i niczego w nim nie zmieniła; zainstaluj nowszą wersję gry.</source>
        <translation>Файл із профілями дітей та їхніми успіхами («%1») записала новіша версія гри. Ця версія не вміє його прочитати й нічого в ньому не змінила; встановіть новішу версію гри.</translation>
    </message>
    <message>
        <source>Gra jest już uruchomiona i to ona zapisuje postępy dzieci („%1”). Zamknij drugie okno gry, aby grać jako wybrane dziecko.</source>
        <translation>Гра вже запущена, і саме вона записує успіхи дітей («%1»). Закрийте друге вікно гри, щоб грати як вибрана дитина.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku z profilami dzieci i ich postępami („%1”).</source>
        <translation>Не вдається відкрити файл із профілями дітей та їхніми успіхами («%1»).</translation>
    </message>
    <message>
        <source>Teraz gra toczy się jako gość: nic nie zostanie zapisane.</source>
        <translation>Тепер гра йде як гість: нічого не буде збережено.</translation>
    </message>
    <message>
        <source>Nie można zapisać postępów dziecka: brak miejsca na dysku.</source>
        <translation>Не вдається зберегти успіхи дитини: на диску немає місця.</translation>
    </message>
    <message>
        <source>Nie można zapisać postępów dziecka: plik albo katalog jest tylko do odczytu.</source>
        <translation>Не вдається зберегти успіхи дитини: файл або тека лише для читання.</translation>
    </message>
    <message>
        <source>Nie można zapisać postępów dziecka: błąd zapisu pliku „%1”.</source>
        <translation>Не вдається зберегти успіхи дитини: помилка запису файлу «%1».</translation>
    </message>
    <message>
        <source>Wybierz obrazek dziecka: zdjęcie z pliku albo jeden z rysunków.</source>
        <translation>Виберіть картинку дитини: фото з файлу або один із малюнків.</translation>
    </message>
</context>
<context>
    <name>ReportRows</name>
    <message>
        <source>Nie można odczytać postępów dzieci z pliku „%1”.</source>
        <translation>Не вдається прочитати успіхи дітей із файлу «%1».</translation>
    </message>
</context>
<context>
    <name>SetArchive</name>
    <message>
        <source>Nie można odczytać zestawu „%1”.</source>
        <translation>Не вдається прочитати набір «%1».</translation>
    </message>
    <message>
        <source>Wyraz „%1” nie ma obrazka w katalogu: pominięto go.</source>
        <translation>Слово «%1» не має картинки в теці: його пропущено.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pakietu „%1”.</source>
        <translation>Не вдалося зберегти пакет «%1».</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku „%1”.</source>
        <translation>Не вдається прочитати файл «%1».</translation>
    </message>
    <message>
        <source>„%1” nie jest plikiem z zestawem.</source>
        <translation>«%1» не є файлом набору.</translation>
    </message>
    <message>
        <source>Plik „%1” jest za duży na zestaw.</source>
        <translation>Файл «%1» завеликий для набору.</translation>
    </message>
    <message>
        <source>Do katalogu „%1” nie można zapisywać: zestawu nie przyjęto.</source>
        <translation>До теки «%1» не можна записувати: набір не прийнято.</translation>
    </message>
    <message>
        <source>Zestawu z pliku „%1” nie przyjęto: %2</source>
        <translation>Набір із файлу «%1» не прийнято: %2</translation>
    </message>
    <message>
        <source>to nie jest plik z zestawem słów.</source>
        <translation>це не файл набору слів.</translation>
    </message>
    <message>
        <source>plik jest uszkodzony.</source>
        <translation>файл пошкоджено.</translation>
    </message>
    <message>
        <source>zawiera za wiele plików.</source>
        <translation>він містить забагато файлів.</translation>
    </message>
    <message>
        <source>plik „%1” miałby trafić poza wybrany katalog. Nic nie zapisano.</source>
        <translation>файл «%1» потрапив би за межі вибраної теки. Нічого не збережено.</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem (dowiązanie lub katalog). Nic nie zapisano.</source>
        <translation>«%1» не є звичайним файлом (посилання або тека). Нічого не збережено.</translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: spacje, cyfry, kreski i podkreślenia są w nazwie obrazka niedozwolone.</source>
        <translation>Файл «%1» пропущено: пробіли, цифри, дефіси й підкреслення в назві картинки заборонені.</translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: wyraz ma więcej niż %2 liter.</source>
        <translation>Файл «%1» пропущено: слово має більше ніж %2 літер.</translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: zestaw nie potrzebuje takich plików.</source>
        <translation>Файл «%1» пропущено: набору такі файли не потрібні.</translation>
    </message>
    <message>
        <source>Plik „%1” pominięto: jest w pakiecie dwa razy.</source>
        <translation>Файл «%1» пропущено: він є в пакеті двічі.</translation>
    </message>
    <message>
        <source>nie udało się rozpakować pliku „%1”.</source>
        <translation>не вдалося розпакувати файл «%1».</translation>
    </message>
    <message>
        <source>po rozpakowaniu byłby za duży (plik „%1” przekracza %2 MB). Nic nie zapisano.</source>
        <translation>після розпакування він був би завеликий (файл «%1» перевищує %2 МБ). Нічого не збережено.</translation>
    </message>
    <message>
        <source>nie ma w nim listy słów zestawu.</source>
        <translation>у ньому немає списку слів набору.</translation>
    </message>
    <message>
        <source>zawiera więcej niż jedną listę słów.</source>
        <translation>він містить більше ніж один список слів.</translation>
    </message>
    <message>
        <source>lista słów jest za duża.</source>
        <translation>список слів завеликий.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1”.</source>
        <translation>Не вдалося зберегти файл «%1».</translation>
    </message>
    <message>
        <source>W katalogu jest już inny obrazek lub nagranie wyrazu „%1”. Zostawić obecne, zastąpić je nowymi czy zachować oba?</source>
        <translation>У теці вже є інша картинка або запис слова «%1». Залишити наявні, замінити їх новими чи зберегти обидва?</translation>
    </message>
    <message>
        <source>Obrazek „%1” pominięto: jego wyrazu nie ma na liście zestawu.</source>
        <translation>Картинку «%1» пропущено: її слова немає в списку набору.</translation>
    </message>
    <message>
        <source>Wyraz „%1” nie ma obrazka w pakiecie.</source>
        <translation>Слово «%1» не має картинки в пакеті.</translation>
    </message>
    <message>
        <source>Obrazek „%1” zostawiono bez zmian.</source>
        <translation>Картинку «%1» залишено без змін.</translation>
    </message>
    <message>
        <source>Obrazka „%1” nie można dodać obok obecnego.</source>
        <translation>Картинку «%1» не вдається додати поруч із наявною.</translation>
    </message>
    <message>
        <source>Nagranie „%1” zostawiono bez zmian.</source>
        <translation>Запис «%1» залишено без змін.</translation>
    </message>
    <message>
        <source>W katalogu jest już inny zestaw w pliku „%1”. Zostawić obecny, zastąpić go nowym czy zachować oba?</source>
        <translation>У теці вже є інший набір у файлі «%1». Залишити наявний, замінити його новим чи зберегти обидва?</translation>
    </message>
    <message>
        <source>Zestaw „%1” zostawiono bez zmian.</source>
        <translation>Набір «%1» залишено без змін.</translation>
    </message>
    <message>
        <source>Podziałów na sylaby nie dopisano: „%1” jest dowiązaniem.</source>
        <translation>Поділ на склади не дописано: «%1» є посиланням.</translation>
    </message>
    <message>
        <source>Podziałów na sylaby nie dopisano: pliku „%1” nie można odczytać.</source>
        <translation>Поділ на склади не дописано: файл «%1» не вдається прочитати.</translation>
    </message>
</context>
<context>
    <name>SetBuilderWindow</name>
    <message>
        <source>Zapisz zestaw</source>
        <translation>Зберегти набір</translation>
    </message>
    <message>
        <source>Zapisz zaznaczone wyrazy jako zestaw w katalogu obrazków</source>
        <translation>Зберегти позначені слова як набір у теці картинок</translation>
    </message>
    <message>
        <source>Zapisz do jednego pliku…</source>
        <translation>Зберегти в один файл…</translation>
    </message>
    <message>
        <source>Zapisz zestaw z obrazkami i nagraniami w jednym pliku, by go komuś przekazać</source>
        <translation>Зберегти набір із картинками й записами в одному файлі, щоб комусь передати</translation>
    </message>
    <message>
        <source>Drukuj karty…</source>
        <translation>Друкувати картки…</translation>
    </message>
    <message>
        <source>Wydrukuj karty z obrazkami i wyrazami zestawu</source>
        <translation>Надрукувати картки з картинками й словами набору</translation>
    </message>
    <message>
        <source>Karty do pliku PDF…</source>
        <translation>Картки у файл PDF…</translation>
    </message>
    <message>
        <source>Zapisz karty z obrazkami i wyrazami zestawu w pliku PDF</source>
        <translation>Зберегти картки з картинками й словами набору у файлі PDF</translation>
    </message>
    <message>
        <source>Wyrazy podzielone na sylaby</source>
        <translation>Слова, поділені на склади</translation>
    </message>
    <message>
        <source>6 kart na stronie</source>
        <translation>6 карток на сторінці</translation>
    </message>
    <message>
        <source>8 kart na stronie</source>
        <translation>8 карток на сторінці</translation>
    </message>
    <message>
        <source>Zestawy słów</source>
        <translation>Набори слів</translation>
    </message>
    <message>
        <source>Pokaż tylko wyrazy, które…</source>
        <translation>Показувати лише слова, які…</translation>
    </message>
    <message>
        <source>Zestaw do zmiany albo nowy zestaw</source>
        <translation>Набір для зміни або новий набір</translation>
    </message>
    <message>
        <source>Wyrazy katalogu; zaznaczone należą do zestawu</source>
        <translation>Слова теки; позначені належать до набору</translation>
    </message>
    <message>
        <source>Nazwa zestawu</source>
        <translation>Назва набору</translation>
    </message>
    <message>
        <source>Na kartach wyrazy podzielone na sylaby</source>
        <translation>На картках слова, поділені на склади</translation>
    </message>
    <message>
        <source>Sześć kart na stronie</source>
        <translation>Шість карток на сторінці</translation>
    </message>
    <message>
        <source>Osiem kart na stronie</source>
        <translation>Вісім карток на сторінці</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Zamknij zestawy i wróć do warsztatu</source>
        <translation>Закрити набори й повернутися до майстерні</translation>
    </message>
    <message>
        <source>%1 · poziom %2</source>
        <translation>%1 · рівень %2</translation>
    </message>
    <message>
        <source>&amp;Zestaw:</source>
        <translation>&amp;Набір:</translation>
    </message>
    <message>
        <source>&amp;Pokaż:</source>
        <translation>&amp;Показати:</translation>
    </message>
    <message>
        <source>&amp;Nazwa zestawu:</source>
        <translation>Н&amp;азва набору:</translation>
    </message>
    <message>
        <source>Karty do wycięcia (A4)</source>
        <translation>Картки для вирізання (A4)</translation>
    </message>
    <message>
        <source>Widocznych wyrazów: %1 z %2.</source>
        <translation>Видимих слів: %1 з %2.</translation>
    </message>
    <message>
        <source>(nowy zestaw)</source>
        <translation>(новий набір)</translation>
    </message>
    <message>
        <source>Nadaj zestawowi nazwę.</source>
        <translation>Дайте набору назву.</translation>
    </message>
    <message>
        <source>Zaznacz wyrazy, które mają należeć do zestawu.</source>
        <translation>Позначте слова, які мають належати до набору.</translation>
    </message>
    <message>
        <source>Zestaw „%1” już jest w katalogu. Zastąpić go?</source>
        <translation>Набір «%1» уже є в теці. Замінити його?</translation>
    </message>
    <message>
        <source>Zapisano zestaw „%1”: %2 wyrazów.</source>
        <translation>Набір «%1» збережено, слів: %2.</translation>
    </message>
    <message>
        <source>Zapisz zestaw do pliku</source>
        <translation>Зберегти набір у файл</translation>
    </message>
    <message>
        <source>Zestaw słów z obrazkami (*%1)</source>
        <translation>Набір слів із картинками (*%1)</translation>
    </message>
    <message>
        <source>Zestaw zapisano w pliku „%1”.</source>
        <translation>Набір збережено у файлі «%1».</translation>
    </message>
    <message>
        <source>Zaznacz wyrazy, które mają być na kartach.</source>
        <translation>Позначте слова, які мають бути на картках.</translation>
    </message>
    <message>
        <source>Karty wysłano do drukarki.</source>
        <translation>Картки надіслано на принтер.</translation>
    </message>
    <message>
        <source>karty</source>
        <translation>картки</translation>
    </message>
    <message>
        <source>Zapisz karty w pliku PDF</source>
        <translation>Зберегти картки у файлі PDF</translation>
    </message>
    <message>
        <source>Plik PDF (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Karty zapisano w pliku „%1”.</source>
        <translation>Картки збережено у файлі «%1».</translation>
    </message>
</context>
<context>
    <name>SetChoice</name>
    <message>
        <source>Zestaw „%1” pominięto: żaden jego wyraz nie ma obrazka w katalogu. Gra losuje spośród wszystkich obrazków.</source>
        <translation>Набір «%1» пропущено: жодне його слово не має картинки в теці. Гра вибирає з усіх картинок.</translation>
    </message>
</context>
<context>
    <name>SetChoicePage</name>
    <message>
        <source>Cały katalog obrazków</source>
        <translation>Уся тека картинок</translation>
    </message>
    <message>
        <source>Tylko wyrazy zestawu:</source>
        <translation>Лише слова набору:</translation>
    </message>
    <message>
        <source>Losuj obrazki z całego katalogu</source>
        <translation>Вибирати картинки з усієї теки</translation>
    </message>
    <message>
        <source>Losuj tylko wyrazy wybranego zestawu</source>
        <translation>Вибирати лише слова вибраного набору</translation>
    </message>
    <message>
        <source>Zestawy słów w katalogu obrazków</source>
        <translation>Набори слів у теці картинок</translation>
    </message>
    <message>
        <source>Plik wybranego zestawu</source>
        <translation>Файл вибраного набору</translation>
    </message>
    <message>
        <source>Plik zestawu:</source>
        <translation>Файл набору:</translation>
    </message>
    <message>
        <source>Wybierz zestaw z listy.</source>
        <translation>Виберіть набір зі списку.</translation>
    </message>
    <message numerus="yes">
        <source>Zestaw „%1”: %n wyrazów.</source>
        <translation>
            <numerusform>Набір «%1»: %n слово.</numerusform>
            <numerusform>Набір «%1»: %n слова.</numerusform>
            <numerusform>Набір «%1»: %n слів.</numerusform>
        </translation>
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
        <translation>Усі малюнки вже показано. Програма закриється.</translation>
    </message>
    <message>
        <source>Katalog z obrazkami zniknął albo nie ma w nim już obrazków JPG:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Wybierz inny katalog w Ustawieniach.</source>
        <translation>Тека з малюнками зникла або в ній більше немає малюнків JPG:</translation>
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
</context>
<context>
    <name>TFParametry</name>
    <message>
        <source>Parametry</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Sposób prezentacji</source>
        <translation>Спосіб показу</translation>
    </message>
    <message>
        <source>Nie wypowiadaj słowa przy wejściu do zapytania</source>
        <translation>Не промовляти слово на початку завдання</translation>
    </message>
    <message>
        <source>Nie pokazuj obrazków</source>
        <translation>Не показувати картинок</translation>
    </message>
    <message>
        <source>Podpowiedzi</source>
        <translation>Підказки</translation>
    </message>
    <message>
        <source>Zezwalaj na uzyskiwanie podpowiedzi głosowej</source>
        <translation>Дозволити голосову підказку</translation>
    </message>
    <message>
        <source>Zezwalaj na uzyskiwanie podpowiedzi pisemnej</source>
        <translation>Дозволити письмову підказку</translation>
    </message>
    <message>
        <source>Podpowiedź pod obrazkiem na stałe</source>
        <translation>Підказка під картинкою постійно</translation>
    </message>
    <message>
        <source>Zezwalaj na pominięcie obrazka bez układania wyrazu,</source>
        <translation>Дозволити пропустити картинку, не склавши слова,</translation>
    </message>
    <message>
        <source>jeżeli liczba liter w wyrazie jest większa lub równa </source>
        <translation>якщо кількість літер у слові більша або дорівнює </translation>
    </message>
    <message>
        <source>Nie powtarzaj obrazków</source>
        <translation>Не повторювати картинок</translation>
    </message>
    <message>
        <source>Dociąganie</source>
        <translation>Притягування</translation>
    </message>
    <message>
        <source>Dociągaj litery do linii poziomej</source>
        <translation>Притягувати літери до лінії</translation>
    </message>
    <message>
        <source>Sygnał dźwiękowy po dociągnięciu</source>
        <translation>Звук після притягування</translation>
    </message>
    <message>
        <source>Wielkość liter</source>
        <translation>Розмір літер</translation>
    </message>
    <message>
        <source>małe</source>
        <translation>малі</translation>
    </message>
    <message>
        <source>średnie</source>
        <translation>середні</translation>
    </message>
    <message>
        <source>duże</source>
        <translation>великі</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Nagroda</source>
        <translation>Нагорода</translation>
    </message>
    <message>
        <source>okrzyk &apos;tryumfu&apos;</source>
        <translation>вигук «тріумфу»</translation>
    </message>
    <message>
        <source>oklaski</source>
        <translation>оплески</translation>
    </message>
    <message>
        <source>bez nagrody</source>
        <translation>нічого</translation>
    </message>
    <message>
        <source>Kolor przeciąganej litery</source>
        <translation>Колір літери, яку перетягують</translation>
    </message>
    <message>
        <source>Czarny</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Niebieski     </source>
        <translation>Синій     </translation>
    </message>
    <message>
        <source>Kasztanowy</source>
        <translation>Каштановий</translation>
    </message>
    <message>
        <source>Zielony        </source>
        <translation>Зелений        </translation>
    </message>
    <message>
        <source>Czerwony    </source>
        <translation>Червоний    </translation>
    </message>
    <message>
        <source>Lista dostępnych obrazków typu jpg (</source>
        <translation>Список доступних картинок jpg (</translation>
    </message>
    <message>
        <source>) :</source>
        <translation>) :</translation>
    </message>
    <message>
        <source>Wczytaj dźwięk i obrazki z dysku :</source>
        <translation>Завантажити звук і картинки з диска:</translation>
    </message>
    <message>
        <source>Wybierz katalog</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wartości domyśne</source>
        <translation>Типові значення</translation>
    </message>
    <message>
        <source>Więcej ustawień…</source>
        <translation>Більше налаштувань…</translation>
    </message>
    <message>
        <source>Więcej ustawień</source>
        <translation>Більше налаштувань</translation>
    </message>
    <message>
        <source>Pomoc w czytaniu</source>
        <translation>Допомога в читанні</translation>
    </message>
    <message>
        <source>Klocek mówi swoją głoskę</source>
        <translation>Кубик промовляє свій звук</translation>
    </message>
    <message>
        <source>Klocek mówi swoją głoskę po podniesieniu</source>
        <translation>Кубик промовляє свій звук, коли його піднімають</translation>
    </message>
    <message>
        <source>Kliknięcie kładzie klocek</source>
        <translation>Клацання кладе кубик</translation>
    </message>
    <message>
        <source>Kliknięcie kładzie klocek na linii lub odsyła go na miejsce</source>
        <translation>Клацання кладе кубик на лінію або повертає його на місце</translation>
    </message>
    <message>
        <source>Litery na klockach</source>
        <translation>Літери на кубиках</translation>
    </message>
    <message>
        <source>jak w nazwie obrazka</source>
        <translation>як у назві картинки</translation>
    </message>
    <message>
        <source>Litery jak w nazwie obrazka</source>
        <translation>Літери як у назві картинки</translation>
    </message>
    <message>
        <source>tylko małe</source>
        <translation>лише малі</translation>
    </message>
    <message>
        <source>Tylko małe litery</source>
        <translation>Лише малі літери</translation>
    </message>
    <message>
        <source>tylko WIELKIE</source>
        <translation>лише ВЕЛИКІ</translation>
    </message>
    <message>
        <source>Tylko wielkie litery</source>
        <translation>Лише великі літери</translation>
    </message>
    <message>
        <source>Na jednym klocku</source>
        <translation>На одному кубику</translation>
    </message>
    <message>
        <source>Co jest na jednym klocku</source>
        <translation>Що є на одному кубику</translation>
    </message>
    <message>
        <source>jedna litera</source>
        <translation>одна літера</translation>
    </message>
    <message>
        <source>Jedna litera na klocku</source>
        <translation>Одна літера на кубику</translation>
    </message>
    <message>
        <source>dwuznak razem (sz, cz, rz…)</source>
        <translation>диграф разом (sz, cz, rz…)</translation>
    </message>
    <message>
        <source>Dwuznaki na jednym klocku</source>
        <translation>Диграфи на одному кубику</translation>
    </message>
    <message>
        <source>sylaba</source>
        <translation>склад</translation>
    </message>
    <message>
        <source>Sylaba na klocku</source>
        <translation>Склад на кубику</translation>
    </message>
    <message>
        <source>Poziomy</source>
        <translation>Рівні</translation>
    </message>
    <message>
        <source>Zestawy</source>
        <translation>Набори</translation>
    </message>
    <message>
        <source>Nauka</source>
        <translation>Навчання</translation>
    </message>
    <message>
        <source>Zwiększ poziom pomijania</source>
        <translation>Збільшити поріг пропуску</translation>
    </message>
    <message>
        <source>Zmniejsz poziom pomijania</source>
        <translation>Зменшити поріг пропуску</translation>
    </message>
    <message>
        <source>Poziom pomijania</source>
        <translation>Поріг пропуску</translation>
    </message>
    <message>
        <source>Katalog z obrazkami</source>
        <translation>Тека з картинками</translation>
    </message>
    <message>
        <source>Obrazki w katalogu</source>
        <translation>Картинки в теці</translation>
    </message>
    <message>
        <source>Wartości domyślne</source>
        <translation>Типові значення</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Parametry gry</source>
        <translation>Параметри гри</translation>
    </message>
    <message>
        <source>Nie mogę znaleźć odpowiednigo pliku na tym komputerze!</source>
        <translation>Не вдається знайти відповідний файл на цьому комп’ютері!</translation>
    </message>
    <message>
        <source>Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !</source>
        <translation>У вибраній теці немає картинок JPG. Виберіть іншу теку!</translation>
    </message>
</context>
<context>
    <name>TeachingPage</name>
    <message>
        <source>Pokaż, która litera jest zła</source>
        <translation>Показувати, яка літера неправильна</translation>
    </message>
    <message>
        <source>Gdy cały wyraz leży na taśmie i jest zły, klocki na złym miejscu zmieniają kolor i drgną.</source>
        <translation>Коли все слово лежить на стрічці й воно неправильне, кубики не на своєму місці змінюють колір і здригаються.</translation>
    </message>
    <message>
        <source>Podpowiedzi przychodzą same</source>
        <translation>Підказки з’являються самі</translation>
    </message>
    <message>
        <source>Po dwóch złych wyrazach albo gdy dziecko długo nie kładzie dobrego klocka: najpierw słowo, potem pierwsza głoska, zarys następnej litery, a na końcu gra kładzie jeden klocek. Przy następnych spotkaniach ze słowem pomocy jest mniej.</source>
        <translation>Після двох неправильних слів або коли дитина довго не кладе правильного кубика: спершу слово, потім перший звук, обрис наступної літери, а наостанок гра сама кладе один кубик. Під час наступних зустрічей зі словом допомоги менше.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Czas oczekiwania na podpowiedź w sekundach</source>
        <translation>Час очікування підказки в секундах</translation>
    </message>
    <message>
        <source>Podpowiedź po:</source>
        <translation>Підказка через:</translation>
    </message>
    <message>
        <source>Słowa wracają, aż zostaną opanowane</source>
        <translation>Слова повертаються, доки їх не засвоєно</translation>
    </message>
    <message>
        <source>Słowo pomylone wraca po kilku obrazkach i w następne dni; opanowane wraca coraz rzadziej.</source>
        <translation>Слово з помилкою повертається через кілька картинок і в наступні дні; засвоєне повертається дедалі рідше.</translation>
    </message>
    <message>
        <source>Pochwała: słowo przeczytane przed nagrodą</source>
        <translation>Похвала: слово прочитане перед нагородою</translation>
    </message>
    <message>
        <source>Po ułożeniu słowa gra czyta je całe, potem daje nagrodę (krótszą, gdy była podpowiedź).</source>
        <translation>Коли слово складено, гра читає його повністю, а потім дає нагороду (коротшу, якщо була підказка).</translation>
    </message>
</context>
<context>
    <name>TouchPage</name>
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
    <message>
        <source>Dotyk i przełączniki</source>
        <translation>Дотик і перемикачі</translation>
    </message>
</context>
<context>
    <name>WordCheck</name>
    <message>
        <source>Słowo jest dobre.</source>
        <translation>Слово годиться.</translation>
    </message>
    <message>
        <source>Wpisz słowo, które pasuje do obrazka.</source>
        <translation>Введіть слово, яке пасує до картинки.</translation>
    </message>
    <message>
        <source>Słowo nie może zawierać spacji, cyfr ani kresek „-” i „_”.</source>
        <translation>Слово не може містити пробілів, цифр чи рисок «-» і «_».</translation>
    </message>
    <message>
        <source>Słowo jest za długie: ma %1 liter, a może mieć najwyżej %2.</source>
        <translation>Слово задовге: літер у ньому %1, а може бути щонайбільше %2.</translation>
    </message>
    <message>
        <source>Słowo zawiera niewidoczny znak: %1. Usuń go albo wpisz słowo jeszcze raz z klawiatury.</source>
        <translation>Слово містить невидимий символ: %1. Видаліть його або введіть слово ще раз із клавіатури.</translation>
    </message>
    <message>
        <source>Słowo nie może zawierać znaku „/” ani zaczynać się od kropki.</source>
        <translation>Слово не може містити символу «/» чи починатися з крапки.</translation>
    </message>
    <message>
        <source>Słowo zawiera znaki, których gra nie przyjmie (na przykład niewidoczne). Wpisz je jeszcze raz z klawiatury.</source>
        <translation>Слово містить символи, яких гра не прийме (наприклад, невидимі). Введіть його ще раз із клавіатури.</translation>
    </message>
    <message>
        <source>Takie słowo już jest w katalogu.</source>
        <translation>Таке слово вже є в теці.</translation>
    </message>
</context>
<context>
    <name>WordFilter</name>
    <message>
        <source>Wszystkie wyrazy</source>
        <translation>Усі слова</translation>
    </message>
    <message>
        <source>Tylko otwarte sylaby</source>
        <translation>Лише відкриті склади</translation>
    </message>
    <message>
        <source>Jedna sylaba</source>
        <translation>Один склад</translation>
    </message>
    <message>
        <source>Dwie sylaby</source>
        <translation>Два склади</translation>
    </message>
    <message>
        <source>Trzy sylaby i więcej</source>
        <translation>Три склади й більше</translation>
    </message>
    <message>
        <source>Zbitki spółgłosek</source>
        <translation>Збіги приголосних</translation>
    </message>
    <message>
        <source>Dwuznaki</source>
        <translation>Диграфи</translation>
    </message>
    <message>
        <source>%1 na początku</source>
        <translation>%1 на початку</translation>
    </message>
    <message>
        <source>%1 w środku</source>
        <translation>%1 у середині</translation>
    </message>
    <message>
        <source>%1 na końcu</source>
        <translation>%1 у кінці</translation>
    </message>
    <message>
        <source>Litery ze znakami</source>
        <translation>Літери з діакритичними знаками</translation>
    </message>
    <message>
        <source>Z literą %1</source>
        <translation>З літерою %1</translation>
    </message>
    <message>
        <source>Poziom %1</source>
        <translation>Рівень %1</translation>
    </message>
</context>
<context>
    <name>WordSetFile</name>
    <message>
        <source>Plik zestawu nie jest zapisany w UTF-8.</source>
        <translation>Файл набору збережено не в UTF-8.</translation>
    </message>
    <message>
        <source>To nie jest plik zestawu słów (brak nagłówka „%1”).</source>
        <translation>Це не файл набору слів (немає заголовка «%1»).</translation>
    </message>
    <message>
        <source>Zestaw bez nazwy</source>
        <translation>Набір без назви</translation>
    </message>
    <message>
        <source>Nie można odczytać zestawu „%1”: to nie jest zwykły plik.</source>
        <translation>Не вдається прочитати набір «%1»: це не звичайний файл.</translation>
    </message>
    <message>
        <source>Plik „%1” jest za duży na zestaw słów.</source>
        <translation>Файл «%1» завеликий для набору слів.</translation>
    </message>
    <message>
        <source>Nie można odczytać zestawu „%1”.</source>
        <translation>Не вдається прочитати набір «%1».</translation>
    </message>
    <message>
        <source>Zestaw „%1” pominięto: %2</source>
        <translation>Набір «%1» пропущено: %2</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zestawu „%1”.</source>
        <translation>Не вдалося зберегти набір «%1».</translation>
    </message>
</context>
<context>
    <name>WorkshopWindow</name>
    <message>
        <source>Warsztat: własne obrazki i nagrania</source>
        <translation>Майстерня: власні картинки й записи</translation>
    </message>
    <message>
        <source>Warsztat obrazków i nagrań</source>
        <translation>Майстерня картинок і записів</translation>
    </message>
    <message>
        <source>Katalog z obrazkami</source>
        <translation>Тека з картинками</translation>
    </message>
    <message>
        <source>Utwórz mój katalog obrazków</source>
        <translation>Створити мою теку картинок</translation>
    </message>
    <message>
        <source>Tego katalogu nie można zmieniać. Przycisk tworzy katalog w twoim katalogu obrazków, kopiuje do niego obrazki z nagraniami i przełącza na niego grę.</source>
        <translation>Цю теку не можна змінювати. Кнопка створює теку у вашій теці зображень, копіює до неї картинки із записами й перемикає на неї гру.</translation>
    </message>
    <message>
        <source>Obrazki w katalogu</source>
        <translation>Картинки в теці</translation>
    </message>
    <message>
        <source>Każdy obrazek ze swoim słowem; oznaczone są obrazki bez nagrania i nazwy, których gra nie przyjmie.</source>
        <translation>Кожна картинка зі своїм словом; позначено картинки без запису й назви, яких гра не прийме.</translation>
    </message>
    <message>
        <source>Pod obrazkiem: „bez nagrania” – słowo czeka na nagranie; „zła nazwa” – gra nie przyjmie tej nazwy, zmień ją.</source>
        <translation>Під картинкою: «без запису» – слово чекає на запис; «погана назва» – гра не прийме цієї назви, змініть її.</translation>
    </message>
    <message>
        <source>Objaśnienie oznaczeń pod obrazkami</source>
        <translation>Пояснення позначок під картинками</translation>
    </message>
    <message>
        <source>Zestawy słów…</source>
        <translation>Набори слів…</translation>
    </message>
    <message>
        <source>Zestawy słów: wybierz wyrazy, nazwij zestaw, wydrukuj karty</source>
        <translation>Набори слів: виберіть слова, назвіть набір, надрукуйте картки</translation>
    </message>
    <message>
        <source>Przyjmij zestaw z pliku…</source>
        <translation>Прийняти набір із файлу…</translation>
    </message>
    <message>
        <source>Przyjmij do katalogu zestaw słów z obrazkami zapisany w jednym pliku</source>
        <translation>Прийняти до теки набір слів із картинками, збережений в одному файлі</translation>
    </message>
    <message>
        <source>Dodaj obrazek z pliku…</source>
        <translation>Додати картинку з файлу…</translation>
    </message>
    <message>
        <source>Dodaj obrazek z pliku</source>
        <translation>Додати картинку з файлу</translation>
    </message>
    <message>
        <source>Wklej obrazek (Ctrl+V)</source>
        <translation>Вставити картинку (Ctrl+V)</translation>
    </message>
    <message>
        <source>Wklej obrazek ze schowka</source>
        <translation>Вставити картинку з буфера обміну</translation>
    </message>
    <message>
        <source>Wybierz obrazek z listy albo dodaj nowy: z pliku, ze schowka lub przeciągając plik na to okno.</source>
        <translation>Виберіть картинку зі списку або додайте нову: з файлу, з буфера обміну чи перетягнувши файл на це вікно.</translation>
    </message>
    <message>
        <source>Podgląd obrazka</source>
        <translation>Попередній перегляд картинки</translation>
    </message>
    <message>
        <source>Słowo do obrazka:</source>
        <translation>Слово до картинки:</translation>
    </message>
    <message>
        <source>Słowo do obrazka</source>
        <translation>Слово до картинки</translation>
    </message>
    <message>
        <source>Nazwa obrazka i nagrania; sprawdzana w czasie pisania.</source>
        <translation>Назва картинки й запису; перевіряється під час введення.</translation>
    </message>
    <message>
        <source>np. żaba</source>
        <translation>напр. żaba</translation>
    </message>
    <message>
        <source>Ocena słowa</source>
        <translation>Оцінка слова</translation>
    </message>
    <message>
        <source>Zapisz obrazek</source>
        <translation>Зберегти картинку</translation>
    </message>
    <message>
        <source>Zapisz nowy obrazek pod wpisanym słowem</source>
        <translation>Зберегти нову картинку під введеним словом</translation>
    </message>
    <message>
        <source>Zmień nazwę</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Zmień słowo wybranego obrazka i jego nagrania</source>
        <translation>Змінити слово вибраної картинки та її запису</translation>
    </message>
    <message>
        <source>Nagranie słowa</source>
        <translation>Запис слова</translation>
    </message>
    <message>
        <source>● Nagraj</source>
        <translation>● Записати</translation>
    </message>
    <message>
        <source>Nagraj słowo z mikrofonu</source>
        <translation>Записати слово з мікрофона</translation>
    </message>
    <message>
        <source>▶ Odsłuchaj</source>
        <translation>▶ Прослухати</translation>
    </message>
    <message>
        <source>Odsłuchaj nagranie</source>
        <translation>Прослухати запис</translation>
    </message>
    <message>
        <source>Głośność:</source>
        <translation>Гучність:</translation>
    </message>
    <message>
        <source>Głośność z mikrofonu</source>
        <translation>Гучність із мікрофона</translation>
    </message>
    <message>
        <source>Stan nagrania</source>
        <translation>Стан запису</translation>
    </message>
    <message>
        <source>Usuń obrazek (do kosza)</source>
        <translation>Видалити картинку (до смітника)</translation>
    </message>
    <message>
        <source>Przenieś wybrany obrazek i jego nagranie do kosza</source>
        <translation>Перемістити вибрану картинку та її запис до смітника</translation>
    </message>
    <message>
        <source>Zamknij warsztat</source>
        <translation>Закрити майстерню</translation>
    </message>
    <message>
        <source>Zamknij warsztat i wróć do gry</source>
        <translation>Закрити майстерню й повернутися до гри</translation>
    </message>
    <message>
        <source>Katalog z obrazkami: %1 (obrazków: %2). Tego katalogu nie można zmieniać (to obrazki zainstalowane z grą): aby dodawać własne obrazki i nagrania, utwórz swój katalog.</source>
        <translation>Тека з картинками: %1 (картинок: %2). Цю теку не можна змінювати (це картинки, встановлені разом із грою): щоб додавати власні картинки й записи, створіть свою теку.</translation>
    </message>
    <message>
        <source>gra go pomija: .jpeg</source>
        <translation>гра її пропускає: .jpeg</translation>
    </message>
    <message>
        <source>Nagranie tego słowa byłoby dźwiękiem gry %1, więc nie można go nagrać ani usunąć. Aby nagrać słowo, zmień je (np. „brawa”).</source>
        <translation>Запис цього слова був би звуком гри %1, тому його не можна записати чи видалити. Щоб записати слово, змініть його (напр. «brawa»).</translation>
    </message>
    <message>
        <source>Gra pomija pliki .jpeg. Naciśnij „Zmień nazwę”, a obrazek dostanie rozszerzenie .jpg.</source>
        <translation>Гра пропускає файли .jpeg. Натисніть «Перейменувати», і картинка отримає розширення .jpg.</translation>
    </message>
    <message>
        <source>To ostatni obrazek w katalogu: gra nie miałaby czego pokazać.</source>
        <translation>Це остання картинка в теці: грі не було б чого показувати.</translation>
    </message>
    <message>
        <source>Obrazek %1 jest ostatnim obrazkiem w katalogu; gra nie miałaby czego pokazać. Najpierw dodaj inny obrazek, potem usuń ten.</source>
        <translation>Картинка %1 – остання в теці; грі не було б чого показувати. Спершу додайте іншу картинку, потім видаліть цю.</translation>
    </message>
    <message>
        <source>Przenieść obrazek %1 do kosza? Gra przestanie go pokazywać; z kosza można go przywrócić. Dźwięk gry %2 zostaje na miejscu.</source>
        <translation>Перемістити картинку %1 до смітника? Гра перестане її показувати; зі смітника її можна відновити. Звук гри %2 залишається на місці.</translation>
    </message>
    <message>
        <source>Nie można ustalić katalogu na obrazki na tym koncie.</source>
        <translation>Не вдається визначити теку для зображень на цьому обліковому записі.</translation>
    </message>
    <message>
        <source>Gra używa od teraz twojego katalogu obrazków %1, utworzonego wcześniej; tutaj możesz dodawać, nagrywać, zmieniać i usuwać obrazki.</source>
        <translation>Відтепер гра використовує вашу теку картинок %1, створену раніше; тут можна додавати, записувати, змінювати й видаляти картинки.</translation>
    </message>
    <message>
        <source>Utworzono twój katalog obrazków %1 i skopiowano do niego obrazki gry z nagraniami (obrazków: %2). Gra używa go od teraz; tutaj możesz dodawać, nagrywać, zmieniać i usuwać obrazki.</source>
        <translation>Створено вашу теку картинок %1 і скопійовано до неї картинки гри із записами (картинок: %2). Відтепер гра використовує її; тут можна додавати, записувати, змінювати й видаляти картинки.</translation>
    </message>
    <message>
        <source> Ustawienia nie są zapamiętywane: przy następnym uruchomieniu wybierz ten katalog w ustawieniach („Wczytaj dźwięk i obrazki z dysku”) albo naciśnij tu ten sam przycisk.</source>
        <translation> Налаштування не запам’ятовуються: під час наступного запуску виберіть цю теку в налаштуваннях («Завантажити звук і картинки з диска») або натисніть тут ту саму кнопку.</translation>
    </message>
    <message>
        <source>Do tego katalogu nie można zapisywać. Naciśnij „%1”, a potem przyjmij zestaw.</source>
        <translation>До цієї теки не можна записувати. Натисніть «%1», а потім прийміть набір.</translation>
    </message>
    <message>
        <source>Przyjmij zestaw z pliku</source>
        <translation>Прийняти набір із файлу</translation>
    </message>
    <message>
        <source>Zestaw słów z obrazkami (*%1)</source>
        <translation>Набір слів із картинками (*%1)</translation>
    </message>
    <message>
        <source>Nagranie słowa %1 zastąpiłoby dźwięk gry %2. Zmień słowo obrazka, aby je nagrać.</source>
        <translation>Запис слова %1 замінив би звук гри %2. Змініть слово картинки, щоб його записати.</translation>
    </message>
    <message>
        <source>Ocena słowa: </source>
        <translation>Оцінка слова: </translation>
    </message>
    <message>
        <source>Stan nagrania: </source>
        <translation>Стан запису: </translation>
    </message>
    <message>
        <source>Katalog z obrazkami: </source>
        <translation>Тека з картинками: </translation>
    </message>
    <message>
        <source>(brak podglądu)</source>
        <translation>(немає попереднього перегляду)</translation>
    </message>
    <message>
        <source>Katalog z obrazkami %1 nie istnieje albo nie można go odczytać.</source>
        <translation>Теки з картинками %1 не існує або її не вдається прочитати.</translation>
    </message>
    <message>
        <source>Katalog z obrazkami: %1 (obrazków: %2)</source>
        <translation>Тека з картинками: %1 (картинок: %2)</translation>
    </message>
    <message>
        <source>bez nagrania</source>
        <translation>без запису</translation>
    </message>
    <message>
        <source>zła nazwa</source>
        <translation>погана назва</translation>
    </message>
    <message>
        <source>nie można odczytać</source>
        <translation>не вдається прочитати</translation>
    </message>
    <message>
        <source>To słowo jest nagrane. Możesz je odsłuchać albo nagrać od nowa.</source>
        <translation>Це слово записано. Можна його прослухати або записати заново.</translation>
    </message>
    <message>
        <source>To słowo nie jest jeszcze nagrane. Naciśnij „Nagraj” i powiedz je wyraźnie.</source>
        <translation>Це слово ще не записано. Натисніть «Записати» і чітко його вимовте.</translation>
    </message>
    <message>
        <source>Aby zmienić nazwę, wpisz nowe słowo i naciśnij „Zmień nazwę”.</source>
        <translation>Щоб змінити назву, введіть нове слово й натисніть «Перейменувати».</translation>
    </message>
    <message>
        <source>Gra nie przyjmie tej nazwy. </source>
        <translation>Гра не прийме цієї назви. </translation>
    </message>
    <message>
        <source>■ Zatrzymaj</source>
        <translation>■ Зупинити</translation>
    </message>
    <message>
        <source>Zatrzymaj nagrywanie</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>To nie jest obrazek, który można odczytać.</source>
        <translation>Це не картинка, яку можна прочитати.</translation>
    </message>
    <message>
        <source>Najpierw zapisz obrazek, potem nagraj jego słowo.</source>
        <translation>Спершу збережіть картинку, потім запишіть її слово.</translation>
    </message>
    <message>
        <source>Wybierz obrazek</source>
        <translation>Виберіть картинку</translation>
    </message>
    <message>
        <source>W schowku nie ma obrazka. Skopiuj obrazek (na przykład w przeglądarce: „Kopiuj obraz”) i spróbuj jeszcze raz.</source>
        <translation>У буфері обміну немає картинки. Скопіюйте картинку (наприклад, у браузері: «Копіювати зображення») і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>W katalogu jest już plik %1. Nic nie zostało zmienione; wpisz inne słowo.</source>
        <translation>У теці вже є файл %1. Нічого не змінено; введіть інше слово.</translation>
    </message>
    <message>
        <source>Obrazek zapisany. Teraz naciśnij „Nagraj” i powiedz słowo %1.</source>
        <translation>Картинку збережено. Тепер натисніть «Записати» і вимовте слово %1.</translation>
    </message>
    <message>
        <source>Przenieść obrazek %1 i jego nagranie do kosza? Gra przestanie go pokazywać; z kosza można go przywrócić.</source>
        <translation>Перемістити картинку %1 та її запис до смітника? Гра перестане її показувати; зі смітника її можна відновити.</translation>
    </message>
    <message>
        <source>Warsztat</source>
        <translation>Майстерня</translation>
    </message>
    <message>
        <source>Słowo %1 ma już nagranie. Nagrać je od nowa? Poprzednie nagranie zostanie zastąpione nowym.</source>
        <translation>Слово %1 вже має запис. Записати його заново? Попередній запис буде замінено новим.</translation>
    </message>
    <message>
        <source>Nagrywanie… Powiedz %1, potem naciśnij „Zatrzymaj”.</source>
        <translation>Запис… Вимовте %1, потім натисніть «Зупинити».</translation>
    </message>
    <message>
        <source>Nic nie było słychać, więc nic nie zapisano. Sprawdź mikrofon i nagraj jeszcze raz.</source>
        <translation>Нічого не було чути, тому нічого не збережено. Перевірте мікрофон і запишіть ще раз.</translation>
    </message>
    <message>
        <source>Nagranie zapisane (%1 s). Możesz je odsłuchać albo nagrać od nowa.</source>
        <translation>Запис збережено (%1 с). Можна його прослухати або записати заново.</translation>
    </message>
    <message>
        <source>Nie można odtworzyć nagrania: brak głośników albo serwera dźwięku.</source>
        <translation>Не вдається відтворити запис: немає динаміків або звукового сервера.</translation>
    </message>
</context>
<context>
    <name>children::ChildSession</name>
    <message>
        <source>Dzieci</source>
        <translation>Діти</translation>
    </message>
    <message>
        <source>Profile dzieci: kto gra</source>
        <translation>Профілі дітей: хто грає</translation>
    </message>
    <message>
        <source>Postępy</source>
        <translation>Успіхи</translation>
    </message>
    <message>
        <source>Postępy dzieci: wykres, tabela, wydruk</source>
        <translation>Успіхи дітей: графік, таблиця, друк</translation>
    </message>
    <message>
        <source>Teraz gra toczy się jako gość: nic więcej nie zostanie zapisane.</source>
        <translation>Тепер гра йде як гість: більше нічого не буде збережено.</translation>
    </message>
    <message>
        <source>Katalog z obrazkami %1, wybrany w ustawieniach dziecka %2, już nie istnieje. Dziecko gra obrazkami z katalogu domyślnego; inny katalog można wybrać w Ustawieniach.</source>
        <translation>Теки з картинками %1, вибраної в налаштуваннях дитини %2, більше не існує. Дитина грає картинками зі стандартної теки; іншу теку можна вибрати в Налаштуваннях.</translation>
    </message>
    <message>
        <source>Gra %1</source>
        <translation>Грає %1</translation>
    </message>
    <message>
        <source>Gość</source>
        <translation>Гість</translation>
    </message>
    <message>
        <source>Gra gość</source>
        <translation>Грає гість</translation>
    </message>
    <message>
        <source>Kliknij, aby wrócić do wyboru „Kto gra?”; bieżący obrazek zostanie zakończony.</source>
        <translation>Натисніть, щоб повернутися до вибору «Хто грає?»; поточну картинку буде завершено.</translation>
    </message>
</context>
<context>
    <name>children::TFDzieci</name>
    <message>
        <source>Dzieci: kto gra w Klockomanię</source>
        <translation>Діти: хто грає в Klockomania</translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation>Діти</translation>
    </message>
    <message>
        <source>Dzieci z profilem</source>
        <translation>Діти з профілем</translation>
    </message>
    <message>
        <source>Każde dziecko ze swoim obrazkiem; wybierz, aby zmienić imię, obrazek albo usunąć.</source>
        <translation>Кожна дитина зі своєю картинкою; виберіть, щоб змінити ім’я, картинку або видалити.</translation>
    </message>
    <message>
        <source>Gdy jest tu choć jedno dziecko, gra zaczyna się od ekranu „Kto gra?”. Postępy dziecka zostają tylko na tym komputerze.</source>
        <translation>Коли тут є хоча б одна дитина, гра починається з екрана «Хто грає?». Успіхи дитини залишаються лише на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Objaśnienie</source>
        <translation>Пояснення</translation>
    </message>
    <message>
        <source>&amp;Brama dla dorosłych: ustawienia, warsztat, to okno i zamknięcie gry dopiero po przytrzymaniu przycisku albo odpowiedzi na pytanie</source>
        <translation>&amp;Брама для дорослих: налаштування, майстерня, це вікно й закриття гри лише після утримання кнопки або відповіді на запитання</translation>
    </message>
    <message>
        <source>Brama dla dorosłych</source>
        <translation>Брама для дорослих</translation>
    </message>
    <message>
        <source>W trybie kiosku brama jest zawsze włączona.</source>
        <translation>У режимі кіоску брама завжди ввімкнена.</translation>
    </message>
    <message>
        <source>Dziecko nie otworzy ustawień ani nie zamknie gry przez przypadek.</source>
        <translation>Дитина не відкриє налаштувань і не закриє гру випадково.</translation>
    </message>
    <message>
        <source>&amp;Imię dziecka:</source>
        <translation>&amp;Ім’я дитини:</translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation>Ім’я дитини</translation>
    </message>
    <message>
        <source>Od 1 do 30 znaków; sprawdzane w czasie pisania.</source>
        <translation>Від 1 до 30 символів; перевіряється під час введення.</translation>
    </message>
    <message>
        <source>np. Ola</source>
        <translation>напр. Ola</translation>
    </message>
    <message>
        <source>Ocena imienia</source>
        <translation>Перевірка імені</translation>
    </message>
    <message>
        <source>Obrazek dziecka</source>
        <translation>Картинка дитини</translation>
    </message>
    <message>
        <source>Zdjęcie z &amp;pliku…</source>
        <translation>Фото з &amp;файлу…</translation>
    </message>
    <message>
        <source>Wybierz zdjęcie dziecka z pliku</source>
        <translation>Вибрати фото дитини з файлу</translation>
    </message>
    <message>
        <source>albo &amp;rysunek:</source>
        <translation>або &amp;малюнок:</translation>
    </message>
    <message>
        <source>Rysunki do wyboru</source>
        <translation>Малюнки на вибір</translation>
    </message>
    <message>
        <source>rysunek: %1</source>
        <translation>малюнок: %1</translation>
    </message>
    <message>
        <source>&amp;Dodaj dziecko</source>
        <translation>&amp;Додати дитину</translation>
    </message>
    <message>
        <source>Dodaj dziecko z wpisanym imieniem i wybranym obrazkiem</source>
        <translation>Додати дитину з введеним ім’ям і вибраною картинкою</translation>
    </message>
    <message>
        <source>Zmień i&amp;mię</source>
        <translation>Змінити ім’&amp;я</translation>
    </message>
    <message>
        <source>Zmień imię wybranego dziecka na wpisane</source>
        <translation>Змінити ім’я вибраної дитини на введене</translation>
    </message>
    <message>
        <source>Zmień &amp;obrazek</source>
        <translation>Змінити &amp;картинку</translation>
    </message>
    <message>
        <source>Daj wybranemu dziecku wybrany obrazek</source>
        <translation>Дати вибраній дитині вибрану картинку</translation>
    </message>
    <message>
        <source>&amp;Usuń dziecko…</source>
        <translation>&amp;Видалити дитину…</translation>
    </message>
    <message>
        <source>Usuń wybrane dziecko i wszystkie jego postępy</source>
        <translation>Видалити вибрану дитину й усі її успіхи</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Zamknij okno dzieci i wróć do gry</source>
        <translation>Закрити вікно дітей і повернутися до гри</translation>
    </message>
    <message>
        <source>(bez obrazka)</source>
        <translation>(без картинки)</translation>
    </message>
    <message>
        <source>Imię w porządku.</source>
        <translation>Ім’я гаразд.</translation>
    </message>
    <message>
        <source>Wybierz zdjęcie dziecka</source>
        <translation>Виберіть фото дитини</translation>
    </message>
    <message>
        <source>Obrazki (*.jpg *.jpeg *.png *.webp *.bmp *.gif);;Wszystkie pliki (*)</source>
        <translation>Зображення (*.jpg *.jpeg *.png *.webp *.bmp *.gif);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Wybierz obrazek dziecka: zdjęcie z pliku albo jeden z rysunków.</source>
        <translation>Виберіть картинку дитини: фото з файлу або один із малюнків.</translation>
    </message>
    <message>
        <source>Usunąć dziecko %1? Jego imię, obrazek, ustawienia i wszystkie zapisane postępy zostaną usunięte na zawsze; tego nie można cofnąć.</source>
        <translation>Видалити дитину %1? Її ім’я, картинку, налаштування й усі збережені успіхи буде видалено назавжди; цього не можна скасувати.</translation>
    </message>
</context>
<context>
    <name>children::WhoPlays</name>
    <message>
        <source>Kto gra?</source>
        <translation>Хто грає?</translation>
    </message>
    <message>
        <source>Kto gra? Wybór dziecka</source>
        <translation>Хто грає? Вибір дитини</translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation>Діти</translation>
    </message>
    <message>
        <source>Gość</source>
        <translation>Гість</translation>
    </message>
    <message>
        <source>Gra gość</source>
        <translation>Грає гість</translation>
    </message>
    <message>
        <source>Gra bez profilu: nic nie jest zapisywane.</source>
        <translation>Гра без профілю: нічого не зберігається.</translation>
    </message>
    <message>
        <source>Gra %1</source>
        <translation>Грає %1</translation>
    </message>
</context>
<context>
    <name>gate::GateWindow</name>
    <message>
        <source>Tylko dla dorosłych</source>
        <translation>Лише для дорослих</translation>
    </message>
    <message>
        <source>Przytrzymaj przycisk przez 3 sekundy albo wpisz cyframi liczbę z pytania.</source>
        <translation>Утримуйте кнопку 3 секунди або введіть цифрами число із запитання.</translation>
    </message>
    <message>
        <source>Ta część gry jest dla dorosłych.</source>
        <translation>Ця частина гри — для дорослих.</translation>
    </message>
    <message>
        <source>Przytrzymaj 3 sekundy</source>
        <translation>Утримуйте 3 секунди</translation>
    </message>
    <message>
        <source>Przytrzymaj przez 3 sekundy</source>
        <translation>Утримуйте 3 секунди</translation>
    </message>
    <message>
        <source>Przytrzymaj przycisk myszy albo spację, aż pierścień się zapełni.</source>
        <translation>Утримуйте кнопку миші або пробіл, доки кільце не заповниться.</translation>
    </message>
    <message>
        <source>Odpowiedź cyframi</source>
        <translation>Відповідь цифрами</translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Sprawdź odpowiedź</source>
        <translation>Перевірити відповідь</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Повернутися до гри</translation>
    </message>
    <message>
        <source>albo</source>
        <translation>або</translation>
    </message>
</context>
<context>
    <name>report::ProgressWindow</name>
    <message>
        <source>Postępy</source>
        <translation>Успіхи</translation>
    </message>
    <message>
        <source>Postępy dzieci</source>
        <translation>Успіхи дітей</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>Okres</source>
        <translation>Період</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Ostatnie 7 dni</source>
        <translation>Останні 7 днів</translation>
    </message>
    <message>
        <source>Ostatnie 30 dni</source>
        <translation>Останні 30 днів</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Усе</translation>
    </message>
    <message>
        <source>&amp;Dziecko:</source>
        <translation>&amp;Дитина:</translation>
    </message>
    <message>
        <source>&amp;Okres:</source>
        <translation>&amp;Період:</translation>
    </message>
    <message>
        <source>Zapisz &amp;CSV</source>
        <translation>Зберегти &amp;CSV</translation>
    </message>
    <message>
        <source>Zapisz tabelę jako plik CSV</source>
        <translation>Зберегти таблицю як файл CSV</translation>
    </message>
    <message>
        <source>Zapisuje widoczną tabelę w katalogu z dokumentami, do otwarcia w arkuszu kalkulacyjnym.</source>
        <translation>Зберігає показану таблицю в теці документів, щоб відкрити її в електронній таблиці.</translation>
    </message>
    <message>
        <source>Zapisz &amp;PDF</source>
        <translation>Зберегти &amp;PDF</translation>
    </message>
    <message>
        <source>Zapisz raport dziecka jako PDF do wydruku</source>
        <translation>Зберегти звіт дитини як PDF для друку</translation>
    </message>
    <message>
        <source>Zapisuje stronę A4 z wykresem i tabelą w katalogu z dokumentami.</source>
        <translation>Зберігає сторінку A4 з графіком і таблицею в теці документів.</translation>
    </message>
    <message>
        <source>Słowa w kolejnych dniach</source>
        <translation>Слова за днями</translation>
    </message>
    <message>
        <source>Wiersz na każde słowo w każdym dniu; słowa, które wymagały więcej niż %1 prób, są pogrubione i opisane w kolumnie Uwagi.</source>
        <translation>Рядок на кожне слово в кожен день; слова, які потребували понад %1 спроби, виділено жирним і описано в стовпці «Примітки».</translation>
    </message>
    <message>
        <source>Klasa: wiersz na dziecko</source>
        <translation>Клас: рядок на дитину</translation>
    </message>
    <message>
        <source>Wykres dni gry</source>
        <translation>Графік днів гри</translation>
    </message>
    <message>
        <source>Słowa nauczone i trudne</source>
        <translation>Вивчені й важкі слова</translation>
    </message>
    <message>
        <source>Widok raportu</source>
        <translation>Вигляд звіту</translation>
    </message>
    <message>
        <source>Klasa</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Wczytywanie postępów…</source>
        <translation>Завантаження успіхів…</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Zamknij raport</source>
        <translation>Закрити звіт</translation>
    </message>
    <message>
        <source>Dni gry: %1; obrazki od razu dobrze: %2; po błędzie lub z pomocą: %3.</source>
        <translation>Дні гри: %1; картинки одразу правильно: %2; після помилки або з допомогою: %3.</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>Nauczone słowa (%1): %2</source>
        <translation>Вивчені слова (%1): %2</translation>
    </message>
    <message>
        <source>Trudne słowa (%1): %2</source>
        <translation>Важкі слова (%1): %2</translation>
    </message>
    <message>
        <source>W tym okresie dziecko nie grało.</source>
        <translation>У цей період дитина не грала.</translation>
    </message>
    <message>
        <source>klasa</source>
        <translation>клас</translation>
    </message>
    <message>
        <source>Zapisano: %1</source>
        <translation>Збережено: %1</translation>
    </message>
</context>
<context>
    <name>teach::GameTeaching</name>
    <message>
        <source>sylaba %1</source>
        <translation>склад %1</translation>
    </message>
    <message>
        <source>litera %1</source>
        <translation>літера %1</translation>
    </message>
    <message>
        <source>%1 na złym miejscu</source>
        <translation>%1 не на своєму місці</translation>
    </message>
    <message>
        <source>Podpowiedź: na początku %1</source>
        <translation>Підказка: на початку %1</translation>
    </message>
    <message>
        <source>Podpowiedź: następny klocek to %1, miejsce %2</source>
        <translation>Підказка: наступний кубик – %1, місце %2</translation>
    </message>
    <message>
        <source>Podpowiedź: %1 położona na taśmie, miejsce %2</source>
        <translation>Підказка: %1 покладено на стрічку, місце %2</translation>
    </message>
</context>
<context>
    <name>workshop::WordRecorder</name>
    <message>
        <source>Nie znaleziono mikrofonu, więc nie można nagrać słowa. Podłącz mikrofon i spróbuj jeszcze raz. Obrazki można dodawać, zmieniać i usuwać także bez mikrofonu.</source>
        <translation>Мікрофон не знайдено, тому слово не можна записати. Під’єднайте мікрофон і спробуйте ще раз. Додавати, змінювати й видаляти картинки можна і без мікрофона.</translation>
    </message>
    <message>
        <source>Mikrofon „%1” nie nagrywa dźwięku mono 44,1 kHz. Wybierz inny mikrofon w ustawieniach dźwięku systemu.</source>
        <translation>Мікрофон «%1» не записує моно-звук 44,1 кГц. Виберіть інший мікрофон у налаштуваннях звуку системи.</translation>
    </message>
    <message>
        <source>Nagranie trwało już %1 sekund i zostało zatrzymane.</source>
        <translation>Запис тривав уже %1 секунд і його зупинено.</translation>
    </message>
    <message>
        <source>Mikrofon przestał działać w czasie nagrywania.</source>
        <translation>Мікрофон перестав працювати під час запису.</translation>
    </message>
</context>
</TS>

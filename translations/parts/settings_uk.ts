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
        <translation>Гра показує картинки з рівня дитини та попередніх. Коли дитина вивчить більшість слів свого рівня, вона переходить на наступний. Рівень слова можна змінити у файлі poziomy.txt у папці з картинками (рядок «слово рівень»).</translation>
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
        <translation>У папці з картинками знайдено файл із недопустимою назвою:</translation>
    </message>
    <message>
        <source>Spacje, cyfry i kreski są niedozwolone. Popraw tę nazwę i spróbuj jeszcze raz. Nastąpi zamknięcie programu.</source>
        <translation>Пробіли, цифри та риски не допускаються. Виправте цю назву й спробуйте ще раз. Програму буде закрито.</translation>
    </message>
    <message>
        <source>W katalogu z obrazkami znaleziono zbyt długie słowo (dozwolone jest max. 20 znaków) :</source>
        <translation>У папці з картинками знайдено задовге слово (допускається щонайбільше 20 символів):</translation>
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
        <translation>У папці з картинками знайдено файл, назву якого записано не в UTF-8:</translation>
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
        <translation>без нагороди</translation>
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
        <translation>Вибрати папку</translation>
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
        <translation>Папка з картинками</translation>
    </message>
    <message>
        <source>Obrazki w katalogu</source>
        <translation>Картинки в папці</translation>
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
        <translation>У вибраній папці немає картинок JPG. Виберіть іншу папку!</translation>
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
        <translation>Папки з картинками %1, вибраної в налаштуваннях дитини %2, більше не існує. Дитина грає картинками зі стандартної папки; іншу папку можна вибрати в Налаштуваннях.</translation>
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
        <source>Dziecko nie otworzy ustawień ani nie zamknie gry przez przypadek.</source>
        <translation>Дитина не відкриє налаштувань і не закриє гру випадково.</translation>
    </message>
    <message>
        <source>W trybie kiosku brama jest zawsze włączona.</source>
        <translation>У режимі кіоску брама завжди ввімкнена.</translation>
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
</TS>

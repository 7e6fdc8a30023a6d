<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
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
    <name>CsvTable</name>
    <message>
        <source>Nie udało się zapisać pliku „%1”.</source>
        <translation>Не вдалося зберегти файл «%1».</translation>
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
        <translation>Не вдається записувати в папку, де гра зберігає профілі дітей та їхні успіхи («%1»): папка лише для читання, немає дозволу на доступ до неї або на диску немає місця.</translation>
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
        <translation>Не вдається зберегти успіхи дитини: файл або папка лише для читання.</translation>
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
        <translation>Зберігає показану таблицю в папці документів, щоб відкрити її в електронній таблиці.</translation>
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
        <translation>Зберігає сторінку A4 з графіком і таблицею в папці документів.</translation>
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
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Zamknij raport</source>
        <translation>Закрити звіт</translation>
    </message>
    <message>
        <source>Wczytywanie postępów…</source>
        <translation>Завантаження успіхів…</translation>
    </message>
    <message>
        <source>W tym okresie dziecko nie grało.</source>
        <translation>У цей період дитина не грала.</translation>
    </message>
    <message>
        <source>Zapisano: %1</source>
        <translation>Збережено: %1</translation>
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
        <source>klasa</source>
        <translation>клас</translation>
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
</TS>

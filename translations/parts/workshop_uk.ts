<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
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
        <source>Zestawy słów</source>
        <translation>Набори слів</translation>
    </message>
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
        <source>Na kartach wyrazy podzielone na sylaby</source>
        <translation>На картках слова, поділені на склади</translation>
    </message>
    <message>
        <source>6 kart na stronie</source>
        <translation>6 карток на сторінці</translation>
    </message>
    <message>
        <source>Sześć kart na stronie</source>
        <translation>Шість карток на сторінці</translation>
    </message>
    <message>
        <source>8 kart na stronie</source>
        <translation>8 карток на сторінці</translation>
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
        <source>%1 · poziom %2</source>
        <translation>%1 · рівень %2</translation>
    </message>
    <message>
        <source>(nowy zestaw)</source>
        <translation>(новий набір)</translation>
    </message>
    <message>
        <source>Widocznych wyrazów: %1 z %2.</source>
        <translation>Видимих слів: %1 з %2.</translation>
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
        <source>Plik zestawu:</source>
        <translation>Файл набору:</translation>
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
    <name>WordRecorder</name>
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
        <source>Katalog z obrazkami: %1 (obrazków: %2). Tego katalogu nie można zmieniać (to obrazki zainstalowane z grą): aby dodawać własne obrazki i nagrania, utwórz swój katalog.</source>
        <translation>Тека з картинками: %1 (картинок: %2). Цю теку не можна змінювати (це картинки, встановлені разом із грою): щоб додавати власні картинки й записи, створіть свою теку.</translation>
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
        <source>gra go pomija: .jpeg</source>
        <translation>гра її пропускає: .jpeg</translation>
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
        <source>Nagranie tego słowa byłoby dźwiękiem gry %1, więc nie można go nagrać ani usunąć. Aby nagrać słowo, zmień je (np. „brawa”).</source>
        <translation>Запис цього слова був би звуком гри %1, тому його не можна записати чи видалити. Щоб записати слово, змініть його (напр. «brawa»).</translation>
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
        <source>Gra pomija pliki .jpeg. Naciśnij „Zmień nazwę”, a obrazek dostanie rozszerzenie .jpg.</source>
        <translation>Гра пропускає файли .jpeg. Натисніть «Перейменувати», і картинка отримає розширення .jpg.</translation>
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
        <source>To ostatni obrazek w katalogu: gra nie miałaby czego pokazać.</source>
        <translation>Це остання картинка в теці: грі не було б чого показувати.</translation>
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
        <source>Obrazek %1 jest ostatnim obrazkiem w katalogu; gra nie miałaby czego pokazać. Najpierw dodaj inny obrazek, potem usuń ten.</source>
        <translation>Картинка %1 – остання в теці; грі не було б чого показувати. Спершу додайте іншу картинку, потім видаліть цю.</translation>
    </message>
    <message>
        <source>Przenieść obrazek %1 do kosza? Gra przestanie go pokazywać; z kosza można go przywrócić. Dźwięk gry %2 zostaje na miejscu.</source>
        <translation>Перемістити картинку %1 до смітника? Гра перестане її показувати; зі смітника її можна відновити. Звук гри %2 залишається на місці.</translation>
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
    <message>
        <source>Ocena słowa: </source>
        <translation>Оцінка слова: </translation>
    </message>
    <message>
        <source>Stan nagrania: </source>
        <translation>Стан запису: </translation>
    </message>
</context>
</TS>

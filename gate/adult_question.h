#pragma once
// The question that lets an adult past the gate: a number written in words, to be typed in
// digits ("Wpisz liczbę: siedemnaście" -> 17). A child who cannot read yet cannot answer it.

#include <QString>

#include <random>

namespace gate {

// A number from 0 to 999 in words of the language in force ("czterdzieści dwa" in Polish);
// empty outside that range.
QString numberInWords(int n);

// The question asking for `answer`, its number written in words.
QString questionText(int answer);

struct Question {
    QString text; // what the adult reads
    int answer;
};

// A number from 11 to 99 that takes two or more words or a "-naście" to read.
Question adultQuestion(std::mt19937& rng);

// The typed answer, blanks around it allowed.
bool isRightAnswer(const Question& q, const QString& typed);

} // namespace gate

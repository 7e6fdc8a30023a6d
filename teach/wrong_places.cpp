#include "teach/wrong_places.h"

namespace teach {

QList<int> wrongPlaces(const QStringList& wordUnits, const QStringList& bandUnits)
{
    // Units of different lengths may spell the word in another order ("a" "aa" and "aa"
    // "a"): a band that reads the word is right whatever tiles spell it.
    if (wordUnits.join(QString()) == bandUnits.join(QString()))
        return {};
    QList<int> wrong;
    for (int i = 0; i < bandUnits.size(); ++i)
        if (i >= wordUnits.size() || bandUnits[i] != wordUnits[i])
            wrong.append(i);
    return wrong;
}

int rightLead(const QStringList& wordUnits, const QStringList& bandUnits)
{
    int lead = 0;
    while (lead < bandUnits.size() && lead < wordUnits.size() && bandUnits[lead] == wordUnits[lead])
        ++lead;
    return lead;
}

} // namespace teach

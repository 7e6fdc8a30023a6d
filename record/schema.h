#pragma once
// The store's schema, version by version. A store carries its version in SQLite's
// user_version; each step brings it from one version to the next inside one transaction,
// so a store is always wholly at one version. Steps are never edited once released: a
// change is a new step.

#include <QString>

class QSqlDatabase;

namespace record::schema {

// Brings the open database from its version up to `target`; false (with the reason in
// `error`) when a step fails, leaving the store at the last version reached.
bool migrate(QSqlDatabase& db, int target, QString* error);
int versionOf(QSqlDatabase& db, bool* ok);

} // namespace record::schema

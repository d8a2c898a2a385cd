// An in-memory per-user classes store for the registration's tests: the
// user's keys and values, a machine-wide view of class defaults, and keys
// whose creation or value write fails.
#pragma once

#include "userclassesstore.h"

#include <QMap>
#include <QSet>
#include <QStringList>

class CMemoryUserClassesStore : public Platform::IUserClassesStore
{
public:
    bool CreateKey(const QString& key, QString* error) override
    {
        if (failCreate.contains(key)) {
            *error = QStringLiteral("Access is denied.");
            return false;
        }
        keys[key];
        return true;
    }
    bool SetText(const QString& key, const QString& valueName, const QString& data) override
    {
        if (failSet.contains(key))
            return false;
        keys[key][valueName] = data;
        writes << key;
        return true;
    }
    bool ReadDefault(const QString& classKey, QString* value) const override
    {
        const QString user = QStringLiteral("Software\\Classes\\") + classKey;
        if (keys.contains(user) && keys[user].contains(QString())) {
            *value = keys[user][QString()];
            return true;
        }
        if (machine.contains(classKey)) {
            *value = machine[classKey];
            return true;
        }
        return false;
    }
    QString value(const QString& classKey, const QString& name = QString()) const
    {
        return keys.value(QStringLiteral("Software\\Classes\\") + classKey).value(name);
    }

    QMap<QString, QMap<QString, QString>> keys;
    QMap<QString, QString> machine;
    QSet<QString> failCreate;
    QSet<QString> failSet;
    QStringList writes;
};

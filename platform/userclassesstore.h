// The per-user store of file-type classes: where a desktop records which
// program opens a document type, and which icon and description it shows.
// The project file-type registration writes through this interface. The
// program's own store writes nothing: this desktop learns file types from
// installed desktop entries, not from a program that registers itself at
// start, so the registration's rules run against an in-memory store in tests.
#pragma once

#include <QString>

namespace Platform {

class IUserClassesStore
{
public:
    virtual ~IUserClassesStore() = default;

    // Creates the key (a path of names separated by "\", below the user's
    // classes root) or opens it when it exists; false with the system's
    // reason in *error.
    virtual bool CreateKey(const QString& key, QString* error) = 0;
    // Sets a text value of a key made by CreateKey (an empty name sets the
    // key's default value); false when the value cannot be stored.
    virtual bool SetText(const QString& key, const QString& valueName, const QString& data) = 0;
    // The default value of a class key as every program sees it (machine
    // and user classes merged); false when it cannot be read.
    virtual bool ReadDefault(const QString& classKey, QString* value) const = 0;
};

// The program's store: accepts every write and keeps nothing; no class has
// a value to read.
class CNoUserClassesStore : public IUserClassesStore
{
public:
    bool CreateKey(const QString&, QString*) override { return true; }
    bool SetText(const QString&, const QString&, const QString&) override { return true; }
    bool ReadDefault(const QString&, QString*) const override { return false; }
};

} // namespace Platform

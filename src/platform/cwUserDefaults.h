#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

#include "platform/cwPreferenceKey.h"

class QSettings;

// The per-user preferences store. A key never stored answers its default from the key table.
// The command-line modes switch the store to a private, in-memory one before its first use,
// so that they neither read nor change the user's stored preferences.
class cwUserDefaults : public QObject
{
    Q_OBJECT

public:
    static cwUserDefaults& standardUserDefaults();

    // From now on every read and write goes to memory only; the defaults stay.
    void useInMemoryStore();

    bool boolForKey(cwPreferenceKey key) const;
    QString stringForKey(cwPreferenceKey key) const;
    int integerForKey(cwPreferenceKey key) const;  // 0 for a value that is not a whole number
    // Stores the value as the key's type (bool, int or text).
    void set(cwPreferenceKey key, const QVariant& value);

signals:
    // The key's value is now another than before; storing the same value again says nothing.
    void changed(cwPreferenceKey key);

private:
    cwUserDefaults();
    ~cwUserDefaults() override;
    QVariant valueForKey(cwPreferenceKey key) const;
    QSettings* settings() const;

    QMap<cwPreferenceKey, QVariant> _memory;
    bool _inMemory = false;
    mutable std::unique_ptr<QSettings> _settings;  // opened at first use, after tests chose its folder
};

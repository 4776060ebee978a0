/*
 * A single shared store that keeps preferences either in a QSettings, opened at first use, or in a
 * map once useInMemoryStore has been called. A key with nothing stored gives preferenceDefault.
 * Each stored and read value passes through asKeyType, so both paths agree on bool, int or text.
 * set compares the typed value with the previous one and emits changed only when they differ.
 */
#include "platform/cwUserDefaults.h"

#include <QSettings>

namespace {

// A value as the key's type: the settings file gives back text for whatever was stored.
QVariant asKeyType(cwPreferenceKey key, const QVariant& value)
{
    // The default's type decides the conversion: for a bool key the stored text "true" reads back
    // as true, and for an int key "7" reads back as 7.
    switch (preferenceDefault(key).typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return value.toInt();
    default:
        return value.toString();
    }
}

}  // namespace

cwUserDefaults::cwUserDefaults() = default;
cwUserDefaults::~cwUserDefaults() = default;

cwUserDefaults& cwUserDefaults::standardUserDefaults()
{
    static cwUserDefaults store;
    return store;
}

void cwUserDefaults::useInMemoryStore()
{
    _inMemory = true;
    // Values set in memory earlier are dropped, so every key starts again from its default.
    _memory.clear();
}

bool cwUserDefaults::boolForKey(cwPreferenceKey key) const
{
    return valueForKey(key).toBool();
}

QString cwUserDefaults::stringForKey(cwPreferenceKey key) const
{
    return valueForKey(key).toString();
}

int cwUserDefaults::integerForKey(cwPreferenceKey key) const
{
    return valueForKey(key).toInt();
}

void cwUserDefaults::set(cwPreferenceKey key, const QVariant& value)
{
    // The old value is read before the write, or the comparison below would always find them
    // equal.
    const QVariant before = valueForKey(key);
    const QVariant now = asKeyType(key, value);
    if (_inMemory)
        _memory.insert(key, now);
    else
        settings()->setValue(preferenceName(key), now);  // QSettings writes it out from the event loop and at exit
    if (now != before)
        emit changed(key);
}

QVariant cwUserDefaults::valueForKey(cwPreferenceKey key) const
{
    if (_inMemory) {
        if (_memory.contains(key))
            return _memory.value(key);
    } else if (settings()->contains(preferenceName(key))) {
        return asKeyType(key, settings()->value(preferenceName(key)));
    }
    return preferenceDefault(key);
}

QSettings* cwUserDefaults::settings() const
{
    if (!_settings)
        _settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("Coinwick"), QStringLiteral("Coinwick"));
    return _settings.get();
}

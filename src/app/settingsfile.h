#pragma once

#include <QString>

inline const QString appTitle = QStringLiteral("Quorvane Halvex Audit");
inline const QString kDateFormatKey = QStringLiteral("DateFormat");
inline const QString kHourFormatKey = QStringLiteral("HourFormat");

QString settingsFilePath();
// Like settingsFilePath, creating the missing folders first, for those who write.
QString preparedSettingsFilePath();

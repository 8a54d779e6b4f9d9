#pragma once
// Axis numbers in the number text of the fields: the decimal separator of
// the platform's number text (os::DecimalSeparator), no thousands grouping.
// Qt Charts writes axis labels through a locale; the locale chosen is one
// whose decimal point is that separator, with Latin digits and '-'.
#include "os/NumberText.h"

#include <QChart>
#include <QLocale>
#include <QString>

namespace vrx::ui {

inline QLocale AxisNumberLocale(QChar separator) {
    const auto fits = [separator](const QLocale& l) {
        return l.decimalPoint() == QString(separator) && l.zeroDigit() == QLatin1String("0") &&
               l.negativeSign() == QLatin1String("-");
    };
    QLocale chosen = QLocale::c();
    if (!fits(chosen)) {
        // The usual other separator first, then whatever locale has it.
        if (const QLocale german(QLocale::German, QLocale::Germany); fits(german)) {
            chosen = german;
        } else {
            for (const QLocale& l :
                 QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
                if (fits(l)) {
                    chosen = l;
                    break;
                }
        }
    }
    chosen.setNumberOptions(QLocale::OmitGroupSeparator);
    return chosen;
}

// A printf label format as the chart's locale needs it: with its
// precision ("%g" becomes "%.6g", six digits as printf's own default).
inline QString AxisLabelFormat(QString format) {
    const qsizetype at = format.indexOf(u'%');
    if (at >= 0 && at + 1 < format.size() && QStringLiteral("eEfgG").contains(format.at(at + 1)))
        format.insert(at + 1, QStringLiteral(".6"));
    return format;
}

// The chart writes its axis numbers so from now on (label formats must
// then name their precision: AxisLabelFormat).
inline void UseAxisNumberText(QChart& chart) {
    chart.setLocale(AxisNumberLocale(os::DecimalSeparator()));
    chart.setLocalizeNumbers(true);
}

}  // namespace vrx::ui

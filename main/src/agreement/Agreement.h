#pragma once
// The terms of use shown before the program initialises, without widgets:
// whether "System.ini" asks for them, the default language they are shown
// in (taken from the installer's first-run file on the very first start),
// their texts from the language's section of "System.ini", their picture,
// and where the picture is split for printing.
#include <QImage>
#include <QString>

namespace vrx::mainprog {

// [Version] DisplayAgree of "System.ini", true unless set to 0.
bool ReadDisplayAgree();
// The user asked not to see the terms again: DisplayAgree = 0.
void SwitchAgreementOff();

// While [Version] FirstRun is 0, the language of the installer's first-run
// file (the shared locale table, English for a language switched off)
// becomes [Version] DefaultLanguageName; a file that names no language,
// or a missing one, changes nothing. The file stays for the first-run step.
void ApplyAgreementLanguage();
// [Version] DefaultLanguageName, one of the eleven languages (English otherwise).
QString AgreementLanguage();

// The texts of one language, from its section of "System.ini"; a missing
// key gives the fall-back.
class AgreementTexts {
public:
    explicit AgreementTexts(const QString& language);
    const QString& language() const { return language_; }
    QString text(const QString& key, const QString& fallback) const;
    QString fontName(const QString& fallback) const { return text(QStringLiteral("FontName"), fallback); }
    int charset(int fallback) const;

private:
    QString language_;
};

// "Language/<language>.bmp" of the program folder, or English's when the
// language has none; empty when neither exists.
QString AgreementPicturePath(const QString& language);

// Printing: the picture goes on two pages when a row at or above row 1025
// is white from edge to edge; the pages are 500 pixels wide from the left.
constexpr int kAgreementSplitStart = 1025;
constexpr int kAgreementPrintWidth = 500;

// The first row, going up from `startRow` (or from the lowest row when the
// picture is lower), whose pixels are all white; -1 when there is none.
int FindWhiteRow(const QImage& picture, int startRow);

// The printed parts: rows 0 to split - 1 and split to the bottom when the
// split row lies inside the picture (and leaves something above it), else
// the whole picture alone.
struct AgreementParts {
    QImage first, second;  // second is null when the picture prints whole
};
AgreementParts SplitAgreement(const QImage& picture, int splitRow);

}  // namespace vrx::mainprog

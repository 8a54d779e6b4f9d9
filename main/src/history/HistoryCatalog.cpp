/*
 * Maps the history browser's four categories to their calculators' list positions and file masks,
 * and restores a chosen history file. ReadHistoryCase takes the calculator number from the file
 * name, reads the file within the history size limit, unscrambles it unless its extension marks it
 * plain, splits off any part and checks the section. HandOverHistoryCase stages the case as
 * "History.ini" and, for a case with a part, "HistoryPart.dat", then commits them together. If
 * that fails, it holds the case in memory instead. RestoreHistoryFile chains the two and reports
 * only the calculator number.
 */
#include "HistoryCatalog.h"

#include "persist/FormInfo.h"
#include "persist/HistoryFiles.h"
#include "persist/RunFiles.h"
#include "os/SafeFile.h"

#include <QFileInfo>

namespace vrx::mainprog {

namespace {

// firstPosition indexes HistoryNameKeys at the category's first calculator; masks holds one entry
// per calculator, in menu order.
struct Category {
    int firstPosition;
    QStringList masks;
};

const Category& CategoryAt(int c) {
    // Each firstPosition is the previous one plus that category's mask count, e.g. 12 = 4 + 8, so
    // positions run from 4 to 30.
    static const Category categories[kHistoryCategories] = {
        {4, {"*.H10", "*.H11", "*.H12", "*.H13", "*.H14", "*.H15", "*.H16", "*.H30"}},
        {12, {"*.H31", "*.H32", "*.H33", "*.H34", "*.H35", "*.H36", "*.H37", "*.H38", "*.H39", "*.H40", "*.H41"}},
        {23, {"*.H50", "*.H51", "*.H52", "*.H53", "*.H54", "*.H55"}},
        {29, {"*.H70", "*.H71"}},
    };
    // There is no bounds check here, so callers test ValidCategory first.
    return categories[c];
}

bool ValidCategory(int c) { return c >= 0 && c < kHistoryCategories; }

}  // namespace

const QStringList& HistoryNameKeys() {
    static const QStringList keys = [] {
        QStringList k;
        for (int c = 3; c <= 6; ++c)
            k << QStringLiteral("2000000%1").arg(c);
        const int counts[kHistoryCategories] = {8, 11, 6, 2};
        for (int c = 0; c < kHistoryCategories; ++c)
            for (int n = 1; n <= counts[c]; ++n)
                k << QStringLiteral("000%1%2").arg(c + 1).arg(n, 4, 10, QLatin1Char('0'));
        return k;
    }();
    return keys;
}

QList<int> HistoryPositionsOf(int category) {
    QList<int> positions;
    if (!ValidCategory(category))
        return positions;
    const Category& c = CategoryAt(category);
    for (int i = 0; i < c.masks.size(); ++i)
        positions << c.firstPosition + i;
    return positions;
}

QString HistoryMask(int category, int calculator) {
    if (!ValidCategory(category))
        return {};
    const QStringList& masks = CategoryAt(category).masks;
    return calculator >= 0 && calculator < masks.size() ? masks[calculator] : QString();
}

int HistoryNumberOf(const QString& fileName) {
    // "case.H35" gives 35; a name shorter than two characters, or one ending like "H3", gives 0.
    const QString tail = fileName.right(2);
    if (tail.size() != 2 || !tail[0].isDigit() || !tail[1].isDigit())
        return 0;
    return tail.toInt();
}

bool IsPlainHistoryFile(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    // The extension keeps its dot and is compared case-sensitively, so ".h36" counts as scrambled.
    const QString ext = name.mid(dot);
    return ext == QLatin1String(".H36") || ext == QLatin1String(".H38") || ext == QLatin1String(".H71");
}

std::optional<HistoryCase> ReadHistoryCase(const QString& fileName) {
    HistoryCase c;
    c.number = HistoryNumberOf(fileName);
    // Only a regular file of a history file's size is read.
    QByteArray bytes;
    // A zero number is tested first, so a name that carries no calculator number is never opened.
    if (c.number == 0 || os::ReadFileWhole(fileName, frame::kMaxHistoryFileBytes, bytes) != os::ReadFailure::None)
        return std::nullopt;
    // Split and check both see the unscrambled bytes.
    if (!IsPlainHistoryFile(fileName))
        frame::UnscrambleBytes(bytes);
    // A file with a part (the air consumption's list) splits into the
    // calculator's inputs and that part.
    c.hasPart = frame::SplitHistoryBytes(bytes, c.ini, c.part);
    if (!c.hasPart)
        c.ini = bytes;
    if (!frame::IsHistoryText(c.ini))
        return std::nullopt;
    return c;
}

std::optional<HandOverFailure> HandOverHistoryCase(const HistoryCase& c) {
    // Any earlier hand-over is removed before writing, so that case's files cannot mix with this
    // one.
    frame::RemoveHistoryHandOver();
    frame::RegisterRunFile(QStringLiteral("History.ini"));
    frame::RegisterRunFile(QStringLiteral("HistoryPart.dat"));
    os::StagedFiles files;
    // The part is staged only when hasPart is set; commit runs only after every stage succeeds.
    if (files.stage(frame::HistoryIniPath(), c.ini) && (!c.hasPart || files.stage(frame::HistoryPartPath(), c.part)) &&
        files.commit())
        return std::nullopt;
    frame::RemoveHistoryHandOver();
    // Opening a case never depends on writing into the program folder: the
    // calculator takes it from memory.
    frame::HoldHistoryHandOver(c.ini, c.hasPart ? c.part : QByteArray());
    // RestoreHistoryFile ignores this result, because the case reaches the calculator either way.
    return HandOverFailure{files.failedPath(), files.result()};
}

RestoredHistory RestoreHistoryFile(const QString& fileName) {
    const std::optional<HistoryCase> c = ReadHistoryCase(fileName);
    if (!c) {
        frame::RemoveHistoryHandOver();
        // Returning {} gives number 0, which the browser treats as a refused file.
        return {};
    }
    HandOverHistoryCase(*c);
    return {c->number};
}

}  // namespace vrx::mainprog

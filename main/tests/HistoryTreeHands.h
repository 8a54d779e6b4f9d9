#pragma once
// The user's hands on the history browser's folder tree: opening a folder
// to see what it lists, and clicking one of its folders with the mouse.
#include "history/HistoryBrowser.h"
#include "MainTestSupport.h"

#include <QFileSystemModel>
#include <QTest>

namespace vrx::mainprog::testing {

// The folders the tree lists under `folder` once the user has opened it
// (waiting while they are read, until `awaited` is among them).
inline QStringList FoldersUnder(TDispHistoryForm& d, const QString& folder, const QString& awaited) {
    auto* model = static_cast<QFileSystemModel*>(d.tvPath->model());
    QStringList names;
    WaitFor(
        [&] {
            const QModelIndex parent = model->index(folder);
            for (QModelIndex p = parent; p.isValid(); p = p.parent())
                d.tvPath->expand(p);
            names.clear();
            for (int r = 0; r < model->rowCount(parent); ++r)
                names << model->index(r, 0, parent).data().toString();
            return names.contains(awaited);
        },
        5000);
    return names;
}

// The user clicks a folder the tree lists under `folder`.
inline void ClickFolder(TDispHistoryForm& d, const QString& folder, const QString& name) {
    auto* model = static_cast<QFileSystemModel*>(d.tvPath->model());
    const QModelIndex parent = model->index(folder);
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        if (i.data().toString() != name)
            continue;
        d.tvPath->scrollTo(i);
        const QRect rect = d.tvPath->visualRect(i);
        QTest::mouseClick(d.tvPath->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
        QApplication::processEvents();
        return;
    }
    ADD_FAILURE() << "the tree lists no folder " << name.toStdString();
}

}  // namespace vrx::mainprog::testing

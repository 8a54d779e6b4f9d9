#pragma once
// The user's hands in the main program's tests (testkit/UserInput.h): a
// control that no user could reach fails the test.
#include "testkit/UserInput.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace vrx::mainprog::testing {

inline void UserClicks(QWidget* control) {
    if (const QString why = vrx::testing::UserClick(control); !why.isEmpty())
        ADD_FAILURE() << why.toStdString();
}

inline void UserTypes(QWidget* field, const QString& text) {
    if (const QString why = vrx::testing::UserType(field, text); !why.isEmpty())
        ADD_FAILURE() << why.toStdString();
}

// Chooses an entry of a drop-down list, as the shared test host does.
inline void UserChooses(QComboBox* list, int index) {
    if (const QString why = vrx::testing::Unreachable(list, list ? list->rect().center() : QPoint()); !why.isEmpty()) {
        ADD_FAILURE() << why.toStdString();
        return;
    }
    if (index < 0 || index >= list->count()) {
        ADD_FAILURE() << list->objectName().toStdString() << " has no entry " << index;
        return;
    }
    list->setCurrentIndex(index);
    emit list->activated(index);
    QApplication::processEvents();
}

}  // namespace vrx::mainprog::testing

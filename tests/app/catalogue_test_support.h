// The post-processing dock's catalogue as the user works it: an operator's
// item found by its kernel and added with a double click.
#pragma once

#include "hdrpostprocessingdockwidget.h"
#include "postprocessing/PPOperator.h"

#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QListWidget>

namespace AppTest {

inline QListWidgetItem* catalogueListItem(QListWidget* list, const QString& kernel)
{
    const unsigned int id = OperatorID(kernel);
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toUInt() == id)
            return list->item(row);
    return nullptr;
}

// Adds an operator as the user does: a double click on its catalogue item.
inline void addByDoubleClick(HDRPostProcessingDockWidget* pp, const QString& kernel)
{
    QListWidget* list = pp->m_pPostProcessListWidget;
    QListWidgetItem* item = catalogueListItem(list, kernel);
    ASSERT_NE(item, nullptr) << kernel.toStdString();
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    sendMouse(list->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(list->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    sendMouse(list->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    sendMouse(list->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
}

} // namespace AppTest
